// Names the user types, on both engines: a document or folder looked up by a
// name holding a NUL or another control character is simply not found (no
// statement error reaches the user); quotes and case compare as stored; a
// rename or a new folder with such a name is refused with the sentence that
// says why, and nothing changes; a document stored without a name lists as "".
#include "DocumentDatabase.h"

using namespace DocumentTest;

namespace NamesGivenTest {

// The ids are given in the inserts, so a lookup can be checked against an exact number. The
// lookups answer -1 for "not found", so no fixture row may use that id.
constexpr int32_t kPies = 50;
constexpr int32_t kApplePie = 201;
constexpr int32_t kIrishPie = 202;
constexpr int32_t kNameless = 203;

const QString kRefusal = QStringLiteral("A name cannot contain control characters such as tabs or line breaks.");

// A QString carries its own length, so the NUL stays in it as an ordinary character:
// withNul("Apple", " pie") is 10 characters long. An empty right side gives a name that ends in a
// NUL.
QString withNul(const QString &left, const QString &right)
{
    return left + QChar(0) + right;
}

class NamesGiven : public OnBothEngines {
protected:
    void SetUp() override
    {
        OnBothEngines::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // inserts would run with no engine behind them.
        if (IsSkipped())
            return;
        database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (?, 'Pies', 0, False)"),
                         {kPies});
        // The names are bound as parameters, so the name with both kinds of quotes and the null
        // name reach the table without any escaping in the SQL text.
        const QString insert = QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (?, ?, ?, 1)");
        database.Execute(insert, {kApplePie, QStringLiteral("Apple pie"), kPies});
        database.Execute(insert, {kIrishPie, QStringLiteral("O'Brien's \"pie\""), kPies});
        // Stored with a null name, not an empty text; the last test reads it back through DocName.
        database.Execute(insert, {kNameless, Variant::Null(), kPies});
        database.Open();
    }

    // The table name is put into the text because a parameter can stand only for a value; callers
    // pass fixed literals. Ordering by ID lets two lists taken at different times be compared row
    // by row.
    QStringList names(const char *table)
    {
        return database.Column(QStringLiteral("SELECT Name FROM %1 ORDER BY ID").arg(QLatin1String(table)),
                               QStringLiteral("Name"));
    }
};

