// An upgrade killed at an exact moment leaves the database as it was, no file
// under a backup's name that is not a whole backup, and nothing that the next
// open does not clear; that open upgrades as if the killed one had never run.
#include "SessionTestSupport.h"

#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"

#include <QRegularExpression>

#include <cctype>
#include <cstring>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SessionTest;

namespace {

// Opens the database in a child process that `arm` has prepared to be killed at
// a moment of the upgrade. True when the child died of SIGKILL.
bool killedWhileOpening(const QString &path, void (*arm)())
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        arm();
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void killAtOnce(DatabaseFiles::Moment)
{
    ::kill(::getpid(), SIGKILL);
}

// An upgrade of a database larger than one block of the copy, so that a kill
// during its backup leaves a copy cut short.
QString makeLargeOldDatabase(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Db.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 60;
    MakeDatabase(path, 12, content);
    return path;
}

} // namespace

TEST(KilledUpgrade, DuringTheBackupCopyNoFileHasTheBackupsName)
{
    Folder folder;
    const QString path = makeLargeOldDatabase(folder);
    ASSERT_GT(QFileInfo(path).size(), 1 << 16);
    const QByteArray before = Digest(path);

    ASSERT_TRUE(killedWhileOpening(path, [] { DatabaseFiles::TestHook = killAtOnce; }));
    EXPECT_EQ(Digest(path), before);
    EXPECT_FALSE(QFileInfo::exists(folder.Path(BackupName(QStringLiteral("Db"))))) << folder.Listing();

    // The next open upgrades, announces the same backup and makes it whole.
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
    EXPECT_EQ(boxes.Count(QStringLiteral("backup copy with the name ") + BackupName(QStringLiteral("Db"))), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(Digest(folder.Path(BackupName(QStringLiteral("Db")))), before);
    EXPECT_EQ(folder.Listing(), (BackupName(QStringLiteral("Db")) + QStringLiteral(", Db.CXB")).toStdString());
}

namespace {

QString takenName;

void anotherBackupTakesTheName(DatabaseFiles::Moment)
{
    QFile other(takenName);
    if (other.open(QIODevice::NewOnly))
        other.write("another backup");
}

} // namespace

// A backup that took the name while the copy was written is never replaced:
// the upgrade's backup takes the next free name.
TEST(UpgradeBackups, ABackupThatTookTheNameMeanwhileIsNotReplaced)
{
    Folder folder;
    const QString path = makeLargeOldDatabase(folder);
    const QByteArray before = Digest(path);
    takenName = folder.Path(BackupName(QStringLiteral("Db")));
    DatabaseFiles::TestHook = anotherBackupTakesTheName;
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    DatabaseFiles::TestHook = nullptr;
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    QFile other(takenName);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("another backup"));
    const QString serial = BackupName(QStringLiteral("Db")).replace(QStringLiteral(".CXBackup"),
                                                                    QStringLiteral("_2.CXBackup"));
    EXPECT_EQ(Digest(folder.Path(serial)), before);
    EXPECT_EQ(folder.Listing(),
              (BackupName(QStringLiteral("Db")) + QStringLiteral(", ") + serial + QStringLiteral(", Db.CXB")).toStdString());
}

