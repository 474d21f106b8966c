// Who owns a file and who may read it. A file that takes another's place (a
// repaired, compacted or upgraded database) and a copy kept of that one (its
// backup) keep its owner,
// group and permissions wherever this process may give them: root any owner,
// a member of the file's group that group. Where it may not, the file is read
// by no one new, and the user is told who can now read it.
#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

namespace FileOwnership {

struct Owner {
    uid_t user = 0;
    gid_t group = 0;
    mode_t permissions = 0; // the nine permission bits
};

// The owner, group and permissions of the file at `path`; none where it
// cannot be read.
std::optional<Owner> Of(const QString &path);

struct Kept {
    bool user = false;
    bool group = false;
    bool All() const { return user && group; }
};

// Gives the file at `path` the owner, group and permissions of `like`, as far
// as this process may. Where the group could not be given, the file's own
// group gets none of the permissions `like` gave its group: its members are
// others than those who could read the file it stands for.
Kept Keep(const QString &path, const Owner &like);
// The same of the file open on the descriptor.
Kept Keep(int descriptor, const Owner &like);

// What the user is told where the owner or group could not be kept: whose
// the files are now and who can now read them, against whose they were. Of a
// repair's files (`what` names them: "The repaired database and its backup"),
// against the damaged file's.
QString NotKeptText(const QString &what, const Owner &was, const Owner &now);
// Of one file that took another's place ("The compacted database"), against
// the file it replaced.
QString ReplacementNotKeptText(const QString &what, const Owner &was, const Owner &now);

} // namespace FileOwnership
