// The grid's cells in memory. Reading outside the grid gives an empty text and
// the defaults; writing outside it is a caller's error and changes nothing.
#include "document/gridcalc/FoodItemsRowModel.h"

#include "common/diagnostics/WER.h"

#include <Qt>
#include <algorithm>

// Holds the cell contents in one vector of rows and each row's number and outline level in a
// second, parallel one, while column settings sit in arrays sized once here. Cell reads go through
// cellAt, which gives null outside the grid so that the getter can fall back to a default. Cell
// writes go through cell, which reports a bad position and counts the good ones. Row and column
// settings do their own range checks and ignore a bad index without a report.
MemoryFoodItemsRows::MemoryFoodItemsRows(int32_t rows, int32_t visibleRows) : mVisibleRows(std::max(1, visibleRows))
{
    const int32_t cols = FoodItemsRowModel::Cols();
    mColHidden.fill(false, cols);
    mColWidth.fill(1000, cols);
    mColAlignment.fill(int(Qt::AlignLeft | Qt::AlignVCenter), cols);
    SetRows(rows);
}

// Rows that remain keep their cells and extras. A count below 1 becomes 1, so row 0 is there
// whatever is asked for.
void MemoryFoodItemsRows::SetRows(int32_t count)
{
    count = std::max<int32_t>(1, count);
    mCells.resize(count);
    mRowExtras.resize(count);
    // Rows added by the resize start as empty vectors and need their columns before cellAt may
    // index them.
    for (auto &row : mCells)
        row.resize(FoodItemsRowModel::Cols());
}

// A row equal to Rows() is accepted and appends. The cursor, selection and top row keep their
// numbers, so they may then point at different content.
void MemoryFoodItemsRows::InsertRow(int32_t row)
{
    if (row < 0 || row > Rows()) {
        WER::ReportAssert(false, QStringLiteral("MemoryFoodItemsRows.InsertRow"));
        return;
    }
    mCells.insert(row, QVector<Cell>(FoodItemsRowModel::Cols()));
    mRowExtras.insert(row, RowExtras{});
}

// Row 0 is refused here, although InsertRow accepts it, so removal can't leave the grid without
// rows.
void MemoryFoodItemsRows::RemoveRow(int32_t row)
{
    if (row < 1 || row >= Rows()) {
        WER::ReportAssert(false, QStringLiteral("MemoryFoodItemsRows.RemoveRow"));
        return;
    }
    mCells.removeAt(row);
    mRowExtras.removeAt(row);
}

const MemoryFoodItemsRows::Cell *MemoryFoodItemsRows::cellAt(int32_t row, int32_t col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= FoodItemsRowModel::Cols())
        return nullptr;
    return &mCells[row][col];
}

MemoryFoodItemsRows::Cell &MemoryFoodItemsRows::cell(int32_t row, int32_t col)
{
    // One shared cell takes stray writes. It is blanked on each bad access, so nothing written to
    // it earlier is carried into the next.
    static Cell outside;
    if (!cellAt(row, col)) {
        WER::ReportAssert(false, QStringLiteral("MemoryFoodItemsRows: cell %1,%2").arg(row).arg(col));
        outside = Cell{};
        return outside;
    }
    // Counts each writable access, even when the value then stored equals the old one.
    ++mCellWrites;
    return mCells[row][col];
}

QString MemoryFoodItemsRows::TextMatrix(int32_t row, int32_t col) const
{
    const Cell *c = cellAt(row, col);
    return c ? c->text : QString();
}

void MemoryFoodItemsRows::SetTextMatrix(int32_t row, int32_t col, const QString &text)
{
    cell(row, col).text = text;
}

QColor MemoryFoodItemsRows::CellForeColor(int32_t row, int32_t col) const
{
    const Cell *c = cellAt(row, col);
    return c ? c->fore : QColor();
}

void MemoryFoodItemsRows::SetCellForeColor(int32_t row, int32_t col, const QColor &colour)
{
    cell(row, col).fore = colour;
}

QColor MemoryFoodItemsRows::CellBackColor(int32_t row, int32_t col) const
{
    const Cell *c = cellAt(row, col);
    return c ? c->back : QColor();
}

void MemoryFoodItemsRows::SetCellBackColor(int32_t row, int32_t col, const QColor &colour)
{
    cell(row, col).back = colour;
}

bool MemoryFoodItemsRows::CellFontBold(int32_t row, int32_t col) const
{
    const Cell *c = cellAt(row, col);
    return c && c->bold;
}

void MemoryFoodItemsRows::SetCellFontBold(int32_t row, int32_t col, bool bold)
{
    cell(row, col).bold = bold;
}

int MemoryFoodItemsRows::ColAlignment(int32_t col) const
{
    return col >= 0 && col < mColAlignment.size() ? mColAlignment[col] : int(Qt::AlignLeft | Qt::AlignVCenter);
}

void MemoryFoodItemsRows::SetColAlignment(int32_t col, int alignment)
{
    if (col >= 0 && col < mColAlignment.size())
        mColAlignment[col] = alignment;
}

int32_t MemoryFoodItemsRows::RowData(int32_t row) const
{
    return row >= 0 && row < Rows() ? mRowExtras[row].data : 0;
}

void MemoryFoodItemsRows::SetRowData(int32_t row, int32_t value)
{
    if (row >= 0 && row < Rows())
        mRowExtras[row].data = value;
}

int32_t MemoryFoodItemsRows::RowOutlineLevel(int32_t row) const
{
    return row >= 0 && row < Rows() ? mRowExtras[row].outline : 0;
}

void MemoryFoodItemsRows::SetRowOutlineLevel(int32_t row, int32_t level)
{
    if (row >= 0 && row < Rows())
        mRowExtras[row].outline = level;
}

bool MemoryFoodItemsRows::ColHidden(int32_t col) const
{
    return col >= 0 && col < mColHidden.size() && mColHidden[col];
}

void MemoryFoodItemsRows::SetColHidden(int32_t col, bool hidden)
{
    if (col >= 0 && col < mColHidden.size())
        mColHidden[col] = hidden;
}

int32_t MemoryFoodItemsRows::ColWidth(int32_t col) const
{
    return col >= 0 && col < mColWidth.size() ? mColWidth[col] : 0;
}

void MemoryFoodItemsRows::SetColWidth(int32_t col, int32_t twips)
{
    if (col >= 0 && col < mColWidth.size())
        mColWidth[col] = twips;
}

void MemoryFoodItemsRows::SetCursor(int32_t row, int32_t col)
{
    SetSelection(row, col, row, col);
}

// Stored as given, with no range check or sorting: rowSel may be less than row, so a reader
// wanting a span takes the minimum and maximum.
void MemoryFoodItemsRows::SetSelection(int32_t row, int32_t col, int32_t rowSel, int32_t colSel)
{
    mRow = row;
    mCol = col;
    mRowSel = rowSel;
    mColSel = colSel;
}

void MemoryFoodItemsRows::SetTopRow(int32_t row)
{
    // With a single row, Rows() - 1 is 0, below the lower bound of 1, which std::clamp doesn't
    // allow; the inner max prevents that.
    mTopRow = std::clamp<int32_t>(row, 1, std::max<int32_t>(1, Rows() - 1));
}

int32_t MemoryFoodItemsRows::BottomRow() const
{
    // With 30 rows, 10 visible and top row 25, the sum gives 34 and the result is 29. With only
    // row 0 the result is 0, below the top row, so a loop from top to bottom runs no steps.
    return std::min<int32_t>(Rows() - 1, mTopRow + mVisibleRows - 1);
}
