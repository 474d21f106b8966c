// The food-items grid's cells over the grid model: row data is the row's error
// code as a whole number, colours pass through as they are, and scrolling is
// the screen's.
#include "document/grid/GridModelRows.h"

#include "document/grid/FoodItemsGridScreen.h"
#include "ui/grid/GridModel.h"

// Answers the calculation's reads and writes of cells by passing them to the grid model, and keeps
// the row window of a screen that scrolls by whole rows. Cell, column and cursor calls go straight
// to the model, while the top and bottom row come from whichever screen the adapter points at. The
// screen reads row counts, heights and column widths from its own model pointer and falls back to
// fixed values while it has none. Asking for a cell's rectangle can scroll, so it may change what
// the top and bottom row report next.
int32_t FoodItemsGridScreen::BottomRow() const
{
    int32_t last = mTopRow + mVisibleRows - 1;
    // Rows counts the caption row, so the last index is Rows - 1: with top row 1, 20 visible rows
    // and 11 rows in the model, the answer is 10, not 20. With the caption row alone it is 0,
    // which lies above top row 1, so a loop from top to bottom runs no times.
    if (mModel)
        last = std::min(last, mModel->Rows() - 1);
    return last;
}

void FoodItemsGridScreen::ShowCell(int32_t row, int32_t col)
{
    (void)col;
    // The caption row does not scroll, so row 0 and negative rows leave the window where it is.
    if (row < 1)
        return;
    // Scrolls by the least that brings the row in: with top row 1 and 10 visible rows, row 15
    // makes the top row 6 and so becomes the last one shown.
    if (row < mTopRow)
        mTopRow = row;
    else if (row > mTopRow + mVisibleRows - 1)
        mTopRow = row - mVisibleRows + 1;
}

int32_t FoodItemsGridScreen::RowHeight(int32_t row) const
{
    const int32_t height = mModel ? mModel->RowHeight(row) : -1;
    // A height of zero or less, which includes the -1 used without a model, becomes 300 twips.
    return height > 0 ? height : 300;
}

QRect FoodItemsGridScreen::CellRect(int32_t row, int32_t col)
{
    // Must come before the sums below: it makes the top row no greater than a data row asked for.
    // Otherwise a row above the window would skip the height loop and seem to sit right under the
    // caption.
    ShowCell(row, col);
    if (!mModel)
        return QRect(0, 0, 0, 300);
    int32_t left = 0;
    for (int32_t c = 0; c < col && c < mModel->Cols(); ++c) {
        if (!mModel->ColHidden(c))
            left += std::max(0, mModel->ColWidth(c));
    }
    // The caption row stays on top; the data rows scroll under it.
    int32_t top = RowHeight(0);
    if (row > 0) {
        for (int32_t r = mTopRow; r < row; ++r)
            top += RowHeight(r);
    } else {
        top = 0;
    }
    // A column outside the grid gets width 0 instead of a read past the columns.
    const int32_t width = col >= 0 && col < mModel->Cols() ? std::max(0, mModel->ColWidth(col)) : 0;
    return QRect(left, top, width, RowHeight(row));
}

int32_t GridModelRows::Rows() const
{
    return mModel.Rows();
}

void GridModelRows::SetRows(int32_t count)
{
    mModel.SetRows(count);
}

int32_t GridModelRows::Cols() const
{
    return mModel.Cols();
}

void GridModelRows::InsertRow(int32_t row)
{
    mModel.InsertRow(row);
}

void GridModelRows::RemoveRow(int32_t row)
{
    mModel.RemoveRow(row);
}

QString GridModelRows::TextMatrix(int32_t row, int32_t col) const
{
    return mModel.TextMatrix(row, col);
}

void GridModelRows::SetTextMatrix(int32_t row, int32_t col, const QString &text)
{
    mModel.SetTextMatrix(row, col, text);
}

QColor GridModelRows::CellForeColor(int32_t row, int32_t col) const
{
    return mModel.CellForeColor(row, col);
}

void GridModelRows::SetCellForeColor(int32_t row, int32_t col, const QColor &colour)
{
    mModel.SetCellForeColor(row, col, colour);
}

QColor GridModelRows::CellBackColor(int32_t row, int32_t col) const
{
    return mModel.CellBackColor(row, col);
}

void GridModelRows::SetCellBackColor(int32_t row, int32_t col, const QColor &colour)
{
    mModel.SetCellBackColor(row, col, colour);
}

bool GridModelRows::CellFontBold(int32_t row, int32_t col) const
{
    return mModel.CellFontBold(row, col);
}

void GridModelRows::SetCellFontBold(int32_t row, int32_t col, bool bold)
{
    mModel.SetCellFontBold(row, col, bold);
}

int GridModelRows::ColAlignment(int32_t col) const
{
    return mModel.ColAlignment(col);
}

void GridModelRows::SetColAlignment(int32_t col, int alignment)
{
    mModel.SetColAlignment(col, alignment);
}

int32_t GridModelRows::RowData(int32_t row) const
{
    // Only the row calculation writes row data here: a whole number or nothing.
    const Variant value = mModel.RowData(row);
    return value.IsEmpty() ? 0 : value.ToInt32();
}

void GridModelRows::SetRowData(int32_t row, int32_t value)
{
    mModel.SetRowData(row, Variant(value));
}

int32_t GridModelRows::RowOutlineLevel(int32_t row) const
{
    return mModel.RowOutlineLevel(row);
}

void GridModelRows::SetRowOutlineLevel(int32_t row, int32_t level)
{
    mModel.SetRowOutlineLevel(row, level);
}

bool GridModelRows::ColHidden(int32_t col) const
{
    return mModel.ColHidden(col);
}

void GridModelRows::SetColHidden(int32_t col, bool hidden)
{
    mModel.SetColHidden(col, hidden);
}

int32_t GridModelRows::ColWidth(int32_t col) const
{
    return mModel.ColWidth(col);
}

void GridModelRows::SetColWidth(int32_t col, int32_t twips)
{
    mModel.SetColWidth(col, twips);
}

int32_t GridModelRows::Row() const
{
    return mModel.Row();
}

int32_t GridModelRows::Col() const
{
    return mModel.Col();
}

int32_t GridModelRows::RowSel() const
{
    return mModel.RowSel();
}

int32_t GridModelRows::ColSel() const
{
    return mModel.ColSel();
}

void GridModelRows::SetCursor(int32_t row, int32_t col)
{
    // Both corners are the same cell, so moving the cursor also collapses any wider selection.
    mModel.Select(row, col, row, col);
}

void GridModelRows::SetSelection(int32_t row, int32_t col, int32_t rowSel, int32_t colSel)
{
    mModel.Select(row, col, rowSel, colSel);
}

int32_t GridModelRows::TopRow() const
{
    return mScreen->TopRow();
}

void GridModelRows::SetTopRow(int32_t row)
{
    mScreen->SetTopRow(row);
}

int32_t GridModelRows::BottomRow() const
{
    return mScreen->BottomRow();
}

bool GridModelRows::Redraw() const
{
    return mModel.Redraw() != GridCodes::RedrawOff;
}

void GridModelRows::SetRedraw(bool on)
{
    const int16_t mode = on ? GridCodes::RedrawBuffered : GridCodes::RedrawOff;
    // Redraw() reports every mode but off as on, so the test here compares exact modes: turning
    // redraw on also moves another non-off mode to buffered, and a mode already set is not set
    // again.
    if (mModel.Redraw() != mode)
        mModel.SetRedraw(mode);
}
