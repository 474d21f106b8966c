// A file's owner, group and permission bits as the tests of who may read a
// file see them, and a file given to a user and group with a mode, as root
// gives it.
#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnerAndMode {

struct Stat {
    uid_t user;
    gid_t group;
    mode_t permissions;
    bool operator==(const Stat &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Stat &s)
{
    return os << "user " << s.user << ", group " << s.group << ", mode 0" << std::oct << s.permissions << std::dec;
}

// The file's owner and group, and those bits of its mode.
inline Stat StatOf(const QString &path, mode_t bits)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return {st.st_uid, st.st_gid, mode_t(st.st_mode & bits)};
}

inline void Give(const QString &path, uid_t user, gid_t group, mode_t permissions)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, group), 0) << path.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), permissions), 0) << path.toStdString();
}

} // namespace OwnerAndMode
