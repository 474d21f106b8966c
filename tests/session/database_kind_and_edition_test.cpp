// The small questions about the open database: its edition code and flags, its
// file format number, whether it is a template or read-only, the description of
// a file that is not open, and the answers of a session with no database.
#include "DatabaseWithDocuments.h"

#include "data/access/GlobalDBFunctions.h"

using namespace SessionTest;

namespace {

// Asks a session about the kind of database it has open and checks the answers against rows and
// files the tests write themselves. Edition tests change the settings row from outside the
// session, which shows what the session keeps in memory and what it writes to the table. The
// remaining tests ask about file names, about files that are not open, and about a session that
// has no database, where most questions raise an error instead of answering.
class DatabaseKind : public DatabaseWithDocuments {};

// Collects the four flags in the order of edition codes 1 to 4, so that one comparison shows both
// that the right flag is set and that the other three are not. Code 2 gives false, true, false,
// false.
std::vector<bool> editionFlags(DBClass &session)
{
    return {session.IsMenuvoDatabase(), session.IsQPKDatabase(), session.IsVRTDatabase(), session.IsProDatabase()};
}

} // namespace

// A missing column, a Null and a negative number all count as edition 0, so a database that never
// had a code reads like one without an edition. Positive codes come back unchanged.
TEST_F(DatabaseKind, TheEditionCodeOfASettingsRow)
{
    const struct {
        const char *statusColumn; // its declaration, or none
        const char *value;
        int32_t code;
    } cases[] = {
        {nullptr, nullptr, 0}, {"Short", "Null", 0}, {"Short", "-3", 0},
        {"Short", "0", 0},   {"Short", "2", 2},    {"Short", "4", 4},
    };
    auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
    for (const auto &c : cases) {
        db->Execute(QStringLiteral("CREATE TABLE Row (ID Long)"), Variant(int32_t(128)));
        db->Execute(QStringLiteral("INSERT INTO Row (ID) VALUES (1)"), Variant(int32_t(128)));
        // A null declaration leaves the table without the column, which is the first case; "Null"
        // as a value is put into the SQL as the keyword.
        if (c.statusColumn) {
            db->Execute(QStringLiteral("ALTER TABLE Row ADD COLUMN StatusID ") + QString::fromLatin1(c.statusColumn),
                        Variant(int32_t(128)));
            db->Execute(QStringLiteral("UPDATE Row SET StatusID=") + QString::fromLatin1(c.value),
                        Variant(int32_t(128)));
        }
        auto rs = db->OpenRecordset(QStringLiteral("Row"), RecordsetType::Snapshot);
        EXPECT_EQ(DBClass::EditionCodeIn(*rs), c.code) << (c.value ? c.value : "no column");
        rs->CloseRS();
        // Each case creates the table Row anew, so the old one has to go first, after the
        // recordset that read it is closed.
        db->Execute(QStringLiteral("DROP TABLE Row"), Variant(int32_t(128)));
    }
    db->CloseDB();
}

TEST_F(DatabaseKind, WithoutADatabaseTheEditionIsZeroAndNoEditionFlagIsSet)
{
    DBClass closed;
    EXPECT_EQ(closed.DatabaseApplicationEdition(), 0);
    EXPECT_EQ(editionFlags(closed), (std::vector<bool>{false, false, false, false}));
}

// The code passes through three values: the session sets 2, the table is changed to 1 behind its
// back, and the session sets 4. The session answers 2 until its own next change, and the table
// holds 4 at the end, so the setter writes through while the getter doesn't read again.
TEST_F(DatabaseKind, ASetEditionHoldsAtOnceWithoutReadingTheTableAgain)
{
    open();
    session_.setDatabaseApplicationEdition(2);
    EXPECT_EQ(editionFlags(session_), (std::vector<bool>{false, true, false, false}));
    // Another program changes the code: this session keeps the code it holds.
    execute(QStringLiteral("UPDATE Properties SET StatusID=1"));
    EXPECT_TRUE(session_.IsQPKDatabase());
    session_.setDatabaseApplicationEdition(4);
    EXPECT_EQ(editionFlags(session_), (std::vector<bool>{false, false, false, true}));
    session_.CloseDB();
    EXPECT_EQ(column(QStringLiteral("SELECT StatusID FROM Properties"), QStringLiteral("StatusID")),
              QStringList{QStringLiteral("4")});
}

TEST_F(DatabaseKind, SettingEditionZeroIsAnAssertionAndChangesNothing)
{
    open();
    const int32_t before = session_.DatabaseApplicationEdition();
    // WithReports gathers the error reports raised while the lambda runs. The tail of a report
    // identifies the assertion, so that part alone is compared.
    const QStringList reports = WithReports([&] { session_.setDatabaseApplicationEdition(0); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("-A-DBC87848432"))) << reports[0].toStdString();
    EXPECT_EQ(session_.DatabaseApplicationEdition(), before);
}

// The order is that of text, not of numbers: "12.0" and "16.4" sort before "3.0" because "1" comes
// before "3". They still have to give 5, as do "2.5" and an empty text, so 5 is the answer on both
// sides of the range that gives 3 or 4.
TEST(AccessVersion, TheEngineVersionTextComparedAsText)
{
    const struct {
        const char *text;
        int32_t version;
    } cases[] = {{"3.0", 3}, {"3.51", 3}, {"4.0", 4}, {"12.0", 5}, {"16.4", 5}, {"5.0", 5}, {"", 5}, {"2.5", 5}};
    for (const auto &c : cases)
        EXPECT_EQ(DBClass::AccessVersionOfText(QString::fromLatin1(c.text)), c.version) << c.text;
}

