// Members of the grid's view not built yet: each does nothing and answers
// as an empty grid would, until its own file takes its place.
#include "document/grid/FooditemsArrayCore.h"

void FooditemsArrayCore::UserControl_KeyDown(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
}

void FooditemsArrayCore::FoodItemsGrid_KeyDown(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
}

void FooditemsArrayCore::FoodItemsGrid_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
}

void FooditemsArrayCore::FoodItemsGrid_RowColChange()
{
}

void FooditemsArrayCore::FoodItemsGrid_SelChange()
{
}

void FooditemsArrayCore::FoodItemsGrid_Click(int32_t mouseRow, int32_t mouseCol)
{
    (void)mouseRow;
    (void)mouseCol;
}

void FooditemsArrayCore::FoodItemsGrid_AfterUserResize(int32_t row, int32_t col)
{
    (void)row;
    (void)col;
}

QString FooditemsArrayCore::RowStatusMessage(int32_t row, int16_t code) const
{
    (void)row;
    (void)code;
    return QString();
}
