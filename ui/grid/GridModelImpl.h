// The grid model's storage, shared by the files that implement the model: rows
// of cells, column settings, the cursor and selection, and the grid-wide modes.
#pragma once

#include "ui/grid/GridModel.h"

#include <algorithm>

// Data and looks of a cell that has any.
struct GridCellFormat {
    Variant data;
    QColor back;
    QColor fore;
    QString fontName;
    float fontSize = 0;
    bool bold = false;
    bool strike = false;
    int16_t checked = GridCodes::NoCheckbox;
    int alignment = 0;
    QImage picture;
};

struct GridCell {
    GridCell() = default;
    GridCell(const GridCell &other);
    GridCell &operator=(const GridCell &other);
    GridCell(GridCell &&) noexcept = default;
    GridCell &operator=(GridCell &&) noexcept = default;
    // The cell's format record, made on first use.
    GridCellFormat &Format();

    QString text;
    std::unique_ptr<GridCellFormat> format;
};

struct GridRowInfo {
    // Empty until a cell of the row is written (every cell reads empty, or the
    // source's cells for a sourced row); then one cell per column.
    std::vector<GridCell> cells;
    Variant data;
    int32_t height = GridCodes::DefaultRowHeight;
    bool hidden = false;
    bool isSubtotal = false;
    bool selected = false; // list-box selection mode
    int16_t collapsed = GridCodes::OutlineExpanded;
    int32_t outlineLevel = 0;
    // The row source's key this row stands for; -1 none.
    int32_t sourceKey = -1;
    // Set by the first write to a cell of a row with a key: from then on the row
    // shows its own cells, not the source's.
    bool ownCells = false;
};

struct GridColInfo {
    int32_t width = GridCodes::DefaultColWidth;
    bool hidden = false;
    int alignment = 0;
    Variant data;
};

// A block of cells, its corners in order.
struct GridBlock {
    int32_t row1, col1, row2, col2;
};

struct GridModel::Impl {
    std::vector<GridRowInfo> rows;
    std::shared_ptr<const GridRowSource> rowSource;
    std::vector<GridColInfo> cols;
    int32_t fixedRows = 1;
    int32_t fixedCols = 1;
    int32_t row = 1;
    int32_t col = 1;
    int32_t rowSel = 1;
    int32_t colSel = 1;
    int16_t selectionMode = 0;
    int32_t outlineCol = 0;
    int16_t outlineBar = 0;
    int16_t redraw = GridCodes::RedrawBuffered;
    bool editable = false;
    // Which rows lie under a collapsed outline node: worked out again on the first
    // question after a change of rows, levels, nodes or fold states, since the view
    // asks for every row it lays out.
    mutable std::vector<uint8_t> folded;
    mutable bool foldValid = false;
    mutable bool anyFoldingNode = false;

    // Out-of-range rows and columns raise error 381.
    void checkRow(int32_t row) const
    {
        if (row < 0 || row >= int32_t(rows.size())) [[unlikely]]
            raiseInvalidIndex();
    }
    void checkCol(int32_t col) const
    {
        if (col < 0 || col >= int32_t(cols.size())) [[unlikely]]
            raiseInvalidIndex();
    }
    [[noreturn]] static void raiseInvalidIndex();
    // The block between two corners given in any order, each inside the grid
    // (error 381 if not).
    GridBlock orderedBlock(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const;
    // A row's or column's record; out of range raises error 381.
    GridRowInfo &rowAt(int32_t row)
    {
        checkRow(row);
        return rows[size_t(row)];
    }
    const GridRowInfo &rowAt(int32_t row) const
    {
        checkRow(row);
        return rows[size_t(row)];
    }
    GridColInfo &column(int32_t col)
    {
        checkCol(col);
        return cols[size_t(col)];
    }
    const GridColInfo &column(int32_t col) const
    {
        checkCol(col);
        return cols[size_t(col)];
    }
    // The cell to write: the row gets cells of its own first (a sourced row a
    // copy of the source's).
    GridCell &cell(int32_t row, int32_t col);
    // Readers: a row without cells reads empty, a sourced one reads its source.
    // format() is null for a cell without looks, and for every cell of a row that
    // still reads its source (whose only looks are its pictures and fore colours).
    QString text(int32_t row, int32_t col) const;
    const GridCellFormat *format(int32_t row, int32_t col) const;
    QImage picture(int32_t row, int32_t col) const;
    QColor fore(int32_t row, int32_t col) const;
    // A copy of a cell as a reader sees it.
    GridCell cellAsRead(int32_t row, int32_t col) const;
    // Whether a row shows its source's cells.
    bool isSourced(const GridRowInfo &r) const { return r.sourceKey >= 0 && !r.ownCells && rowSource; }
    // Gives a row its cells: empty ones, or a copy of the source's.
    void materialise(GridRowInfo &r) const;
    // The source's cell for a key: its text, and its picture and fore colour as looks.
    GridCell sourceCell(int32_t key, int32_t col) const;
    GridRowInfo newRow() const { return {}; }
    // Keeps cursor and selection inside the scrollable cells (-1 when there are none).
    void clampCursor();
    const std::vector<uint8_t> &foldedRows() const;
    void invalidateFold() { foldValid = false; }
    // Applies a change of outline levels or nodes and tells the view to lay out
    // again when it folds or unfolds rows.
    void changeOutline(GridModel &model, const std::function<void()> &apply);
    // Row and column bounds of the selection's block; false when there is no cursor.
    bool selectionBlock(int32_t &row1, int32_t &col1, int32_t &row2, int32_t &col2) const;
};
