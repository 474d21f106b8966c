// The workspace's transactions: a transaction begun through one database covers
// the work on every database open in the program, nests, and ends through the
// database object it was begun on.
#include "DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks that one transaction level spans two or more open databases by changing rows through one
// object and ending the transaction through another. Each test starts with two files of three
// Foods rows each, so the expected counts follow from the rows added and deleted. The tests cover
// a rollback, a commit read back from reopened files, nested levels with a late-opened database,
// and a commit that has no begin.
class Workspace : public ::testing::Test {
protected:
    void SetUp() override
    {
        a = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("a.CXB")));
        Fixtures::MakeFoods(*a);
        b = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("b.CXB")));
        Fixtures::MakeFoods(*b);
    }
    static int32_t rows(MyDatabase &db)
    {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Foods"), RecordsetType::Snapshot);
        return GlobalDBFunctions::FullRecordCount(*rs);
    }
    // Declared before the databases, so it is destroyed after them and the folder outlives the
    // pointers held here.
    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> a, b;
};

TEST_F(Workspace, ARollbackThroughOneDatabaseUndoesTheOther)
{
    a->BeginTrans();
    b->Execute(QStringLiteral("DELETE * FROM Foods"), Variant(128));
    a->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Plum')"), Variant(128));
    EXPECT_EQ(rows(*b), 0);
    a->Rollback();
    EXPECT_EQ(rows(*b), 3);
    EXPECT_EQ(rows(*a), 3);
}

TEST_F(Workspace, ACommitKeepsTheWorkOfEveryDatabase)
{
    a->BeginTrans();
    b->Execute(QStringLiteral("DELETE * FROM Foods WHERE ID=1"), Variant(128));
    a->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Plum')"), Variant(128));
    a->CommitTrans();
    // Both are closed first, so the counts come from freshly opened files: 3 + 1 = 4 in a, 3 - 1 =
    // 2 in b.
    a->CloseDB();
    b->CloseDB();
    EXPECT_EQ(rows(*DAODBEngine::OpenDatabase(dir.filePath(QStringLiteral("a.CXB")))), 4);
    EXPECT_EQ(rows(*DAODBEngine::OpenDatabase(dir.filePath(QStringLiteral("b.CXB")))), 2);
}

TEST_F(Workspace, ADatabaseOpenedDuringATransactionJoinsIt)
{
    const QString path = dir.filePath(QStringLiteral("c.CXB"));
    {
        auto c = Fixtures::NewDatabaseFile(path);
        Fixtures::MakeFoods(*c);
        c->CloseDB();
    }
    a->BeginTrans();
    auto c = DAODBEngine::OpenDatabase(path);
    c->Execute(QStringLiteral("DELETE * FROM Foods"), Variant(128));
    // The second level holds only the insert. Its rollback returns c to 0 rows, and the outer
    // rollback then brings back the 3.
    a->BeginTrans();
    c->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('x')"), Variant(128));
    a->Rollback();
    EXPECT_EQ(rows(*c), 0);
    a->Rollback();
    EXPECT_EQ(rows(*c), 3);
}

TEST_F(Workspace, ACommitWithoutABeginIsRefused)
{
    try {
        a->CommitTrans();
        FAIL() << "a commit without a transaction passed";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::NoTransaction);
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    }
    // The refused commit still lowers the count, from 0 to -1, which is what the destruction below
    // reports.
    EXPECT_EQ(a->TransactionDepth(), -1);
    TestSupport::ExpectReports reports;
    a.reset();
    EXPECT_EQ(reports.Count(), 1) << "an unmatched count at destruction is an internal error";
}

} // namespace