namespace {

void plant(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Leftovers {
    const char *what;
    int version;
    std::vector<std::pair<QString, QByteArray>> planted;
    QStringList staying; // besides the database and its backup
};

// A journal's first bytes, as the engine writes them.
const QByteArray kJournal = QByteArray::fromHex("d9d505f920a163d7") + QByteArray(504, '\0');

class LeftoversOfAKilledUpgrade : public ::testing::TestWithParam<Leftovers> {};

} // namespace

// Whatever an upgrade killed at its start left is cleared by the next open,
// which upgrades through the first working-copy name; a file of the user's that
// has such a name stays.
TEST_P(LeftoversOfAKilledUpgrade, AreClearedByTheNextOpen)
{
    const Leftovers &c = GetParam();
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Db.CXB"));
    MakeDatabase(path, c.version);
    for (const auto &[name, bytes] : c.planted)
        plant(folder.Path(name), bytes);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    QStringList expected = c.staying;
    expected << QStringLiteral("Db.CXB");
    if (c.version < ProgramSchema::CurrentVersion)
        expected << BackupName(QStringLiteral("Db"));
    QStringList files = folder.Files();
    files.sort();
    expected.sort();
    EXPECT_EQ(files.join(QStringLiteral(", ")).toStdString(), expected.join(QStringLiteral(", ")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    AtOpen, LeftoversOfAKilledUpgrade,
    ::testing::Values(
        Leftovers{"an empty working copy and its journal", ProgramSchema::CurrentVersion,
                  {{QStringLiteral("Db.TMP"), {}}, {QStringLiteral("Db.TMP-journal"), kJournal}}, {}},
        Leftovers{"the same before an upgrade", 12,
                  {{QStringLiteral("Db.TMP"), {}}, {QStringLiteral("Db.TMP-journal"), kJournal}}, {}},
        Leftovers{"a journal alone", ProgramSchema::CurrentVersion, {{QStringLiteral("Db.TMP-journal"), kJournal}}, {}},
        Leftovers{"an empty compaction file and its journal", 12,
                  {{QStringLiteral(".Db-compact-1x2y3z.tmp"), {}},
                   {QStringLiteral(".Db-compact-1x2y3z.tmp-journal"), kJournal},
                   {QStringLiteral(".Db-compact-4u5v.tmp-journal"), kJournal}},
                  {}},
        Leftovers{"a backup cut short", ProgramSchema::CurrentVersion,
                  {{QStringLiteral(".DB_01022024.CXBackup.part"), QByteArray("SQLite format 3\0", 16)}}, {}},
        Leftovers{"the user's own files of those names", 12,
                  {{QStringLiteral("Db.TMP"), "the user's notes"},
                   {QStringLiteral("Db.TMP-journal"), "more notes"},
                   {QStringLiteral(".Db-compact-notes.tmp"), "hidden notes"}},
                  {QStringLiteral("Db.TMP"), QStringLiteral("Db.TMP-journal"), QStringLiteral(".Db-compact-notes.tmp")}}),
    [](const ::testing::TestParamInfo<Leftovers> &info) {
        std::string name;
        bool wordStart = true;
        for (const char *p = info.param.what; *p; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (std::isalnum(c))
                name += static_cast<char>(wordStart ? std::toupper(c) : c);
            wordStart = c == ' ';
        }
        return name;
    });

namespace {

// The database engine's default file system, wrapped so that the first flush
// of a file whose path holds `watchedName` ends the process with SIGKILL: a
// kill at an exact system call of the engine. Installed in a child only.
namespace KillAtFirstSync {

const char *watchedName = nullptr;
sqlite3_vfs *real = nullptr;
sqlite3_vfs wrapper;

struct File {
    sqlite3_file base;
    bool watched;
    sqlite3_file *inner() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

sqlite3_file *inner(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f)->inner();
}

int xClose(sqlite3_file *f) { return inner(f)->pMethods->xClose(inner(f)); }
int xRead(sqlite3_file *f, void *p, int n, sqlite3_int64 at) { return inner(f)->pMethods->xRead(inner(f), p, n, at); }
int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 at)
{
    return inner(f)->pMethods->xWrite(inner(f), p, n, at);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); }
int xSync(sqlite3_file *f, int flags)
{
    if (reinterpret_cast<File *>(f)->watched)
        ::kill(::getpid(), SIGKILL);
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int xLock(sqlite3_file *f, int level) { return inner(f)->pMethods->xLock(inner(f), level); }
int xUnlock(sqlite3_file *f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); }
int xCheckReservedLock(sqlite3_file *f, int *out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int xFileControl(sqlite3_file *f, int op, void *arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int xSectorSize(sqlite3_file *f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int xDeviceCharacteristics(sqlite3_file *f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
int xShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **p)
{
    return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, p);
}
int xShmLock(sqlite3_file *f, int offset, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags); }
void xShmBarrier(sqlite3_file *f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
int xShmUnmap(sqlite3_file *f, int remove) { return inner(f)->pMethods->xShmUnmap(inner(f), remove); }
int xFetch(sqlite3_file *f, sqlite3_int64 at, int n, void **p) { return inner(f)->pMethods->xFetch(inner(f), at, n, p); }
int xUnfetch(sqlite3_file *f, sqlite3_int64 at, void *p) { return inner(f)->pMethods->xUnfetch(inner(f), at, p); }

const sqlite3_io_methods methods = {3,       xClose,      xRead,      xWrite,      xTruncate,          xSync,
                                    xFileSize, xLock,     xUnlock,    xCheckReservedLock, xFileControl,
                                    xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier,
                                    xShmUnmap, xFetch,    xUnfetch};

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = reinterpret_cast<File *>(f);
    file->base.pMethods = nullptr;
    const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    if (file->inner()->pMethods) {
        file->watched = name && std::strstr(name, watchedName);
        file->base.pMethods = &methods;
    }
    return rc;
}

void Install(const char *name)
{
    watchedName = name;
    real = sqlite3_vfs_find(nullptr);
    wrapper = *real;
    wrapper.zName = "kill-at-first-sync";
    wrapper.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    wrapper.xOpen = xOpen;
    sqlite3_vfs_register(&wrapper, 1);
}

} // namespace KillAtFirstSync

struct SyncKill {
    const char *what;
    const char *watched;   // part of the path of the file whose first flush is killed
    const char *leftBehind; // what the kill left, random parts of names as "*"
};

class KilledAtTheFirstSync : public ::testing::TestWithParam<SyncKill> {};

const char *watched = nullptr;

} // namespace

// The engine's first flush of a file the upgrade makes: whatever the kill left
// beside the unchanged database, the next open clears, and upgrades.
TEST_P(KilledAtTheFirstSync, LeavesNothingTheNextOpenDoesNotClear)
{
    const SyncKill &c = GetParam();
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Db.CXB"));
    MakeDatabase(path, 12);
    const QByteArray before = Digest(path);

    watched = c.watched;
    ASSERT_TRUE(killedWhileOpening(path, [] { KillAtFirstSync::Install(watched); }));
    EXPECT_EQ(Digest(path), before);
    QString left = folder.Files().join(QStringLiteral(", "));
    left.replace(QRegularExpression(QStringLiteral("-compact-[0-9a-z]+\\.tmp")), QStringLiteral("-compact-*.tmp"));
    ASSERT_EQ(left.toStdString(), c.leftBehind);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
    EXPECT_EQ(Digest(folder.Path(BackupName(QStringLiteral("Db")))), before);
    EXPECT_EQ(folder.Listing(), (BackupName(QStringLiteral("Db")) + QStringLiteral(", Db.CXB")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    OfAnUpgrade, KilledAtTheFirstSync,
    ::testing::Values(SyncKill{"WorkingCopy", "/Db.TMP", "Db.CXB, Db.TMP, Db.TMP-journal"},
                      SyncKill{"CompactionOfTheWorkingCopy", "/.Db-compact-",
                               ".Db-compact-*.tmp, .Db-compact-*.tmp-journal, Db.CXB, Db.TMP"}),
    [](const ::testing::TestParamInfo<SyncKill> &info) { return std::string(info.param.what); });
