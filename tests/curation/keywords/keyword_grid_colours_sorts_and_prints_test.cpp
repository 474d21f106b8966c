// What the keyword grid shows beside its editing: the colours of the terms
// after a recolouring pass, the sort of the names by their terms, the grid
// around a print, and the details of the current row for the status box.
#include "tests/curation/keywords/KeywordGridFixture.h"

#include <QDateTime>
#include <QLocale>

namespace KeywordTest {
namespace {

// Drives a KeywordGrid over a temporary food database and reads back the colours, row order, sizes
// and texts it leaves in its GridModel. Colour tests and tests of a grid without documents write
// names with Put; the others add documents and load them with Show or Load, so that rows carry
// document ids. Most colour tests call RecolourTerms themselves, because an edit only starts a
// timer and the colours change once the event loop runs. Rows and terms count from 1, with row 0
// the header, so term 1 lies in column FirstTerm.
class KeywordGridLook : public KeywordGridTest {
protected:
    // The colour of a term cell: its row and its term's place from 1.
    QColor Colour(int32_t row, int32_t term) { return g().CellForeColor(row, FirstTerm + term - 1); }
};

// Left invalid on purpose: a cell without a colour of its own reads back as an invalid QColor,
// which is not equal to black or any other set colour.
const QColor kGridText;
const QColor kLightBlue(200, 200, 255);
const QColor kRed(255, 0, 0);
const QColor kPink(255, 55, 110);
const QColor kBlue(150, 150, 255);

// One cell to look at after the names are written into rows 1 on; what only labels a failure.
struct ColourCase {
    const char *what;
    QStringList names;
    int32_t row;
    int32_t term;
    QColor colour;
};

// A term's colour depends on its neighbours: the row above, the row below and the cell to its
// right. The cases also fix which rule wins where two apply.
TEST_F(KeywordGridLook, TermsAreColouredByTheirPlaceAmongTheNamesAbove)
{
    const QStringList skimThenPowder = {QStringLiteral("Milk,Skim"), QStringLiteral("Milk,Skim,Powder")};
    // The order matters: here Skim in row 2 repeats the term above it but also ends its name, and
    // the ending wins, so it is red and not light blue.
    const QStringList powderThenSkim = {QStringLiteral("Milk,Skim,Powder"), QStringLiteral("Milk,Skim")};
    // Fresh stands in rows 1 and 2 under different parents. In row 1 its parent Skim has no other
    // child, so Fresh is red; in row 2 Whole is shared with row 3, so Fresh keeps the grid's text
    // colour although the same word stands above it.
    const QStringList fresh = {QStringLiteral("Milk,Skim,Fresh"), QStringLiteral("Milk,Whole,Fresh"),
                               QStringLiteral("Milk,Whole,UHT")};
    // DK and Other are matched as whole terms in any case, and their pink wins over the light blue
    // of a repeated group: dk in row 2 stands under another dk and is still pink.
    const ColourCase cases[] = {
        {"a repeated group", skimThenPowder, 2, 1, kLightBlue},
        {"a repeated group", skimThenPowder, 2, 2, kLightBlue},
        {"a new term", skimThenPowder, 2, 3, kGridText},
        {"the first row's terms", skimThenPowder, 1, 1, kGridText},
        {"the first row's last term with more to come", skimThenPowder, 1, 2, kGridText},
        {"a name ending inside the group above", powderThenSkim, 2, 2, kRed},
        {"a lone last term under a lone parent", fresh, 1, 3, kRed},
        {"the same term under another parent", fresh, 2, 3, kGridText},
        {"a sibling under a shared parent", fresh, 3, 3, kGridText},
        {"a sibling's parent repeated", fresh, 3, 2, kLightBlue},
        {"a single name's last term", {QStringLiteral("Milk,Skim")}, 1, 2, kRed},
        {"DK", {QStringLiteral("Milk,Skim"), QStringLiteral("Milk,DK")}, 2, 2, kPink},
        {"dk in a repeated group", {QStringLiteral("Milk,dk"), QStringLiteral("Milk,dk,Fresh")}, 2, 2, kPink},
        {"other", {QStringLiteral("Milk,Other")}, 1, 2, kPink},
        {"OTHER", {QStringLiteral("Milk,Skim"), QStringLiteral("Milk,OTHER,Fresh")}, 2, 2, kPink},
        {"dkx is a term like any other", {QStringLiteral("Milk,dkx,Fresh")}, 1, 2, kGridText},
    };
    for (const ColourCase &c : cases) {
        Put(c.names);
        // Called directly, so the colours are there at once and no case waits for the timer.
        grid.RecolourTerms();
        EXPECT_EQ(Colour(c.row, c.term), c.colour) << c.what << " (row " << c.row << ", term " << c.term << ")";
    }
}

// The deleted row holds a dk and a last term, so blue has to win over both pink and red.
TEST_F(KeywordGridLook, EveryTermOfADeletedRowIsBlue)
{
    Put({QStringLiteral("Milk,Skim"), QStringLiteral("Milk,dk,Powder"), QStringLiteral("Milk,Whole")});
    grid.MarkRowDeleted(2);
    grid.RecolourTerms();
    for (int32_t term = 1; term <= 3; ++term)
        EXPECT_EQ(Colour(2, term), kBlue) << term;
    // A deleted row still counts as the row above: Milk in row 3 repeats the Milk of row 2.
    EXPECT_EQ(Colour(3, 1), kLightBlue);
    // Undeleted, the row takes its colours again.
    grid.UnmarkRowDeleted(2);
    grid.RecolourTerms();
    EXPECT_EQ(Colour(2, 2), kPink);
    EXPECT_EQ(Colour(2, 3), kRed);
}

// Terms in the last column and the last row make the pass look one cell past the grid's edge,
// which must read as empty text and raise no report.
TEST_F(KeywordGridLook, NeighboursOutsideTheGridReadAsEmpty)
{
    Put({QStringLiteral("Milk,Skim")});
    const int32_t last = g().Cols() - 1;
    const int32_t bottom = g().Rows() - 1;
    g().SetTextMatrix(1, last - 1, QStringLiteral("Near"));
    g().SetTextMatrix(1, last, QStringLiteral("Edge"));
    g().SetTextMatrix(bottom, FirstTerm, QStringLiteral("Milk"));
    g().SetTextMatrix(bottom, FirstTerm + 1, QStringLiteral("Last"));
    TestSupport::ExpectReports reports;
    grid.RecolourTerms();
    EXPECT_EQ(reports.Count(), 0);
    // The last column has nothing to its right; the last row nothing below.
    EXPECT_EQ(g().CellForeColor(1, last), kRed);
    EXPECT_EQ(g().CellForeColor(bottom, FirstTerm + 1), kRed);
}

TEST_F(KeywordGridLook, TheRecolouringFollowsEachChangeOnItsOwn)
{
    Put({QStringLiteral("Milk,Skim")});
    // A pass still pending from the loading would make the timer check after the edit pass
    // whatever the edit did.
    ASSERT_TRUE(WaitFor([&] { return !grid.RecolourTimerActive(); }));
    Edit(1, FirstTerm + 1, QStringLiteral("DK"));
    EXPECT_TRUE(grid.RecolourTimerActive());
    // The event loop has not run since the edit, so the old colour must still stand.
    EXPECT_NE(Colour(1, 2), kPink);
    EXPECT_TRUE(WaitFor([&] { return Colour(1, 2) == kPink; }));
    EXPECT_FALSE(grid.RecolourTimerActive());
    grid.Undo();
    // Undo changes texts as an edit does, so it must start the timer too.
    EXPECT_TRUE(grid.RecolourTimerActive());
}

// ---- Sorting

TEST_F(KeywordGridLook, SortOrdersAllNamesByTheirTermsWithCaseCounting)
{
    const struct {
        const char *what;
        int32_t row1, col1, row2, col2;
    } selections[] = {
        {"a single cell", 2, FirstTerm + 1, 2, FirstTerm + 1},
        {"rows 3 to 5", 3, FirstTerm, 5, FirstTerm + 2},
        {"the second terms from row 1 into the spare rows", 1, FirstTerm + 1, 20, FirstTerm + 1},
    };
    const QStringList names = {QStringLiteral("Milk,apple"), QStringLiteral("Milk,Banana"),
                               QStringLiteral("Milk,Skim,Fresh"), QStringLiteral("Milk,Skim"),
                               QStringLiteral("Milk,Almond"), QStringLiteral("Milk,skim")};
    // Added once, while Show in the loop loads the grid again, so each selection starts from the
    // loaded order and not from the last sort's result.
    db.AddNames(names);
    for (const auto &s : selections) {
        SCOPED_TRACE(s.what);
        Show(QStringLiteral("Milk"));
        const int32_t rows = g().Rows();
        g().Select(s.row1, s.col1, s.row2, s.col2);
        ASSERT_TRUE(Press(VirtualKey::F12));
        // Capitals before small letters, a shorter name before a longer one.
        EXPECT_EQ(Names(), QStringList({QStringLiteral("Milk,Almond"), QStringLiteral("Milk,Banana"),
                                        QStringLiteral("Milk,Skim"), QStringLiteral("Milk,Skim,Fresh"),
                                        QStringLiteral("Milk,apple"), QStringLiteral("Milk,skim")}));
        EXPECT_EQ(g().Rows(), rows);
        // The spare rows are empty and would come first in a plain text sort; they have to stay
        // below the names.
        EXPECT_EQ(SpareRowCount(), SpareRows);
        EXPECT_EQ(g().Row(), s.row1);
        EXPECT_EQ(g().Col(), s.col1);
        EXPECT_TRUE(grid.Dirty());
    }
}

// An emptied row that was loaded from a document is no spare row: it takes part in the sort, and
// its empty terms come before any text. Names drops only trailing blanks, so the leading one
// shows.
TEST_F(KeywordGridLook, AnEmptiedRowSortsToTheTop)
{
    Load(QStringLiteral("Milk"), {QStringLiteral("Milk,A"), QStringLiteral("Milk,B"), QStringLiteral("Milk,C")});
    g().Select(2, FirstTerm, 2, g().Cols() - 1);
    grid.ClearCells();
    g().Select(1, FirstTerm, 1, FirstTerm);
    grid.SortRows();
    EXPECT_EQ(Names(), QStringList({QString(), QStringLiteral("Milk,A"), QStringLiteral("Milk,C")}));
}

// Whole rows take in the source document column, which then decides before the terms. Milk,Z was
// added first, so it comes first although its name sorts last.
TEST_F(KeywordGridLook, WholeRowsFromRowOneSortByTheirSourceDocumentFirst)
{
    const QVector<int32_t> ids = Load(QStringLiteral("Milk"), {QStringLiteral("Milk,Z"), QStringLiteral("Milk,A")});
    ASSERT_EQ(Names(), QStringList({QStringLiteral("Milk,A"), QStringLiteral("Milk,Z")}));
    grid.SelectWholeRows(1, 2);
    grid.SortRows();
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Milk,Z"), QStringLiteral("Milk,A")}));
    // The row data must move with the texts, or a name would end up linked to another document.
    EXPECT_EQ(grid.RowDocId(1), ids[0]);
    grid.Undo();
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Milk,A"), QStringLiteral("Milk,Z")}));
}

// With no fixed row the header is an ordinary row 0. Milk sorts before Term 1, so a sort that took
// row 0 in would push the header below both names.
TEST_F(KeywordGridLook, TheHeaderStaysOnTopOfAKeywordWithoutDocuments)
{
    Put({QStringLiteral("Milk,Skim"), QStringLiteral("Milk,Almond")});
    grid.SortRows();
    EXPECT_EQ(g().TextMatrix(0, FirstTerm), QStringLiteral("Term 1"));
    EXPECT_EQ(g().FixedRows(), 0);
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Milk,Almond"), QStringLiteral("Milk,Skim")}));
}

// ---- Printing

TEST_F(KeywordGridLook, APrintCutsTheGridToItsNamesAndThenMakesItWholeAgain)
{
    const QStringList names = {QStringLiteral("Fish,b,c,d,e,f,g,h,i"), QStringLiteral("Fish,Fresh")};
    Load(QStringLiteral("Fish"), names);
    const int16_t slot = grid.UndoSlot();
    grid.PrepareForPrint();
    // The longest name, Fish and b to i, has nine terms, and the two names with the header make
    // three rows.
    EXPECT_EQ(g().Cols(), FirstTerm + 9);
    EXPECT_EQ(g().Rows(), 3);
    grid.RestoreAfterPrint();
    EXPECT_EQ(g().Cols(), MinimumCols);
    EXPECT_EQ(g().Rows(), 3 + SpareRows);
    // The cut columns come back empty, so their captions and bold type have to be made again; the
    // last column is the thirteenth term.
    EXPECT_EQ(g().TextMatrix(0, MinimumCols - 1), QStringLiteral("Term 13"));
    EXPECT_TRUE(g().CellFontBold(1, MinimumCols - 1));
    // Cutting and restoring are no edits: they take no undo step and leave nothing to save.
    EXPECT_EQ(grid.UndoSlot(), slot);
    EXPECT_FALSE(grid.Dirty());
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 30));
    EXPECT_EQ(grid.PrintDocumentName(when), QStringLiteral("Fish ") + QLocale().toString(when, QLocale::ShortFormat));
}

