// The cells of the food-items grid as its calculation sees them: texts, looks,
// row data, outline levels, columns, cursor, selection and redraw. The grid
// widget's model answers it, on screen or in a grid that is never shown.
#pragma once

#include <QColor>
#include <QString>
#include <QVector>
#include <cstdint>

class FoodItemsRowModel {
public:
    virtual ~FoodItemsRowModel() = default;

    // Rows, the caption row 0 included; the grid always has 18 columns.
    virtual int32_t Rows() const = 0;
    virtual void SetRows(int32_t count) = 0;
    virtual int32_t Cols() const { return 18; }
    // A row inserted at the position (the rows from there move down) or removed.
    virtual void InsertRow(int32_t row) = 0;
    virtual void RemoveRow(int32_t row) = 0;

    virtual QString TextMatrix(int32_t row, int32_t col) const = 0;
    virtual void SetTextMatrix(int32_t row, int32_t col, const QString &text) = 0;

    // Looks of one cell; an invalid colour is the grid's default.
    virtual QColor CellForeColor(int32_t row, int32_t col) const = 0;
    virtual void SetCellForeColor(int32_t row, int32_t col, const QColor &colour) = 0;
    virtual QColor CellBackColor(int32_t row, int32_t col) const = 0;
    virtual void SetCellBackColor(int32_t row, int32_t col, const QColor &colour) = 0;
    virtual bool CellFontBold(int32_t row, int32_t col) const = 0;
    virtual void SetCellFontBold(int32_t row, int32_t col, bool bold) = 0;
    // Alignment of a whole column, as Qt's alignment flags.
    virtual int ColAlignment(int32_t col) const = 0;
    virtual void SetColAlignment(int32_t col, int alignment) = 0;

    // A number kept per row (the row's error code) and its outline level
    // (0 an ordinary row, above 0 a day or meal heading).
    virtual int32_t RowData(int32_t row) const = 0;
    virtual void SetRowData(int32_t row, int32_t value) = 0;
    virtual int32_t RowOutlineLevel(int32_t row) const = 0;
    virtual void SetRowOutlineLevel(int32_t row, int32_t level) = 0;

    // Column widths in twips; a hidden column keeps its width.
    virtual bool ColHidden(int32_t col) const = 0;
    virtual void SetColHidden(int32_t col, bool hidden) = 0;
    virtual int32_t ColWidth(int32_t col) const = 0;
    virtual void SetColWidth(int32_t col, int32_t twips) = 0;

    // The cursor cell and the other end of the selection.
    virtual int32_t Row() const = 0;
    virtual int32_t Col() const = 0;
    virtual int32_t RowSel() const = 0;
    virtual int32_t ColSel() const = 0;
    // Moves the cursor and collapses the selection onto it.
    virtual void SetCursor(int32_t row, int32_t col) = 0;
    virtual void SetSelection(int32_t row, int32_t col, int32_t rowSel, int32_t colSel) = 0;

    // The first row shown under the caption row and the last row wholly shown.
    virtual int32_t TopRow() const = 0;
    virtual void SetTopRow(int32_t row) = 0;
    virtual int32_t BottomRow() const = 0;

    // While off, changes are not painted.
    virtual bool Redraw() const = 0;
    virtual void SetRedraw(bool on) = 0;
};
