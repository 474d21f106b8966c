// The class's groundwork: commas inside brackets stay in their term, the term
// tables list every term of every name once, and a copy of a document lands
// where it is asked to or fails loudly.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"
#include "curation/transforms/FDDNameGrammar.h"

using namespace TransformsTest;

namespace {

// These tests cover what the transforms rest on: the splitting of names into parts, the protection
// of commas in brackets, the two term tables and the copying of a document. The grammar functions
// are tested on plain strings, the rest on a database that is filled first, then opened and read
// back. DocTerms holds one row for each term at its place in a name, and DocTerms2 one row for
// each distinct term, which is where the curator's decisions go. The order of calls matters: a
// transform needs an open session, and building the tables closes it.
class TermTablesAndCopies : public TransformsDatabase {};

TEST(FDDNameGrammar, SplitsAtEveryCommaAndComparesWithoutCase)
{
    EXPECT_EQ(FDDNames::Parts(QStringLiteral("a,,b ")), (QStringList{"a", "", "b "}));
    // An empty name still has one part, an empty one, so a caller can take the first part without
    // asking.
    EXPECT_EQ(FDDNames::Parts(QString()), QStringList{QString()});
    EXPECT_EQ(FDDNames::BaseKeyword(QStringLiteral("Drink,Packaged")), QStringLiteral("Drink"));
    EXPECT_EQ(FDDNames::BaseKeyword(QStringLiteral("Drink")), QStringLiteral("Drink"));
    EXPECT_TRUE(FDDNames::Same(QStringLiteral("MILK,Skim"), QStringLiteral("milk,skim")));
    EXPECT_TRUE(FDDNames::HasPart(QStringLiteral("Peas,PACKAGED"), QStringLiteral("packaged")));
    // Case is ignored but blanks are not: " packaged" is another part than "packaged".
    EXPECT_FALSE(FDDNames::HasPart(QStringLiteral("Peas, packaged"), QStringLiteral("packaged")));
}

// Pairs are replaced from left to right in one sweep, and the commas that come out are not paired
// again. Five commas are two pairs and one over, which leaves three.
TEST(FDDNameGrammar, ARunOfCommasShrinksToHalfRoundedUp)
{
    const struct {
        const char *name;
        const char *collapsed;
    } cases[] = {{"a,b", "a,b"}, {"a,,b", "a,b"}, {"a,,,b", "a,,b"}, {"a,,,,b", "a,,b"}, {"a,,,,,b", "a,,,b"},
                 {",,a", ",a"}, {"a,,", "a,"}};
    for (const auto &c : cases)
        EXPECT_EQ(FDDNames::CollapseCommaPairs(QString::fromUtf8(c.name)), QString::fromUtf8(c.collapsed)) << c.name;
}

// The depth goes up at "(" and down at ")", and a comma is changed only while it is above zero. In
// the stew the depth falls from 2 to 1 after "trimmed", so the next comma is still protected; it
// is 0 before "dk", where the comma stays. A bracket never closed protects up to the end of the
// name.
TEST_F(TermTablesAndCopies, CommasInsideBracketsBecomeTildes)
{
    const struct {
        const char *name;
        const char *stored;
    } cases[] = {
        {"Egg (boiled, poached),dk", "Egg (boiled~ poached),dk"},
        {"Milk (whole, full cream, UHT)", "Milk (whole~ full cream~ UHT)"},
        {"Stew (beef (lean, trimmed), carrot),dk", "Stew (beef (lean~ trimmed)~ carrot),dk"},
        // An unmatched ")" takes the depth below zero: the next pair stays unprotected.
        {"x),(a,b)", "x),(a,b)"},
        {"Tea,black", "Tea,black"},
        {"Soup (pea,ham", "Soup (pea~ham"},
    };
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(QString::fromUtf8(c.name));
    Open();
    Access::ProtectBracketedCommas(fdd);
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(NameOf(ids[i]), QString::fromUtf8(cases[i].stored)) << cases[i].name;
}

TEST_F(TermTablesAndCopies, TheTermTablesListEveryTrimmedTermAtItsPlace)
{
    const int32_t fish = AddDocument(QStringLiteral("Fish, battered ,dk"));
    // The empty term gets no row but keeps its place, so "b" is listed at 2 and not at 1.
    const int32_t gap = AddDocument(QStringLiteral("a,,b"));
    const int32_t egg = AddDocument(QStringLiteral("Egg (boiled, poached),Packaged"));
    AddDocuments({QStringLiteral("Peas,packaged"), QStringLiteral("Fish->Battered,apple/pear")});
    // Rows left over from an earlier build, here and in the other table, must be gone afterwards,
    // the curator's new text included.
    Exec(QStringLiteral("INSERT INTO DocTerms (id, seq, term, name) VALUES (1, 0, 'stale', 'stale')"));
    AddTerm({.term = QStringLiteral("stale"), .newTerm = QStringLiteral("old")});
    Open();
    fdd.BuildTermTables();

    auto rowsOf = [&](int32_t id) {
        return Rows(QStringLiteral("SELECT seq, term, name FROM DocTerms WHERE id=%1 ORDER BY seq").arg(id));
    };
    EXPECT_EQ(rowsOf(fish), (QStringList{"0|Fish|Fish, battered ,dk", "1|battered|Fish, battered ,dk",
                                         "2|dk|Fish, battered ,dk"}));
    EXPECT_EQ(rowsOf(gap), (QStringList{"0|a|a,,b", "2|b|a,,b"}));
    EXPECT_EQ(rowsOf(egg), (QStringList{"0|Egg (boiled~ poached)|Egg (boiled~ poached),Packaged",
                                        "1|Packaged|Egg (boiled~ poached),Packaged"}));
    // No document has this term, so a row for it could only be the old one.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM DocTerms WHERE term='stale'")).isEmpty());
    // Only the table's copy of the name is protected.
    EXPECT_EQ(NameOf(egg), QStringLiteral("Egg (boiled, poached),Packaged"));

    // One row a term, in the order first met and spelt as first met; the
    // template's documents take part like any other.
    const QStringList terms =
        Rows(QStringLiteral("SELECT Term, IsSplit, NewTerm, DelTerm, DelFood, Questions FROM DocTerms2"));
    // "packaged" from the peas gets no row of its own, since "Packaged" was met first.
    // "Fish->Battered" arrives with a new text in which the arrow is a comma, and "apple/pear" is
    // marked for splitting because of its slash.
    const QStringList expected{"Food Record|False||||", "Recipe|False||||", "Food|False||||",
                               "Ingredient|False||||", "Fish|False||||", "battered|False||||", "dk|False||||",
                               "a|False||||", "b|False||||", "Egg (boiled~ poached)|False||||",
                               "Packaged|False||||", "Peas|False||||", "Fish->Battered|False|Fish,Battered|||",
                               "apple/pear|True||||"};
    EXPECT_EQ(terms, expected);

    // The session is closed and kept.
    ASSERT_TRUE(Access::WorkDB(fdd));
    // The session object is still there but has no database behind it, so a further transform
    // fails until the file is opened again.
    EXPECT_FALSE(Access::WorkDB(fdd)->DB());
    EXPECT_THROW(Access::ProtectBracketedCommas(fdd), CxError);
}

// The tables are created here by the class itself, so this tests the key it gives them.
TEST_F(TermTablesAndCopies, CreatedTermTablesRefuseATermTwiceInAnyCase)
{
    Exec(QStringLiteral("DROP TABLE DocTerms"));
    Exec(QStringLiteral("DROP TABLE DocTerms2"));
    AddDocuments({QStringLiteral("Peas,Packaged"), QStringLiteral("Beans,packaged,apple/pear")});
    Open();
    // Creating comes before building, because both tables were dropped above.
    fdd.CreateTermTables();
    fdd.BuildTermTables();
    // None of the template's terms has an "a" in it, so the pattern leaves only the terms of the
    // two documents added here.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Term, IsSplit FROM DocTerms2 WHERE Term LIKE '*a*' ORDER BY Term")),
              (QStringList{"apple/pear|True", "Beans|False", "Packaged|False", "Peas|False"}));
    // "Packaged" is already listed, so the same word in capitals breaks the unique key.
    EXPECT_ANY_THROW(Exec(QStringLiteral("INSERT INTO DocTerms2 (Term) VALUES ('PACKAGED')")));
    // The update finds "Peas" by "peas", and shows that the created columns accept the curator's
    // entries.
    EXPECT_NO_THROW(Exec(QStringLiteral("UPDATE DocTerms2 SET NewTerm='Packet', DelTerm=-1, DelFood=0, "
                                        "Questions='B1' WHERE Term='peas'")));
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, seq, term FROM DocTerms WHERE term='Beans'")).size(), 1);
}