TEST_F(KeywordGridLook, AnEmptyGridKeepsItsDataColumnsThroughAPrint)
{
    Put({});
    grid.PrepareForPrint();
    // Even without names one term column stays.
    EXPECT_EQ(g().Cols(), FirstTerm + 1);
    grid.RestoreAfterPrint();
    EXPECT_EQ(g().Cols(), MinimumCols);
    EXPECT_TRUE(g().ColHidden(SourceDocId));
    EXPECT_EQ(g().TextMatrix(0, Description), QStringLiteral("Questions"));
}

// ---- Row details

TEST_F(KeywordGridLook, TheStatusBoxShowsTheCurrentRowsSources)
{
    const int32_t base = db.Add(Doc{QStringLiteral("Base food")});
    const int32_t id = db.Add(Doc{QStringLiteral("Milk,Skim"), QStringLiteral("F"), QStringLiteral("Foods"), false,
                                  QString::number(base), {}, QStringLiteral("77")});
    Show(QStringLiteral("Milk"));
    g().Select(1, FirstTerm + 1, 1, FirstTerm + 1);
    const QString basedOn = db.Session().FoodDisplayName(QString::number(base), true);
    // Keeps the comparison below from passing on a blank name.
    EXPECT_FALSE(basedOn.isEmpty());
    EXPECT_EQ(grid.RowDetails(), QStringLiteral("MILK,SKIM\r\n    orig name: Milk,Skim [%1]\r\n"
                                                "    based on: %2 [%3]\r\n    tolm food: 77")
                                     .arg(id)
                                     .arg(basedOn)
                                     .arg(base));
    // A spare row has nothing to show but the captions of its lines.
    g().Select(2, FirstTerm, 2, FirstTerm);
    EXPECT_EQ(grid.RowDetails(),
              QStringLiteral("\r\n    orig name:  []\r\n    based on:  []\r\n    tolm food: "));
}

