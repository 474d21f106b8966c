// A study's earlier food-description names against the current ones: an
// earlier name whose base keyword no current name holds as a whole term gets a
// placeholder copied from "Food" in "OldFDDFoods", all in one transaction that
// a failure rolls back; the closest-name look writes nothing.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"

namespace earlier_names_without_a_current_base_get_placeholders {
namespace {

using namespace TransformsTest;

// Runs the comparison of earlier and current names on a real file, then its term helpers on plain
// texts. The database tests fill DocumentsQueltFDD and Documents first, run a method through the
// open session and read the result on other connections, where uncommitted work would not show.
// The helper tests write no rows and open no session; they fix the rules for whole terms that the
// comparison of names depends on.
class EarlierNames : public TransformsDatabase {};

TEST_F(EarlierNames, AnEarlierBaseKeywordNoCurrentNameHoldsGetsAPlaceholder)
{
    // A placeholder is the earlier name in capitals with ">>" after its base keyword:
    // "chutney,Mango,hot" gives "CHUTNEY>>,MANGO,HOT". In the last case both jams get one, listed
    // in name order, while "Sauce,chilli" gets none because "Sauce,tomato" holds its base.
    const struct {
        QStringList current;
        QStringList earlier;
        QStringList placeholders;
    } cases[] = {
        {{"Sauce,tomato"}, {"Chutney,mango"}, {"CHUTNEY>>,MANGO"}},
        {{"Sauce,tomato"}, {"chutney,Mango,hot"}, {"CHUTNEY>>,MANGO,HOT"}},
        // "Drink" is the current name's last term.
        {{"Soft drinks,Drink"}, {"Drink,cola"}, {}},
        {{"Drink,tea"}, {"drink,cola"}, {}},
        {{"Tea,Drink,hot"}, {"Drink,cola"}, {}},
        // "Milk" is no whole term of "Milkshake".
        {{"Milkshake,chocolate"}, {"Milk,skim"}, {"MILK>>,SKIM"}},
        {{"Milk,whole"}, {"Milk"}, {}},
        {{"Bread"}, {"Bread,rye"}, {}},
        {{"Sauce,tomato"}, {"Jam,plum", "jam,fig", "Sauce,chilli"}, {"JAM>>,FIG", "JAM>>,PLUM"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.earlier.join(QLatin1Char(';')).toStdString());
        // The cases share one file, so each starts by clearing the last one's rows. Folder 1 is
        // spared because it holds the templates.
        Exec(QStringLiteral("DELETE FROM Documents WHERE FolderID<>1"));
        Exec(QStringLiteral("DELETE FROM DocumentsQueltFDD"));
        // A mark on "Food" that the placeholders must carry, which tells a copy from a row built
        // afresh.
        Exec(QStringLiteral("UPDATE Documents SET Description='sp' WHERE ID=12"));
        AddDocuments(c.current);
        for (const QString &name : c.earlier)
            AddEarlierName(name);
        Open();
        fdd.AddOldFDDFoods();
        Close();
        // Where no placeholder is expected the list is empty whether or not the folder exists, as
        // FolderId's -1 matches no document.
        EXPECT_EQ(NamesIn(QStringLiteral("OldFDDFoods")), c.placeholders);
        // Each is a copy of "Food", its Description included.
        EXPECT_EQ(Rows(QStringLiteral("SELECT Description, BasedOnTemplateID FROM Documents WHERE Name LIKE '*>>*'")),
                  QStringList(c.placeholders.size(), QStringLiteral("sp|12")));
    }
}

TEST_F(EarlierNames, ASecondRunMakesThePlaceholdersAgain)
{
    AddEarlierName(QStringLiteral("Chutney,mango"));
    Open();
    fdd.AddOldFDDFoods();
    fdd.AddOldFDDFoods();
    // The first placeholder's base term is "CHUTNEY>>", which is not the whole term "Chutney", so
    // it does not stop the second run from making another.
    EXPECT_EQ(NamesIn(QStringLiteral("OldFDDFoods")),
              (QStringList{QStringLiteral("CHUTNEY>>,MANGO"), QStringLiteral("CHUTNEY>>,MANGO")}));
}

TEST_F(EarlierNames, AFailedPlaceholderUndoesTheRunAndLeavesNoTransactionOpen)
{
    AddEarlierName(QStringLiteral("Chutney,mango"));
    // The trigger refuses only names beginning "relish", in any case, so "CHUTNEY>>,MANGO" could
    // be stored and would remain if the run were not undone as a whole.
    AddEarlierName(QStringLiteral("Relish,corn"));
    // The second placeholder cannot be stored.
    SessionTest::RawStatement(WorkingPath(), "CREATE TRIGGER RefuseRelish BEFORE INSERT ON Documents "
                                             "WHEN upper(substr(NEW.Name, 1, 6))='RELISH' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Open();
    DBClass &session = *Access::WorkDB(fdd);
    EXPECT_THROW(fdd.AddOldFDDFoods(), CxError);
    // A write after the failure is committed at once: no transaction is left open.
    session.ExecuteSQL(QStringLiteral("INSERT INTO DocumentsQueltFDD (Name) VALUES ('after')"));
    // Read on another connection, which sees the row only once it is committed.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM DocumentsQueltFDD WHERE Name='after'")),
              QStringList{QStringLiteral("after")});
    EXPECT_TRUE(Rows(QStringLiteral("SELECT Name FROM Documents WHERE Name LIKE '*>>*'")).isEmpty());
    // The folder belongs to the same transaction, so it goes with the placeholders.
    EXPECT_EQ(FolderId(QStringLiteral("OldFDDFoods")), -1);
}

TEST_F(EarlierNames, WithoutEarlierNamesOrAFoodDocumentTheRunFails)
{
    Open();
    // DocumentsQueltFDD is still empty here, which is an error and not a run with nothing to do.
    EXPECT_THROW(fdd.AddOldFDDFoods(), CxError);
    AddEarlierName(QStringLiteral("Chutney,mango"));
    Exec(QStringLiteral("UPDATE Documents SET Name='Food template' WHERE ID=12"));
    // The second attempt gets a session of its own; now an earlier name exists and only "Food" is
    // lacking.
    Close();
    Open();
    EXPECT_THROW(fdd.AddOldFDDFoods(), CxError);
    EXPECT_TRUE(Rows(QStringLiteral("SELECT Name FROM Documents WHERE Name LIKE '*>>*'")).isEmpty());
}

TEST_F(EarlierNames, TheClosestNameLookWritesNothing)
{
    // Together with the earlier names these give a partly shared name, a bare base keyword, an
    // identical name and one with nothing in common.
    AddDocuments({QStringLiteral("Milk,whole"), QStringLiteral("Milk,skim,fortified"), QStringLiteral("Tea,black")});
    for (const char *name : {"Milk,skim,UHT", "Milk", "Tea,black", "Chutney,mango"})
        AddEarlierName(QString::fromUtf8(name));
    // All columns are taken, in id order, so a changed value shows as well as an added or removed
    // row.
    const QStringList documents = Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID"));
    const QStringList folders = Rows(QStringLiteral("SELECT * FROM Folders ORDER BY ID"));
    Open();
    fdd.FindClosestCurrentNames();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID")), documents);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Folders ORDER BY ID")), folders);
}