TEST_F(TermTablesAndCopies, ACopyTakesTheSourcesContentIntoItsFolder)
{
    const int32_t source = AddDocument(DocRow{.name = QStringLiteral("Juice,apple/orange"), .description = "B1"});
    // The measure hangs on the source's id, so it shows whether the copy gets rows of its own in
    // the related table.
    AddMeasure(source, QStringLiteral("cup"), 250);
    Open();
    fdd.CopyDoc(QStringLiteral("Juice,orange"), source, QStringLiteral("NewFoods"), QString());
    // A description that is given replaces the source's, and the name is stored in capitals just
    // as it was passed.
    fdd.CopyDoc(QStringLiteral("RECIPE,PACKAGED"), source, QStringLiteral("NewFoods"), QStringLiteral("W"));
    Close();

    const int32_t newFoods = FolderId(QStringLiteral("NewFoods"));
    ASSERT_GT(newFoods, 0);
    EXPECT_EQ(NamesIn(newFoods), (QStringList{"Juice,orange", "RECIPE,PACKAGED"}));
    // An empty description keeps the source's.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name, Description FROM Documents WHERE FolderID=%1 ORDER BY Name")
                       .arg(newFoods)),
              (QStringList{"Juice,orange|B1", "RECIPE,PACKAGED|W"}));
    // The join goes through the copy's own ID, so the measure found belongs to the copy and not to
    // the source.
    EXPECT_EQ(Rows(QStringLiteral("SELECT m.Measure, m.EPWeight FROM DocMeasures AS m, Documents AS d "
                                  "WHERE m.Id=d.ID AND d.Name='Juice,orange'")),
              QStringList{"cup|250"});
    // The source stays as it was, and one folder of the name serves both copies.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name, FolderID FROM Documents WHERE ID=%1").arg(source)),
              QStringList{QStringLiteral("Juice,apple/orange|%1").arg(kFoodsFolder)});
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE Name='NewFoods'")), QStringList{"1"});
}

