// The grid's cells for the calculation tests: the program's grid model behind the
// row interface, shown on a screen that is never drawn (twenty rows from the top
// row), counting the writes of texts and looks so that tests can see that a cell
// is written only when it changes.
#pragma once

#include "document/grid/FoodItemsGridScreen.h"
#include "document/grid/GridModelRows.h"
#include "ui/grid/GridModel.h"

namespace GridCalcTest {

struct GridModelCellsStorage {
    GridModel model;
    FoodItemsGridScreen screen;
};

class GridModelCells : private GridModelCellsStorage, public GridModelRows {
public:
    explicit GridModelCells(int32_t rows = 2, int32_t visibleRows = 20) : GridModelRows(model, screen)
    {
        model.SetCols(18);
        model.SetRows(rows);
        screen.SetModel(&model);
        screen.SetVisibleRows(visibleRows);
    }

    void SetTextMatrix(int32_t row, int32_t col, const QString &text) override
    {
        ++mCellWrites;
        GridModelRows::SetTextMatrix(row, col, text);
    }
    void SetCellForeColor(int32_t row, int32_t col, const QColor &colour) override
    {
        ++mCellWrites;
        GridModelRows::SetCellForeColor(row, col, colour);
    }
    void SetCellBackColor(int32_t row, int32_t col, const QColor &colour) override
    {
        ++mCellWrites;
        GridModelRows::SetCellBackColor(row, col, colour);
    }
    void SetCellFontBold(int32_t row, int32_t col, bool bold) override
    {
        ++mCellWrites;
        GridModelRows::SetCellFontBold(row, col, bold);
    }

    int32_t CellWrites() const { return mCellWrites; }
    void ResetCellWrites() { mCellWrites = 0; }

private:
    int32_t mCellWrites = 0;
};

} // namespace GridCalcTest
