// The least form of the grid's editing side: it keeps each call as a text and
// changes nothing.
#include "document/grid/FoodItemsGridEditing.h"

namespace {

// Arguments of type bool go through here, so a record reads as words and not as 1 or 0:
// BeginCellEdit with the text ab and true becomes BeginCellEdit "ab", True.
QString flag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

void FoodItemsGridEditing::BeginCellEdit(const QString &startText, bool forceList)
{
    // Both values go into one arg call, which fills the two places in a single pass, so a start
    // text that itself holds %2 stays as typed. The quotes keep an empty or blank start text
    // visible in the record.
    record(QStringLiteral("BeginCellEdit \"%1\", %2").arg(startText, flag(forceList)));
}

void FoodItemsGridEditing::CommitCellEdit(bool cancel)
{
    // The word recorded is the cancel argument, so True stands for a cancelling commit and not for
    // a successful one.
    record(QStringLiteral("CommitCellEdit ") + flag(cancel));
}

void FoodItemsGridEditing::MoveToNextEntryCell()
{
    record(QStringLiteral("MoveToNextEntryCell"));
}

void FoodItemsGridEditing::ShowRowsAround(int32_t row)
{
    record(QStringLiteral("ShowRowsAround ") + QString::number(row));
}

void FoodItemsGridEditing::EditUndo() { record(QStringLiteral("EditUndo")); }
void FoodItemsGridEditing::EditRedo() { record(QStringLiteral("EditRedo")); }
void FoodItemsGridEditing::EditInsert() { record(QStringLiteral("EditInsert")); }
void FoodItemsGridEditing::EditCut() { record(QStringLiteral("EditCut")); }
void FoodItemsGridEditing::EditCopy() { record(QStringLiteral("EditCopy")); }
void FoodItemsGridEditing::EditPaste() { record(QStringLiteral("EditPaste")); }
void FoodItemsGridEditing::EditDelete() { record(QStringLiteral("EditDelete")); }

void FoodItemsGridEditing::MultiplyQuantities(float factor, bool divide)
{
    // QString::number writes a double with six significant digits by default, so a factor of 0.1f
    // is recorded as 0.1 without the float's rounding tail.
    record(QStringLiteral("MultiplyQuantities %1, %2").arg(QString::number(double(factor)), flag(divide)));
}

void FoodItemsGridEditing::UpdateEditMenu()
{
    record(QStringLiteral("UpdateEditMenu"));
}

void FoodItemsGridEditing::PlacePopup(const QString &popup, int32_t leastWidth, int32_t lines, int32_t width)
{
    // Chained arg calls fill the lowest numbered place still left, so the order here must match
    // the parameters. The name goes in first, so it must hold no % followed by a digit.
    record(QStringLiteral("PlacePopup %1, %2, %3, %4").arg(popup).arg(leastWidth).arg(lines).arg(width));
}

bool FoodItemsGridEditing::SelectionHasFoods(int32_t row, int32_t rowSel)
{
    record(QStringLiteral("SelectionHasFoods %1, %2").arg(row).arg(rowSel));
    // The call is recorded first, then the answer is false for every range, so a caller takes the
    // path for a selection without foods.
    return false;
}

bool FoodItemsGridEditing::SelectionHasIngredients(int32_t row, int32_t rowSel)
{
    record(QStringLiteral("SelectionHasIngredients %1, %2").arg(row).arg(rowSel));
    return false;
}

bool FoodItemsGridEditing::SelectionHasAdditions(int32_t row, int32_t rowSel)
{
    record(QStringLiteral("SelectionHasAdditions %1, %2").arg(row).arg(rowSel));
    return false;
}

void FoodItemsGridEditing::SetSelectionAsFoods() { record(QStringLiteral("SetSelectionAsFoods")); }
void FoodItemsGridEditing::SetSelectionAsIngredients() { record(QStringLiteral("SetSelectionAsIngredients")); }
void FoodItemsGridEditing::SetSelectionAsAdditions() { record(QStringLiteral("SetSelectionAsAdditions")); }

void FoodItemsGridEditing::PromptButtonAction(int16_t button)
{
    record(QStringLiteral("PromptButtonAction ") + QString::number(button));
}

void FoodItemsGridEditing::GotoNextQuestion(int32_t row)
{
    record(QStringLiteral("GotoNextQuestion ") + QString::number(row));
}

void FoodItemsGridEditing::GotoNextWarning()
{
    record(QStringLiteral("GotoNextWarning"));
}

void FoodItemsGridEditing::SetTimeConfirmed(int32_t row, bool confirmed)
{
    record(QStringLiteral("SetTimeConfirmed %1, %2").arg(row).arg(flag(confirmed)));
}

void FoodItemsGridEditing::UpdateMealFlags(int32_t row)
{
    record(QStringLiteral("UpdateMealFlags ") + QString::number(row));
}

void FoodItemsGridEditing::SetRowFlags(int32_t row, int32_t flags)
{
    // The flags appear as one decimal number: bits 1 and 4 set together are recorded as 5.
    record(QStringLiteral("SetRowFlags %1, %2").arg(row).arg(flags));
}