TEST_P(NamesGiven, ADocumentLookedUpByNameIsFoundOnlyByTheWholeName)
{
    // A null folder searches without regard to folder, while a given folder must match: "Apple
    // pie" is 201 in Pies but -1 in My Documents. The NUL cases would find 201 if the text were
    // cut at the NUL or the NUL were dropped.
    const struct {
        const char *name;
        QString sought;
        Variant folder;
        int32_t id;
    } cases[] = {
        {"the name", QStringLiteral("Apple pie"), Variant(kPies), kApplePie},
        {"in any folder", QStringLiteral("Apple pie"), Variant(), kApplePie},
        {"another case", QStringLiteral("APPLE PIE"), Variant(kPies), kApplePie},
        {"quotes of both kinds", QStringLiteral("O'Brien's \"pie\""), Variant(kPies), kIrishPie},
        {"another folder", QStringLiteral("Apple pie"), Variant(ProgramDatabase::MyDocumentsFolderId), -1},
        {"a NUL inside", withNul(QStringLiteral("Apple"), QStringLiteral(" pie")), Variant(kPies), -1},
        {"a NUL after the name", withNul(QStringLiteral("Apple pie"), QString()), Variant(kPies), -1},
        {"a NUL after a quote", withNul(QStringLiteral("O'"), QStringLiteral("Brien")), Variant(), -1},
        {"a TAB", QStringLiteral("Apple\tpie"), Variant(kPies), -1},
        {"a line break", QStringLiteral("Apple pie\r\n"), Variant(kPies), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(session().docid(c.sought, c.folder), c.id);
        // False also for the names that are found, since one document of that name is not yet a
        // duplicate.
        EXPECT_FALSE(session().IsDuplicateFoodName(c.sought, c.folder));
    }
    // Checked once after the loop, so it covers the lookups of each case; the boxes' text is
    // printed to show which message came up.
    EXPECT_TRUE(database.Boxes().shown.empty()) << database.Boxes().All().toStdString();
}

TEST_P(NamesGiven, AFolderLookedUpByNameIsFoundOnlyByTheWholeName)
{
    // The delete character, 0x7f, lies above the printable ASCII range, so a test for codes below
    // the space alone would miss it.
    const struct {
        const char *name;
        QString sought;
        int32_t id;
    } cases[] = {
        {"the name", QStringLiteral("Pies"), kPies},
        {"another case", QStringLiteral("pies"), kPies},
        {"a NUL after the name", withNul(QStringLiteral("Pies"), QString()), -1},
        {"a NUL inside", withNul(QStringLiteral("Pi"), QStringLiteral("es")), -1},
        {"a quote and a NUL", withNul(QStringLiteral("Pies'"), QStringLiteral("x")), -1},
        {"a delete", QStringLiteral("Pies\x7f"), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(session().FolderIdFromName(c.sought), c.id);
        // The two lookups must agree: a folder exists exactly when its name gives an id other than
        // -1.
        EXPECT_EQ(session().FolderExists(c.sought), c.id != -1);
    }
}

TEST_P(NamesGiven, ARenameOrANewFolderWithAControlCharacterIsRefusedAndChangesNothing)
{
    // Both lists are taken before the first attempt, as the reference for the comparison at the
    // end.
    const QStringList folders = names("Folders");
    const QStringList documents = names("Documents");
    // The control character stands at the end, in the middle and at the start. In "\x01Tarts" the
    // escape stops after 01 because T is not a hex digit.
    const QString given[] = {withNul(QStringLiteral("Tarts"), QString()), QStringLiteral("Tarts\tand pies"),
                             QStringLiteral("Tarts\nand pies"), QStringLiteral("\x01Tarts")};
    for (const QString &name : given) {
        // Traced in hex because the characters under test would not show in the output: "Tarts"
        // with a NUL appears as 546172747300.
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        // The lambdas capture the name by reference and run within the same pass of the loop,
        // while it still exists.
        const struct {
            const char *what;
            std::function<void()> run;
        } attempts[] = {
            {"rename a folder", [&] { session().RenameFolder(kPies, name); }},
            {"rename a document",
             [&] {
                 bool done = true;
                 session().RenameDocument(kApplePie, name, done);
             }},
            {"add a folder",
             [&] {
                 QString made;
                 int32_t id = 0;
                 session().FolderAddNew(made, id, name, true);
             }},
        };
        for (const auto &a : attempts) {
            SCOPED_TRACE(a.what);
            try {
                a.run();
                // Reached only when the call returns without throwing. The failure is not fatal,
                // so the remaining attempts still run and the final comparison still shows what
                // was changed.
                ADD_FAILURE() << "the name was taken";
            } catch (const CxError &e) {
                EXPECT_EQ(e.Description(), kRefusal);
            }
        }
    }
    // Compared after 4 names times 3 attempts, so one accepted name is enough to make a list
    // differ.
    EXPECT_EQ(names("Folders"), folders);
    EXPECT_EQ(names("Documents"), documents);
}

TEST_P(NamesGiven, ADocumentStoredWithoutANameListsWithAnEmptyOne)
{
    // Qt treats a null and an empty QString as equal, so this holds for either form of "no name".
    EXPECT_EQ(session().DocName(kNameless), QString());
    EXPECT_EQ(session().DocName(kApplePie), QStringLiteral("Apple pie"));
}

INSTANTIATE_TEST_SUITE_P(Engines, NamesGiven, ::testing::Values(Engine::Sqlite, Engine::Postgres), EngineParamName);

} // namespace NamesGivenTest
