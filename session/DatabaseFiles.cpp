// Whole-file work for the session. The open lock is an open-file-description
// lock on one byte far past anything the database engine locks, so it neither
// meets the engine's own locks nor is dropped when another descriptor of the
// file closes; the kernel releases it when its holder ends, even by a crash.
// The program keeps one descriptor per locked file, so that its own closes
// never drop the engine's locks while a file is open.
#include "session/DatabaseFiles.h"

#include "common/CxError.h"
#include "common/FileInUseMark.h"
#include "common/FileOwnership.h"
#include "common/FilesAndPaths.h"
#include "common/ServerAddress.h"
#include "data/access/DAODBEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DatabaseFiles {

void (*TestHook)(Moment moment) = nullptr;

namespace {

// The autosave writer marks its temporaries with the same byte.
constexpr off_t kLockByte = FileInUseMark::LockByte;

[[noreturn]] void raiseErrno(int error)
{
    int32_t number = CxErr::PathFileAccessError;
    switch (error) {
    case EEXIST: number = CxErr::FileAlreadyExists; break;
    case ENOENT: number = CxErr::FileNotFound; break;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: case EBUSY: number = CxErr::PermissionDenied; break;
    case ENOSPC: case EDQUOT: number = CxErr::DiskFull; break;
    case EIO: number = CxErr::DeviceIOError; break;
    default: break;
    }
    throw CxError(number);
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString canonical(const QString &path)
{
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

struct Held {
    int fd = -1;
    int holders = 0;
};

QHash<QString, Held> &heldLocks()
{
    static QHash<QString, Held> held;
    return held;
}

void flushFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Renames a file to a name no file has: a file that took the name meanwhile is
// never replaced. 0 or the error.
int renameToNewName(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: a second name, then the first removed.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Nor with second names: the name is looked at just before.
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// 0 when this account may make files in the folder, else the error it would meet.
int folderRefusesNewFiles(const QString &folder)
{
    return ::faccessat(AT_FDCWD, native(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A journal the database engine wrote: empty, or beginning with its mark.
bool isEngineJournal(const QString &path)
{
    static const QByteArray kJournalMark = QByteArray::fromHex("d9d505f920a163d7");
    QFile journal(path);
    if (!QFileInfo(path).isFile() || !journal.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = journal.read(kJournalMark.size());
    return head.isEmpty() || head == kJournalMark;
}

bool isDatabaseFile(const QString &path)
{
    const auto kind = DAODBEngine::KindOfFile(path);
    return kind == DAODBEngine::FileKind::Sqlite || kind == DAODBEngine::FileKind::Access;
}

} // namespace

bool IsMarkedReadOnly(const QString &path)
{
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool IsInReadOnlyFolder(const QString &path)
{
    return folderRefusesNewFiles(QFileInfo(canonical(path)).absolutePath()) != 0;
}

QString ResolvedPath(const QString &path)
{
    return canonical(path);
}

QString FreeBackupName(const QString &databasePathIn, const QDate &date)
{
    const QString databasePath = canonical(databasePathIn);
    const QString folder = GlobalX::FolderOfFile(databasePath);
    const QString stem = folder + QLatin1Char('/') + GlobalX::FileBaseName(databasePath).toUpper() + QLatin1Char('_') +
                         date.toString(QStringLiteral("ddMMyyyy"));
    QString name = stem + QStringLiteral(".CXBackup");
    for (int serial = 2; QFileInfo::exists(name); ++serial)
        name = stem + QStringLiteral("_%1.CXBackup").arg(serial);
    return name;
}

QString BackupNameTakenMessage(const QString &path)
{
    // The box wraps its lines itself: the file, then after a blank line what to do.
    return QStringLiteral("A file with this name already exists: ") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n\r\nA backup never replaces an earlier file: back up again under another name.");
}

QString WorkingCopyName(const QString &databasePathIn)
{
    const QString databasePath = canonical(databasePathIn);
    return GlobalX::FolderOfFile(databasePath) + QLatin1Char('/') + GlobalX::FileBaseName(databasePath) +
           QStringLiteral(".TMP");
}

void DeleteLeftoverWorkingCopy(const QString &databasePath)
{
    // An upgrade killed at its start leaves its new file empty, with the
    // journal the engine made for it; later, a file that holds a database. A
    // working copy of that name that holds anything else is not ours.
    auto removeIfLeftover = [](const QString &name) {
        struct stat st {};
        if (::lstat(native(name).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return;
        if ((st.st_size == 0 || isDatabaseFile(name)) && !IsInUse(name))
            ::unlink(native(name).constData());
    };
    // A compaction's file carries the in-use mark for as long as it is
    // written, so an unmarked one is what a killed compaction left: empty,
    // whole, or cut anywhere in its copy, when the journal the engine keeps
    // while it writes is still beside it. Anything else is not ours.
    auto removeIfUnheld = [&removeIfLeftover](const QString &name) {
        struct stat st {};
        if (::lstat(native(name).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return;
        if (!isEngineJournal(name + QStringLiteral("-journal"))) {
            removeIfLeftover(name);
            return;
        }
        if (!IsInUse(name))
            ::unlink(native(name).constData());
    };
    auto removeOrphanJournal = [](const QString &name) {
        struct stat db {};
        struct stat journal {};
        const QString journalName = name + QStringLiteral("-journal");
        if (::lstat(native(journalName).constData(), &journal) != 0 || !S_ISREG(journal.st_mode))
            return;
        if (::lstat(native(name).constData(), &db) != 0 ||
            (S_ISREG(db.st_mode) && db.st_size == 0 && !IsInUse(name)))
            ::unlink(native(journalName).constData());
    };

    const QString work = WorkingCopyName(databasePath);
    removeIfLeftover(work);
    removeOrphanJournal(work);

    // The compaction files of the database and of its working copy, and the
    // parts of its backups, all hidden: "." + base + "-compact-" ... ".tmp" and
    // "." + BASE + "_" ... ".CXBackup.part".
    const QFileInfo file(ResolvedPath(databasePath));
    const QString compaction = QLatin1Char('.') + file.completeBaseName() + QStringLiteral("-compact-");
    const QString backup = QLatin1Char('.') + GlobalX::FileBaseName(file.filePath()).toUpper() + QLatin1Char('_');
    const QDir folder = file.absoluteDir();
    const QStringList hidden = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : hidden) {
        if (name.startsWith(compaction) && name.endsWith(QLatin1String(".tmp")))
            removeIfUnheld(folder.filePath(name));
        else if (name.startsWith(backup) && name.endsWith(QLatin1String(".CXBackup.part")) &&
                 !IsInUse(folder.filePath(name)))
            ::unlink(native(folder.filePath(name)).constData());
    }
    for (const QString &name : hidden) {
        if (name.startsWith(compaction) && name.endsWith(QLatin1String(".tmp-journal")))
            removeOrphanJournal(folder.filePath(name.chopped(8)));
    }
}

QString FreeWorkingCopyName(const QString &databasePath)
{
    DeleteLeftoverWorkingCopy(databasePath);
    QString name = WorkingCopyName(databasePath);
    const QString stem = name.left(name.size() - 4);
    // A journal without its file would be taken for the new file's.
    for (int serial = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-journal")); ++serial)
        name = stem + QStringLiteral("_%1.TMP").arg(serial);
    return name;
}

QString PartName(const QString &destination)
{
    const QFileInfo fi(destination);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".part");
}

void CopyToNewFile(const QString &source, const QString &destination, bool asSource)
{
    const int in = ::open(native(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        raiseErrno(errno);
    struct stat st {};
    ::fstat(in, &st);
    struct stat existing {};
    if (::lstat(native(destination).constData(), &existing) == 0) {
        ::close(in);
        raiseErrno(EEXIST);
    }
    // The copy is written under a name of its own and takes the destination's
    // name only when it is whole and flushed: interrupted, it never passes for
    // the finished file. A part an interrupted copy left is written again.
    const QString part = PartName(destination);
    const QByteArray partNative = native(part);
    const mode_t mode = (st.st_mode & 0777) | S_IWUSR | S_IRUSR;
    // Opened for reading too: the in-use mark below is a read lock, which a
    // descriptor opened only for writing cannot take.
    int out = ::open(partNative.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0 && errno == EEXIST && !IsInUse(part) && ::unlink(partNative.constData()) == 0)
        out = ::open(partNative.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        raiseErrno(e);
    }
    // Marks the part as being written, so that no one takes it for a leftover.
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockByte;
    fl.l_len = 1;
    ::fcntl(out, F_OFD_SETLK, &fl);
    if (asSource)
        FileOwnership::Keep(out, FileOwnership::Owner{st.st_uid, st.st_gid, mode});
    int failure = 0;
    char buffer[1 << 16];
    for (bool first = true;; first = false) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                failure = errno;
                break;
            }
            done += w;
        }
        if (failure)
            break;
        if (first && TestHook)
            TestHook(Moment::CopyPartlyWritten);
    }
    ::close(in);
    if (!failure && ::fsync(out) != 0)
        failure = errno;
    if (!failure)
        failure = renameToNewName(partNative, native(destination));
    if (::close(out) != 0 && !failure)
        failure = errno;
    if (failure) {
        ::unlink(partNative.constData());
        raiseErrno(failure);
    }
    flushFolder(QFileInfo(destination).absolutePath());
}

void CheckFolderWritable(const QString &folder)
{
    if (const int error = folderRefusesNewFiles(folder))
        raiseErrno(error);
}

bool CanKeepGroupOf(const QString &path)
{
    struct stat st {};
    if (::stat(native(path).constData(), &st) != 0 || ::geteuid() == 0 || st.st_gid == ::getegid())
        return true;
    // A folder marked set-group-ID gives its new files its own group.
    struct stat folder {};
    if (::stat(native(QFileInfo(path).absolutePath()).constData(), &folder) == 0 && (folder.st_mode & S_ISGID) &&
        folder.st_gid == st.st_gid)
        return true;
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0 && ::getgroups(n, groups.data()) == n)
        return std::find(groups.begin(), groups.end(), st.st_gid) != groups.end();
    return false;
}

QString ReplaceAtomically(const QString &targetIn, const QString &replacement, const QString &what)
{
    const QString target = canonical(targetIn);
    if (QFileInfo::exists(target) && IsInUse(target))
        throw CxError(CxErr::PermissionDenied);
    const QByteArray to = native(target);
    const QByteArray from = native(replacement);
    const int fd = ::open(from.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        raiseErrno(errno);
    QString notKept;
    if (const std::optional<FileOwnership::Owner> was = FileOwnership::Of(target)) {
        if (!FileOwnership::Keep(fd, *was).All()) {
            struct stat st {};
            if (::fstat(fd, &st) == 0)
                notKept = FileOwnership::ReplacementNotKeptText(
                    what, *was, FileOwnership::Owner{st.st_uid, st.st_gid, mode_t(st.st_mode & 0777)});
        }
    }
    const bool flushed = ::fsync(fd) == 0;
    const int flushError = errno;
    ::close(fd);
    if (!flushed)
        raiseErrno(flushError);
    if (TestHook)
        TestHook(Moment::ReplacementFlushed);
    if (::rename(from.constData(), to.constData()) != 0)
        raiseErrno(errno);
    flushFolder(QFileInfo(target).absolutePath());
    return notKept;
}

QString FileStateText(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
        .arg(qulonglong(st.st_dev))
        .arg(qulonglong(st.st_ino))
        .arg(qlonglong(st.st_size))
        .arg(qlonglong(st.st_mtim.tv_sec))
        .arg(qlonglong(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(qlonglong(st.st_ctim.tv_sec))
        .arg(qlonglong(st.st_ctim.tv_nsec), 9, 10, QLatin1Char('0'));
}

OpenLock::~OpenLock()
{
    Release();
}

void OpenLock::Acquire(const QString &path)
{
    Release();
    if (GlobalX::IsServerPath(path) || !QFileInfo(path).isFile())
        return;
    const QString key = canonical(path);
    Held &h = heldLocks()[key];
    if (h.holders == 0) {
        h.fd = ::open(native(key).constData(), O_RDONLY | O_CLOEXEC);
        if (h.fd >= 0) {
            struct flock fl {};
            fl.l_type = F_RDLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = kLockByte;
            fl.l_len = 1;
            ::fcntl(h.fd, F_OFD_SETLK, &fl);
        }
    }
    ++h.holders;
    path_ = key;
}

void OpenLock::Release()
{
    if (path_.isEmpty())
        return;
    auto &held = heldLocks();
    auto it = held.find(path_);
    if (it != held.end() && --it->holders <= 0) {
        if (it->fd >= 0)
            ::close(it->fd);
        held.erase(it);
    }
    path_.clear();
}

MarkedNewFile::MarkedNewFile(const QString &path) : path_(path)
{
    // Opened for reading too: the mark is a read lock.
    fd_ = ::open(native(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0)
        raiseErrno(errno);
    FileInUseMark::Set(fd_);
}

MarkedNewFile::~MarkedNewFile()
{
    // Closed only once the engine is done with the file: a close drops every
    // lock of this process on the file, the engine's among them.
    if (fd_ >= 0)
        ::close(fd_);
}

bool IsInUse(const QString &path)
{
    if (GlobalX::IsServerPath(path) || !QFileInfo(path).isFile())
        return false;
    const QString key = canonical(path);
    const auto &held = heldLocks();
    if (held.contains(key))
        return true;
    const int fd = ::open(native(key).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kLockByte;
    fl.l_len = 1;
    const bool inUse = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return inUse;
}

} // namespace DatabaseFiles
