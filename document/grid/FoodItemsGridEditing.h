// What the food-items grid's view calls of its editing side and of the recall
// interview: the in-cell editor, the edit commands, row moves, the row-kind
// commands and the interview's steps. FoodItemsGridEditor is the editing side
// the grid makes for itself; tests of the view alone put a recording one in.
#pragma once

#include <QString>
#include <cstdint>

class FoodItemsGridEditing {
public:
    virtual ~FoodItemsGridEditing() = default;

    // ---- The in-cell editor
    // Whether the editor is shown, and the cell it works on.
    virtual bool IsEditing() const = 0;
    virtual int32_t EditRow() const = 0;
    virtual int32_t EditCol() const = 0;
    // Opens the editor on the cursor cell with the start text.
    virtual void BeginCellEdit(const QString &startText, bool forceList) = 0;
    // Parses and stores an open edit; Cancel drops half-typed food and frequency
    // text and keeps a typed quantity. Nothing while no edit is open.
    virtual void CommitCellEdit(bool cancel) = 0;

    // ---- Moves of the cursor (the editing side's)
    virtual void MoveToNextEntryCell() = 0;
    virtual void ShowRowsAround(int32_t row) = 0;

    // ---- Edit commands and the whole-grid undo history
    virtual void EditUndo() = 0;
    virtual void EditRedo() = 0;
    virtual void EditInsert() = 0;
    virtual void EditCut() = 0;
    virtual void EditCopy() = 0;
    virtual void EditPaste() = 0;
    virtual void EditDelete() = 0;
    virtual void MultiplyQuantities(float factor, bool divide) = 0;
    // Sets the edit menu's items of the editing side before the menu opens.
    virtual void UpdateEditMenu() = 0;
    // Places a pop-up (by name) under or over the edited cell; sizes in twips,
    // height in text lines, width -1 as wide as the room allows.
    virtual void PlacePopup(const QString &popup, int32_t leastWidth, int32_t lines, int32_t width) = 0;

    // ---- Row kinds (over the rows from the cursor row to the selection's end)
    virtual bool CanSetAsFoods() = 0;
    virtual bool CanSetAsIngredients() = 0;
    virtual bool CanSetAsAdditions() = 0;
    virtual bool SelectionHasFoods(int32_t row, int32_t rowSel) = 0;
    virtual bool SelectionHasIngredients(int32_t row, int32_t rowSel) = 0;
    virtual bool SelectionHasAdditions(int32_t row, int32_t rowSel) = 0;
    virtual void SetSelectionAsFoods() = 0;
    virtual void SetSelectionAsIngredients() = 0;
    virtual void SetSelectionAsAdditions() = 0;

    // ---- The recall interview (never runs in this program)
    virtual void PromptButtonAction(int16_t button) = 0;
    virtual void GotoNextQuestion(int32_t row) = 0;
    virtual void GotoNextWarning() = 0;
    virtual bool IsPromptVisible() const = 0;
    virtual bool IsPromptButtonVisible(int16_t button) const = 0;
    virtual void HidePrompt() = 0;
    virtual void SetTimeConfirmed(int32_t row, bool confirmed) = 0;
    virtual void UpdateMealFlags(int32_t row) = 0;
    virtual void SetRowFlags(int32_t row, int32_t flags) = 0;
    // The marks the interview keeps: it has just inserted an addition row; a
    // prompt was placed for the current cell.
    virtual bool JustInsertedAddition() const = 0;
    virtual void ClearJustInsertedAddition() = 0;
    virtual void ClearPromptPlaced() = 0;
};
