// Opening files that cannot be used: a file that is no database, a missing file,
// a pipe or anything else that is not a file, a damaged file, and a file another
// process holds; each reaches the caller as the engine's error with the source
// "DAO".
#include "DatabaseFixtures.h"
#include "LockingProcess.h"

#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyRecordset.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

CxError openError(const QString &path, bool attemptRepair = false)
{
    try {
        DAODBEngine::OpenDatabase(path, false, false, attemptRepair);
    } catch (const CxError &e) {
        return e;
    }
    return CxError(0, QStringLiteral("opened"));
}

TEST(UnreadableFiles, AGarbageFileIsAnUnrecognisedFormat)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("garbage.CXB"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    const CxError e = openError(path);
    EXPECT_EQ(e.Number(), DaoErr::UnrecognisedFormat);
    EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    EXPECT_TRUE(e.Description().contains(path));
}

TEST(UnreadableFiles, AnEmptyFileIsNoDatabaseEither)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.CXB"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(openError(path).Number(), DaoErr::UnrecognisedFormat);
}

TEST(UnreadableFiles, AMissingFileIsNotFound)
{
    QTemporaryDir dir;
    const CxError e = openError(dir.filePath(QStringLiteral("none.CXB")));
    EXPECT_EQ(e.Number(), DaoErr::FileNotFound);
    EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    EXPECT_EQ(openError(dir.filePath(QStringLiteral("no/such/folder/x.CXB"))).Number(), DaoErr::BadPath);
}

TEST(UnreadableFiles, GarbageIsNotOfferedForARepairThatCouldReadNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("garbage.CXB"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'y'));
    f.close();
    GlobalX::ClearRecordedMessages();
    const CxError e = openError(path, true);
    EXPECT_EQ(e.Number(), DaoErr::UnrecognisedFormat);
    EXPECT_TRUE(e.Description().contains(QStringLiteral("so there is nothing a repair could recover")))
        << e.Description().toStdString();
    QStringList texts;
    for (const auto &m : GlobalX::RecordedMessages())
        texts << m.text;
    EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QStringLiteral("Attempt to recover database?"))) << texts.join(QLatin1Char('|')).toStdString();
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray(4096, 'y')) << "the damaged file is untouched";
}

// Runs an open that must not wait on a pipe. Should it wait, the test fails
// and the pipe is fed until the open returns, so that the run goes on.
template <class Open>
auto withoutWaitingOn(const QString &pipe, Open open) -> decltype(open())
{
    auto result = std::async(std::launch::async, open);
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the open waits on " << pipe.toStdString();
        const QByteArray noise(4096, 'n');
        while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                (void)!::write(fd, noise.constData(), noise.size());
                ::close(fd);
            }
        }
    }
    return result.get();
}

