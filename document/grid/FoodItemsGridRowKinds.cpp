// Row kinds (foods, ingredients of the food above, additions to it) as the
// commands Ctrl+Shift+F6, F7 and F8 set them on the selected rows, clearing one
// cell with the rules of its column, the edit menu's place in a menu bar, and
// reading the post-interview warnings a review of a recall attaches to cells
// (FoodItemsGridWarnings.cpp runs the checks).
#include "document/grid/FoodItemsGridEditor.h"

#include "document/grid/FooditemsArrayCore.h"

#include "common/diagnostics/WER.h"

#include <algorithm>

namespace {

using Column = FoodItemsGridCore::Column;

// The warning texts by bit, lowest bit first.
const char *const kWarningTexts[] = {
    "Keyword found",
    "Note with no associated food name",
    "Ingredients (-) not expected",
    "Recipe with no HOW_MUCH percentage",
    "Expected ingredients (-) but not found",
    "Percentage quantity but no ingredients specified",
    "Cannot have an ingredient after addition",
    "Addition/ingredient has no associated recipe/food",
    "Quick list item contains a comma or \"with\" ",
    "Should this be an addition?",
    "duplicate percentages (%) found",
    "Duplicate foodname",
    "Possible double-up of this ingredient",
    "Special case: check if correct",
};

} // namespace

// ---- Row kinds

bool FoodItemsGridEditor::selectionHasRowWhere(int32_t row1, int32_t row2,
                                               bool (*isKind)(const FooditemsArrayCore &, int32_t)) const
{
    if (row1 == -1 || row2 == -1)
        return false;
    const int32_t last = std::min(std::max(row1, row2), mGrid.RowCount() - 1);
    for (int32_t r = std::max(std::min(row1, row2), 1); r <= last; ++r)
        if (isKind(mGrid, r))
            return true;
    return false;
}

bool FoodItemsGridEditor::SelectionHasFoods(int32_t row1, int32_t row2)
{
    return selectionHasRowWhere(row1, row2, [](const FooditemsArrayCore &grid, int32_t r) {
        return !grid.QuickCode(r).isEmpty() && !grid.IsIngredient(r) && !grid.IsAddition(r);
    });
}

bool FoodItemsGridEditor::SelectionHasIngredients(int32_t row1, int32_t row2)
{
    return selectionHasRowWhere(row1, row2,
                                [](const FooditemsArrayCore &grid, int32_t r) { return grid.IsIngredient(r); });
}

bool FoodItemsGridEditor::SelectionHasAdditions(int32_t row1, int32_t row2)
{
    return selectionHasRowWhere(row1, row2,
                                [](const FooditemsArrayCore &grid, int32_t r) { return grid.IsAddition(r); });
}

bool FoodItemsGridEditor::CanSetRowsAsFoods(int32_t row1, int32_t row2)
{
    (void)row1;
    (void)row2;
    return true;
}

bool FoodItemsGridEditor::rowsUnderAFood(int32_t row1, int32_t row2) const
{
    if (row1 == -1 || row2 == -1)
        return false;
    const int32_t lo = std::min(row1, row2);
    const int32_t hi = std::max(row1, row2);
    // A food row must stand above: the first data row never becomes a part.
    if (lo < 2 || hi >= mGrid.RowCount())
        return false;
    if (mGrid.QuickCode(lo - 1).isEmpty())
        return false;
    for (int32_t r = lo; r <= hi; ++r)
        if (mGrid.QuickCode(r).isEmpty())
            return false;
    return true;
}

bool FoodItemsGridEditor::CanSetRowsAsIngredients(int32_t row1, int32_t row2)
{
    if (!rowsUnderAFood(row1, row2))
        return false;
    const int32_t lo = std::min(row1, row2);
    const int32_t hi = std::max(row1, row2);
    if (mGrid.IsAddition(lo - 1))
        return false;
    for (int32_t r = lo; r <= hi; ++r)
        if (mGrid.IsIngredient(r))
            return false;
    return true;
}

