// Not yet written: each member does nothing and answers the least it can.
#include "document/grid/FoodItemsGridEditor.h"

// Holds the editor's undo, cut, paste and row removal steps and the GridUndoRedo members, none of
// which record or change anything. Both IsUndo and IsRedo report false, and the captions say the
// same in words. SaveState keeps no state, so a later Undo or Redo leaves the grid it is given
// untouched.
void FoodItemsGridEditor::UndoAction()
{
}

void FoodItemsGridEditor::RedoAction()
{
}

bool FoodItemsGridEditor::IsCollapsedOutlineRow(int32_t row) const
{
    (void)row;
    return false;
}

QHash<QString, bool> FoodItemsGridEditor::CollectCollapsedBlocks() const
{
    // An empty hash: no block is listed as collapsed, in line with IsCollapsedOutlineRow, which is
    // false for each row.
    return {};
}

void FoodItemsGridEditor::RestoreCollapsedBlocks(const QHash<QString, bool> &blocks)
{
    (void)blocks;
}

void FoodItemsGridEditor::CopyRows()
{
}

bool FoodItemsGridEditor::PutTextOnClipboard(const QString &text)
{
    (void)text;
    // False tells the caller that the text was not placed on the clipboard.
    return false;
}

void FoodItemsGridEditor::CopyRowsToClipboard(int32_t firstRow, int32_t lastRow)
{
    (void)firstRow;
    (void)lastRow;
}

void FoodItemsGridEditor::EditCut()
{
}

void FoodItemsGridEditor::PasteRows(bool withUndo)
{
    (void)withUndo;
}

void FoodItemsGridEditor::FillFoodKeysFromNames()
{
}

void FoodItemsGridEditor::DeleteSelection()
{
}

void FoodItemsGridEditor::DeleteSelectionWithUndo()
{
}

void FoodItemsGridEditor::RemoveRowRange(int32_t firstRow, int32_t lastRow)
{
    (void)firstRow;
    (void)lastRow;
}
bool GridUndoRedo::IsUndo() const
{
    return false;
}

bool GridUndoRedo::IsRedo() const
{
    return false;
}

QString GridUndoRedo::UndoCaption() const
{
    // A fixed text that fits IsUndo returning false; a caption passed to SaveState does not appear
    // here.
    return QStringLiteral("Can't Undo");
}

QString GridUndoRedo::RedoCaption() const
{
    return QStringLiteral("Can't Redo");
}

void GridUndoRedo::Undo(GridModel &grid)
{
    (void)grid;
}

void GridUndoRedo::Redo(GridModel &grid)
{
    (void)grid;
}

void GridUndoRedo::SaveState(GridModel &grid, const QString &caption)
{
    (void)grid;
    (void)caption;
}

void GridUndoRedo::SaveState(const QString &caption, int32_t row, int32_t col)
{
    (void)caption;
    (void)row;
    (void)col;
}

// There is nothing to discard, so calling it repeatedly or before any SaveState makes no
// difference.
void GridUndoRedo::Clear() {}