TEST_F(DatabaseKind, ASQLiteDatabaseIsFormatFourAndNotReadableByVersionThree)
{
    open();
    EXPECT_EQ(session_.AccessVersion(), 4);
    EXPECT_FALSE(session_.IsCX3Compatible());
    EXPECT_FALSE(session_.IsSQLServerDatabase());
    EXPECT_FALSE(session_.IsWebDatabase());
    EXPECT_FALSE(session_.IsReadOnly());
    EXPECT_FALSE(session_.xxIsPasswordRequired());
}

// The extension decides, in any mix of cases. The last name has CXT in front of the dot, which
// must not count.
TEST(Istemplate, ATemplateIsNamedCXTInAnyCase)
{
    Folder folder;
    const struct {
        const char *name;
        bool istemplate;
    } cases[] = {{"Australia - Standard.CXT", true},
                 {"australia - standard.cxt", true},
                 {"Australia - Standard.Cxt", true},
                 {"Diet.CXB", false},
                 {"CXT.CXB", false}};
    for (const auto &c : cases) {
        const QString path = folder.Path(QString::fromLatin1(c.name));
        MakeDatabase(path, ProgramSchema::CurrentVersion);
        DBClass session;
        session.OpenDB2(path);
        ASSERT_FALSE(session.iserror()) << c.name;
        EXPECT_EQ(session.istemplate(), c.istemplate) << c.name;
        session.CloseDB();
        // Some names differ only in case and would be the same file on a file system that ignores
        // case, so each file is removed before the next is made.
        QFile::remove(path);
    }
}

TEST(NoDatabase, IsReadOnlyAndTheKindQuestionsRaiseTheMissingObjectError)
{
    DBClass session;
    EXPECT_TRUE(session.IsReadOnly());
    // The questions return different types, so each is wrapped in a lambda that drops the answer;
    // what counts is whether it throws.
    const std::vector<std::pair<const char *, std::function<void()>>> questions = {
        {"IsSQLServerDatabase", [&] { session.IsSQLServerDatabase(); }},
        {"IsAccessDatabase", [&] { session.IsAccessDatabase(); }},
        {"IsWebDatabase", [&] { session.IsWebDatabase(); }},
        {"CanCompactDatabase", [&] { session.CanCompactDatabase(); }},
        {"CanBackupDatabase", [&] { session.CanBackupDatabase(); }},
        {"istemplate", [&] { session.istemplate(); }},
        {"AccessVersion", [&] { session.AccessVersion(); }},
    };
    for (const auto &[name, ask] : questions) {
        try {
            ask();
            // Reached only when the question returned normally. The name tells which one, since
            // all share this line.
            ADD_FAILURE() << name << " answered";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::ObjectNotSet) << name;
        }
    }
}

// Description opens a file by its path while the session has no database open, and a failure comes
// back as text instead of an exception. Four files are tried: a good database, a text file, a path
// with no file, and a database without tables of settings.
TEST(Description, OfADatabaseFileAndOfAFileThatIsNone)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Described.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(QStringLiteral("UPDATE Properties SET Description=?"), Variant(int32_t(128)),
                    {Variant(QStringLiteral("Clinic foods"))});
        // The connection is closed so that the new text is in the file before the session reads
        // it.
        db->CloseDB();
    }
    // Carries the extension of a database, so the content has to give it away.
    const QString text = folder.Path(QStringLiteral("Notes.CXB"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("This is a shopping list, not a database.\n");
    }
    DBClass session;
    EXPECT_EQ(session.Description(path), QStringLiteral("Clinic foods"));
    EXPECT_TRUE(session.Description(text).startsWith(QStringLiteral("Unable to read description: ")))
        << session.Description(text).toStdString();
    EXPECT_TRUE(session.Description(folder.Path(QStringLiteral("Missing.CXB")))
                    .startsWith(QStringLiteral("Unable to read description: ")));
    // A database without a settings table answers in words too.
    const QString bare = folder.Path(QStringLiteral("Bare.CXB"));
    DAODBEngine::CreateDatabase(bare);
    EXPECT_TRUE(session.Description(bare).startsWith(QStringLiteral("Unable to read description: ")));
    EXPECT_EQ(session.Description(path), QStringLiteral("Clinic foods")) << "the file was closed again";
}

// The string can be set while the session is closed. Once a database is open, the setter raises an
// assertion and the first value, "host=a", stays.
TEST(ConnectionString, IsHeldAndCannotBeSetWhileADatabaseIsOpen)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Open.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    DBClass session;
    session.setConnectionString(QStringLiteral("host=a"));
    EXPECT_EQ(session.ConnectionString(), QStringLiteral("host=a"));
    session.OpenDB2(path);
    const QStringList reports = WithReports([&] { session.setConnectionString(QStringLiteral("host=b")); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("-A-DBC4872387")));
    EXPECT_EQ(session.ConnectionString(), QStringLiteral("host=a"));
}
