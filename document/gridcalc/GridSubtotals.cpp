// The rows folded into the record's structure: rows into their meal, meals into
// their day, days into the document total, which becomes the average day while
// days are shown; a whole-row selection gives the analysis of those rows alone.
// A recipe row rebuilt from its ingredient rows counts once, through itself.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/InputProbe.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "values/NutValArithmetic.h"

namespace {

std::shared_ptr<Composition> NewSubtotal(const QString &label)
{
    auto c = std::make_shared<Composition>();
    c->SetNutrients2Zero();
    c->IList()->Reset();
    c->SetLabel(label);
    c->Setdoctype(1);
    return c;
}

} // namespace

void FoodItemsGridCore::CalcSubtotals(bool isBackground)
{
    auto total = std::make_shared<Composition>();
    total->SetNutrients2Zero();
    total->IList()->Reset();

    const bool selected = IsWholeRowSelection();
    int32_t first = 1;
    int32_t last = RowCount() - 1;
    if (selected) {
        first = std::max(1, std::min(mRows.Row(), mRows.RowSel()));
        last = std::min(last, std::max(mRows.Row(), mRows.RowSel()));
    }
    last = std::min(last, int32_t(RowCompositions.size()) - 1);

    const bool dayShown = isColumnShown(Day);
    int16_t days = 0;
    std::shared_ptr<Composition> openDay;
    std::shared_ptr<Composition> openMeal;
    auto closeMeal = [&] {
        if (openMeal)
            (openDay ? openDay : total)->Add(openMeal, true);
        openMeal.reset();
    };
    auto givesWay = [&] { return isBackground && (IsRecalcTimerRunning() || Win32API::IsInputPending()); };

    // Ingredient rows below a recipe row rebuilt from them are held by that row.
    bool recipeAbove = false;
    for (int32_t row = first; row <= last; ++row) {
        if (givesWay()) {
            ScheduleRecalc();
            return;
        }
        bool add = true;
        const bool dayHeading = IsDayHeading(row);
        const bool mealHeading = IsMealHeading(row);
        if (dayHeading) {
            ++days;
            closeMeal();
            if (openDay)
                total->Add(openDay, true);
            openDay = NewSubtotal(dayname(row));
            RowCompositions[size_t(row)] = openDay;
            markForRefresh(row);
            add = false;
        }
        if (mealHeading) {
            closeMeal();
            openMeal = NewSubtotal(MealName(row));
            RowCompositions[size_t(row)] = openMeal;
            markForRefresh(row);
            add = false;
        }
        // Rows that refer to other rows are calculated on every pass and count
        // through the rows they refer to. A heading's slot holds its subtotal.
        if (!dayHeading && !mealHeading && (IsBlockReference(row) || IsFreqReference(row))) {
            CalcRow(DB(), row, true, isBackground);
            if (givesWay()) {
                ScheduleRecalc();
                RowCompositions[size_t(row)].reset();
                return;
            }
            UpdateNutrientCell(row);
            add = false;
        }
        // A blank row contributes nothing, whatever its slot still holds (a
        // heading's subtotal from before its column was hidden).
        const RowKind kind = KindOfRow(row);
        const bool heldByRecipe = recipeAbove && IsIngredient(row);
        if (!heldByRecipe)
            recipeAbove = kind == RowKind::RecipeWithIngredients;
        const std::shared_ptr<Composition> &c = RowCompositions[size_t(row)];
        if (add && !heldByRecipe && kind != RowKind::Blank && c) {
            const bool compound =
                QString::compare(trimmedCell(row, CompoundFlag), QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
            (openMeal ? openMeal : openDay ? openDay : total)->Add(c, !compound);
        }
    }

    total->SetDerivations(first <= last ? DerivationCode::Sum : DerivationCode::Override);
    closeMeal();
    if (openDay)
        total->Add(openDay, true);
    if (dayShown && days > 0)
        total->Div(float(days));
    total->AttemptToDeriveMissingValues();
    mNumDays = days;
    mIsSelectedAnalysis = selected;
    SetDocAnalysis(total);
}

float FoodItemsGridCore::WeightAfterFirstRow() const
{
    NutVal weight = 0;
    bool recipeAbove = false;
    const int32_t rows = std::min<int32_t>(RowCount(), int32_t(RowCompositions.size()));
    for (int32_t row = 1; row < rows; ++row) {
        const RowKind kind = KindOfRow(row);
        const bool heldByRecipe = recipeAbove && IsIngredient(row);
        if (!heldByRecipe)
            recipeAbove = kind == RowKind::RecipeWithIngredients;
        // A heading's slot holds a subtotal of rows counted themselves.
        if (row < 2 || heldByRecipe || kind == RowKind::Blank || IsDayHeading(row) || IsMealHeading(row))
            continue;
        if (const auto &c = RowCompositions[size_t(row)])
            weight = CalcFunctions::AddNutVal(weight, c->Weight());
    }
    return weight;
}

int16_t FoodItemsGridCore::numdays() const
{
    return mNumDays;
}

bool FoodItemsGridCore::IsSelectedAnalysis() const
{
    return mIsSelectedAnalysis;
}
