// The food-items grid's undo history: whole-grid snapshots under a caption
// ("Typing", "Paste", "Delete Row" ...), at most 40 of them, and the steps undone
// kept for redo.
#pragma once

#include "document/gridcalc/GridHosts.h"

#include "common/Variant.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <deque>

class GridModel;

// One snapshot of the grid: every cell's text, the cursor row, the columns'
// widths, hidden flags and data, and the rows' data (their error codes). Cell
// looks, cell data, pictures, hidden rows and the outline are not kept: the
// restore makes every row afresh.
struct GridState {
    QString Caption;
    int32_t Row = 0;
    // The row count, the caption row included.
    int32_t Rows = 0;
    // The texts of rows 0 to Rows - 1 and every column, a two-dimensional array.
    VariantArray Cells;
    QVector<int32_t> ColWidth;
    QVector<bool> ColHidden;
    QVector<bool> ColData;
    QVector<int32_t> RowData;
    void Clear();
};

class GridUndoRedo : public GridUndoRecorder {
public:
    // The undo stack keeps at most this many steps.
    static constexpr int MaxSteps = 40;

    explicit GridUndoRedo(GridModel &grid) : mGrid(grid) {}

    bool IsUndo() const;
    bool IsRedo() const;
    // "&Undo " and the newest step's caption, or "Can't Undo"; the same for redo.
    QString UndoCaption() const;
    QString RedoCaption() const;
    // One step back or forward on the grid; nothing when the stack is empty.
    void Undo(GridModel &grid);
    void Redo(GridModel &grid);
    // Records the grid as it stands under the caption; empties the redo stack.
    void SaveState(GridModel &grid, const QString &caption);
    // The grid's row model records its steps with the cursor cell; the snapshot
    // keeps the cursor row itself, so row and column add nothing.
    void SaveState(const QString &caption, int32_t row, int32_t col) override;
    // Empties the redo stack, then the undo stack.
    void Clear() override;

    int UndoCount() const { return int(mUndo.size()); }
    int RedoCount() const { return int(mRedo.size()); }

private:
    static void CaptureState(const GridModel &grid, GridState &snapshot, const QString &caption);
    static void RestoreState(GridModel &grid, const GridState &snapshot);
    // Moves the newest step of one stack onto the other, the grid as it stands
    // going the other way under the same caption.
    static void Step(GridModel &grid, std::deque<GridState> &from, std::deque<GridState> &to);
    GridModel &mGrid;
    std::deque<GridState> mUndo;
    std::deque<GridState> mRedo;
};
