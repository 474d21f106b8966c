// Opening a database that another process uses at that moment: a plain reader
// or a writer that has not yet written lets the open through; one that holds
// the file past the engine's wait, or holds a read where the open must write,
// fails it in plain words, with nothing written, the session closed and no
// error report; opens while another session saves and saves again all succeed.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"
#include "session/StartupHooks.h"
#include "tests/data/access/LockingProcess.h"

#include <QElapsedTimer>
#include <QThread>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace AnotherUserTest {

using namespace SessionTest;

namespace {

QString inUseText(const QString &path)
{
    return QStringLiteral("Unable to open ") + path +
           QStringLiteral(". The database is in use by another user. Try again in a moment.");
}

// The other process's hold on the file once it has opened it.
struct Hold {
    const char *name;
    int openFlags;
    LockingProcess::HoldStep step;
};

void PrintTo(const Hold &h, std::ostream *os)
{
    *os << h.name;
}

// A statement stepped to its first row and left unfinished: a read under way.
int holdARead(sqlite3 *db)
{
    sqlite3_stmt *s = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT Name FROM Nutrients", -1, &s, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    return sqlite3_step(s) == SQLITE_ROW ? SQLITE_OK : SQLITE_ERROR;
}

const Hold kARead{"AnOpenRead", SQLITE_OPEN_READONLY, holdARead};
const Hold kAWriterYetToWrite{"BeginImmediate", SQLITE_OPEN_READWRITE,
                              [](sqlite3 *db) { return sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }};
// A write that is being committed: nobody may read until it is done.
const Hold kAWriteUnderWay{"BeginExclusive", SQLITE_OPEN_READWRITE,
                           [](sqlite3 *db) { return sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr); }};

// A database in line with the program: made, then opened and closed once.
void makeOpenedDatabase(const QString &path)
{
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
}

// Counts the splash window's hiding.
class CountingStartup : public StartupHooks {
public:
    void HideWelcome() override { ++hidden; }
    void ShowWelcome(bool) override {}
    int hidden = 0;
};

struct Outcome {
    bool failed = true;
    int splashHidden = 0;
    bool open = false;
    QString boxes;
    int inUseBoxes = 0;
    QStringList reports;
    qint64 ms = 0;
};

Outcome openWhileHeld(const QString &path)
{
    Outcome o;
    auto startup = std::make_shared<CountingStartup>();
    SetStartupHooks(startup);
    o.reports = WithReports([&] {
        Boxes boxes;
        DBClass session;
        QElapsedTimer clock;
        clock.start();
        session.OpenDB2(path);
        o.ms = clock.elapsed();
        o.failed = session.iserror();
        o.open = session.IsOpen() || session.DB() != nullptr;
        session.CloseDB();
        o.boxes = boxes.All();
        o.inUseBoxes = boxes.Count(inUseText(path));
    });
    SetStartupHooks(nullptr);
    o.splashHidden = startup->hidden;
    return o;
}

class AReaderOrAWriterYetToWrite : public ::testing::TestWithParam<Hold> {};

} // namespace

TEST_P(AReaderOrAWriterYetToWrite, LetsTheOpenThrough)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Shared.CXB"));
    makeOpenedDatabase(path);
    const QByteArray before = Digest(path);
    LockingProcess other(path, GetParam().openFlags, GetParam().step);
    ASSERT_TRUE(other.Locked()) << other.Code();
    const Outcome o = openWhileHeld(path);
    EXPECT_FALSE(o.failed) << o.boxes.toStdString();
    EXPECT_TRUE(o.boxes.isEmpty()) << o.boxes.toStdString();
    EXPECT_TRUE(o.reports.isEmpty()) << o.reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Digest(path), before);
}

INSTANTIATE_TEST_SUITE_P(Holds, AReaderOrAWriterYetToWrite, ::testing::Values(kARead, kAWriterYetToWrite),
                         [](const ::testing::TestParamInfo<Hold> &info) { return std::string(info.param.name); });

// A file that nobody may read meanwhile is waited for as long as the engine
// waits, then the open fails in plain words.
TEST(AnOpenMeetingAWriteUnderWay, WaitsThenSaysTheDatabaseIsInUse)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Shared.CXB"));
    makeOpenedDatabase(path);
    const QByteArray before = Digest(path);
    Outcome o;
    {
        LockingProcess other(path, kAWriteUnderWay.openFlags, kAWriteUnderWay.step);
        ASSERT_TRUE(other.Locked()) << other.Code();
        o = openWhileHeld(path);
    }
    EXPECT_TRUE(o.failed);
    EXPECT_FALSE(o.open);
    EXPECT_EQ(o.inUseBoxes, 1) << o.boxes.toStdString();
    EXPECT_TRUE(o.reports.isEmpty()) << o.reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(o.ms, 2900);
    EXPECT_GE(o.splashHidden, 1) << "the message is not shown under the splash window";
    EXPECT_EQ(Digest(path), before);
    // Once the other user is done, the same open succeeds.
    const Outcome again = openWhileHeld(path);
    EXPECT_FALSE(again.failed) << again.boxes.toStdString();
}

// An open that has definitions to copy cannot write while another process
// reads or is about to write: it fails cleanly after the engine's wait, and
// the file keeps every byte.
class AnOpenThatMustWrite : public ::testing::TestWithParam<Hold> {};

