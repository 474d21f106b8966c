// Releasing Shift after a block was chosen with Shift and the arrows widens the
// block to whole rows, the cursor row staying the anchor; a single cell, another
// key or a Shift still held leaves the selection as it is.
#include "EditingFixture.h"

#include "common/VirtualKeys.h"

namespace FoodGridEditingTest {
namespace {

TEST_F(EditingGrid, ShiftDownTwiceAndReleasingShiftSelectsThreeWholeRows)
{
    Place(3, Column::Food);
    // What the grid does for Shift+Down: the selection's end moves down.
    cells().SetRowSel(4);
    cells().SetRowSel(5);
    editor().FoodItemsGrid_KeyUp(VirtualKey::Down, 1);
    EXPECT_EQ(cells().Col(), int32_t(Column::Food)) << "the arrow's release changes nothing";
    editor().FoodItemsGrid_KeyUp(VirtualKey::Shift, 0);
    EXPECT_EQ(cells().Row(), 3);
    EXPECT_EQ(cells().RowSel(), 5);
    EXPECT_EQ(cells().Col(), 0);
    EXPECT_EQ(cells().ColSel(), cells().Cols() - 1);
    EXPECT_TRUE(grid->IsWholeRowSelection());
}

TEST_F(EditingGrid, ABlockChosenUpwardsKeepsItsCursorRow)
{
    Place(6, Column::Quantity, 4, Column::Food);
    editor().FoodItemsGrid_KeyUp(VirtualKey::Shift, 0);
    EXPECT_EQ(cells().Row(), 6);
    EXPECT_EQ(cells().RowSel(), 4);
    EXPECT_EQ(cells().Col(), 0);
    EXPECT_EQ(cells().ColSel(), cells().Cols() - 1);
}

TEST_F(EditingGrid, OnlyAReleasedShiftOverSeveralCellsWidensTheSelection)
{
    const struct {
        const char *what;
        int32_t rowSel, colSel;
        int key, shift;
    } cases[] = {
        {"one cell", 3, Column::Food, VirtualKey::Shift, 0},
        {"the other Shift still held", 5, Column::Food, VirtualKey::Shift, 1},
        {"another key", 5, Column::Food, VirtualKey::Down, 0},
        {"Ctrl still held", 3, Column::Note, VirtualKey::Shift, 2},
    };
    for (const auto &c : cases) {
        Place(3, Column::Food, c.rowSel, c.colSel);
        editor().FoodItemsGrid_KeyUp(c.key, c.shift);
        EXPECT_EQ(cells().Col(), int32_t(Column::Food)) << c.what;
        EXPECT_EQ(cells().ColSel(), c.colSel) << c.what;
        EXPECT_EQ(cells().RowSel(), c.rowSel) << c.what;
    }
    Place(3, Column::Food, 3, Column::Note);
    EXPECT_TRUE(editor().IsMultiCellSelection()) << "a block within one row";
    Place(3, Column::Food);
    EXPECT_FALSE(editor().IsMultiCellSelection());
}

} // namespace
} // namespace FoodGridEditingTest