bool FoodItemsGridEditor::CanSetRowsAsAdditions(int32_t row1, int32_t row2)
{
    if (!rowsUnderAFood(row1, row2))
        return false;
    // No ingredient may come to follow an addition.
    const int32_t hi = std::max(row1, row2);
    return !(hi + 1 < mGrid.RowCount() && mGrid.IsIngredient(hi + 1));
}

bool FoodItemsGridEditor::CanSetAsFoods()
{
    return CanSetRowsAsFoods(Cells().Row(), Cells().RowSel());
}

bool FoodItemsGridEditor::CanSetAsIngredients()
{
    return CanSetRowsAsIngredients(Cells().Row(), Cells().RowSel());
}

bool FoodItemsGridEditor::CanSetAsAdditions()
{
    return CanSetRowsAsAdditions(Cells().Row(), Cells().RowSel());
}

// The kind is part of the rows the document stores and of what they add up to:
// after a change the grid is modified and the document recalculated.
void FoodItemsGridEditor::setRowKinds(int32_t row1, int32_t row2, const QString &stepName,
                                      void (*setKind)(FoodItemsGridEditor &, int32_t))
{
    const int32_t lo = std::max(std::min(row1, row2), 1);
    const int32_t hi = std::min(std::max(row1, row2), mGrid.RowCount() - 1);
    UndoHistory().SaveState(stepName, -1, -1);
    for (int32_t r = lo; r <= hi; ++r)
        setKind(*this, r);
    mGrid.UpdateTree();
    mGrid.SetDirty(true);
    mGrid.Refresh2(true, false);
    RefreshPIPWarnings();
}

void FoodItemsGridEditor::SetRowsAsFoods(int32_t row1, int32_t row2)
{
    setRowKinds(row1, row2, row1 == row2 ? QStringLiteral("Set As Food") : QStringLiteral("Set As Foods"),
                [](FoodItemsGridEditor &e, int32_t r) {
                    if (e.mGrid.IsIngredient(r))
                        e.mGrid.SetQuickCode(r, e.mGrid.IngredientText(r));
                    else if (e.mGrid.IsAddition(r))
                        e.mGrid.SetQuickCode(r, e.mGrid.AdditionText(r));
                });
}

void FoodItemsGridEditor::SetRowsAsIngredients(int32_t row1, int32_t row2)
{
    setRowKinds(row1, row2, row1 == row2 ? QStringLiteral("Set As Ingredient") : QStringLiteral("Set As Ingredients"),
                [](FoodItemsGridEditor &e, int32_t r) {
                    e.mGrid.SetIsIngredient(r, true);
                    e.SetRowFlags(r, 0);
                });
}

void FoodItemsGridEditor::SetRowsAsAdditions(int32_t row1, int32_t row2)
{
    // Additions are recorded under the foods command's captions.
    setRowKinds(row1, row2, row1 == row2 ? QStringLiteral("Set As Food") : QStringLiteral("Set As Foods"),
                [](FoodItemsGridEditor &e, int32_t r) {
                    e.mGrid.SetIsAddition(r, true);
                    e.SetRowFlags(r, 0);
                });
}

void FoodItemsGridEditor::SetSelectionAsFoods()
{
    if (CanSetAsFoods())
        SetRowsAsFoods(Cells().Row(), Cells().RowSel());
}

void FoodItemsGridEditor::SetSelectionAsIngredients()
{
    if (CanSetAsIngredients())
        SetRowsAsIngredients(Cells().Row(), Cells().RowSel());
}

void FoodItemsGridEditor::SetSelectionAsAdditions()
{
    if (CanSetAsAdditions())
        SetRowsAsAdditions(Cells().Row(), Cells().RowSel());
}

// ---- Clearing a cell

void FoodItemsGridEditor::clearMealTimes(int32_t row)
{
    SetRowFlags(row, 0);
    // The rows up to the next meal lost the meal their time was confirmed against.
    const int32_t next = mGrid.FindNextMealRow(row);
    if (next == -1)
        return;
    for (int32_t r = row; r < next; ++r)
        if (!mGrid.RowIsEmpty3(r))
            SetTimeConfirmed(r, false);
}

