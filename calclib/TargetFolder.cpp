// Folder walking and file replacement beneath the extraction target.
#include "calclib/TargetFolder.h"

#include "calclib/LibraryText.h"
#include "calclib/PathRules.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace cxcalc {

// Closes the descriptor held so far before taking over the other's. The self-assignment test
// matters: without it Reset would close the very descriptor that is to be kept.
Fd &Fd::operator=(Fd &&other) noexcept
{
    if (this != &other) {
        Reset();
        fd_ = other.Release();
    }
    return *this;
}

// Ownership passes to the caller, who must close the descriptor. Storing -1 keeps the destructor
// from closing it a second time.
int Fd::Release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void Fd::Reset()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool IsFolderEntry(int dirFd, const char *name)
{
    struct stat st;
    return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

// The exact lookup returns whatever kind of entry it hits; wantFolder filters only the search that
// ignores case. With "data" on disk, asking for "Data" as a folder gives "data".
std::string FindEntryName(int dirFd, const std::string &name, bool wantFolder)
{
    struct stat st;
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    // A fresh descriptor is opened because closedir closes the one given to fdopendir, and dirFd
    // still belongs to the caller.
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return {};
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return {};
    }
    std::string found;
    while (const dirent *e = ::readdir(dir)) {
        if (EqualsIgnoringAsciiCase(e->d_name, name) && IsFolderEntry(dirFd, e->d_name) == wantFolder) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Opens the root on first use and keeps it for later calls. A failure at any level gives an
// invalid Fd; empty levels give the target itself.
Fd TargetFolder::OpenFolder(const std::vector<std::string> &levels)
{
    if (!root_.Valid()) {
        CreateFolderLevels(path_);
        root_ = Fd(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!root_.Valid())
            return Fd();
    }
    // The walk closes each parent as it descends, so it starts from a duplicate and leaves root_
    // open.
    Fd current(::dup(root_.Get()));
    for (const std::string &level : levels) {
        if (!current.Valid())
            return Fd();
        std::string name = FindEntryName(current.Get(), level, true);
        if (name.empty()) {
            name = level;
            // EEXIST is no failure here: the openat below decides whether the existing entry
            // really is a folder.
            if (::mkdirat(current.Get(), name.c_str(), 0777) != 0 && errno != EEXIST)
                return Fd();
        }
        // O_NOFOLLOW: a link planted where a folder is expected is not walked through.
        current = Fd(::openat(current.Get(), name.c_str(), kFolderFlags));
    }
    return current;
}

bool TargetFolder::CreateFile(int dirFd, PendingFile &pending)
{
    // O_EXCL refuses an existing name, such as a leftover, and the next attempt uses the next
    // serial.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".cxcab-" + std::to_string(::getpid()) + "-" + std::to_string(++serial_);
        const int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            pending.file = Fd(fd);
            pending.temporaryName = std::move(name);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool TargetFolder::Commit(int dirFd, PendingFile &pending, const std::string &name)
{
    // Released first so that close runs once and its result can be tested; a failed close can mean
    // lost data, so the old file is then left in place.
    const int fd = pending.file.Release();
    if (::close(fd) != 0) {
        Discard(dirFd, pending);
        return false;
    }
    // A file whose name differs only in case is the same file on Windows: replace it.
    std::string finalName = FindEntryName(dirFd, name, false);
    if (finalName.empty())
        finalName = name;
    if (::renameat(dirFd, pending.temporaryName.c_str(), dirFd, finalName.c_str()) != 0) {
        Discard(dirFd, pending);
        return false;
    }
    // With the name cleared, a later Discard does nothing.
    pending.temporaryName.clear();
    return true;
}

void TargetFolder::Discard(int dirFd, PendingFile &pending)
{
    pending.file.Reset();
    if (!pending.temporaryName.empty())
        ::unlinkat(dirFd, pending.temporaryName.c_str(), 0);
    pending.temporaryName.clear();
}

} // namespace cxcalc
