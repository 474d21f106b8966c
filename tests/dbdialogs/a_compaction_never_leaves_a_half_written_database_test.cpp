// The compaction in place: every row kept, the bar advanced twice; a file that
// cannot be compacted stays as it was with one advance; a process killed while
// the compacted file is put in place leaves the database whole.
#include "RecordingProgress.h"
#include "SessionTestSupport.h"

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
    DatabaseFiles::DeleteLeftoverWorkingCopy(path);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}
