// A "cxserver::" database on a throw-away PostgreSQL cluster: the version-19
// schema is created there by code, the session opens and checks it as it does
// a file, and a server database of an older or newer version is refused with
// its message and left as it was (the upgrade works on files only).
#include "SessionTestSupport.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "session/ProgramSchema.h"
#include "tests/data/access/DatabaseFixtures.h"

#include <QUuid>

using namespace SessionTest;

namespace {

// A catalog of its own on the test cluster; the test skips itself when the
// cluster cannot run here.
class ServerSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString whyNot;
        // "cxs" and the first 12 of the 32 hex digits of a fresh UUID make a 15-character name, so
        // tests do not meet in one catalog.
        const QString catalog = QStringLiteral("cxs") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        address = Fixtures::ServerAddress(catalog, &whyNot);
        // An empty address means there is no usable cluster. Skipping in SetUp also keeps the test
        // body from running, so the tests need no check of their own.
        if (address.isEmpty())
            GTEST_SKIP() << whyNot.toStdString();
    }

    // Fills the catalog with a database of that version and sample content.
    void Make(int version, const ProgramDatabase::SampleContent &content = {}) const
    {
        // Works on a connection of its own and closes it before returning, so the session under
        // test starts with no other connection from here. The same version goes to both calls
        // because the content has to fit the tables just created.
        auto db = DAODBEngine::OpenDatabase(address);
        ProgramDatabase::CreateIn(*db, version);
        ProgramDatabase::AddSampleContent(*db, version, content);
        db->CloseDB();
    }

    // Sets the version record to a value no step writes.
    void SetVersion(int version) const
    {
        auto db = DAODBEngine::OpenDatabase(address);
        auto properties = db->TableDefs()->Item(Variant(QStringLiteral("Properties")));
        // The rule on the column is cleared first so that it cannot refuse a number outside the
        // range it allows.
        properties->Fields()->Item(Variant(QStringLiteral("DBVersion")))->setValidationRule(QString());
        db->Execute(QStringLiteral("UPDATE Properties SET DBVersion=") + QString::number(version) + QLatin1Char(';'),
                    Variant(int32_t(128)));
        db->CloseDB();
    }

    // Reads over a new connection, so the result is what the server has stored and not what a
    // session still holds in memory.
    QStringList Read(const QString &sql, const QString &field) const
    {
        auto db = DAODBEngine::OpenDatabase(address);
        QStringList values = Column(*db, sql, field);
        db->CloseDB();
        return values;
    }

    // Set once in SetUp; the helpers and the sessions under test all open this same address.
    QString address;
};

} // namespace

TEST_F(ServerSession, TheCurrentSchemaIsCreatedThereByCode)
{
    Make(ProgramSchema::CurrentVersion);
    auto db = DAODBEngine::OpenDatabase(address);
    // Compares the declared tables with those read back from the server. The result lists the
    // differences, so an empty list means a match, and a failure prints one difference a line.
    const QStringList diff =
        ProgramSchema::CompareShapes(ProgramSchema::DeclaredShape(ProgramSchema::CurrentVersion), ProgramSchema::ShapeOf(*db));
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
    // The default sample content comes to ten documents, which shows that rows were written and
    // not just tables.
    EXPECT_EQ(Column(*db, QStringLiteral("SELECT Count(*) AS N FROM Documents"), QStringLiteral("N")),
              QStringList{QStringLiteral("10")});
    db->CloseDB();
}

TEST_F(ServerSession, ACurrentDatabaseOpensAndIsCheckedThroughTheSession)
{
    Make(ProgramSchema::CurrentVersion);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(address);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    ASSERT_TRUE(session.DB());
    // The session's database counts as a server database here, although the cluster is PostgreSQL.
    EXPECT_TRUE(session.DB()->IsSQLServerDatabase());
    // For a server database the path is the address exactly as it was passed to the open.
    EXPECT_EQ(session.DatabasePath(), address);
    EXPECT_EQ(session.DBVersion(*session.DB()), ProgramSchema::CurrentVersion);
    EXPECT_EQ(session.TemplatesFolderName(), QStringLiteral("Templates"));
    EXPECT_EQ(session.DeletedItemsFolderName(), QStringLiteral("Deleted Items"));
    EXPECT_TRUE(session.DocumentsTable());
    EXPECT_EQ(session.DatabaseApplicationEdition(), 4);
    EXPECT_FALSE(session.IsSamplesFolder(ProgramDatabase::SampleFolderId(0)));
    session.CloseDB();
    EXPECT_FALSE(session.IsOpen());
    // The edition filled in at open is stored on the server.
    EXPECT_EQ(Read(QStringLiteral("SELECT StatusID FROM Properties"), QStringLiteral("StatusID")),
              QStringList{QStringLiteral("4")});
}

