// The grid's undo and redo: the snapshot put back with redraw off, the day and
// meal outline rebuilt, the blocks the user had collapsed collapsed again, the
// whole document recalculated, and the grid marked modified, since what it now
// holds differs from what was last saved.
#include "document/grid/FoodItemsGridEditor.h"

#include "document/grid/FooditemsArrayCore.h"

#include <QScopeGuard>

namespace {

// The key of a day or meal header row: its day, "::", its meal.
QString collapsedBlockKey(const FooditemsArrayCore &grid, int32_t row)
{
    return grid.FindDayName(row) + QStringLiteral("::") + grid.MealName(row);
}

bool isHeaderRow(const FooditemsArrayCore &grid, int32_t row)
{
    return !grid.dayname(row).isEmpty() || !grid.MealName(row).isEmpty();
}

} // namespace

void FoodItemsGridEditor::UndoAction()
{
    stepHistory(true);
}

void FoodItemsGridEditor::RedoAction()
{
    stepHistory(false);
}

void FoodItemsGridEditor::stepHistory(bool undo)
{
    const bool stepped = undo ? mUndo->IsUndo() : mUndo->IsRedo();
    const QHash<QString, bool> blocks = CollectCollapsedBlocks();
    const bool redraw = mGrid.IsGridRedraw();
    mGrid.SetGridRedraw(false);
    {
        auto redrawAgain = qScopeGuard([&] { mGrid.SetGridRedraw(redraw); });
        if (undo)
            mUndo->Undo(Cells());
        else
            mUndo->Redo(Cells());
        // The per-row results belonged to the rows that were there before.
        mGrid.RowCompositions.assign(size_t(std::max(1, mGrid.RowCount())), nullptr);
        mGrid.CellRefreshMarks.fill(0, mGrid.RowCount());
        mGrid.UpdateTree();
        RestoreCollapsedBlocks(blocks);
    }
    mGrid.KickPromptTimer();
    mGrid.Refresh2(true, false);
    // The grid now differs from the stored document (an undo after a save must
    // be saved too); a step that moved nothing changes nothing.
    if (stepped)
        mGrid.SetDirty(true);
    RefreshPIPWarnings();
}

bool FoodItemsGridEditor::IsCollapsedOutlineRow(int32_t row) const
{
    const GridModel &cells = Cells();
    if (row < 0 || row >= cells.Rows())
        return false;
    return cells.IsSubtotal(row) && cells.IsCollapsed(row) == GridCodes::OutlineCollapsed && cells.IsRowShown(row);
}

QHash<QString, bool> FoodItemsGridEditor::CollectCollapsedBlocks() const
{
    QHash<QString, bool> blocks;
    // Row 0 holds the captions, never a day or meal.
    for (int32_t row = 1; row < mGrid.RowCount(); ++row) {
        if (!isHeaderRow(mGrid, row) || !IsCollapsedOutlineRow(row))
            continue;
        const QString key = collapsedBlockKey(mGrid, row);
        if (key != QLatin1String("::"))
            blocks.insert(key, true);
    }
    return blocks;
}

void FoodItemsGridEditor::RestoreCollapsedBlocks(const QHash<QString, bool> &blocks)
{
    GridModel &cells = Cells();
    for (int32_t row = 1; row < mGrid.RowCount(); ++row) {
        if (!blocks.isEmpty() && isHeaderRow(mGrid, row) && blocks.contains(collapsedBlockKey(mGrid, row))) {
            cells.SetIsCollapsed(row, GridCodes::OutlineCollapsed);
            // The cursor row always stays in view.
            const int32_t current = cells.Row();
            if (current > 0 && current < cells.Rows() && !cells.IsRowShown(current))
                cells.SetIsCollapsed(row, GridCodes::OutlineExpanded);
        }
        mGrid.ClearRowMarker(row);
    }
}
