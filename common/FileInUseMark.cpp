// Setting the in-use mark on an open descriptor.
#include "common/FileInUseMark.h"

#include <fcntl.h>

namespace FileInUseMark {

bool Set(int fd)
{
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = LockByte;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

} // namespace FileInUseMark
