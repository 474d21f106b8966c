// A write transaction begins as a writer of its database: it waits, within the
// busy timeout, for another process's write to end before it reads anything, so
// that what it then reads and writes goes through; a write held for longer is
// told at the begin (3218) with no transaction left open. Inside a running
// transaction it is one more level, which rolls back on its own.
#include "DatabaseFixtures.h"
#include "LockingProcess.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "data/access/Workspace.h"

#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <thread>

namespace write_transactions {

constexpr int32_t kFailOnError = 128;

int holdWrite(sqlite3 *db)
{
    return sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
}

QStringList foodNames(MyDatabase &db)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT Name FROM Foods ORDER BY ID"), RecordsetType::Snapshot);
    QStringList out;
    for (; !rs->EOF_(); rs->MoveNext())
        out << rs->FValue(QStringLiteral("Name")).ToString();
    rs->CloseRS();
    return out;
}

class WriteTransactions : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("write.CXB"));
        Fixtures::MakeFoodsFile(path);
        db = DAODBEngine::OpenDatabase(path);
    }
    void TearDown() override { db->CloseDB(); }

    // Reads the foods, then renames the first, in one write transaction.
    void readThenWrite()
    {
        TransactionScope transaction(*db, TransactionBegin::AsWriter);
        const QStringList names = foodNames(*db);
        db->Execute(QStringLiteral("UPDATE Foods SET Name = 'Pear' WHERE Name = '%1'").arg(names.value(0)),
                    Variant(kFailOnError));
        transaction.Commit();
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<MyDatabase> db;
};

TEST_F(WriteTransactions, WaitForAnotherProcessesWriteThatEndsWithinTheTimeout)
{
    auto other = std::make_unique<LockingProcess>(path, SQLITE_OPEN_READWRITE, holdWrite);
    ASSERT_TRUE(other->Locked()) << other->Code();
    const auto start = std::chrono::steady_clock::now();
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        other.reset();
    });
    EXPECT_NO_THROW(readThenWrite());
    letGo.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(foodNames(*db).value(0), QStringLiteral("Pear"));
}

TEST_F(WriteTransactions, AWriteHeldPastTheTimeoutIsToldAtTheBeginWithNothingLeftOpen)
{
    const QStringList before = foodNames(*db);
    {
        LockingProcess other(path, SQLITE_OPEN_READWRITE, holdWrite);
        ASSERT_TRUE(other.Locked()) << other.Code();
        int32_t error = 0;
        try {
            readThenWrite();
        } catch (const CxError &e) {
            error = e.Number();
        }
        EXPECT_EQ(error, DaoErr::Locked);
        EXPECT_EQ(Workspace::Level(), 0);
        EXPECT_EQ(db->TransactionDepth(), 0);
    }
    EXPECT_EQ(foodNames(*db), before);
    EXPECT_NO_THROW(readThenWrite());
    EXPECT_EQ(foodNames(*db).value(0), QStringLiteral("Pear"));
}

TEST_F(WriteTransactions, InsideARunningTransactionIsALevelThatRollsBackAlone)
{
    const QStringList before = foodNames(*db);
    TransactionScope outer(*db);
    db->Execute(QStringLiteral("UPDATE Foods SET Name = 'Outer' WHERE ID = 1"), Variant(kFailOnError));
    {
        TransactionScope inner(*db, TransactionBegin::AsWriter);
        EXPECT_EQ(Workspace::Level(), 2);
        db->Execute(QStringLiteral("UPDATE Foods SET Name = 'Inner' WHERE ID = 2"), Variant(kFailOnError));
    }
    EXPECT_EQ(Workspace::Level(), 1);
    outer.Commit();
    QStringList expected = before;
    expected[0] = QStringLiteral("Outer");
    EXPECT_EQ(foodNames(*db), expected);
}

} // namespace write_transactions
