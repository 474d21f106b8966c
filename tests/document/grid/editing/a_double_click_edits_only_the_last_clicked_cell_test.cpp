// A double click opens the in-cell editor on the cursor cell only when that is
// the cell clicked last and the only cell selected; either way the cell under
// the mouse becomes the last clicked cell.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

class DoubleClick : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {{QStringLiteral("Carrot"), QStringLiteral("2 cup")},
                          {QStringLiteral("Milk"), QStringLiteral("1 cup")},
                          {QStringLiteral("Bread"), QStringLiteral("2 slice")}});
    }
};

TEST_F(DoubleClick, OnTheCellClickedLastTheEditorOpensThere)
{
    Place(2, Column::Note);
    grid->FoodItemsGrid_Click(2, Column::Note);
    editor().FoodItemsGrid_DblClick(2, Column::Note);
    ASSERT_TRUE(editor().IsEditing());
    EXPECT_EQ(editor().EditRow(), 2);
    EXPECT_EQ(editor().EditCol(), int32_t(Column::Note));
    // The form without the mouse cell takes the cell the first click left.
    editor().CommitCellEdit(true);
    editor().FoodItemsGrid_DblClick();
    EXPECT_TRUE(editor().IsEditing());
    EXPECT_EQ(grid->LastClickRow, 2);
    EXPECT_EQ(grid->LastClickCol, int32_t(Column::Note));
}

TEST_F(DoubleClick, ElsewhereOrOverABlockItOpensNothingAndTheMouseCellIsRemembered)
{
    const struct {
        const char *what;
        int32_t clickRow, clickCol;
        int32_t row, col, rowSel, colSel;
    } cases[] = {
        {"another cell clicked last", 1, Column::Note, 2, Column::Note, 2, Column::Note},
        {"another column clicked last", 2, Column::Food, 2, Column::Note, 2, Column::Note},
        {"a block selected", 2, Column::Note, 2, Column::Note, 3, Column::Note},
        {"a heading clicked last", 0, Column::Note, 2, Column::Note, 2, Column::Note},
    };
    for (const auto &c : cases) {
        Place(c.row, c.col, c.rowSel, c.colSel);
        grid->FoodItemsGrid_Click(c.clickRow, c.clickCol);
        editor().FoodItemsGrid_DblClick(3, Column::Quantity);
        EXPECT_FALSE(editor().IsEditing()) << c.what;
        EXPECT_EQ(grid->LastClickRow, 3) << c.what;
        EXPECT_EQ(grid->LastClickCol, int32_t(Column::Quantity)) << c.what;
    }
}

} // namespace
} // namespace FoodGridEditingTest
