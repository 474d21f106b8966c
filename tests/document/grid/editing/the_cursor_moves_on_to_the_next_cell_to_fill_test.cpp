// Where the cursor goes after Enter: a chosen food goes on to its quantity with
// the editor open, a quantity to the frequency or the next row's food, a day or
// meal down its column or on into the row; moving down keeps ten spare rows
// ahead; the rows around the cursor are brought into view; closing the pop-ups
// never leaves the cursor on the caption row.
#include "CellEditorSupport.h"

namespace FoodGridEditingTest {
namespace {

// Records the cells brought into view.
class ShownCellsScreen : public FoodItemsGridScreen {
public:
    void ShowCell(int32_t row, int32_t col) override
    {
        // The column is x and the row is y, the order in which the expected lists are written.
        shown << QPoint(col, row);
        FoodItemsGridScreen::ShowCell(row, col);
    }
    QList<QPoint> shown;
};

// The rows are: 1 a day header, 2 a meal header, 3 a full food row, 4 a description without a
// food, 5 empty, 6 the next day header. The expected cells in the tests below depend on this
// order.
class NextEntryCell : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {GridRow{.day = QStringLiteral("Day 1")},
                          GridRow{.meal = QStringLiteral("Breakfast")},
                          GridRow{.food = QStringLiteral("Toast"), .qty = QStringLiteral("2 slices"),
                                  .desc = QStringLiteral("toast")},
                          GridRow{.desc = QStringLiteral("milk")},
                          GridRow{},
                          GridRow{.day = QStringLiteral("Day 2")}});
    }
    // Column first, then row, to match Case::next.
    QPoint Cursor() const { return QPoint(grid->Model().Col(), grid->Model().Row()); }
};

