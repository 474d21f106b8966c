// The food-items grid's cells as its calculation reads them (FoodItemsRowModel),
// answered by the program's grid model; scrolling comes from the screen the grid
// is shown on.
#pragma once

#include "document/gridcalc/FoodItemsRowModel.h"

// Adapts a grid model and a screen to the row interface the calculation works with, so that the
// calculation depends on neither class. It owns neither object and holds no cell data or scroll
// position itself, so both must outlive it. The model is fixed at construction, while the screen
// can be exchanged at any time.
class FoodItemsGridScreen;
class GridModel;

class GridModelRows : public FoodItemsRowModel {
public:
    GridModelRows(GridModel &model, FoodItemsGridScreen &screen) : mModel(model), mScreen(&screen) {}
    // Only redirects the scrolling calls; the new screen's model pointer is not touched, so the
    // caller sets that itself. Top and bottom row then come from the new screen's own position, as
    // nothing is carried over from the old one.
    void SetScreen(FoodItemsGridScreen &screen) { mScreen = &screen; }
    // Gives a writable model even from a const adapter, since const here covers only the adapter's
    // own members.
    GridModel &Model() const { return mModel; }

    int32_t Rows() const override;
    void SetRows(int32_t count) override;
    int32_t Cols() const override;
    void InsertRow(int32_t row) override;
    void RemoveRow(int32_t row) override;
    QString TextMatrix(int32_t row, int32_t col) const override;
    void SetTextMatrix(int32_t row, int32_t col, const QString &text) override;
    QColor CellForeColor(int32_t row, int32_t col) const override;
    void SetCellForeColor(int32_t row, int32_t col, const QColor &colour) override;
    QColor CellBackColor(int32_t row, int32_t col) const override;
    void SetCellBackColor(int32_t row, int32_t col, const QColor &colour) override;
    bool CellFontBold(int32_t row, int32_t col) const override;
    void SetCellFontBold(int32_t row, int32_t col, bool bold) override;
    int ColAlignment(int32_t col) const override;
    void SetColAlignment(int32_t col, int alignment) override;
    int32_t RowData(int32_t row) const override;
    void SetRowData(int32_t row, int32_t value) override;
    int32_t RowOutlineLevel(int32_t row) const override;
    void SetRowOutlineLevel(int32_t row, int32_t level) override;
    bool ColHidden(int32_t col) const override;
    void SetColHidden(int32_t col, bool hidden) override;
    int32_t ColWidth(int32_t col) const override;
    void SetColWidth(int32_t col, int32_t twips) override;
    int32_t Row() const override;
    int32_t Col() const override;
    int32_t RowSel() const override;
    int32_t ColSel() const override;
    void SetCursor(int32_t row, int32_t col) override;
    void SetSelection(int32_t row, int32_t col, int32_t rowSel, int32_t colSel) override;
    int32_t TopRow() const override;
    void SetTopRow(int32_t row) override;
    int32_t BottomRow() const override;
    bool Redraw() const override;
    void SetRedraw(bool on) override;

private:
    GridModel &mModel;
    // A pointer because a reference could not be redirected; both places that set it take a
    // reference, so it needs no null check.
    FoodItemsGridScreen *mScreen;
};
