// The compaction in place: every row kept, the bar advanced twice; a file that
// cannot be compacted stays as it was with one advance, and so does one whose
// compacted copy cannot take its place (another run opened it meanwhile),
// which is said; a process killed while the compacted file is put in place
// leaves the database whole, and one killed part way through the copy leaves
// nothing that the next open of the database keeps, while the copy of a
// compaction still under way is left alone.
#include "AnotherRun.h"
#include "RecordingProgress.h"

#include "data/access/SqliteConnection.h"
#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SessionTest;

namespace {

QStringList documentRows(const QString &path)
{
    return Column(path, QStringLiteral("SELECT ID & '/' & Name AS R FROM Documents ORDER BY ID"), QStringLiteral("R")) +
           Column(path, QStringLiteral("SELECT Id & '/' & SeqNo AS R FROM DocFoods ORDER BY Id, SeqNo"),
                  QStringLiteral("R"));
}

QString makeDatabase(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Study.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 60;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("DELETE FROM DocNutrients;"));
    db->CloseDB();
    return path;
}

void killAtOnce(DatabaseFiles::Moment)
{
    ::kill(::getpid(), SIGKILL);
}

// The database opened by a session, as the user's next run opens it, and closed.
void OpenAndClose(const QString &path)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
}

} // namespace

TEST(CompactionInPlace, KeepsEveryRowAndAdvancesTwice)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const QStringList before = documentRows(path);
    const QString fileBefore = DatabaseFiles::FileStateText(path);
    DBClass session;
    RecordingProgress bar;
    Boxes boxes;
    EXPECT_TRUE(DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar)) << boxes.All().toStdString();
    EXPECT_EQ(bar.value, 2);
    EXPECT_EQ(documentRows(path), before);
    EXPECT_NE(DatabaseFiles::FileStateText(path), fileBefore);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}

TEST(CompactionInPlace, AFileThatCannotBeCompactedStaysAsItWas)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Broken.CXB"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'z'));
    }
    const QByteArray before = Digest(path);
    DBClass session;
    RecordingProgress bar;
    Boxes boxes;
    EXPECT_FALSE(DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar));
    EXPECT_EQ(bar.value, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(Boxes::Flat(boxes.shown[0].text).startsWith(QStringLiteral("Unable to compact database. ")))
        << boxes.shown[0].text.toStdString();
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Broken.CXB")});
}

TEST(CompactionInPlace, AProcessKilledWhileTheCompactedFileIsPutInPlaceLeavesTheDatabaseWhole)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const QStringList before = documentRows(path);
    const QByteArray digest = Digest(path);
    const pid_t pid = ::fork();
    if (pid == 0) {
        DatabaseFiles::TestHook = killAtOnce;
        Boxes boxes;
        DBClass session;
        RecordingProgress bar;
        DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the hook was never reached";
    EXPECT_EQ(Digest(path), digest);
    EXPECT_EQ(documentRows(path), before);
    // What the killed run left beside the database is cleared by the next open.
    ASSERT_NE(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << "the killed run left its copy";
    OpenAndClose(path);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}

TEST(CompactionInPlace, ACopyThatCannotTakeTheDatabasesPlaceLeavesItAsItWasAndSaysSo)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const QStringList before = documentRows(path);
    // Another run opens the database after the compaction was allowed to start.
    AnotherRun other(path);
    ASSERT_TRUE(other.IsOpen());
    const QByteArray digest = Digest(path);
    DBClass session;
    RecordingProgress bar;
    Boxes boxes;
    bool replaced = true;
    EXPECT_NO_THROW(replaced = DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(bar.value, 1);
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    const QString said = Boxes::Flat(boxes.shown[0].text);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Unable to compact database. "))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("The database has not been changed."))) << said.toStdString();
    EXPECT_EQ(Digest(path), digest);
    EXPECT_EQ(documentRows(path), before);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}

namespace {

// A database larger than the engine's cache, so that a copy writes pages to
// its file long before it ends.
QString makeLargeDatabase(const Folder &folder)
{
    const QString path = makeDatabase(folder);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("CREATE TABLE Filler (ID LONG, Note MEMO)"));
    db->BeginTrans();
    const QString note = QString(4000, QLatin1Char('n'));
    for (int32_t row = 0; row < 2000; ++row)
        db->Execute(QStringLiteral("INSERT INTO Filler (ID, Note) VALUES (?, ?)"), Variant(int32_t(128)),
                    {Variant(row), Variant(note)});
    db->CommitTrans();
    db->CloseDB();
    return path;
}

// The copy's file in the folder: written part way (a journal beside it).
bool copyPartlyWritten(const QString &destination)
{
    return QFileInfo(destination).size() > 0 && QFileInfo::exists(destination + QStringLiteral("-journal"));
}

void killWhenPartlyWritten(const QString &destination)
{
    if (copyPartlyWritten(destination))
        ::kill(::getpid(), SIGKILL);
}

int pausedAt = -1;
void pauseWhenPartlyWritten(const QString &destination)
{
    if (pausedAt < 0 || !copyPartlyWritten(destination))
        return;
    const char c = 'p';
    (void)!::write(pausedAt, &c, 1);
    for (;;)
        ::pause();
}

// Runs the compaction in a child process, stopped part way through the copy
// by the hook. The child's id.
pid_t compactionStoppedPartWay(const QString &path, void (*hook)(const QString &))
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        SqliteEngine::CopyTestHook = hook;
        Boxes boxes;
        DBClass session;
        RecordingProgress bar;
        DatabaseCompaction::CompactIntoTemporaryFile(session, path, bar);
        ::_exit(0);
    }
    return pid;
}

} // namespace

TEST(CompactionInPlace, WhatACopyKilledPartWayLeftIsClearedByTheNextOpen)
{
    Folder folder;
    const QString path = makeLargeDatabase(folder);
    const QStringList before = documentRows(path);
    const QByteArray digest = Digest(path);
    const pid_t pid = compactionStoppedPartWay(path, killWhenPartlyWritten);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the copy was never seen part way";
    EXPECT_EQ(Digest(path), digest);
    ASSERT_EQ(folder.Files().size(), 3) << "the copy and its journal are left: " << folder.Listing();

    OpenAndClose(path);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
    EXPECT_EQ(documentRows(path), before);
}

TEST(CompactionInPlace, TheCopyOfACompactionUnderWayOutlivesAnotherOpen)
{
    Folder folder;
    const QString path = makeLargeDatabase(folder);
    int paused[2];
    ASSERT_EQ(::pipe(paused), 0);
    pausedAt = paused[1];
    const pid_t pid = compactionStoppedPartWay(path, pauseWhenPartlyWritten);
    pausedAt = -1;
    char c = 0;
    const bool seen = ::read(paused[0], &c, 1) == 1;
    ::close(paused[0]);
    ::close(paused[1]);
    if (!seen) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        FAIL() << "the copy was never seen part way";
    }
    const QStringList during = folder.Files();
    ASSERT_EQ(during.size(), 3) << folder.Listing();

    // The run under way holds its copy: the clearing that another run's open
    // does (which meets the database itself held for the copy meanwhile)
    // leaves it alone.
    DatabaseFiles::DeleteLeftoverWorkingCopy(path);
    EXPECT_EQ(folder.Files(), during);

    // Once that run has ended, the next open clears what it left.
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    OpenAndClose(path);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}
