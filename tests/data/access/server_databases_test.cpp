// Server databases ("cxserver::<server>.<catalog>"): the login comes from the
// caller or the client library's own sources and never shows in an error; the
// address splits at its last "."; a server database takes part in the workspace's
// transactions beside database files.
#include "DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs against a PostgreSQL database that SetUp obtains and fills with Foods; without one the
// tests are skipped. The tests reach it through db or open its path again with DAODBEngine. rows
// counts Foods in whichever database it is handed, so one check serves the server, a second
// connection and a local file.
class ServerDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        t_ = std::make_unique<Fixtures::TestDatabase>(Fixtures::Engine::Postgres);
        // GTEST_SKIP returns from SetUp here, before db is set, and the test body does not run.
        // TearDown still does.
        if (!t_->Available())
            GTEST_SKIP() << t_->SkipReason().toStdString();
        db = t_->db();
        Fixtures::MakeFoods(*db);
    }
    void TearDown() override { t_.reset(); }
    static int32_t rows(MyDatabase &d)
    {
        auto rs = d.OpenRecordset(QStringLiteral("SELECT * FROM Foods"), RecordsetType::Snapshot);
        return GlobalDBFunctions::FullRecordCount(*rs);
    }
    std::unique_ptr<Fixtures::TestDatabase> t_;
    std::shared_ptr<MyDatabase> db;
};

TEST_F(ServerDatabase, IsReportedAsAServer)
{
    EXPECT_TRUE(db->IsSQLServerDatabase());
    EXPECT_EQ(db->DatabaseType(), 1);
    EXPECT_FALSE(db->IsAccessDatabase());
    EXPECT_FALSE(db->CanCompactDatabase());
}

TEST_F(ServerDatabase, AFailedLoginNeverShowsThePassword)
{
    try {
        // The path is the working one, so the login is what fails.
        DAODBEngine::OpenDatabase(t_->Path(), false, false, false, true,
                                  ServerLogin{QStringLiteral("no_such_user"), QStringLiteral("s3cret-Pass")});
        FAIL() << "a login of an unknown user was accepted";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::ServerConnectFailed);
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
        EXPECT_FALSE(e.Description().contains(QStringLiteral("s3cret-Pass")));
    }
}

TEST_F(ServerDatabase, TheAddressSplitsAtItsLastDot)
{
    // The server part may hold dots of its own (a socket folder, a host name).
    const QString path = t_->Path();
    const int start = path.indexOf(QStringLiteral("::")) + 2;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString folder = path.mid(start, dot - start);
    // With a folder /tmp/pg and a catalog foods this gives "cxserver::/tmp/pg/./.foods". Splitting
    // at the last dot leaves /tmp/pg/./, the same folder; splitting at an earlier one would break
    // the address.
    const QString dotted = QStringLiteral("cxserver::") + folder + QStringLiteral("/./") + path.mid(dot);
    auto again = DAODBEngine::OpenDatabase(dotted);
    EXPECT_EQ(rows(*again), 3);
}

TEST_F(ServerDatabase, AWorkspaceTransactionCoversAFileAndAServer)
{
    QTemporaryDir dir;
    auto file = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("f.CXB")));
    Fixtures::MakeFoods(*file);
    // Started and rolled back on the file alone, yet the server's deletion is undone too, because
    // both databases share the workspace's transaction.
    file->BeginTrans();
    db->Execute(QStringLiteral("DELETE * FROM Foods"), Variant(128));
    file->Execute(QStringLiteral("DELETE * FROM Foods"), Variant(128));
    EXPECT_EQ(rows(*db), 0);
    file->Rollback();
    EXPECT_EQ(rows(*db), 3);
    EXPECT_EQ(rows(*file), 3);
    file->CloseDB();
}

TEST_F(ServerDatabase, AFailedStatementInATransactionLeavesItUsable)
{
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Quince')"), Variant(128));
    try {
        db->Execute(QStringLiteral("INSERT INTO Foods (ID, Name) VALUES (1, 'again')"), Variant(128));
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::DuplicateKey);
    }
    // PostgreSQL refuses further statements in a transaction after an error, so the failed insert
    // must be undone on its own. Three starting rows, Quince and Rhubarb make five.
    db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Rhubarb')"), Variant(128));
    db->CommitTrans();
    EXPECT_EQ(rows(*db), 5);
}

} // namespace
