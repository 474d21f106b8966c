// An upgrade killed at an exact moment leaves the database as it was, no file
// under a backup's name that is not a whole backup, and nothing that the next
// open does not clear; that open upgrades as if the killed one had never run.
#include "SessionTestSupport.h"

#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"

#include <QDate>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SessionTest;

namespace {

QString backupName(const QString &base)
{
    return base.toUpper() + QStringLiteral("_") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
           QStringLiteral(".CXBackup");
}

std::string filesIn(const Folder &folder)
{
    return folder.Files().join(QStringLiteral(", ")).toStdString();
}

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
    EXPECT_FALSE(QFileInfo::exists(folder.Path(backupName(QStringLiteral("Db"))))) << filesIn(folder);

    // The next open upgrades, announces the same backup and makes it whole.
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
    EXPECT_EQ(boxes.Count(QStringLiteral("backup copy with the name ") + backupName(QStringLiteral("Db"))), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(Digest(folder.Path(backupName(QStringLiteral("Db")))), before);
    EXPECT_EQ(filesIn(folder), (backupName(QStringLiteral("Db")) + QStringLiteral(", Db.CXB")).toStdString());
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
    takenName = folder.Path(backupName(QStringLiteral("Db")));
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
    const QString serial = backupName(QStringLiteral("Db")).replace(QStringLiteral(".CXBackup"),
                                                                    QStringLiteral("_2.CXBackup"));
    EXPECT_EQ(Digest(folder.Path(serial)), before);
    EXPECT_EQ(filesIn(folder),
              (backupName(QStringLiteral("Db")) + QStringLiteral(", ") + serial + QStringLiteral(", Db.CXB")).toStdString());
}
