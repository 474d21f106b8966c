// An editing side for tests of the grid's view alone: it keeps each call made of
// it as a text ("Name arg, arg") and changes nothing, so a test sees exactly
// what the view asked of the editor.
#pragma once

#include "document/grid/FoodItemsGridEditing.h"

#include <QStringList>

class RecordingEditing : public FoodItemsGridEditing {
public:
    bool IsEditing() const override { return false; }
    int32_t EditRow() const override { return -1; }
    int32_t EditCol() const override { return -1; }
    void BeginCellEdit(const QString &startText, bool forceList) override
    {
        record(QStringLiteral("BeginCellEdit \"%1\", %2").arg(startText, flag(forceList)));
    }
    void CommitCellEdit(bool cancel) override { record(QStringLiteral("CommitCellEdit ") + flag(cancel)); }
    void MoveToNextEntryCell() override { record(QStringLiteral("MoveToNextEntryCell")); }
    void ShowRowsAround(int32_t row) override { record(QStringLiteral("ShowRowsAround ") + QString::number(row)); }
    void EditUndo() override { record(QStringLiteral("EditUndo")); }
    void EditRedo() override { record(QStringLiteral("EditRedo")); }
    void EditInsert() override { record(QStringLiteral("EditInsert")); }
    void EditCut() override { record(QStringLiteral("EditCut")); }
    void EditCopy() override { record(QStringLiteral("EditCopy")); }
    void EditPaste() override { record(QStringLiteral("EditPaste")); }
    void EditDelete() override { record(QStringLiteral("EditDelete")); }
    void MultiplyQuantities(float factor, bool divide) override
    {
        record(QStringLiteral("MultiplyQuantities %1, %2").arg(QString::number(double(factor)), flag(divide)));
    }
    void UpdateEditMenu() override { record(QStringLiteral("UpdateEditMenu")); }
    void PlacePopup(const QString &popup, int32_t leastWidth, int32_t lines, int32_t width) override
    {
        record(QStringLiteral("PlacePopup %1, %2, %3, %4").arg(popup).arg(leastWidth).arg(lines).arg(width));
    }
    bool CanSetAsFoods() override { return false; }
    bool CanSetAsIngredients() override { return false; }
    bool CanSetAsAdditions() override { return false; }
    bool SelectionHasFoods(int32_t row, int32_t rowSel) override
    {
        record(QStringLiteral("SelectionHasFoods %1, %2").arg(row).arg(rowSel));
        return false;
    }
    bool SelectionHasIngredients(int32_t row, int32_t rowSel) override
    {
        record(QStringLiteral("SelectionHasIngredients %1, %2").arg(row).arg(rowSel));
        return false;
    }
    bool SelectionHasAdditions(int32_t row, int32_t rowSel) override
    {
        record(QStringLiteral("SelectionHasAdditions %1, %2").arg(row).arg(rowSel));
        return false;
    }
    void SetSelectionAsFoods() override { record(QStringLiteral("SetSelectionAsFoods")); }
    void SetSelectionAsIngredients() override { record(QStringLiteral("SetSelectionAsIngredients")); }
    void SetSelectionAsAdditions() override { record(QStringLiteral("SetSelectionAsAdditions")); }
    void PromptButtonAction(int16_t button) override
    {
        record(QStringLiteral("PromptButtonAction ") + QString::number(button));
    }
    void GotoNextQuestion(int32_t row) override { record(QStringLiteral("GotoNextQuestion ") + QString::number(row)); }
    void GotoNextWarning() override { record(QStringLiteral("GotoNextWarning")); }
    bool IsPromptVisible() const override { return false; }
    bool IsPromptButtonVisible(int16_t button) const override
    {
        (void)button;
        return false;
    }
    void HidePrompt() override {}
    void SetTimeConfirmed(int32_t row, bool confirmed) override
    {
        record(QStringLiteral("SetTimeConfirmed %1, %2").arg(row).arg(flag(confirmed)));
    }
    void UpdateMealFlags(int32_t row) override { record(QStringLiteral("UpdateMealFlags ") + QString::number(row)); }
    void SetRowFlags(int32_t row, int32_t flags) override
    {
        record(QStringLiteral("SetRowFlags %1, %2").arg(row).arg(flags));
    }
    bool JustInsertedAddition() const override { return false; }
    void ClearJustInsertedAddition() override {}
    void ClearPromptPlaced() override {}

    QStringList Calls;

protected:
    void record(const QString &call) { Calls << call; }
    static QString flag(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
};