TEST_F(TermTablesAndCopies, ACopyWithoutASourceOrASaveFailsAndWritesNothing)
{
    const int32_t source = AddDocument(QStringLiteral("Bread"));
    Open();
    const int32_t before = Rows(QStringLiteral("SELECT * FROM Documents")).size();
    EXPECT_THROW(fdd.CopyDoc(QStringLiteral("Bread,white"), -1, QStringLiteral("NewFoods"), QString()), CxError);
    // No document has this id, and that must fail just as the -1 before it does.
    EXPECT_THROW(fdd.CopyDoc(QStringLiteral("Bread,white"), 987654, QStringLiteral("NewFoods"), QString()), CxError);
    // A save the database refuses says so and fails the copy.
    SessionTest::RawStatement(WorkingPath(), "CREATE TRIGGER RefuseCopy BEFORE INSERT ON Documents "
                                             "WHEN NEW.Name='Bread,refused' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(fdd.CopyDoc(QStringLiteral("Bread,refused"), source, QStringLiteral("NewFoods"), QString()), CxError);
    // The refused save both shows its message, once, and throws, so a run over many documents
    // cannot pass over it.
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to save document.")), 1) << boxes.All().toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Documents")).size(), before);
}

TEST_F(TermTablesAndCopies, ATransformWithoutAnOpenWorkingDatabaseFails)
{
    AddDocument(QStringLiteral("Egg (boiled, poached)"));
    EXPECT_THROW(Access::ProtectBracketedCommas(fdd), CxError);
    // A path that cannot be opened is not noticed until the first transform.
    {
        // The failed open is reported rather than thrown; the scope keeps the expected report to
        // this one call.
        TestSupport::ExpectReports reports;
        Access::OpenWorkingDatabase(fdd, folder.Path(QStringLiteral("missing.mdb")));
    }
    EXPECT_THROW(Access::ProtectBracketedCommas(fdd), CxError);
    // Closing works even after an open that failed, and unlike the table build it leaves no
    // session object behind.
    Access::CloseWorkingDatabase(fdd);
    EXPECT_FALSE(Access::WorkDB(fdd));
}

} // namespace
