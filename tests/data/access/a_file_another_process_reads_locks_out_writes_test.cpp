// A database file that another process is reading cannot take a write until the
// reader lets go: the write, whether a statement of its own or the commit of a
// workspace transaction, is told the record is locked (3218), and nothing of it
// is kept.
#include "DatabaseFixtures.h"
#include "LockingProcess.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyRecordset.h"
#include "data/access/Workspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

constexpr int32_t kWriteFailsOnError = 128;

// Another process holds a read of the file open until the object goes: a
// statement stepped to its first row and left unfinished.
class ReadingProcess : public LockingProcess {
public:
    explicit ReadingProcess(const QString &path)
        : LockingProcess(path, SQLITE_OPEN_READONLY, [](sqlite3 *db) {
              sqlite3_stmt *s = nullptr;
              const int rc = sqlite3_prepare_v2(db, "SELECT Name FROM Foods", -1, &s, nullptr);
              if (rc != SQLITE_OK)
                  return rc;
              return sqlite3_step(s) == SQLITE_ROW ? SQLITE_OK : SQLITE_ERROR;
          })
    {
    }
    bool Reading() const { return Locked(); }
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