// With this table present the line lists the names found for the source id, each followed by a
// semicolon, and then the id in brackets; without it, as in the test above, the bare id is shown.
TEST_F(KeywordGridLook, TheTolmFoodsOfTheSourceFoodAreListed)
{
    db.Execute(QStringLiteral("CREATE TABLE DocumentsFromTolmOriginal (Name TEXT(100), SourceID2 TEXT(20))"));
    db.Execute(QStringLiteral("INSERT INTO DocumentsFromTolmOriginal (Name, SourceID2) VALUES ('Skim milk', '77')"));
    db.Execute(QStringLiteral("INSERT INTO DocumentsFromTolmOriginal (Name, SourceID2) VALUES ('Trim milk', '77')"));
    db.Execute(QStringLiteral("INSERT INTO DocumentsFromTolmOriginal (Name, SourceID2) VALUES ('Cream', '78')"));
    db.Add(Doc{QStringLiteral("Milk,Skim"), {}, QStringLiteral("Foods"), false, {}, {}, QStringLiteral("77")});
    db.Add(Doc{QStringLiteral("Milk,Odd"), {}, QStringLiteral("Foods"), false, {}, {}, QStringLiteral("7'7")});
    Show(QStringLiteral("Milk"));
    const auto lastLine = [this](int32_t row) {
        g().Select(row, FirstTerm, row, FirstTerm);
        return grid.RowDetails().split(QStringLiteral("\r\n")).last();
    };
    // Rows are in name order, so Milk,Skim is row 2. Cream belongs to 78 and stays out.
    EXPECT_EQ(lastLine(2), QStringLiteral("    tolm food: Skim milk; Trim milk;  [77]"));
    // The quote in 7'7 must reach the lookup as plain text; nothing matches, so only the id
    // remains.
    EXPECT_EQ(lastLine(1), QStringLiteral("    tolm food:  [7'7]"));
}

TEST_F(KeywordGridLook, TheHeaderRowShowsNoDetails)
{
    Put({QStringLiteral("Milk,Skim")});
    g().Select(0, FirstTerm, 0, FirstTerm);
    // Row 0 can be selected here because this grid has no fixed row; the check makes sure the
    // cursor really is on the header.
    ASSERT_EQ(g().Row(), 0);
    EXPECT_EQ(grid.RowDetails(), QString());
}

} // namespace
} // namespace KeywordTest