TEST_P(AnOpenThatMustWrite, FailsCleanlyWhileAnotherUserHoldsTheFile)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Shared.CXB"));
    makeOpenedDatabase(path);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(QStringLiteral("UPDATE Nutrients SET Name='Old name' WHERE id=3;"), Variant(int32_t(128)));
        db->CloseDB();
    }
    const QByteArray before = Digest(path);
    Outcome o;
    {
        LockingProcess other(path, GetParam().openFlags, GetParam().step);
        ASSERT_TRUE(other.Locked()) << other.Code();
        o = openWhileHeld(path);
        EXPECT_EQ(Digest(path), before);
    }
    EXPECT_TRUE(o.failed);
    EXPECT_FALSE(o.open);
    EXPECT_EQ(o.inUseBoxes, 1) << o.boxes.toStdString();
    EXPECT_EQ(o.boxes.count(QStringLiteral("Unable to open")), 1) << o.boxes.toStdString();
    EXPECT_GE(o.ms, 2900) << "the open gave up before the engine's wait was over";
    EXPECT_GE(o.splashHidden, 1) << "the message is not shown under the splash window";
    EXPECT_TRUE(o.reports.isEmpty()) << o.reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(Column(path, QStringLiteral("SELECT Name FROM Nutrients WHERE id=3"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Old name")});
    // Once the other user is done, the open copies the definition.
    const Outcome again = openWhileHeld(path);
    EXPECT_FALSE(again.failed) << again.boxes.toStdString();
    EXPECT_NE(Column(path, QStringLiteral("SELECT Name FROM Nutrients WHERE id=3"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Old name")});
}

INSTANTIATE_TEST_SUITE_P(Holds, AnOpenThatMustWrite, ::testing::Values(kARead, kAWriterYetToWrite),
                         [](const ::testing::TestParamInfo<Hold> &info) { return std::string(info.param.name); });

namespace {

// A second program session in a child process that saves one document over
// and over, each save one transaction (its row, its food rows, the change
// stamp), until it is told to stop; it answers how many saves it made.
class SavingSession {
public:
    explicit SavingSession(const QString &path)
    {
        int ready[2], stop[2], result[2];
        if (::pipe(ready) != 0 || ::pipe(stop) != 0 || ::pipe(result) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            ::close(result[0]);
            const int saves = run(path, ready[1], stop[0]);
            (void)!::write(result[1], &saves, sizeof saves);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        ::close(result[1]);
        char c = 0;
        saving_ = ::read(ready[0], &c, 1) == 1 && c == '1';
        ::close(ready[0]);
        stop_ = stop[1];
        result_ = result[0];
    }
    ~SavingSession() { Stop(); }
    SavingSession(const SavingSession &) = delete;
    SavingSession &operator=(const SavingSession &) = delete;
    bool Saving() const { return saving_; }
    // Stops the saves; the number made, -1 when the child did not say.
    int Stop()
    {
        if (pid_ <= 0)
            return saves_;
        (void)!::write(stop_, "x", 1);
        ::close(stop_);
        int n = -1;
        if (::read(result_, &n, sizeof n) != sizeof n)
            n = -1;
        ::close(result_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        saves_ = n;
        return n;
    }

private:
    static int run(const QString &path, int ready, int stop)
    {
        Boxes boxes;
        DBClass session;
        session.OpenDB2(path);
        const char ok = session.iserror() ? '0' : '1';
        (void)!::write(ready, &ok, 1);
        if (ok != '1')
            return 0;
        const int32_t id = ProgramDatabase::SampleDocumentId(0);
        int saves = 0;
        for (int n = 1;; ++n) {
            pollfd wait{stop, POLLIN, 0};
            if (::poll(&wait, 1, 0) > 0)
                break;
            try {
                session.BeginTrans();
                session.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='Saved %1', notes='Notes %1' WHERE ID=%2;")
                                       .arg(n)
                                       .arg(id));
                session.ExecuteSQL(QStringLiteral("DELETE FROM DocFoods WHERE Id=%1;").arg(id));
                for (int r = 0; r < 3; ++r)
                    session.ExecuteSQL(
                        QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (%1, %2, 'Food %3', '%4');")
                            .arg(id)
                            .arg(r + 2)
                            .arg(r)
                            .arg(n));
                session.ExecuteSQL(QStringLiteral("UPDATE Properties SET UpdateID=%1;").arg(n));
                session.CommitTrans();
                ++saves;
            } catch (const CxError &) {
                session.Rollback(true);
            }
        }
        session.CloseDB();
        return saves;
    }

    pid_t pid_ = -1;
    int stop_ = -1;
    int result_ = -1;
    bool saving_ = false;
    int saves_ = -1;
};

} // namespace

TEST(OpensWhileAnotherSessionSaves, AllSucceedWithoutAnErrorReport)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Shared.CXB"));
    makeOpenedDatabase(path);
    SavingSession other(path);
    ASSERT_TRUE(other.Saving());
    int reports = 0;
    for (int round = 0; round < 8; ++round) {
        const Outcome o = openWhileHeld(path);
        reports += static_cast<int>(o.reports.size());
        EXPECT_FALSE(o.failed) << "open " << round + 1 << ": " << o.boxes.toStdString();
        EXPECT_TRUE(o.boxes.isEmpty()) << "open " << round + 1 << ": " << o.boxes.toStdString();
    }
    EXPECT_EQ(reports, 0);
    EXPECT_GT(other.Stop(), 0);
}

} // namespace AnotherUserTest
