// What the food-items grid's view calls of its editing side and of the recall
// interview: the in-cell editor, the edit commands, row moves, the row-kind
// commands and the interview's steps. The editing side fills this in; until it
// does, the least form below edits nothing, permits no row-kind change and keeps
// the calls it was asked to make, in order, as texts (for the tests and for a
// look at what the grid wanted).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class FoodItemsGridEditing {
public:
    virtual ~FoodItemsGridEditing() = default;

    // ---- The in-cell editor
    // Whether the editor is shown, and the cell it works on.
    virtual bool IsEditing() const { return false; }
    virtual int32_t EditRow() const { return -1; }
    virtual int32_t EditCol() const { return -1; }
    // Opens the editor on the cursor cell with the start text.
    virtual void BeginCellEdit(const QString &startText, bool forceList);
    // Parses and stores an open edit; Cancel drops half-typed food, quantity and
    // frequency text. Nothing while no edit is open.
    virtual void CommitCellEdit(bool cancel);

    // ---- Moves of the cursor (the editing side's)
    virtual void MoveToNextEntryCell();
    virtual void ShowRowsAround(int32_t row);

    // ---- Edit commands and the whole-grid undo history
    virtual void EditUndo();
    virtual void EditRedo();
    virtual void EditInsert();
    virtual void EditCut();
    virtual void EditCopy();
    virtual void EditPaste();
    virtual void EditDelete();
    virtual void MultiplyQuantities(float factor, bool divide);
    // Sets the edit menu's items of the editing side before the menu opens.
    virtual void UpdateEditMenu();
    // Places a pop-up (by name) under or over the edited cell; sizes in twips,
    // height in text lines, width -1 as wide as the room allows.
    virtual void PlacePopup(const QString &popup, int32_t leastWidth, int32_t lines, int32_t width);

    // ---- Row kinds (over the rows from the cursor row to the selection's end)
    virtual bool CanSetAsFoods() { return false; }
    virtual bool CanSetAsIngredients() { return false; }
    virtual bool CanSetAsAdditions() { return false; }
    virtual bool SelectionHasFoods(int32_t row, int32_t rowSel);
    virtual bool SelectionHasIngredients(int32_t row, int32_t rowSel);
    virtual bool SelectionHasAdditions(int32_t row, int32_t rowSel);
    virtual void SetSelectionAsFoods();
    virtual void SetSelectionAsIngredients();
    virtual void SetSelectionAsAdditions();

    // ---- The recall interview (never runs in this program)
    virtual void PromptButtonAction(int16_t button);
    virtual void GotoNextQuestion(int32_t row);
    virtual void GotoNextWarning();
    virtual bool IsPromptVisible() const { return false; }
    virtual bool IsPromptButtonVisible(int16_t button) const
    {
        (void)button;
        return false;
    }
    virtual void HidePrompt() {}
    virtual void SetTimeConfirmed(int32_t row, bool confirmed);
    virtual void UpdateMealFlags(int32_t row);
    virtual void SetRowFlags(int32_t row, int32_t flags);
    // The marks the interview keeps: it has just inserted an addition row; a
    // prompt was placed for the current cell.
    virtual bool JustInsertedAddition() const { return false; }
    virtual void ClearJustInsertedAddition() {}
    virtual void ClearPromptPlaced() {}

    // The calls made of the least form, as "Name arg, arg".
    QStringList Calls;

protected:
    void record(const QString &call) { Calls << call; }
};
