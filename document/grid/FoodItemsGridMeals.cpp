// The meals as the recall interview asks about them: which meal's before-meal
// question is due, the foods of a meal as one phrase, the question itself with
// the single-food meals before it gathered in, whether the meals stand in time
// order, and the small row and text tests the prompts and probes share.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/diagnostics/WER.h"
#include "document/grid/FooditemsArrayCore.h"

namespace {

// The meal header row at or above the row; -1 when none.
int32_t MealRowAtOrAbove(const FooditemsArrayCore &grid, int32_t row)
{
    return row < 1 ? -1 : grid.FindMealRow(row).toInt();
}

bool IsMealFood(const FooditemsArrayCore &grid, int32_t row)
{
    return !grid.QuickCode(row).isEmpty() && !grid.IsAddition(row) && !grid.IsIngredient(row);
}

} // namespace

int32_t FoodItemsGridEditor::PrevMealNeedingBeforeMealProbe(int32_t row) const
{
    int32_t meal = MealRowAtOrAbove(mGrid, row - 1);
    while (meal != -1 && !NeedsBeforeMealProbe(meal))
        meal = MealRowAtOrAbove(mGrid, meal - 1);
    return meal;
}

int32_t FoodItemsGridEditor::CountMealFoods(int32_t mealRow) const
{
    WER::ReportAssert(!mGrid.MealName(mealRow).isEmpty(), QStringLiteral("FooditemsArray.CountMealFoods"));
    int32_t foods = 0;
    for (int32_t r = mealRow + 1; r < mGrid.RowCount() && mGrid.MealName(r).isEmpty(); ++r)
        if (IsMealFood(mGrid, r))
            ++foods;
    return foods;
}

QString FoodItemsGridEditor::MealFoodList(int32_t mealRow) const
{
    QStringList foods;
    for (int32_t r = mealRow + 1; r < mGrid.RowCount() && mGrid.MealName(r).isEmpty(); ++r)
        if (IsMealFood(mGrid, r))
            foods << mGrid.QuickCode(r);
    return JoinWithAnd(foods);
}

QString FoodItemsGridEditor::JoinWithAnd(const QStringList &texts)
{
    if (texts.size() < 2)
        return texts.isEmpty() ? QString() : texts.first();
    return texts.mid(0, texts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + texts.last();
}

QString FoodItemsGridEditor::BetweenMealsQuestion(int32_t mealRow) const
{
    const auto phrase = [this](int32_t meal) { return MealFoodList(meal) + QStringLiteral(" at ") + mGrid.MealName(meal); };
    const QString current = phrase(mealRow);
    int32_t earlier = MealRowAtOrAbove(mGrid, mealRow - 1);
    if (earlier == -1)
        return QStringLiteral("Did you have anything to eat or drink between midnight and the ") + current +
               QStringLiteral("?");
    // The single-food meals just before this one have no question of their
    // own: they are named in this one, in time order.
    QString gathered;
    int32_t count = 0;
    while (MealRowAtOrAbove(mGrid, earlier - 1) != -1 && CountMealFoods(earlier) == 1 &&
           HasRowFlags(earlier, InterviewFlag::BeforeMeal)) {
        gathered = gathered.isEmpty() ? phrase(earlier) : phrase(earlier) + QStringLiteral(" and ") + gathered;
        ++count;
        earlier = MealRowAtOrAbove(mGrid, earlier - 1);
    }
    const int32_t reference = earlier;
    if (count >= 3)
        gathered.replace(QStringLiteral(" and "), QStringLiteral(", "));
    if (count == 0)
        return QStringLiteral("Did you have anything to eat or drink between ") + mGrid.MealName(reference) +
               QStringLiteral(" and the ") + current + QStringLiteral("?");
    return QStringLiteral("You had ") + phrase(reference) + QStringLiteral(", ") + gathered +
           QStringLiteral(". Did you have anything else between ") + mGrid.MealName(reference) +
           QStringLiteral(" and the ") + current + QStringLiteral("?");
}

bool FoodItemsGridEditor::AreMealsInTimeOrder() const
{
    float previous = -1;
    QString previousMeal;
    const int32_t used = mGrid.UsedRowCount();
    for (int32_t r = 1; r < used; ++r) {
        const QString meal = mGrid.MealName(r);
        if (meal.isEmpty())
            continue;
        const float value = FooditemsArrayCore::MealTimeValue(meal);
        // Two headers of one meal in a row are to be merged by sorting.
        if (value < previous || (value == previous && meal.compare(previousMeal, Qt::CaseInsensitive) == 0))
            return false;
        previous = value;
        previousMeal = meal;
    }
    return true;
}

bool FoodItemsGridEditor::IsMealComplete(int32_t row) const
{
    WER::ReportAssert(row >= 1 && row < mGrid.RowCount(), QStringLiteral("FooditemsArray.IsMealComplete"));
    const int32_t header = MealRowAtOrAbove(mGrid, row);
    if (header == -1)
        return false;
    bool complete = IsTimeConfirmed(header);
    const int32_t used = mGrid.UsedRowCount();
    for (int32_t r = header + 1; r < used && mGrid.MealName(r).isEmpty(); ++r)
        if (!mGrid.RowIsEmpty3(r) && HasPendingProbes(r))
            complete = false;
    return complete;
}

namespace {

// The first row below the food that is not an empty row of its meal; -1 when
// the list ends first.
int32_t NextKindRow(const FooditemsArrayCore &grid, int32_t foodRow)
{
    WER::ReportAssert(!grid.IsAddition(foodRow) && !grid.IsIngredient(foodRow),
                      QStringLiteral("FooditemsArray.IsAdditionBelow"));
    const int32_t used = grid.UsedRowCount();
    int32_t r = foodRow + 1;
    while (r < used && grid.RowIsEmpty3(r) && grid.MealName(r).isEmpty())
        ++r;
    return r < used && grid.MealName(r).isEmpty() ? r : -1;
}

} // namespace

bool FoodItemsGridEditor::IsAdditionBelow(int32_t foodRow) const
{
    const int32_t r = NextKindRow(mGrid, foodRow);
    return r != -1 && mGrid.IsAddition(r);
}

bool FoodItemsGridEditor::IsIngredientBelow(int32_t foodRow) const
{
    const int32_t r = NextKindRow(mGrid, foodRow);
    return r != -1 && mGrid.IsIngredient(r);
}

QString FoodItemsGridEditor::ShortFoodText(const QString &text)
{
    QString shortText = text.trimmed();
    if (!shortText.contains(QLatin1Char(',')))
        return shortText;
    // A food of the open database in display form keeps all its words.
    if (shortText.startsWith(QLatin1Char(':')))
        return shortText.replace(QLatin1Char(','), QLatin1Char(' '));
    return TextBeforeComma(shortText);
}
