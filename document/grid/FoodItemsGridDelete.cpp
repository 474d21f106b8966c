// Deleting what is selected: the selected text of the in-cell editor, whole rows
// (the grid keeps at least 50), one cell with the column's rules, or the texts of
// a block of cells. The callers save the undo step (cut "Cut", the Delete command
// "Delete"); the paste over rows selected from the left deletes them first.
#include "document/grid/FoodItemsGridEditor.h"

#include "document/grid/FooditemsArrayCore.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

using Column = FoodItemsGridCore::Column;

// The grid never has fewer rows than this after rows are deleted.
constexpr int32_t kLeastRows = 50;

// The columns whose texts a block delete clears: the user's columns, Day to Note.
constexpr int32_t kFirstClearedCol = Column::Day;
constexpr int32_t kLastClearedCol = Column::Note;

} // namespace

void FoodItemsGridEditor::DeleteSelection()
{
    deleteSelection(true);
    RefreshPIPWarnings();
}

void FoodItemsGridEditor::deleteSelection(bool clearBlocks)
{
    GridEditBox &box = EditBox();
    if (box.Visible()) {
        const QString text = box.Text();
        const int32_t start = box.SelStart();
        box.SetText(text.left(start) + text.mid(start + box.SelLength()));
        box.SetSelection(start, 0);
        FIGridEditCtrl_Change();
        return;
    }

    GridModel &cells = Cells();
    if (cells.ColSel() == cells.Cols() - 1 && cells.Col() < Column::Meal)
        deleteWholeRows();
    else if (cells.Col() == cells.ColSel() && cells.Row() == cells.RowSel())
        clearOneCell();
    else if (clearBlocks)
        clearBlock();

    mGrid.UpdateTree();
    mGrid.SetDirty(true);
}

void FoodItemsGridEditor::deleteWholeRows()
{
    GridModel &cells = Cells();
    // The caption row is never deleted.
    int32_t r = std::max(1, std::min(cells.Row(), cells.RowSel()));
    const int32_t last = std::max(cells.Row(), cells.RowSel());
    const int32_t count = last - r + 1;

    const bool redraw = mGrid.IsGridRedraw();
    mGrid.SetGridRedraw(false);
    {
        auto redrawAgain = qScopeGuard([&] { mGrid.SetGridRedraw(redraw); });
        removeRowsAt(r, count);
    }
    mGrid.Refresh2(true, false);
}

void FoodItemsGridEditor::removeRowsAt(int32_t r, int32_t count)
{
    GridModel &cells = Cells();
    bool hadFood = false;
    for (int32_t k = 0; k < count && r < cells.Rows(); ++k) {
        hadFood = hadFood || !mGrid.FoodName(r).isEmpty();
        removeRow(r);
    }

    const int32_t found = mGrid.NextVisibleCol(cells.Col() - 1);
    const int32_t col = found >= 0 ? found : cells.Col();
    if (mGrid.RowCount() < kLeastRows)
        mGrid.SetRowCount(kLeastRows);
    if (r >= cells.Rows())
        r = cells.Rows() - 1;
    cells.Select(r, col, r, col);

    if (hadFood) {
        // The rows left in the meal have not had their time confirmed against the
        // foods that went.
        const int32_t next = mGrid.FindNextMealRow(r);
        if (next != -1)
            for (int32_t row = r; row < next; ++row)
                if (!mGrid.RowIsEmpty3(row))
                    SetTimeConfirmed(row, false);
        UpdateMealFlags(r);
    }
}

void FoodItemsGridEditor::removeRow(int32_t row)
{
    Cells().RemoveRow(row);
    // The row's result and refresh mark go with it, so that the others stay with their rows.
    if (size_t(row) < mGrid.RowCompositions.size())
        mGrid.RowCompositions.erase(mGrid.RowCompositions.begin() + row);
    if (row < mGrid.CellRefreshMarks.size())
        mGrid.CellRefreshMarks.remove(row);
}