void FoodItemsGridEditor::ClearCell()
{
    GridModel &m = Cells();
    int32_t row = m.Row();
    const int32_t col = m.Col();
    WER::ReportAssert(row == m.RowSel(), QStringLiteral("FIA8239823"));
    m.SetTextMatrix(row, col, QString());
    switch (col) {
    case Column::Food:
        m.SetTextMatrix(row, Column::FoodKey, QString());
        m.SetTextMatrix(row, Column::ProfileID, QString());
        mGrid.ClearRowMarker(row);
        // The blank that only held the place of a quantity goes with the food.
        if (m.TextMatrix(row, Column::Quantity) == QLatin1String(" "))
            m.SetTextMatrix(row, Column::Quantity, QString());
        SetRowFlags(row, 0);
        break;
    case Column::Quantity:
        // A food row never has an empty quantity cell.
        if (!mGrid.FoodName(row).isEmpty())
            m.SetTextMatrix(row, Column::Quantity, QStringLiteral(" "));
        break;
    case Column::Description:
        // The quick-list text names the food: without it the row has none.
        SetRowFlags(row, 0);
        m.SetTextMatrix(row, Column::Food, QString());
        m.SetTextMatrix(row, Column::FoodKey, QString());
        m.SetTextMatrix(row, Column::Quantity, QString());
        break;
    case Column::Meal:
        clearMealTimes(row);
        break;
    default:
        break;
    }
    mGrid.CalcRow(mGrid.DB(), row, true, false);
    if (row > 0)
        mGrid.UpdateRowOutline(row);
    mGrid.SetDirty(true);
    UpdateMealFlags(m.Row());
    mGrid.Refresh2(true, false);
    mGrid.KickPromptTimer();
    mGrid.Screen().Repaint();
}

void FoodItemsGridEditor::ResetMealTimes()
{
    const int32_t row = Cells().Row();
    clearMealTimes(row);
    UpdateMealFlags(row);
    mGrid.Refresh2(true, false);
    mGrid.KickPromptTimer();
    mGrid.Screen().Repaint();
}

// ---- The edit menu in a menu bar

bool FoodItemsGridEditor::ShowMenuBar() const
{
    return static_cast<const FooditemsArrayCore &>(mGrid).MenuItem(QStringLiteral("EditMenu")).visible;
}

void FoodItemsGridEditor::SetShowMenuBar(bool value)
{
    // The menu is the grid's context menu only, whatever the host asks.
    (void)value;
    mGrid.MenuItem(QStringLiteral("EditMenu")).visible = false;
}

// ---- Post-interview warnings

int32_t FoodItemsGridEditor::PIPWarningCode(int32_t row, int32_t col) const
{
    if (!mPIPWarnings)
        return 0;
    return mPIPWarnings->value(PIPWarningKey(row, col), 0);
}

QString FoodItemsGridEditor::PIPWarningText(int32_t warning)
{
    QStringList texts;
    for (int bit = 0; bit < int(std::size(kWarningTexts)); ++bit)
        if (HasAllBits(warning, int32_t(1) << bit))
            texts << QString::fromUtf8(kWarningTexts[bit]);
    return texts.join(QStringLiteral("; "));
}

void FoodItemsGridEditor::GotoNextWarning()
{
    QString message;
    if (!mPIPWarnings) {
        message = QStringLiteral("No warnings.");
        emit mGrid.StatusMsgChanged(message);
        return;
    }
    GridModel &m = Cells();
    const int32_t lastRow = m.Rows() - 1;
    int32_t row = m.Row();
    int32_t firstCol = m.Col() + 1;
    for (; row <= lastRow; ++row, firstCol = Column::Description) {
        for (int32_t col = firstCol; col <= Column::Note; ++col) {
            if (PIPWarningCode(row, col) == 0)
                continue;
            m.SetRow(row);
            m.SetCol(col);
            WER::ReportAssert(PIPWarningCode(m.Row(), m.Col()) != 0, QStringLiteral("FIA8237428"));
            return;
        }
    }
    message = QStringLiteral("No more warnings.");
    emit mGrid.StatusMsgChanged(message);
}
