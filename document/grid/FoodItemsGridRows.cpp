// The grid's rows beyond the cell readers the calculation uses: the text of an
// ingredient or addition without its marker, marking a row's kind, removing one
// row or every empty one, and the two hooks the document editor forwards.
#include "document/grid/FooditemsArrayCore.h"

#include "common/diagnostics/WER.h"
#include "document/grid/FoodItemsGridEditor.h"

namespace {

const QString kAdditionMarker = QStringLiteral("+ ");
const QString kIngredientMarker = QStringLiteral("- ");

} // namespace

QString FooditemsArrayCore::AdditionText(int32_t row) const
{
    WER::ReportAssert(IsAddition(row), QStringLiteral("FIA9823983"));
    return QuickCode(row).mid(1).trimmed();
}

QString FooditemsArrayCore::IngredientText(int32_t row) const
{
    WER::ReportAssert(IsIngredient(row), QStringLiteral("FIA9823983"));
    return QuickCode(row).mid(1).trimmed();
}

void FooditemsArrayCore::markRowKind(int32_t row, const QString &marker)
{
    QString text = QuickCode(row).trimmed();
    if (IsAddition2(row))
        text = text.mid(1).trimmed();
    SetQuickCode(row, marker + text);
}

// The system only ever marks rows; a false value marks them too, as the
// callers that turn a row back into a food write its text instead.
void FooditemsArrayCore::SetIsAddition(int32_t row, bool value)
{
    (void)value;
    markRowKind(row, kAdditionMarker);
}

void FooditemsArrayCore::SetIsIngredient(int32_t row, bool value)
{
    (void)value;
    markRowKind(row, kIngredientMarker);
}

bool FooditemsArrayCore::IsQuickCode() const
{
    return !Model().ColHidden(Description);
}

void FooditemsArrayCore::RemoveGridRow(int32_t row)
{
    const bool carriedMeal = !MealName(row).isEmpty();
    Model().RemoveRow(row);
    if (carriedMeal) {
        // The rows of the removed meal now belong to the meal above, whose time
        // they have not been confirmed against.
        const int32_t next = FindNextMealRow(row);
        if (next != -1)
            for (int32_t r = row; r < next; ++r)
                if (!RowIsEmpty3(r))
                    Editing().SetTimeConfirmed(r, false);
        Editing().UpdateMealFlags(row);
        Screen().Repaint();
    }
    // The per-row results no longer match the rows; the full recalculation
    // renews them.
    Refresh2(true, false);
    SetDirty(true);
    Editor().RefreshPIPWarnings();
}

void FooditemsArrayCore::RemoveEmptyRows()
{
    int32_t last = UsedRowCount() - 1;
    int32_t cur = Model().Row();
    int32_t r = 1;
    while (r < last) {
        if (RowIsEmpty3(r)) {
            Model().RemoveRow(r);
            --last;
            if (cur > r)
                --cur;
        } else {
            ++r;
        }
    }
    ++ChangeSuppressCount;
    if (cur >= 1 && cur < RowCount())
        Model().SetRow(cur);
    --ChangeSuppressCount;
}

void FooditemsArrayCore::CreateMissingDocuments(QObject *form, bool &cancel)
{
    (void)form;
    cancel = false;
}

void FooditemsArrayCore::ShowDietHistoryWizard()
{
}
