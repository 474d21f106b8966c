// The grid's undo and redo stacks of whole-grid snapshots: a snapshot reads every
// cell's text in one block read and writes it back in one block write, with the
// columns' widths, hidden flags and data and the rows' error codes beside it.
#include "document/grid/GridUndoRedo.h"

#include "common/CxError.h"
#include "ui/grid/GridModel.h"

namespace {

// Row data here is the row's error code; anything that is no whole number counts as none.
int32_t wholeNumberOrZero(const Variant &value)
{
    if (value.IsEmpty() || value.IsNull())
        return 0;
    try {
        return value.ToInt32();
    } catch (const CxError &) {
        return 0;
    }
}

bool truthOf(const Variant &value)
{
    if (value.IsEmpty() || value.IsNull())
        return false;
    try {
        return value.ToBool();
    } catch (const CxError &) {
        return false;
    }
}

} // namespace

void GridState::Clear()
{
    Rows = 0;
    Cells = VariantArray();
}

bool GridUndoRedo::IsUndo() const
{
    return !mUndo.empty();
}

bool GridUndoRedo::IsRedo() const
{
    return !mRedo.empty();
}

QString GridUndoRedo::UndoCaption() const
{
    return mUndo.empty() ? QStringLiteral("Can't Undo") : QStringLiteral("&Undo ") + mUndo.back().Caption;
}

QString GridUndoRedo::RedoCaption() const
{
    return mRedo.empty() ? QStringLiteral("Can't Redo") : QStringLiteral("&Redo ") + mRedo.back().Caption;
}

void GridUndoRedo::Undo(GridModel &grid)
{
    Step(grid, mUndo, mRedo);
}

void GridUndoRedo::Redo(GridModel &grid)
{
    // The undo side takes the step back without the cap: the two stacks together
    // never hold more than a SaveState left them.
    Step(grid, mRedo, mUndo);
}

void GridUndoRedo::SaveState(GridModel &grid, const QString &caption)
{
    GridState snapshot;
    CaptureState(grid, snapshot, caption);
    mUndo.push_back(std::move(snapshot));
    if (int(mUndo.size()) > MaxSteps)
        mUndo.pop_front();
    mRedo.clear();
}

void GridUndoRedo::SaveState(const QString &caption, int32_t row, int32_t col)
{
    (void)row;
    (void)col;
    SaveState(mGrid, caption);
}

void GridUndoRedo::Clear()
{
    mRedo.clear();
    mUndo.clear();
}

void GridUndoRedo::Step(GridModel &grid, std::deque<GridState> &from, std::deque<GridState> &to)
{
    if (from.empty())
        return;
    GridState present;
    CaptureState(grid, present, from.back().Caption);
    to.push_back(std::move(present));
    RestoreState(grid, from.back());
    from.pop_back();
}

void GridUndoRedo::CaptureState(const GridModel &grid, GridState &snapshot, const QString &caption)
{
    snapshot.Clear();
    snapshot.Caption = caption;
    snapshot.Rows = grid.Rows();
    snapshot.Row = grid.Row();
    const int32_t cols = grid.Cols();
    if (snapshot.Rows > 0 && cols > 0)
        snapshot.Cells = grid.BlockArray(0, 0, snapshot.Rows - 1, cols - 1);

    snapshot.RowData.resize(snapshot.Rows);
    for (int32_t row = 0; row < snapshot.Rows; ++row)
        snapshot.RowData[row] = wholeNumberOrZero(grid.RowData(row));

    snapshot.ColWidth.resize(cols);
    snapshot.ColHidden.resize(cols);
    snapshot.ColData.resize(cols);
    for (int32_t col = 0; col < cols; ++col) {
        snapshot.ColWidth[col] = grid.ColWidth(col);
        snapshot.ColHidden[col] = grid.ColHidden(col);
        snapshot.ColData[col] = truthOf(grid.ColData(col));
    }
}

void GridUndoRedo::RestoreState(GridModel &grid, const GridState &snapshot)
{
    // Every row is made afresh: no look, picture, cell data, hidden flag or
    // outline state of the present rows survives.
    grid.Clear(GridCodes::ClearEverywhere, GridCodes::ClearEverything);
    grid.SetRows(1);
    grid.SetRows(snapshot.Rows);

    // The grid's column count never changes after set-up; a snapshot of another
    // shape gives what it can.
    const int32_t cols = std::min<int32_t>(grid.Cols(), int32_t(snapshot.ColWidth.size()));
    for (int32_t col = 0; col < cols; ++col) {
        grid.SetColWidth(col, snapshot.ColWidth[col]);
        grid.SetColHidden(col, snapshot.ColHidden[col]);
        grid.SetColData(col, Variant(bool(snapshot.ColData[col])));
    }

    const int32_t rows = std::min<int32_t>(grid.Rows(), int32_t(snapshot.RowData.size()));
    for (int32_t row = 0; row < rows; ++row) {
        grid.SetRowHidden(row, false);
        grid.SetRowData(row, Variant(snapshot.RowData[row]));
    }

    if (snapshot.Rows > 0 && grid.Cols() > 0 && snapshot.Cells.Dimensions() == 2)
        grid.SetBlockArray(0, 0, snapshot.Rows - 1, grid.Cols() - 1, snapshot.Cells);

    if (snapshot.Row >= 0 && snapshot.Row < grid.Rows())
        grid.SetRow(snapshot.Row);
}
