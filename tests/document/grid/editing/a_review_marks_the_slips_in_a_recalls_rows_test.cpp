// A review of a recall's rows marks each slip on its cell: notes that point
// elsewhere or stand without a food, ingredients where none belong or missing
// where the food asks for them, parts without a food, doubled foods, milk added
// to a milky coffee, the spreads of a bread recorded as its ingredients. The
// examined cells are shaded, resolved rows lighter, rows for follow-up marked
// in column 0; F9 steps from one warned cell to the next and the info line
// explains the cell.
#include "ReviewGridFixture.h"

#include <QSignalSpy>

namespace FoodGridEditingTest {
namespace {

// Writes recall rows, runs the warning pass over them and compares what it leaves behind: warning
// codes, cell colours, F9 steps and the info line. The codes come first, since the shading, the
// stepping and the explanations all follow from the latest run of UpdatePIPWarnings. An edited
// note therefore changes nothing on screen until the pass runs again. Text colours by row kind
// come from a separate pass. The last test repeats a warned row in a grid where the info line
// keeps its ordinary status.
TEST_F(ReviewGrid, EachCheckMarksItsCell)
{
    // Each expected warning reads row:column=code, with column 11 the Description, 12 the Food, 13
    // the Quantity and 16 the Note. Codes are bits that add up on one cell: in the first case
    // "take from above" beside a food gives 1, "hot" without a food gives 2, and "see above"
    // without a food gives 1 + 2 = 3.
    const struct {
        const char *what;
        QVector<ReviewRow> rows;
        QStringList warnings;
    } cases[] = {
        {"note keywords are whole words; a note needs a food",
         {{"Pie", "Pie,Apple", "", "take from above"},
          {"Tea", "Tea,Black", "", "aboveboard"},
          {"Tea", "Tea,Green", "", "(split)"},
          {"", "", "", "hot"},
          {"", "", "", "see above"}},
         {"1:16=1", "3:16=1", "4:16=2", "5:16=3"}},
        {"a data-source food asked about its ingredients has some below, unless they were not known",
         {{"Pie", "Pie", "", "", kPieWithIngredients},
          {"Pie", "Pie", "50%", "", kPieWithIngredients},
          {"Pie", "Pie", "", "INGREDIENTS_DK:yes", kPieWithIngredients},
          {"Pie", "Pie", "50%", "ingredients_dk:yes", kPieWithIngredients},
          {"Bar", "Bar", "", "", kBrandedBar}},
         {"1:11=16", "2:11=16", "2:13=32", "4:13=32"}},
        {"only a food asked about some of its parts has ingredients",
         {{"Cake", "Cake,Home"},
          {"- flour", "Flour"},
          {"Pie", "Pie", "", "", kPieWithIngredients},
          {"- apple", "Apple"},
          {"Bar", "Bar", "", "", kBrandedBar},
          {"- nuts", "Nuts"}},
         {"1:11=4", "5:11=4"}},
        {"a part stands under its food, an ingredient never under an addition",
         {{"- sugar", "Sugar"},
          {"Coffee", "Coffee,Black"},
          {"+ sugar", "Sugar"},
          {"- milk", "Milk,Cow"},
          {"Cake", "Cake,Home"},
          {"- flour", "Flour"},
          {"+ cream", "Cream"},
          {},
          {"+ jam", "Jam"}},
         {"1:11=128", "4:11=64", "5:11=4", "9:11=128"}},
        {"a food's parts repeat neither one another nor the food",
         {{"Coffee", "Coffee,Black"},
          {"- sugar", "Sugar,White"},
          {"- SUGAR", "Sugar,Raw"},
          {"coffee", "Coffee,Instant"},
          {"- coffee", "Coffee,Decaf"},
          {"Tea", "Tea,Black"},
          {"+ lemon", "tea,black"}},
         {"1:11=4", "3:11=2048", "4:11=4", "5:11=2048", "7:12=2048"}},
        {"milk added to a coffee that holds milk, across other additions",
         {{"Flat white", "Coffee,Flat White"},
          {"+ milk", "Milk,Skim"},
          {"Flat white", "Coffee,Flat whites"},
          {"+ milk", "Milk,Skim"},
          {"Latte", "coffee,latte"},
          {"+ sugar", "Sugar"},
          {"+ soy", "Soy milk,Fortified"},
          {"Tea", "Tea,Black"},
          {"+ milk", "Milk,Skim"}},
         {"2:11=4096", "7:11=4096"}},
        {"the ingredients of a bread or toast should be additions, up to the next other row",
         {{"Toast", "Toast,White"},
          {"- butter", "Butter"},
          {"- jam", "Jam,Strawberry"},
          {"Tea", "Tea,Black"},
          {"- milk", "Milk,Cow"},
          {"Roll", "Bread roll,White"},
          {"+ butter", "Butter"},
          {"- ham", "Ham"}},
         {"1:11=4", "2:11=512", "3:11=512", "4:11=4", "8:11=64"}},
        {"several foods in one row, and the special cases",
         {{"toast with jam", "Toast,White"},
          {"tea, milk", "Tea,Black"},
          {"bread PLUS butter", "Bread,White"},
          {"withers", "Withers"},
          {"Porridge", "porridge,Oats"},
          {"Pasta", "Pasta,Dish,Bolognese"},
          {"Pasta", "Pasta,Plain"}},
         {"1:11=256", "2:11=256", "3:11=256", "5:11=8192", "6:11=8192"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A row's result depends on the rows above it. In the bread case butter and jam in rows 2
        // and 3 get 512 because they are ingredients of the toast, while the milk in row 5 belongs
        // to a tea and gets none. The ham in row 8 follows an addition, which ends the run of
        // ingredients, so it gets 64 instead of 512.
        WriteReviewRows(c.rows);
        edit().UpdatePIPWarnings(1, -1);
        // The whole list is compared, so a surplus warning fails as surely as a missing one. In
        // the milk case row 7 is marked because the search goes back over the sugar in row 6 to
        // the latte in row 5. Row 4 stays unmarked because "Coffee,Flat whites" is not the same
        // food as "Coffee,Flat White", although letter case is ignored for "coffee,latte".
        EXPECT_EQ(Warnings(), c.warnings);
        // No check sets the recipe percentage or duplicate percentage bits.
        for (int32_t r = 1; r < cells().Rows(); ++r)
            for (const int32_t col : {int32_t(Column::Description), int32_t(Column::Food),
                                      int32_t(Column::Quantity), int32_t(Column::Note)})
                EXPECT_EQ(edit().PIPWarningCode(r, col) & (8 | 1024), 0) << r << ":" << col;
    }
}

TEST_F(ReviewGrid, TheRangeAskedForNarrowsNothing)
{
    WriteReviewRows({{"- sugar", "Sugar"}, {"Tea", "Tea,Black"}, {"", "", "", "hot"}});
    // The range holds only the tea, which has no slip, yet the orphaned sugar above it and the
    // note below it are both marked.
    edit().UpdatePIPWarnings(2, 2);
    EXPECT_EQ(Warnings(), (QStringList{"1:11=128", "3:16=2"}));
    // A later run forgets what the rows no longer hold.
    cells().SetTextMatrix(3, Column::Note, QString());
    // Row 1 lies before the range and keeps its 128, while the emptied note in row 3 loses its 2.
    edit().UpdatePIPWarnings(3, -1);
    EXPECT_EQ(Warnings(), QStringList{"1:11=128"});
}

TEST_F(ReviewGrid, ExaminedCellsAreShadedByWarningAndDecision)
{
    // Rows 1 and 2 have the same slip, a note without a food, and differ only in the $$OK that
    // resolves it. Row 3 has a food and so no warning; its $$Resolve asks for follow-up without
    // shading the note.
    WriteReviewRows({{"Soup", "", "", "hot $$OK"}, {"Soup", "", "", "hot"}, {"Tea", "Tea,Black", "", "ask $$Resolve"}});
    edit().UpdatePIPWarnings(1, -1);
    const QColor white(255, 255, 255), warned(222, 222, 222), resolved(240, 240, 235);
    const struct {
        int32_t row, col;
        QColor back;
        bool bold;
    } cases[] = {
        {1, Column::Note, resolved, false}, {1, Column::Description, white, false},
        {2, Column::Note, warned, true},    {2, Column::Description, white, false},
        {2, Column::Food, white, false},    {2, Column::Quantity, white, false},
        {3, Column::Note, white, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cells().CellBackColor(c.row, c.col), c.back) << c.row << ":" << c.col;
        EXPECT_EQ(cells().CellFontBold(c.row, c.col), c.bold) << c.row << ":" << c.col;
    }
    // Column 0 marks the row that needs follow-up; the others take the corner cell's colour.
    cells().SetCellBackColor(0, 0, QColor(10, 20, 30));
    // The corner's new colour reaches column 0 only when the pass paints it, so the pass has to
    // run again before the comparison.
    edit().UpdatePIPWarnings(1, -1);
    EXPECT_EQ(cells().CellBackColor(3, 0), QColor(255, 255, 0));
    EXPECT_EQ(cells().CellBackColor(2, 0), QColor(10, 20, 30));

    // A run over rows that did not change writes no cell.
    QSignalSpy written(&cells(), &GridModel::dataChanged);
    // Both passes run before the spy is cleared, because the first colour coding of these rows
    // still has text colours to write. Only the repeat after the clear is counted.
    edit().UpdatePIPWarnings(1, -1);
    edit().UpdatePIPIngredientAndAdditionColourCoding(1, -1);
    edit().UpdatePIPIngredientAndAdditionColourCoding(1, -1);
    written.clear();
    edit().UpdatePIPWarnings(1, -1);
    edit().UpdatePIPIngredientAndAdditionColourCoding(1, -1);
    EXPECT_EQ(written.count(), 0);

    // The reviewer's decisions take effect at the next run.
    cells().SetTextMatrix(1, Column::Note, QStringLiteral("hot"));
    cells().SetTextMatrix(3, Column::Note, QStringLiteral("ask"));
    EXPECT_EQ(cells().CellBackColor(3, 0), QColor(255, 255, 0));
    // Until this run row 3 keeps its yellow mark although its $$Resolve is gone. Afterwards row 1,
    // without its $$OK, goes from the resolved shade to the warned one and turns bold.
    edit().UpdatePIPWarnings(1, -1);
    EXPECT_EQ(cells().CellBackColor(1, Column::Note), warned);
    EXPECT_TRUE(cells().CellFontBold(1, Column::Note));
    EXPECT_EQ(cells().CellBackColor(3, 0), QColor(10, 20, 30));
}

TEST_F(ReviewGrid, QuickListTextsAreColouredByRowKind)
{
    WriteReviewRows({{"Pie"}, {"- apple"}, {"+ cream"}, {}});
    edit().UpdatePIPIngredientAndAdditionColourCoding(1, -1);
    EXPECT_EQ(cells().CellForeColor(1, Column::Description), QColor(0, 0, 0));
    EXPECT_EQ(cells().CellForeColor(2, Column::Description), QColor(100, 0, 0));
    EXPECT_EQ(cells().CellForeColor(3, Column::Description), QColor(0, 150, 0));
    EXPECT_EQ(cells().CellForeColor(4, Column::Description), QColor(0, 0, 0));
    // An invalid QColor means that no text colour was set: the coding colours the Description and
    // leaves the Food cell alone.
    EXPECT_EQ(cells().CellForeColor(1, Column::Food), QColor());
}

TEST_F(ReviewGrid, F9StepsToEachWarnedCellAndStopsAfterTheLast)
{
    // The list is held by reference, so messages sent after this line show up in it too.
    QStringList &messages = CollectStatus();
    // The pie lacks its ingredients (Description) and has a percentage quantity (Quantity), the
    // tea has no slip, and the last row is a note without a food. That makes three stops, taken
    // left to right within a row and then downwards.
    WriteReviewRows({{"Pie", "Pie", "50%", "", kPieWithIngredients}, {"Tea", "Tea,Black"}, {"", "", "", "hot"}});
    Place(1, Column::Day);
    auto f9 = [this] {
        int key = 120;
        view->UserControl_KeyDown(key, 0);
        return std::make_pair(cells().Row(), cells().Col());
    };
    EXPECT_EQ(f9(), std::make_pair(1, int32_t(Column::Day)));
    EXPECT_EQ(messages, QStringList{"No warnings."}) << "before any run";

    edit().UpdatePIPWarnings(1, -1);
    // Without this clear the "No warnings." from the key press before the run would still be
    // listed and fail the last check.
    messages.clear();
    EXPECT_EQ(f9(), std::make_pair(1, int32_t(Column::Description)));
    EXPECT_EQ(f9(), std::make_pair(1, int32_t(Column::Quantity)));
    EXPECT_EQ(f9(), std::make_pair(3, int32_t(Column::Note)));
    EXPECT_EQ(f9(), std::make_pair(3, int32_t(Column::Note))) << "the cursor stays on the last";
    EXPECT_TRUE(messages.endsWith(QStringLiteral("No more warnings."))) << messages.join('|').toStdString();
    EXPECT_FALSE(messages.contains(QStringLiteral("No warnings.")));
}

TEST_F(ReviewGrid, TheInfoLineExplainsTheCellsWarningsAndTheFoodsQuestions)
{
    // The pie's Description carries two warnings at once, 16 for the missing ingredients and 256
    // for the comma in its name, so the line has to join two explanations in one text.
    WriteReviewRows({{"Pie, baked", "Pie", "50%", "", kPieWithIngredients},
                     {"Tea", "Tea,Black"},
                     {"", "", "", "hot"},
                     {"- x"}});
    edit().UpdatePIPWarnings(1, -1);
    view->SetGridRedraw(true);
    view->ShowRowCountInfo();
    // Taken before any cell is selected, this is the ordinary status that a cell without warnings
    // or questions must fall back to.
    const QString rowCount = view->InfoText();
    const QString pieQuestions = edit().ProbeCategoriesText(1);
    // With empty questions the expected texts below would shrink to a bare label and prove little.
    ASSERT_FALSE(pieQuestions.isEmpty());
    const struct {
        int32_t row, col;
        QString text;
        bool flagged;
    } cases[] = {
        {1, Column::Description,
         "Expected ingredients (-) but not found; Quick list item contains a comma or \"with\"  [Questions: " +
             pieQuestions + "]",
         true},
        {1, Column::Quantity, "Percentage quantity but no ingredients specified", true},
        {1, Column::Food, "Questions: " + pieQuestions, false},
        {2, Column::Food, "Questions: Anything_Added", false},
        {3, Column::Note, "Note with no associated food name", true},
        // Nothing to explain: the row's status as everywhere else.
        {3, Column::Food, rowCount, false},
        {4, Column::Description, "Addition/ingredient has no associated recipe/food", true},
    };
    // Warnings flag the line and put the food's questions in brackets behind them, on the
    // Description cell only. The pie's Food cell has no warning, so it shows the questions alone
    // and unflagged.
    for (const auto &c : cases) {
        cells().Select(c.row, c.col, c.row, c.col);
        EXPECT_EQ(view->InfoText(), c.text) << c.row << ":" << c.col;
        EXPECT_EQ(view->InfoFlagged(), c.flagged) << c.row << ":" << c.col;
    }
    // A row's calculation error comes first.
    view->SetRowErrorCode(1, 3);
    // The loop left the cursor in row 4. Moving back to the Quantity cell, which showed the
    // percentage warning before, now brings up the error text in its place.
    cells().Select(1, Column::Quantity, 1, Column::Quantity);
    EXPECT_EQ(view->InfoText(), QStringLiteral("Quantity is required"));
}

// In the marked grid this row's Quantity cell explains its percentage; here the same row and the
// same run leave the food's source on the line, unflagged.
TEST_F(UnmarkedReviewGrid, TheInfoLineKeepsTheRowStatus)
{
    WriteReviewRows({{"Pie", "Pie", "50%", "", kPieWithIngredients}});
    edit().UpdatePIPWarnings(1, -1);
    view->SetGridRedraw(true);
    cells().Select(1, Column::Quantity, 1, Column::Quantity);
    EXPECT_EQ(view->InfoText(), QStringLiteral("Source: Probe foods"));
    EXPECT_FALSE(view->InfoFlagged());
}

} // namespace
} // namespace FoodGridEditingTest
