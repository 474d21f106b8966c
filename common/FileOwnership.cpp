// The owner and group are given through a descriptor open on the file, so
// that what is changed is the file that was checked; the permissions follow,
// since giving an owner may clear some of them.
#include "common/FileOwnership.h"

#include <QFile>
#include <QStringList>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOwnership {

namespace {

// Leaves out the set-user-ID, set-group-ID and sticky bits, so these are neither recorded by Of
// nor set by Keep.
constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kGroupBits = 070;

QString userName(uid_t user)
{
    // The entry lies in storage that the next lookup may overwrite, so the name is copied out at
    // once. An ID without an account is shown as its number.
    const passwd *entry = ::getpwuid(user);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(user);
}

QString groupName(gid_t group)
{
    const struct group *entry = ::getgrgid(group);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
}

QString whose(const Owner &owner)
{
    return QStringLiteral("user ") + userName(owner.user) + QStringLiteral(", group ") + groupName(owner.group);
}

// Puts the read bits into words, the widest first: 0644 gives "every user", 0640 names the user
// and the group's members, 0600 the user "only". Write and execute bits play no part.
QString readers(const Owner &owner)
{
    if (owner.permissions & S_IROTH)
        return QStringLiteral("every user");
    QStringList who;
    if (owner.permissions & S_IRUSR)
        who << QStringLiteral("user ") + userName(owner.user);
    if (owner.permissions & S_IRGRP)
        who << QStringLiteral("the members of group ") + groupName(owner.group);
    if (who.isEmpty())
        return QStringLiteral("no user but the administrator");
    return who.size() == 1 ? who.first() + QStringLiteral(" only") : who.join(QStringLiteral(" and "));
}

} // namespace

std::optional<Owner> Of(const QString &path)
{
    struct stat st {};
    // stat follows a symbolic link, so the answer describes the file the link leads to.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Owner{st.st_uid, st.st_gid, mode_t(st.st_mode & kPermissionBits)};
}

Kept Keep(const QString &path, const Owner &like)
{
    // O_NOFOLLOW makes the open fail when the path itself is a symbolic link, so a link's target
    // is never changed. Any failure here returns with both marks false and the file untouched.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    const Kept kept = Keep(fd, like);
    ::close(fd);
    return kept;
}

Kept Keep(int descriptor, const Owner &like)
{
    Kept kept;
    // Owner and group are tried together first. A process that may not give the owner away may
    // still be allowed the group, so the second call leaves the user as it is (-1) and sets the
    // group alone.
    if (::fchown(descriptor, like.user, like.group) != 0)
        (void)::fchown(descriptor, uid_t(-1), like.group);
    struct stat st {};
    // The marks come from the file's actual state, not from the calls' results: an owner or group
    // that was right already counts as kept. If the state cannot be read, both stay false and the
    // group permissions are withheld.
    if (::fstat(descriptor, &st) == 0) {
        kept.user = st.st_uid == like.user;
        kept.group = st.st_gid == like.group;
    }
    // With 0664 and a group that was not kept, the file gets 0604.
    const mode_t permissions = kept.group ? like.permissions : like.permissions & ~kGroupBits;
    (void)::fchmod(descriptor, permissions & kPermissionBits);
    return kept;
}

// The sentence treats `what` as a plural. `now` must be read after Keep has run, since its
// permissions decide who is named as a reader.
QString NotKeptText(const QString &what, const Owner &was, const Owner &now)
{
    return what + QStringLiteral(" could not be given the damaged file's owner and group (") + whose(was) +
           QStringLiteral("): they belong to ") + whose(now) + QStringLiteral(", and can now be read by ") +
           readers(now) + QLatin1Char('.');
}

// The same message for a single file, with `what` as a singular.
QString ReplacementNotKeptText(const QString &what, const Owner &was, const Owner &now)
{
    return what + QStringLiteral(" could not be given the owner and group of the file it replaced (") + whose(was) +
           QStringLiteral("): it belongs to ") + whose(now) + QStringLiteral(", and can now be read by ") +
           readers(now) + QLatin1Char('.');
}

} // namespace FileOwnership