// Two different documents are used so that one query at the end judges both transactions: a
// rollback that failed would add "Renamed" to the list, a commit that failed would leave "Kept"
// out. The second BeginTrans also shows that the session can be used again after a rollback.
TEST_F(ServerSession, AWriteInASessionTransactionIsKeptOnCommitAndUndoneOnRollback)
{
    Make(ProgramSchema::CurrentVersion);
    DBClass session;
    session.OpenDB2(address);
    ASSERT_FALSE(session.iserror());
    session.BeginTrans();
    session.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='Renamed' WHERE ID=") +
                       QString::number(ProgramDatabase::SampleDocumentId(0)) + QLatin1Char(';'));
    session.Rollback();
    session.BeginTrans();
    session.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='Kept' WHERE ID=") +
                       QString::number(ProgramDatabase::SampleDocumentId(1)) + QLatin1Char(';'));
    session.CommitTrans();
    // Closed before reading, so "Kept" has to come from the server and not from the session.
    session.CloseDB();
    EXPECT_EQ(Read(QStringLiteral("SELECT Name FROM Documents WHERE Name IN ('Renamed','Kept')"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Kept")});
}

TEST_F(ServerSession, AnOlderServerDatabaseIsRefusedAndNotUpgraded)
{
    Make(18);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(address);
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    // The count of this message and the total of one box belong together: the total rules out a
    // further box, such as a question whether to upgrade.
    EXPECT_EQ(boxes.Count(QStringLiteral("This database was created using an earlier build of Cibolux and cannot be "
                                         "converted to the latest version.")),
              1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    // Nothing was asked and nothing changed: still the version-18 shape.
    EXPECT_EQ(Read(QStringLiteral("SELECT DBVersion FROM Properties"), QStringLiteral("DBVersion")),
              QStringList{QStringLiteral("18")});
    auto db = DAODBEngine::OpenDatabase(address);
    // The version number alone would not reveal an upgrade that had begun and stopped, so the
    // tables are compared with the declared version 18 as well.
    const QStringList diff = ProgramSchema::CompareShapes(ProgramSchema::DeclaredShape(18), ProgramSchema::ShapeOf(*db));
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
    db->CloseDB();

    // The same session then opens a current database.
    Folder folder;
    const QString good = folder.Path(QStringLiteral("Good.CXB"));
    MakeDatabase(good, ProgramSchema::CurrentVersion);
    // The session object is used again on purpose: the error left by the refused open must not
    // stick to the next one.
    session.OpenDB2(good);
    EXPECT_FALSE(session.iserror());
}

TEST_F(ServerSession, ANewerServerDatabaseIsRefused)
{
    Make(ProgramSchema::CurrentVersion);
    // The tables stay those of the current version and only the number is raised by one, so the
    // number alone must bring about the refusal.
    SetVersion(ProgramSchema::CurrentVersion + 1);
    Boxes boxes;
    DBClass session;
    session.OpenDB2(address);
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    EXPECT_EQ(boxes.Count(QStringLiteral("The database ") + address +
                          QStringLiteral(" was created by a more recent version of Cibolux.")),
              1)
        << boxes.All().toStdString();
}

TEST_F(ServerSession, ACatalogWithoutTheSettingsTableIsNotValid)
{
    {
        auto db = DAODBEngine::OpenDatabase(address);
        // The catalog gets one genuine table of the current version, so it is refused for lacking
        // the settings table and not for being empty.
        ProgramSchema::CreateTable(*db, ProgramSchema::Table(QStringLiteral("Folders"))->At(ProgramSchema::CurrentVersion));
        db->CloseDB();
    }
    Boxes boxes;
    DBClass session;
    session.OpenDB2(address);
    EXPECT_TRUE(session.iserror());
    EXPECT_EQ(boxes.Count(QStringLiteral("The file ") + address +
                          QStringLiteral(" does not appear to be a valid Cibolux database or is corrupt.")),
              1)
        << boxes.All().toStdString();
}
