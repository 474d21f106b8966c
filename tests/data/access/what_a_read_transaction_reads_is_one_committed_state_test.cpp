// A read transaction sees one committed state from its first read to its end:
// on a SQLite file another process cannot commit in between (its write waits,
// then is refused), on a server another connection's commit does not show until
// the read has ended. It is begun as a read on every connection, also on one
// that joins while it is open.
#include "DatabaseFixtures.h"
#include "LockingProcess.h"

#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "data/access/Workspace.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

using Fixtures::Engine;

namespace read_transaction {

int32_t foodCount(MyDatabase &db)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Foods"), RecordsetType::Snapshot);
    return GlobalDBFunctions::FullRecordCount(*rs);
}

// Another process writes to the file (a table of its own), waiting a short
// while for the file; whether the write went through.
bool anotherProcessWrites(const QString &path, const char *table)
{
    const QString sql = QStringLiteral("CREATE TABLE %1 (x INTEGER)").arg(QLatin1String(table));
    LockingProcess writer(path, SQLITE_OPEN_READWRITE, [sql](sqlite3 *db) {
        sqlite3_busy_timeout(db, 300);
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    });
    return writer.Locked();
}

TEST(ReadTransaction, OnAFileNoOtherProcessCommitsBetweenItsReads)
{
    Fixtures::TestDatabase t(Engine::Sqlite);
    ASSERT_TRUE(t.Available());
    Fixtures::MakeFoods(*t.db());
    {
        WorkspaceReadTransactions workspace;
        TransactionScope<WorkspaceReadTransactions> read(workspace);
        EXPECT_EQ(foodCount(*t.db()), 3);
        EXPECT_FALSE(anotherProcessWrites(t.Path(), "DuringTheRead"));
        EXPECT_EQ(foodCount(*t.db()), 3);
        read.Commit();
    }
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_TRUE(anotherProcessWrites(t.Path(), "AfterTheRead"));
}

// A connection of its own, outside the program's workspace, to the server
// catalog of the address.
class PlainServerConnection {
public:
    explicit PlainServerConnection(const QString &address)
    {
        const QString body = address.mid(QStringLiteral("cxserver::").size());
        const int dot = body.lastIndexOf(QLatin1Char('.'));
        const QByteArray host = body.left(dot).toUtf8(), catalog = body.mid(dot + 1).toUtf8();
        const char *keys[] = {"host", "dbname", nullptr};
        const char *values[] = {host.constData(), catalog.constData(), nullptr};
        conn_ = PQconnectdbParams(keys, values, 0);
    }
    ~PlainServerConnection() { PQfinish(conn_); }
    bool Run(const char *sql)
    {
        PGresult *r = PQexec(conn_, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        return ok;
    }

private:
    PGconn *conn_ = nullptr;
};

TEST(ReadTransaction, OnAServerAnotherConnectionsCommitShowsOnlyAfterTheRead)
{
    Fixtures::TestDatabase t(Engine::Postgres);
    if (!t.Available())
        GTEST_SKIP() << t.SkipReason().toStdString();
    Fixtures::MakeFoods(*t.db());
    PlainServerConnection other(t.Path());
    int32_t before = 0, during = 0;
    {
        WorkspaceReadTransactions workspace;
        TransactionScope<WorkspaceReadTransactions> read(workspace);
        before = foodCount(*t.db());
        EXPECT_TRUE(other.Run("INSERT INTO \"Foods\" (\"Name\") VALUES ('Plum')"));
        during = foodCount(*t.db());
        read.Commit();
    }
    EXPECT_EQ(before, 3);
    EXPECT_EQ(during, 3);
    EXPECT_EQ(foodCount(*t.db()), 4);
}

// Records how each of its levels was begun.
class RecordingParticipant : public Workspace::Participant {
public:
    explicit RecordingParticipant(QStringList &log) : log_(log) { Workspace::Join(this); }
    ~RecordingParticipant() override { Workspace::Leave(this); }
    void BeginLevel(int level) override { log_ << QStringLiteral("begin %1").arg(level); }
    void BeginReadLevel(int level) override { log_ << QStringLiteral("read %1").arg(level); }
    void CommitLevel(int level) override { log_ << QStringLiteral("commit %1").arg(level); }
    void RollbackLevel(int level) override { log_ << QStringLiteral("rollback %1").arg(level); }

private:
    QStringList &log_;
};

TEST(ReadTransaction, EveryConnectionBeginsItAsARead)
{
    QStringList early, late;
    {
        RecordingParticipant first(early);
        Workspace::BeginReadTrans();
        Workspace::BeginTrans();
        // A connection that joins now is brought to both levels, each as it was begun.
        RecordingParticipant joined(late);
        Workspace::CommitTrans();
        Workspace::CommitTrans();
    }
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(early, (QStringList{QStringLiteral("read 1"), QStringLiteral("begin 2"), QStringLiteral("commit 2"),
                                  QStringLiteral("commit 1")}));
    EXPECT_EQ(late, (QStringList{QStringLiteral("read 1"), QStringLiteral("begin 2"), QStringLiteral("commit 2"),
                                 QStringLiteral("commit 1")}));
}

} // namespace read_transaction
