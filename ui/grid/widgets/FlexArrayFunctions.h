// Helpers every grid of the program shares: finding shown columns, moving the
// cursor cell by cell, testing and setting the selection, the program's standard
// grid look and switching redraw around bulk changes. They keep no state and
// work through the grid and its model only.
#pragma once

#include "ui/grid/GridColourScheme.h"

#include <cstdint>

class GridView;

namespace vsFlexArrayFunctions {

// The first shown column after col (-1 starts at column 1); 0 when there is none.
// Column 0, the row headers, is never one.
int16_t NextVisibleCol(GridView &grid, int16_t col);
// The nearest column before col, not below 1, that has a width (a hidden one
// counts); 0 when there is none.
int16_t PrevVisibleCol(GridView &grid, int16_t col);
int16_t FirstVisibleCol(GridView &grid);
// One cell right or left, wrapping to the next or previous row; from the caption
// row both only go to row 1.
void MoveNextCell(GridView &grid);
void MovePrevCell(GridView &grid);
// One row down unless the cursor is on the last row.
void MoveNextRow(GridView &grid);
void ShowCurrentCell(GridView &grid);
// The first shown column at or after col becomes current (0 when none), in view.
void SetColAndShow(GridView &grid, int16_t col);
bool IsSingleCellSelected(GridView &grid);
// Selects the block between the corners, the cursor at the first; each corner
// must lie inside the grid (rows are 32-bit: the food-items grid's are).
void SelectRange(GridView &grid, int32_t row1, int16_t col1, int32_t row2, int16_t col2);
// The program's standard look in one of the colour schemes 0 to 3, column 0
// shown or hidden.
void ApplyStandardStyle(GridView &grid, uint32_t colourScheme, bool showColumn0);
// Buffered drawing on, or no drawing; the mode is written only when it changes.
void SetRedraw(GridView &grid, bool on);
bool GetRedraw(GridView &grid);
// The value as a 16-bit integer; outside its range raises Overflow (6).
int16_t ToInteger(int32_t value);

} // namespace vsFlexArrayFunctions
