// A grid filled by code for the model's tests: every cell holds "r<row>c<col>",
// row 0 and column 0 fixed.
#pragma once

#include "ui/grid/GridModel.h"

#include <QString>

namespace GridFixture {

inline QString CellName(int32_t row, int32_t col) { return QStringLiteral("r%1c%2").arg(row).arg(col); }

inline void Fill(GridModel &grid, int32_t rows, int32_t cols)
{
    grid.SetRows(rows);
    grid.SetCols(cols);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            grid.SetTextMatrix(r, c, CellName(r, c));
}

// The texts of one column from the first scrollable row down, for comparing orders.
inline QStringList Column(const GridModel &grid, int32_t col)
{
    QStringList texts;
    for (int32_t r = grid.FixedRows(); r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, col);
    return texts;
}

} // namespace GridFixture
