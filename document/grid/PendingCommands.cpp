// Not yet written: each member does nothing and answers the least it can.
#include "document/grid/FoodItemsGridEditor.h"

// Answers the grid editor's menu, undo, clipboard and row type commands without touching the grid.
// The Can queries and row tests return false, the captions and the warning text are null strings,
// and the commands return at once. No member calls another or keeps a result, so what a setter or
// command is given has no effect on a later query here.
FoodItemsGridEditor::MenuToPop FoodItemsGridEditor::FoodItemsGrid_MouseUp(int button, int shift, int32_t mouseRow,
                                                                          int32_t mouseCol)
{
    (void)button;
    (void)shift;
    (void)mouseRow;
    (void)mouseCol;
    // None is returned for every button and cell, so the result names no menu to pop up.
    return MenuToPop::None;
}

void FoodItemsGridEditor::UpdateEditMenu()
{
}

void FoodItemsGridEditor::EditEditCmd_Click()
{
}

// No arithmetic takes place, so a factor of 0 together with divide set raises no division by zero.
void FoodItemsGridEditor::MultiplyQuantities(float factor, bool divide)
{
    (void)factor;
    (void)divide;
}

void FoodItemsGridEditor::DeleteRowCmd_Click()
{
}

void FoodItemsGridEditor::EditFillDownCmd_Click()
{
}

void FoodItemsGridEditor::EditScaleCmd_Click()
{
}

void FoodItemsGridEditor::EnterSpokenText(const QString &text)
{
    (void)text;
}

bool FoodItemsGridEditor::IsDayName(const QString &text) const
{
    (void)text;
    // Even a real day name gets false. IsMealName answers the same, so a text can fail both tests
    // and callers must allow for that.
    return false;
}

bool FoodItemsGridEditor::IsMealName(const QString &text) const
{
    (void)text;
    return false;
}

void FoodItemsGridEditor::EditOpen_Click()
{
}

void FoodItemsGridEditor::EditOpenInNewWindow_Click()
{
}

void FoodItemsGridEditor::AllowFoodSelectionsFromDatasourcesCmd_Click()
{
}

void FoodItemsGridEditor::ModifyFoodSelectionsCmd_Click()
{
}

bool FoodItemsGridEditor::CanUndo() const
{
    // This does not ask GridUndoRedo::IsUndo, though both give false; a change to one answer does
    // not carry over to the other.
    return false;
}

bool FoodItemsGridEditor::CanRedo() const
{
    return false;
}

bool FoodItemsGridEditor::CanCut() const
{
    return false;
}

bool FoodItemsGridEditor::CanCopy() const
{
    return false;
}

bool FoodItemsGridEditor::CanPaste() const
{
    return false;
}

bool FoodItemsGridEditor::CanDelete() const
{
    return false;
}

bool FoodItemsGridEditor::CanInsert() const
{
    return false;
}

bool FoodItemsGridEditor::CanInsertRow() const
{
    return false;
}

bool FoodItemsGridEditor::CanDeleteRow() const
{
    return false;
}

QString FoodItemsGridEditor::UndoCaption() const
{
    // A null QString, whereas GridUndoRedo::UndoCaption returns a visible text; the two captions
    // are independent of each other.
    return QString();
}

QString FoodItemsGridEditor::RedoCaption() const
{
    return QString();
}

void FoodItemsGridEditor::EditUndo()
{
}

void FoodItemsGridEditor::EditRedo()
{
}

void FoodItemsGridEditor::EditCopy()
{
}

void FoodItemsGridEditor::EditPaste()
{
}

void FoodItemsGridEditor::EditDelete()
{
}

void FoodItemsGridEditor::EditDeleteRow()
{
}

void FoodItemsGridEditor::EditInsert()
{
}

void FoodItemsGridEditor::DleteRow(int32_t row)
{
    (void)row;
}

bool FoodItemsGridEditor::SelectionHasFoods(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
    // The row range is not checked, so reversed or negative rows also give false.
    return false;
}

bool FoodItemsGridEditor::SelectionHasIngredients(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
    return false;
}

bool FoodItemsGridEditor::SelectionHasAdditions(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
    return false;
}

bool FoodItemsGridEditor::CanSetRowsAsFoods(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
    // False for every range, and SetRowsAsFoods does not consult this test: it returns without
    // changes whether or not a caller asked first.
    return false;
}

bool FoodItemsGridEditor::CanSetRowsAsIngredients(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
    return false;
}

bool FoodItemsGridEditor::CanSetRowsAsAdditions(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
    return false;
}

bool FoodItemsGridEditor::CanSetAsFoods()
{
    // The selection is not read here, nor is the answer derived from CanSetRowsAsFoods.
    return false;
}

bool FoodItemsGridEditor::CanSetAsIngredients()
{
    return false;
}

bool FoodItemsGridEditor::CanSetAsAdditions()
{
    return false;
}

void FoodItemsGridEditor::SetRowsAsFoods(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
}

void FoodItemsGridEditor::SetRowsAsIngredients(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
}

void FoodItemsGridEditor::SetRowsAsAdditions(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
}

void FoodItemsGridEditor::SetSelectionAsFoods()
{
}

void FoodItemsGridEditor::SetSelectionAsIngredients()
{
}

void FoodItemsGridEditor::SetSelectionAsAdditions()
{
}

void FoodItemsGridEditor::ClearCell()
{
}

void FoodItemsGridEditor::ResetMealTimes()
{
}

bool FoodItemsGridEditor::ShowMenuBar() const
{
    // Stays false after SetShowMenuBar(true), since the setter stores nothing.
    return false;
}

void FoodItemsGridEditor::SetShowMenuBar(bool value)
{
    (void)value;
}

int32_t FoodItemsGridEditor::PIPWarningCode(int32_t row, int32_t col) const
{
    (void)row;
    (void)col;
    // The code is 0 for every cell, with no range check on row or col.
    return 0;
}

QString FoodItemsGridEditor::PIPWarningText(int32_t warning)
{
    (void)warning;
    // The text is null for every code, not just for the 0 that PIPWarningCode returns.
    return QString();
}

void FoodItemsGridEditor::GotoNextWarning()
{
}