TEST_F(EarlierNames, TermTestsCompareWholeTermsWithoutCase)
{
    // The names end in a comma so that the last term is closed like the others: "Drink" in "Soft
    // drinks,Drink," is an inner term. The comma that leads into the term is not counted: before
    // ",c," in "a,b,c," stands "a,b", hence 1. An empty term is never found.
    const struct {
        const char *name;
        const char *term;
        bool starts;
        bool inner;
        int32_t commasBefore;
    } cases[] = {
        {"Drink,tea,", "drink", true, false, 0},
        {"Soft drinks,Drink,", "Drink", false, true, 0},
        {"Milkshake,chocolate,", "Milk", false, false, 0},
        {"Tea,Drink,hot,", "DRINK", false, true, 0},
        {"a,b,c,", "c", false, true, 1},
        {"a,b,c,", "", false, false, 0},
        // A comma before the base keyword makes it neither first nor inner.
        {",Drink,", "Drink", false, false, 0},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString term = QString::fromUtf8(c.term);
        EXPECT_EQ(Access::StartsWithTerm(fdd, name, term), c.starts) << c.name << " " << c.term;
        EXPECT_EQ(Access::HasInnerTerm(fdd, name, term), c.inner) << c.name << " " << c.term;
        // "x," holds none of the terms, so the search has to go on to the second name.
        EXPECT_EQ(Access::AnyNameHasTerm(fdd, {QStringLiteral("x,"), name}, term), c.starts || c.inner) << c.name;
        EXPECT_EQ(fdd.CommasBeforeTerm(name, term), c.commasBefore) << c.name << " " << c.term;
    }
}

TEST_F(EarlierNames, SharedTermsAndTheMergedProposal)
{
    EXPECT_EQ(Access::CountSharedTerms(fdd, QStringLiteral("Milk,skim,fortified,"), QStringLiteral("MILK,Skim,UHT")), 2);
    // Repeats in the first name count each time: both "a" terms match the single "a" of the
    // second, giving 2.
    EXPECT_EQ(Access::CountSharedTerms(fdd, QStringLiteral("a,a,b,"), QStringLiteral("a,c")), 2);
    EXPECT_EQ(Access::CountSharedTerms(fdd, QStringLiteral("Tea,"), QStringLiteral("Coffee")), 0);
    // The first name keeps its order and spelling, and the second adds only terms not yet there,
    // compared without case. "milk" and "SKIM" are dropped, "Fortified" is appended, and the
    // closing comma adds no empty term.
    EXPECT_EQ(Access::MergeNames(fdd, QStringLiteral("Milk,skim,UHT"), QStringLiteral("milk,Fortified,SKIM,")),
              QStringLiteral("Milk,skim,UHT,Fortified"));
    const QStringList terms = Access::SplitTerms(fdd, QStringLiteral("a,,b"));
    EXPECT_EQ(terms, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(Access::TermAt(fdd, terms, 2), QStringLiteral("b"));
    // Positions count from 0. With three terms, 3 is just past the end and reads as empty; 4 is an
    // error.
    EXPECT_EQ(Access::TermAt(fdd, terms, 3), QString());
    EXPECT_THROW(Access::TermAt(fdd, terms, 4), CxError);
}

} // namespace
} // namespace earlier_names_without_a_current_base_get_placeholders
