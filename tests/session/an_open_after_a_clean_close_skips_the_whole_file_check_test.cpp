// The open reads the whole file through for damage only when it may hold some:
// after a session that ended without its close (a killed process that had
// written to the file) or a change made to the file outside the program. A
// file as a clean close left it opens without that check.
#include "SessionTestSupport.h"

#include "data/access/DaoErrors.h"
#include "session/ProgramSchema.h"

#include <QRandomGenerator>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SessionTest;

namespace {

const QString kRecoverOffer = QStringLiteral("Attempt to recover database?");

// A database with some documents that one session has opened and closed.
QString cleanlyClosedDatabase(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Db.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 10;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
    return path;
}

// Whole-file checks one open of the path runs; the open must succeed.
uint64_t checksOfAnOpen(const QString &path)
{
    Boxes boxes;
    DBClass session;
    const uint64_t before = MyDatabase::IntegrityChecksRun();
    session.OpenDB2(path);
    const uint64_t checks = MyDatabase::IntegrityChecksRun() - before;
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    session.CloseDB();
    return checks;
}

// A session in a child process opens the database, renames a document and is
// killed before its close. True when the child died of SIGKILL.
bool killedAfterAWrite(const QString &path)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        if (session.iserror())
            ::_exit(1);
        session.DB()->Execute(QStringLiteral("UPDATE Documents SET Name='Renamed' WHERE ID=") +
                              QString::number(ProgramDatabase::SampleDocumentId(0)));
        ::kill(::getpid(), SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The last page of the file overwritten with random bytes: a free page, which
// no read of the open meets, so only the whole-file check finds the damage.
void scrambleLastPage(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(18);
    ASSERT_EQ(head.size(), 18);
    const int page = ((uint8_t(head[16]) << 8) | uint8_t(head[17])) == 1 ? 65536
                                                                         : (uint8_t(head[16]) << 8) | uint8_t(head[17]);
    ASSERT_GT(f.size(), 2 * page);
    QRandomGenerator random(7);
    QByteArray bytes(page, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    ASSERT_TRUE(f.seek(f.size() - page));
    ASSERT_EQ(f.write(bytes), page);
}

void addFreePages(const QString &path)
{
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("CREATE TABLE Filler (x MEMO)"));
    db->Execute(QStringLiteral("INSERT INTO Filler (x) VALUES ('") + QString(20000, QLatin1Char('f')) +
                QStringLiteral("')"));
    db->Execute(QStringLiteral("DROP TABLE Filler"));
    db->CloseDB();
}

} // namespace

TEST(WholeFileCheck, IsSkippedAfterACleanClose)
{
    Folder folder;
    const QString path = cleanlyClosedDatabase(folder);
    EXPECT_EQ(checksOfAnOpen(path), 0u);
    EXPECT_EQ(checksOfAnOpen(path), 0u) << "every clean close vouches for the file again";
}

TEST(WholeFileCheck, RunsOnAFileNoSessionHasClosed)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("New.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    EXPECT_EQ(checksOfAnOpen(path), 1u);
    EXPECT_EQ(checksOfAnOpen(path), 0u);
}

TEST(WholeFileCheck, RunsAfterASessionThatWasKilledBeforeItsClose)
{
    Folder folder;
    const QString path = cleanlyClosedDatabase(folder);
    ASSERT_TRUE(killedAfterAWrite(path));
    EXPECT_EQ(checksOfAnOpen(path), 1u);
    EXPECT_EQ(checksOfAnOpen(path), 0u) << "the checked open's clean close vouches for the file";
}

TEST(WholeFileCheck, RunsAfterTheFileWasChangedOutsideTheProgram)
{
    Folder folder;
    const QString path = cleanlyClosedDatabase(folder);
    addFreePages(path);
    EXPECT_EQ(checksOfAnOpen(path), 1u);
}

TEST(WholeFileCheck, ACopyOfACleanlyClosedFileIsChecked)
{
    Folder folder;
    const QString path = cleanlyClosedDatabase(folder);
    const QString copy = folder.Path(QStringLiteral("Copy.CXB"));
    ASSERT_TRUE(QFile::copy(path, copy));
    EXPECT_EQ(checksOfAnOpen(copy), 1u);
}

// Damage after a killed session is found by the open and offered for repair as
// ever: declined, the open fails and the file stays as it was.
TEST(WholeFileCheck, DamageLeftAfterAKilledSessionIsOfferedForRepair)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Db.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 10;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
    addFreePages(path);
    ASSERT_EQ(checksOfAnOpen(path), 1u);
    ASSERT_TRUE(killedAfterAWrite(path));
    scrambleLastPage(path);
    const QByteArray damaged = Digest(path);

    Boxes boxes(AnswerNoTo(kRecoverOffer));
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    EXPECT_EQ(session.LastOpenErrorNumber(), 3049) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRecoverOffer), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), damaged);
}

// A session that met damage while it was open does not vouch for its file.
TEST(WholeFileCheck, RunsAfterASessionThatMetDamage)
{
    Folder folder;
    const QString path = cleanlyClosedDatabase(folder);
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
        (void)DaoErrors::Make(DaoErr::Corrupt, {path});
        session.CloseDB();
    }
    // The file itself is as the close left it: only the damage decides.
    EXPECT_EQ(checksOfAnOpen(path), 1u);
}
