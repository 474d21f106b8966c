// A transaction scope keeps its work only when committed: leaving the block by an
// error undoes every row it wrote, on either engine, and the error that left it is
// the one the caller sees, even when the rollback fails as well.
#include "DatabaseFixtures.h"

#include "common/CxError.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using Fixtures::Engine;

namespace {

constexpr int32_t kStopped = 9101;

int32_t count(MyDatabase &db, const QString &where = QString())
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Foods") + where, RecordsetType::Snapshot);
    return GlobalDBFunctions::FullRecordCount(*rs);
}

void addFruit(MyDatabase &db, const QString &name)
{
    db.Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('%1')").arg(name), Variant(128));
}

// Takes part in the workspace's transactions and fails where it is told to.
class FailingParticipant : public Workspace::Participant {
public:
    FailingParticipant(bool failCommit, bool failRollback) : failCommit_(failCommit), failRollback_(failRollback)
    {
        Workspace::Join(this);
    }
    ~FailingParticipant() override { Workspace::Leave(this); }
    void BeginLevel(int) override {}
    void CommitLevel(int) override
    {
        if (failCommit_)
            throw CxError(3000, QStringLiteral("commit refused"));
    }
    void RollbackLevel(int) override
    {
        if (failRollback_)
            throw CxError(3000, QStringLiteral("rollback refused"));
    }

private:
    bool failCommit_, failRollback_;
};

class TransactionScopeOn : public Fixtures::FoodsOn {};

TEST_P(TransactionScopeOn, AnErrorInsideTheScopeLeavesNoRows)
{
    try {
        TransactionScope transaction(*db);
        addFruit(*db, QStringLiteral("Plum"));
        addFruit(*db, QStringLiteral("Pear"));
        EXPECT_EQ(count(*db), 5);
        throw CxError(kStopped);
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), kStopped);
    }
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(count(*db), 3);
    EXPECT_EQ(count(*db, QStringLiteral(" WHERE Name IN ('Plum', 'Pear')")), 0);
}

TEST_P(TransactionScopeOn, ACommittedScopeKeepsItsRows)
{
    {
        TransactionScope transaction(*db);
        addFruit(*db, QStringLiteral("Plum"));
        addFruit(*db, QStringLiteral("Pear"));
        transaction.Commit();
    }
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(count(*t_->OpenAgain(), QStringLiteral(" WHERE Name IN ('Plum', 'Pear')")), 2);
}

TEST_P(TransactionScopeOn, AScopeLeftWithoutACommitUndoesItsWork)
{
    auto addThenGiveUp = [&] {
        TransactionScope transaction(*db);
        addFruit(*db, QStringLiteral("Plum"));
        return; // no commit
    };
    addThenGiveUp();
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(count(*db), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, TransactionScopeOn, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

class TransactionScopeFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("scope.CXB")));
        Fixtures::MakeFoods(*db);
    }
    QTemporaryDir dir;
    std::shared_ptr<MyDatabase> db;
};

TEST_F(TransactionScopeFailures, AFailingRollbackDoesNotHideTheFirstError)
{
    FailingParticipant participant(false, true);
    try {
        TransactionScope transaction(*db);
        addFruit(*db, QStringLiteral("Plum"));
        throw CxError(kStopped);
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), kStopped);
    }
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(count(*db), 3);
}

// A commit that fails has still ended its level; rolling back after it would end
// the transaction around the scope instead, throwing away work the scope never did.
TEST_F(TransactionScopeFailures, AFailedCommitLeavesTheEnclosingTransactionOpen)
{
    db->BeginTrans();
    addFruit(*db, QStringLiteral("Plum"));
    {
        FailingParticipant participant(true, false);
        TransactionScope transaction(*db);
        addFruit(*db, QStringLiteral("Pear"));
        EXPECT_THROW(transaction.Commit(), CxError);
    }
    EXPECT_EQ(Workspace::Level(), 1);
    db->CommitTrans();
    EXPECT_EQ(count(*db, QStringLiteral(" WHERE Name IN ('Plum', 'Pear')")), 2);
}

} // namespace