TEST_F(NextEntryCell, EachColumnHasItsNextCellToFill)
{
    struct Case {
        const char *what;
        int32_t row, col;
        bool freqShown, descriptionShown;
        QPoint next; // column, row
    };
    // A cell with nothing in it steps down and back one shown column, unless the row below starts
    // a day. Description in row 2 is empty, so the cursor goes to Time in row 3; from row 5 it
    // goes to Day in row 6 instead. With Description hidden, an empty Food cell steps back to
    // Time, as from row 4 to row 5.
    const Case cases[] = {
        {"Day of a day header: on into the row", 1, Column::Day, true, true, QPoint(Column::Meal, 2)},
        {"Day of an undated row", 4, Column::Day, true, true, QPoint(Column::Day, 5)},
        {"Meal of a meal header: on into the row", 2, Column::Meal, true, true, QPoint(Column::Time, 3)},
        {"Meal of a row without a meal: back a column", 4, Column::Meal, true, true, QPoint(Column::Day, 5)},
        {"Description with text: down", 3, Column::Description, true, true, QPoint(Column::Description, 4)},
        {"Description without text, a day below", 5, Column::Description, true, true, QPoint(Column::Day, 6)},
        {"Description without text", 2, Column::Description, true, true, QPoint(Column::Time, 3)},
        {"Food without a food: down", 4, Column::Food, true, true, QPoint(Column::Food, 5)},
        {"Food without a food, Description hidden, a day below", 5, Column::Food, true, false,
         QPoint(Column::Day, 6)},
        {"Food without a food, Description hidden", 4, Column::Food, true, false, QPoint(Column::Time, 5)},
        {"Quantity with Freq shown", 3, Column::Quantity, true, true, QPoint(Column::Freq, 3)},
        {"Quantity with Freq hidden: the next row's Food", 3, Column::Quantity, false, true,
         QPoint(Column::Food, 4)},
        {"Freq", 3, Column::Freq, true, true, QPoint(Column::Food, 4)},
        {"Note", 3, Column::Note, true, true, QPoint(Column::Food, 4)},
        {"Time", 3, Column::Time, true, true, QPoint(Column::Description, 3)},
        {"the caption row", 0, Column::Note, true, true, QPoint(Column::Note, 1)},
        {"the caption row over the markers", 0, Column::Marker, true, true, QPoint(Column::Day, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once; running it again drops the hidden columns
        // and cursor left by the case before.
        SetUp(); // a fresh grid for each case
        grid->SetColumnVisible(Column::Freq, c.freqShown, -1);
        grid->SetColumnVisible(Column::Description, c.descriptionShown, -1);
        Place(c.row, c.col);
        editor().MoveToNextEntryCell();
        EXPECT_EQ(Cursor(), c.next);
        EXPECT_FALSE(editor().IsEditing());
    }
}

TEST_F(NextEntryCell, AChosenFoodGoesOnToItsQuantityWithTheEditorOpen)
{
    // Row 3 names a food, unlike the Food cases in the table above, so the cursor stays in the row
    // and the stored "2 slices" is opened for editing.
    Place(3, Column::Food);
    editor().MoveToNextEntryCell();
    EXPECT_EQ(Cursor(), QPoint(Column::Quantity, 3)) << "the same row";
    EXPECT_TRUE(editor().IsEditing());
    EXPECT_EQ(editor().EditCol(), Column::Quantity);
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("2 slices"));
    EXPECT_TRUE(editor().MeasuresList().Visible());
}

TEST_F(NextEntryCell, MovingDownNearTheEndAddsTenRows)
{
    // The move lands on a row that does not exist yet, so the grid has to grow first. With 50
    // rows, last is 49, the cursor goes to row 50 and the count becomes 60.
    const int32_t last = grid->RowCount() - 1;
    Place(last, Column::Description);
    editor().MoveToNextEntryCell();
    EXPECT_EQ(Cursor(), QPoint(Column::Time, last + 1)) << "an empty description steps back a column";
    EXPECT_EQ(grid->RowCount(), last + 1 + 10) << "ten rows more";
    // RowCompositions holds one entry for each row and must grow along with the grid, or a new row
    // would have no entry.
    EXPECT_EQ(grid->RowCompositions.size(), size_t(grid->RowCount()));

    const int32_t rows = grid->RowCount();
    // With 60 rows, row 54 leaves the count alone, while row 55 makes it 55 + 10 = 65. The new
    // count is reckoned from the target row, not added to the old count.
    editor().MoveToRow(rows - 6);
    EXPECT_EQ(grid->RowCount(), rows) << "six rows from the end is far enough";
    editor().MoveToRow(rows - 5);
    EXPECT_EQ(grid->RowCount(), rows - 5 + 10);
    EXPECT_EQ(grid->RowCompositions.size(), size_t(grid->RowCount()));
}

TEST_F(NextEntryCell, TheRowsAroundTheCursorComeIntoViewButNeverTheLastRow)
{
    ShownCellsScreen screen;
    grid->SetScreen(&screen);
    // The rows are now 0 to 9. Around row 8 the cells of rows 7 and 8 are shown, but not row 9,
    // which is the last.
    grid->SetRowCount(10);
    Place(4, Column::Food);
    // Cleared after the cursor is placed, so the list holds just what ShowRowsAround shows.
    screen.shown.clear();
    editor().ShowRowsAround(4);
    EXPECT_EQ(screen.shown, (QList<QPoint>{{Column::Food, 3}, {Column::Food, 4}, {Column::Food, 5}}));
    screen.shown.clear();
    editor().ShowRowsAround(8);
    EXPECT_EQ(screen.shown, (QList<QPoint>{{Column::Food, 7}, {Column::Food, 8}}));
    screen.shown.clear();
    // The caption row has no row above it, and row 1 is not shown along with it.
    editor().ShowRowsAround(0);
    EXPECT_EQ(screen.shown, (QList<QPoint>{{Column::Food, 0}}));
    // The screen is local to this test while the grid belongs to the fixture and outlives it, so
    // the pointer must be taken back.
    grid->SetScreen(nullptr);
}

TEST_F(NextEntryCell, ClosingThePopupsLeavesTheCaptionRow)
{
    // The cursor is put on the caption row with an edit and the food list both open. Closing has
    // to end the edit, hide the list and step down to row 1 in the same column.
    Place(0, Column::Food);
    editor().BeginCellEdit(QStringLiteral("Ingredient"), false);
    editor().FoodList().setVisible(true);
    editor().CloseCellPopups();
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_FALSE(editor().FoodList().Visible());
    EXPECT_EQ(Cursor(), QPoint(Column::Food, 1));
}

TEST_F(NextEntryCell, ColumnStepsCountOnlyTheHiddenFlag)
{
    // Width 0 makes Time invisible without setting its hidden flag, and the steps go by the flag,
    // so Time remains a stop between Meal and Description.
    cells().SetColWidth(Column::Time, 0);
    struct Case {
        int32_t from;
        int32_t next, prev;
    };
    // The steps do not wrap round at either end. From Marker even the backward step gives Day, so
    // the cursor is never sent into the marker column.
    const Case cases[] = {
        {Column::Meal, Column::Time, Column::Day},   // a column of width 0 that is not hidden counts
        {Column::Time, Column::Description, Column::Meal}, // 10 is hidden
        {Column::Note, Column::Note, Column::Freq},  // nothing shown after: itself
        {Column::Day, Column::Meal, Column::Day},    // nothing shown before: itself
        {Column::Marker, Column::Day, Column::Day},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(editor().NextVisibleCol(c.from), c.next);
        EXPECT_EQ(editor().PrevVisibleCol(c.from), c.prev);
    }
}

} // namespace
} // namespace FoodGridEditingTest
