// The editor's keys with the commit behind them: an arrow at the end of the text
// writes the cell and moves on, wrapping to the next row; Enter accepts by the
// edited column and moves to the next cell to fill; a header's new row is one
// undo step.
#include "CellEditorSupport.h"

namespace FoodGridEditingTest {
namespace {

// The tests open a cell with Edit, hand a key code straight to one of the editor's handlers, then
// compare the cell's text, the cursor and whether an edit is still open. They share three rows
// that SetUp writes: row 1 is a day header, row 2 a complete food and row 3 has quick-list text
// but no food yet. The row numbers in the tests rest on that order.
class CommittingKeys : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {GridRow{.day = QStringLiteral("Day 1")},
                          GridRow{.food = QStringLiteral("Toast"), .qty = QStringLiteral("2 slices"),
                                  .key = QStringLiteral("1001:1"), .desc = QStringLiteral("toast")},
                          GridRow{.desc = QStringLiteral("milk")}});
    }
    // Calls the change handler itself after setting the text, so the editor handles the new text
    // as typed.
    void Type(const QString &text)
    {
        editor().EditBox().SetText(text);
        editor().FIGridEditCtrl_Change();
    }
    void Enter()
    {
        // The handler takes the key by reference and sets it to 0 once it has used it, so the key
        // has to be a variable.
        int key = VirtualKey::Return;
        editor().FIGridEditCtrl_KeyPress(key);
        EXPECT_EQ(key, 0);
    }
    // x is the column and y the row: QPoint(Column::Day, 3) is the Day cell of row 3.
    QPoint Cursor() const { return QPoint(grid->Model().Col(), grid->Model().Row()); }
};

TEST_F(CommittingKeys, RightAtTheEndOfTheTextWritesTheCellAndWrapsToTheNextRow)
{
    Edit(2, Column::Note, QStringLiteral("fresh"));
    int key = VirtualKey::Right;
    editor().FIGridEditCtrl_KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(cells().TextMatrix(2, Column::Note), QStringLiteral("fresh"));
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_EQ(Cursor(), QPoint(Column::Day, 3));

    // In an empty cell the caret is at the start and the end at once, so a single Left already
    // leaves it.
    Edit(3, Column::Day, QString());
    key = VirtualKey::Left;
    editor().FIGridEditCtrl_KeyDown(key, 0);
    EXPECT_EQ(Cursor(), QPoint(Column::Note, 2)) << "Left wraps back to the row above";
    EXPECT_FALSE(editor().IsEditing());
}

TEST_F(CommittingKeys, EscKeepsTheOldValueWhereEnterWouldWriteIt)
{
    Edit(2, Column::Note, QStringLiteral("typed"));
    int key = 27;
    editor().FIGridEditCtrl_KeyPress(key);
    // Trimmed, so a cell holding nothing but blanks also passes as empty.
    EXPECT_TRUE(cells().TextMatrix(2, Column::Note).trimmed().isEmpty());
    Edit(2, Column::Note, QStringLiteral("typed"));
    Enter();
    EXPECT_EQ(cells().TextMatrix(2, Column::Note), QStringLiteral("typed"));
    EXPECT_EQ(Cursor(), QPoint(Column::Food, 3)) << "after the Note: the next row's Food";
}

TEST_F(CommittingKeys, EnterOnAChosenFoodOpensItsQuantity)
{
    auto list = std::make_shared<CountedFoodList>(3);
    editor().SetFoodList(list);
    Edit(3, Column::Food, QString());
    int key = 40; // Down to the first food
    editor().FIGridEditCtrl_KeyDown(key, 0);
    // Enter accepts the list's current entry, so without a choice here the checks below would mean
    // nothing.
    ASSERT_EQ(list->ListIndex(), 1);
    Enter();
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Food 1"));
    EXPECT_EQ(Cursor(), QPoint(Column::Quantity, 3)) << "the same row";
    EXPECT_TRUE(editor().IsEditing());
    EXPECT_EQ(editor().EditCol(), Column::Quantity);
    EXPECT_TRUE(editor().MeasuresList().Visible());
}

TEST_F(CommittingKeys, EnterInQuantityGoesToTheFrequencyOrWithItHiddenToTheNextFood)
{
    for (bool freqShown : {true, false}) {
        SCOPED_TRACE(freqShown);
        // GoogleTest has already run SetUp once; the second pass needs row 2 back at "2 slices"
        // and no edit left from the first.
        SetUp(); // a fresh grid for each case
        grid->SetColumnVisible(Column::Freq, freqShown, -1);
        Edit(2, Column::Quantity, QStringLiteral("3 slices"));
        Enter();
        EXPECT_EQ(grid->FoodQty(2), QStringLiteral("3 slices"));
        EXPECT_EQ(Cursor(), freqShown ? QPoint(Column::Freq, 2) : QPoint(Column::Food, 3));
    }
}

TEST_F(CommittingKeys, EnterInTheQuickListColumnOfTheLastRowAddsTenRows)
{
    // Row 0 counts too, so the last index is one less than the count.
    const int32_t last = grid->RowCount() - 1;
    Edit(last, Column::Description, QString());
    Type(QStringLiteral("apple"));
    Enter();
    EXPECT_EQ(Cursor(), QPoint(Column::Description, last + 1));
    // With 20 rows last is 19: the cursor goes to row 20 and the count becomes 30.
    EXPECT_EQ(grid->RowCount(), last + 1 + 10);
    // RowCompositions runs parallel to the rows and must grow with them.
    EXPECT_EQ(grid->RowCompositions.size(), size_t(grid->RowCount()));
}

TEST_F(CommittingKeys, ANewRowUnderAHeaderIsOneUndoStep)
{
    const int32_t rows = grid->RowCount();
    // Row 1 is the header, so opening its Food cell inserts a row below it before anything is
    // committed.
    Edit(1, Column::Food, QStringLiteral("b"));
    EXPECT_EQ(grid->RowCount(), rows + 1);
    EXPECT_EQ(editor().UndoCaption(), QStringLiteral("&Undo New row"));
    int key = 27;
    // Esc closes the open edit first, so the undo meets the inserted row and Toast moves back up
    // to row 2.
    editor().FIGridEditCtrl_KeyPress(key);
    editor().EditUndo();
    EXPECT_EQ(grid->RowCount(), rows);
    EXPECT_EQ(grid->FoodName(2), QStringLiteral("Toast"));
}

TEST_F(CommittingKeys, AFoodCellTypedOverStartsFromTheTextBeforeADoubleDash)
{
    Edit(3, Column::Food, QStringLiteral("rice -- brown"));
    // The cut falls right before the dashes, so the blank after "rice" stays.
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("rice "));
}

} // namespace
} // namespace FoodGridEditingTest