void FoodItemsGridEditor::clearOneCell()
{
    GridModel &cells = Cells();
    const int32_t row = cells.Row();
    const int32_t col = cells.Col();
    // The caption row holds the columns' names, which the Delete key never clears.
    if (row < 1)
        return;

    cells.SetTextMatrix(row, col, QString());
    cells.SetCellData(row, col, Variant());
    applyClearedColumnRules(row, col == Column::Food, col == Column::Quantity);
    ClearCell();

    if (size_t(row) < mGrid.RowCompositions.size())
        mGrid.RowCompositions[size_t(row)].reset();
    mGrid.Refresh2(true, false);
}

void FoodItemsGridEditor::clearBlock()
{
    GridModel &cells = Cells();
    const int32_t row1 = std::max(1, std::min(cells.Row(), cells.RowSel()));
    const int32_t row2 = std::max(cells.Row(), cells.RowSel());
    const int32_t col1 = std::max(kFirstClearedCol, std::min(cells.Col(), cells.ColSel()));
    const int32_t col2 = std::min(kLastClearedCol, std::max(cells.Col(), cells.ColSel()));
    if (row1 > row2 || col1 > col2)
        return;

    const bool food = col1 <= Column::Food && col2 >= Column::Food;
    const bool quantity = col1 <= Column::Quantity && col2 >= Column::Quantity;
    for (int32_t row = row1; row <= row2; ++row) {
        for (int32_t col = col1; col <= col2; ++col) {
            cells.SetTextMatrix(row, col, QString());
            cells.SetCellData(row, col, Variant());
        }
        applyClearedColumnRules(row, food, quantity);
        if (size_t(row) < mGrid.RowCompositions.size())
            mGrid.RowCompositions[size_t(row)].reset();
    }
    mGrid.Refresh2(true, false);
}

void FoodItemsGridEditor::applyClearedColumnRules(int32_t row, bool foodCleared, bool quantityCleared)
{
    GridModel &cells = Cells();
    if (foodCleared) {
        // The row names no food any more: its key, profile and marker go, and so
        // does a quantity that was only the blank a food row keeps.
        mGrid.Setfoodid(row, QString());
        cells.SetTextMatrix(row, Column::ProfileID, QString());
        mGrid.ClearRowMarker(row);
        if (cells.TextMatrix(row, Column::Quantity) == QLatin1String(" "))
            cells.SetTextMatrix(row, Column::Quantity, QString());
    }
    // A food row never has an empty quantity cell.
    if (quantityCleared && !mGrid.FoodName(row).isEmpty())
        cells.SetTextMatrix(row, Column::Quantity, QStringLiteral(" "));
}

void FoodItemsGridEditor::DeleteSelectionWithUndo()
{
    const GridModel &cells = Cells();
    if (cells.Row() == cells.RowSel() && cells.Col() == cells.ColSel())
        return;
    ++mGrid.ChangeSuppressCount;
    auto lower = qScopeGuard([&] { --mGrid.ChangeSuppressCount; });
    const bool redraw = mGrid.IsGridRedraw();
    mGrid.SetGridRedraw(false);
    auto redrawAgain = qScopeGuard([&] { mGrid.SetGridRedraw(redraw); });
    mUndo->SaveState(Cells(), QStringLiteral("Delete"));
    DeleteSelection();
}

void FoodItemsGridEditor::RemoveRowRange(int32_t firstRow, int32_t lastRow)
{
    GridModel &cells = Cells();
    const int32_t first = std::max(1, std::min(firstRow, lastRow));
    const int32_t last = std::min(cells.Rows() - 1, std::max(firstRow, lastRow));
    for (int32_t row = last; row >= first; --row)
        removeRow(row);
    if (mGrid.RowCount() < kLeastRows)
        mGrid.SetRowCount(kLeastRows);
    mGrid.Refresh2(true, false);
    mGrid.UpdateTree();
    mGrid.SetDirty(true);
}
