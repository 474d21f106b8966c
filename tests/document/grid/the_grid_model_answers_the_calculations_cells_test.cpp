// The grid model answers the calculation's questions about cells: texts, looks,
// the row's error code as row data, the cursor and the rows shown.
#include "FoodGridFixture.h"

namespace FoodGridTest {
namespace {

TEST_F(FoodItemsView, RowDataCarriesTheErrorCodeAndCellsTheirLooks)
{
    grid->SetRowCount(10);
    EXPECT_EQ(grid->RowErrorCode(3), 0) << "a row never calculated is clean";
    grid->SetRowErrorCode(3, 42);
    EXPECT_EQ(grid->RowErrorCode(3), 42);
    EXPECT_EQ(grid->Model().RowData(3).ToInt32(), 42);

    FoodItemsRowModel &cells = grid->Grid();
    cells.SetCellFontBold(2, Column::Food, true);
    cells.SetCellBackColor(2, Column::Food, QColor(1, 2, 3));
    EXPECT_TRUE(grid->Model().CellFontBold(2, Column::Food));
    EXPECT_EQ(grid->Model().CellBackColor(2, Column::Food), QColor(1, 2, 3));

    cells.SetSelection(2, 7, 5, 16);
    EXPECT_EQ(grid->Model().Row(), 2);
    EXPECT_EQ(grid->Model().RowSel(), 5);
    EXPECT_TRUE(grid->IsWholeRowSelection());
}

TEST_F(FoodItemsView, TheUnshownScreenShowsTwentyRowsFromTheTopRow)
{
    grid->SetRowCount(100);
    FoodItemsRowModel &cells = grid->Grid();
    EXPECT_EQ(cells.TopRow(), 1);
    EXPECT_EQ(cells.BottomRow(), 20);
    grid->Screen().ShowCell(45, 12);
    EXPECT_EQ(cells.BottomRow(), 45);
    EXPECT_EQ(cells.TopRow(), 26);
    grid->SetRowCount(30);
    EXPECT_EQ(cells.BottomRow(), 29) << "no row below the last";
}

} // namespace
} // namespace FoodGridTest
