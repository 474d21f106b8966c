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
#include <memory>

class GridModel;

// One snapshot of the grid: every cell's text, the cursor row, the columns'
// widths, hidden flags and data, and the rows' data.
struct GridState {
    QString Caption;
    int32_t Row = 0;
    int32_t Rows = 0;
    int32_t Cols = 0;
    // The cells row by row (Rows x Cols texts).
    QVector<QString> Cells;
    QVector<int32_t> ColWidth;
    QVector<bool> ColHidden;
    QVector<bool> ColData;
    QVector<int32_t> RowData;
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
    GridModel &mGrid;
    std::deque<GridState> mUndo;
    std::deque<GridState> mRedo;
};
