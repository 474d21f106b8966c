// Whole database files: the read-only mark and read-only folders, backups that
// never overwrite an earlier backup, copies flushed to disk and named only when
// whole, the atomic replacement of a file by a finished one beside it, the
// clearing of what killed work left, and the lock that tells another running
// copy of the program that a file is open.
#pragma once

#include <QDate>
#include <QString>

namespace DatabaseFiles {

// The user marked the file read-only: nobody may write it (no write permission
// bit at all), which holds for every user, the administrator included.
bool IsMarkedReadOnly(const QString &path);
// The user may not make files in the folder of the file (the link's target for
// a symbolic link), where the engine keeps its journal while it writes: the
// file can be opened read-only only.
bool IsInReadOnlyFolder(const QString &path);

// The file a path names in the end, symbolic links followed (the absolute path
// when there is no such file). Whole-file work is done beside that file, so
// that a link stays a link.
QString ResolvedPath(const QString &path);

// folder + "/" + BASE + "_" + ddmmyyyy + ".CXBackup" (folder and BASE those of
// the resolved file, BASE in capitals) when no file has that name; else the
// same name with "_2", "_3" ... before the extension, the first that is free.
QString FreeBackupName(const QString &databasePath, const QDate &date);

// The refusal of a backup under a name a file already has: that file, with
// its folder, and what the user is to do instead.
QString BackupNameTakenMessage(const QString &path);

// A name for a working file beside the (resolved) database: folder + "/" +
// base + ".TMP", or base + "_2.TMP" ... when a file that is no database already
// has that name (or a journal is left for it). Leftovers are deleted first.
QString FreeWorkingCopyName(const QString &databasePath);
// The first working-copy name; a file of that name is a leftover working copy
// only when it holds a database.
QString WorkingCopyName(const QString &databasePath);
// Deletes what a killed upgrade or compaction of the database left beside it:
// the working copy when it holds a database or nothing, the compaction files
// (whole or cut: a compaction marks its file in use while it writes it),
// journals whose file is missing or empty, and parts of backups. A file that
// a running copy of the program uses stays, as does a working copy that holds
// another kind of file.
void DeleteLeftoverWorkingCopy(const QString &databasePath);

// Copies a file into a new file that must not exist yet, flushed to disk. The
// copy is written as PartName(destination) and renamed when whole; a file that
// took the destination's name meanwhile is never replaced. A backup
// (`asSource`) is given the source's owner and group as far as this account
// may, so that the owner can use it. Errors are CxErrors (58 the name is
// taken, 53 no source, 70 permission denied, 61 disk full, 75 other failures).
void CopyToNewFile(const QString &source, const QString &destination, bool asSource = false);
// The name a copy is written under until it is whole: folder + "/." + name + ".part".
QString PartName(const QString &destination);

// Raises the CxError (as CopyToNewFile's) that making a file in the folder
// would meet when this account may not write there. Only looks.
void CheckFolderWritable(const QString &folder);

// Whether a file this account makes beside `path` can be given the group of
// `path` (its owner too when the account is the administrator). When it cannot,
// a replacement would take the file from its owner's group.
bool CanKeepGroupOf(const QString &path);

// Puts `replacement`, a finished file in the same folder, in the place of
// `target` (the file a link names, never the link) in one step: the
// replacement is flushed, given the target's owner, group and permissions as
// far as this account may (FileOwnership::Keep), and renamed over it, and the
// folder is flushed. A target that another running copy of the program holds
// open is refused with error 70. What the user is to be told, where the owner
// or the group could not be kept, that `what` ("The compacted database") now
// belongs to and who can now read it; empty where they were kept.
QString ReplaceAtomically(const QString &target, const QString &replacement,
                          const QString &what = QStringLiteral("The new file"));

// The open lock: a session holds it on its database file while the file is
// open. Locks are shared: several holders may have one file open.
class OpenLock {
public:
    OpenLock() = default;
    ~OpenLock();
    OpenLock(const OpenLock &) = delete;
    OpenLock &operator=(const OpenLock &) = delete;

    // Takes the lock on the file (a missing file or a server path takes none).
    void Acquire(const QString &path);
    void Release();
    bool IsHeld() const { return !path_.isEmpty(); }

private:
    QString path_;
};

// A new, empty file that carries the in-use mark from its making until the
// object goes: the working file of a compaction, written by the engine and
// then put in the database's place, which no other run may take for a
// leftover meanwhile. The mark stays with the file when it is renamed.
class MarkedNewFile {
public:
    // Makes the file, which must not exist; CxErrors as CopyToNewFile's.
    explicit MarkedNewFile(const QString &path);
    ~MarkedNewFile();
    MarkedNewFile(const MarkedNewFile &) = delete;
    MarkedNewFile &operator=(const MarkedNewFile &) = delete;

    const QString &Path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};

// Another holder (this program's other sessions or another running copy of the
// program) has the file open.
bool IsInUse(const QString &path);

// The file as the kernel keeps it: device, inode, size, last change and last
// status change to the nanosecond, as one text; empty when there is no such
// file. Any write to the file, by anyone, and any copy give another text.
QString FileStateText(const QString &path);

// A test hook, null in the program: a test that sets it is called at these
// moments of the whole-file work and may end the process there, as a kill or
// a power cut would.
enum class Moment {
    CopyPartlyWritten, // the first block of a copy is written, not yet flushed
    ReplacementFlushed, // a replacement is whole on disk, not yet renamed over its target
};
extern void (*TestHook)(Moment moment);

} // namespace DatabaseFiles