// A named pipe, a socket or a device is no database file, whatever its name
// says: refused at once, never read.
TEST(NotAFile, APipeIsRefusedAtOnceWhateverItsName)
{
    QTemporaryDir dir;
    for (const QString &name : {QStringLiteral("pipe.mdb"), QStringLiteral("pipe.CXB")}) {
        const QString path = dir.filePath(name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        for (const bool attemptRepair : {false, true}) {
            GlobalX::ClearRecordedMessages();
            const CxError e = withoutWaitingOn(path, [&] { return openError(path, attemptRepair); });
            EXPECT_EQ(e.Number(), DaoErr::UnrecognisedFormat) << name.toStdString();
            EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
            EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
            EXPECT_TRUE(GlobalX::RecordedMessages().empty()) << "no repair is offered for a pipe";
        }
        EXPECT_EQ(withoutWaitingOn(path, [&] { return DAODBEngine::KindOfFile(path); }), DAODBEngine::FileKind::Unknown);
    }
}

TEST(NotAFile, SocketsDevicesAndFoldersAreRefused)
{
    QTemporaryDir dir;
    const QString socketPath = dir.filePath(QStringLiteral("socket.CXB"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(openError(socketPath).Number(), DaoErr::UnrecognisedFormat);
    ::close(fd);
    EXPECT_EQ(openError(QStringLiteral("/dev/null")).Number(), DaoErr::UnrecognisedFormat);
    EXPECT_EQ(openError(dir.path()).Number(), DaoErr::CannotOpenFile);
}

// A database file that is not whole pages has lost part of a page: SQLite would
// read the missing tail as zeros and hand back altered values.
class CutFile : public ::testing::TestWithParam<int> {};

TEST_P(CutFile, IsADamagedDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.CXB"));
    Fixtures::MakeFoodsFile(path);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() - GetParam()));
    }
    for (const bool readOnly : {false, true}) {
        CxError e(0, QStringLiteral("opened"));
        try {
            DAODBEngine::OpenDatabase(path, false, readOnly, false);
        } catch (const CxError &raised) {
            e = raised;
        }
        EXPECT_EQ(e.Number(), DaoErr::Corrupt) << (readOnly ? "read-only" : "read/write");
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
        EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, CutFile, ::testing::Values(1, 10, 100, 3000, 4095));

// A file left longer than whole pages by a crash, beside the journal of its
// unfinished transaction, is what SQLite restores on open: it opens with the
// rows of before the transaction.
TEST(CutFile, AHotJournalThatRestoresTheFileLetsItOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("live.CXB"));
    Fixtures::MakeFoodsFile(path);
    const qint64 wholeSize = QFileInfo(path).size();
    const QString crashed = dir.filePath(QStringLiteral("crashed.CXB"));
    {
        // An unfinished transaction that has written into the file, copied
        // with its journal as a crash would leave them.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA cache_size=2; BEGIN; CREATE TABLE Filler(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                               "WHERE i<200) INSERT INTO Filler SELECT randomblob(900) FROM n;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
        ASSERT_TRUE(QFile::copy(path, crashed));
        ASSERT_TRUE(QFile::copy(path + QStringLiteral("-journal"), crashed + QStringLiteral("-journal")));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    {
        QFile f(crashed);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(100, 'z')); // a page the crash left half written
    }
    std::shared_ptr<MyDatabase> db;
    try {
        db = DAODBEngine::OpenDatabase(crashed);
    } catch (const CxError &e) {
        FAIL() << e.Number() << ' ' << e.Description().toStdString();
    }
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM Foods ORDER BY ID"), RecordsetType::Snapshot);
    QStringList names;
    for (; !rs->EOF_(); rs->MoveNext())
        names << rs->FValue(QStringLiteral("Name")).ToString();
    rs->CloseRS();
    db->CloseDB();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Apple pie"), QStringLiteral("green APPLE"), QStringLiteral("Crème BRÛLÉE")}));
    EXPECT_EQ(QFileInfo(crashed).size(), wholeSize);
    EXPECT_FALSE(QFile::exists(crashed + QStringLiteral("-journal")));
}

// A page of noise is found by the open that offers the repair, before any
// read meets it; a declined repair leaves the file as it was.
TEST(DamagedPage, IsFoundAtTheOpenThatOffersTheRepair)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noise.CXB"));
    Fixtures::MakeFoodsFile(path);
    QByteArray damaged;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        damaged = f.readAll();
        const int page = 4096;
        ASSERT_GE(damaged.size(), 3 * page);
        for (int i = 2 * page; i < 3 * page; ++i)
            damaged[i] = char((i * 7919) >> 3);
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(damaged), damaged.size());
    }
    QStringList asked;
    const auto previous = GlobalX::SetMessagePresenter([&asked](const GlobalX::ComposedMessage &box) {
        asked << box.text;
        return GlobalX::Msg::ResultNo;
    });
    const CxError e = openError(path, true);
    GlobalX::SetMessagePresenter(previous);
    EXPECT_EQ(asked.filter(QStringLiteral("Attempt to recover database?")).size(), 1) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(e.Number(), DaoErr::Corrupt);
    EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), damaged);

    // An open that offers no repair leaves the check to its caller.
    auto db = DAODBEngine::OpenDatabase(path, false, true, false);
    CxError checked(0, QStringLiteral("checked"));
    try {
        db->CheckIntegrity();
    } catch (const CxError &raised) {
        checked = raised;
    }
    db->CloseDB();
    EXPECT_EQ(checked.Number(), DaoErr::Corrupt);
}

TEST(LockedFiles, AFileAnotherProcessHoldsCannotBeOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("held.CXB"));
    Fixtures::MakeFoodsFile(path);
    LockingProcess other(path);
    ASSERT_TRUE(other.Locked()) << other.Code();
    const CxError e = openError(path);
    EXPECT_EQ(e.Number(), DaoErr::CannotOpenFile);
    EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    EXPECT_TRUE(e.Description().contains(path));
}

TEST(LockedFiles, AnExclusiveOpenKeepsOtherProcessesOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.CXB"));
    Fixtures::MakeFoodsFile(path);
    auto mine = DAODBEngine::OpenDatabase(path, true);
    const pid_t pid = ::fork();
    if (pid == 0) {
        sqlite3 *db = nullptr;
        const QByteArray p = QFile::encodeName(path);
        int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        ::_exit(rc == SQLITE_BUSY ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process could read the file";
    mine->CloseDB();
}

} // namespace
