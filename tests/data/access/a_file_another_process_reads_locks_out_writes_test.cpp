// A database file that another process is reading cannot take a write until the
// reader lets go: the write, whether a statement of its own or the commit of a
// workspace transaction, is told the record is locked (3218), and nothing of it
// is kept.
#include "DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyRecordset.h"
#include "data/access/Workspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int32_t kWriteFailsOnError = 128;

// Another process holds a read of the file open until the object goes.
class ReadingProcess {
public:
    explicit ReadingProcess(const QString &path)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            sqlite3 *db = nullptr;
            const QByteArray p = QFile::encodeName(path);
            int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt *s = nullptr;
            if (rc == SQLITE_OK)
                rc = sqlite3_prepare_v2(db, "SELECT Name FROM Foods", -1, &s, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_step(s) == SQLITE_ROW ? SQLITE_OK : SQLITE_ERROR;
            const char ok = rc == SQLITE_OK ? '1' : '0';
            (void)!::write(ready[1], &ok, 1);
            char c;
            (void)!::read(release[0], &c, 1);
            sqlite3_finalize(s);
            sqlite3_close(db);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = '0';
        reading_ = ::read(ready[0], &ok, 1) == 1 && ok == '1';
        ::close(ready[0]);
    }
    ~ReadingProcess()
    {
        if (pid_ > 0) {
            const char c = 'x';
            (void)!::write(release_, &c, 1);
            ::close(release_);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    ReadingProcess(const ReadingProcess &) = delete;
    ReadingProcess &operator=(const ReadingProcess &) = delete;
    bool Reading() const { return reading_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool reading_ = false;
};

int32_t lockedWriteError(const std::function<void()> &work)
{
    try {
        work();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
        return e.Number();
    }
    return 0;
}

QStringList foodNamesAfterTheReader(MyDatabase &db)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT Name FROM Foods ORDER BY ID"), RecordsetType::Snapshot);
    QStringList out;
    for (; !rs->EOF_(); rs->MoveNext())
        out << rs->FValue(QStringLiteral("Name")).ToString();
    rs->CloseRS();
    return out;
}

const QStringList kFoodsBeforeTheWrite = {QStringLiteral("Apple pie"), QStringLiteral("green APPLE"), QStringLiteral("Crème BRÛLÉE")};

TEST(AFileAnotherProcessReads, LocksOutAWriteStatement)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.CXB"));
    Fixtures::MakeFoodsFile(path);
    auto db = DAODBEngine::OpenDatabase(path);
    {
        ReadingProcess other(path);
        ASSERT_TRUE(other.Reading());
        EXPECT_EQ(lockedWriteError([&] { db->Execute(QStringLiteral("UPDATE Foods SET Name = 'Pear'"), Variant(kWriteFailsOnError)); }),
                  DaoErr::Locked);
    }
    EXPECT_EQ(foodNamesAfterTheReader(*db), kFoodsBeforeTheWrite);
    db->CloseDB();
}

TEST(AFileAnotherProcessReads, LocksOutTheCommitOfATransactionAndUndoesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.CXB"));
    Fixtures::MakeFoodsFile(path);
    auto db = DAODBEngine::OpenDatabase(path);
    {
        ReadingProcess other(path);
        ASSERT_TRUE(other.Reading());
        Workspace::BeginTrans();
        db->Execute(QStringLiteral("DELETE FROM Foods WHERE Name = 'Apple pie'"), Variant(kWriteFailsOnError));
        EXPECT_EQ(lockedWriteError([] { Workspace::CommitTrans(); }), DaoErr::Locked);
        if (Workspace::Level() > 0)
            Workspace::Rollback();
    }
    EXPECT_EQ(foodNamesAfterTheReader(*db), kFoodsBeforeTheWrite);
    db->CloseDB();
}

} // namespace
