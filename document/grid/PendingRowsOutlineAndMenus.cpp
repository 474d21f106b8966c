// Members of the grid's view not built yet: each does nothing and answers
// as an empty grid would, until its own file takes its place.
#include "document/grid/FooditemsArrayCore.h"

// Answers questions about rows, meals and days, and takes the outline, sorting and row selection
// commands, without reading the grid. Searches give 0 or a null QString, tests give false, and
// reference parameters stay as passed. The two MenuItem overloads are the working part: both look
// up mMenuItems by name, and only the non-const one can add to it.
QString FooditemsArrayCore::AdditionText(int32_t row) const
{
    (void)row;
    return QString();
}

QString FooditemsArrayCore::IngredientText(int32_t row) const
{
    (void)row;
    return QString();
}

void FooditemsArrayCore::SetIsAddition(int32_t row, bool value)
{
    (void)row;
    (void)value;
}

void FooditemsArrayCore::SetIsIngredient(int32_t row, bool value)
{
    (void)row;
    (void)value;
}

bool FooditemsArrayCore::IsQuickCode() const
{
    return false;
}

void FooditemsArrayCore::RemoveGridRow(int32_t row)
{
    (void)row;
}

void FooditemsArrayCore::RemoveEmptyRows()
{
}

void FooditemsArrayCore::CreateMissingDocuments(QObject *form, bool &cancel)
{
    (void)form;
    (void)cancel;
}

void FooditemsArrayCore::ShowDietHistoryWizard()
{
}

void FooditemsArrayCore::UpdateRowOutline(int32_t &row)
{
    (void)row;
}

// Both bounds are non-const references, so callers must pass variables; their values come back
// unchanged. The overload without arguments does not forward to this one.
void FooditemsArrayCore::UpdateTree(int32_t &startRow, int32_t &endRow)
{
    (void)startRow;
    (void)endRow;
}

void FooditemsArrayCore::UpdateTree()
{
}

void FooditemsArrayCore::NormaliseDayMealRows()
{
}

void FooditemsArrayCore::SortRowsIntoMealOrder()
{
}

// The result belongs in cmp, which is not written: a caller that sets it to 0 beforehand reads the
// two rows as equal.
void FooditemsArrayCore::FoodItemsGrid_Compare(int32_t row1, int32_t row2, int32_t &cmp)
{
    (void)row1;
    (void)row2;
    (void)cmp;
}

float FooditemsArrayCore::MealTimeValue(const QString &text)
{
    (void)text;
    // The integer 0 converts to 0.0f, and the text is not parsed: "12:30" and an empty text give
    // the same value.
    return 0;
}

QString FooditemsArrayCore::FindMealName(int32_t row) const
{
    (void)row;
    return QString();
}

QString FooditemsArrayCore::FindMealRow(int32_t row) const
{
    (void)row;
    // The return type is text, unlike FindMealRowFrom, which returns a row number.
    return QString();
}

QString FooditemsArrayCore::FindDayName(int32_t row) const
{
    (void)row;
    return QString();
}

int32_t FooditemsArrayCore::FindNextMealRow(int32_t row) const
{
    (void)row;
    // The result is 0 for every start row, so a loop that steps from meal to meal must treat 0 as
    // its end or it will not advance.
    return 0;
}

QString FooditemsArrayCore::FindNextMealName(int32_t row) const
{
    (void)row;
    return QString();
}

int32_t FooditemsArrayCore::FindMealRowFrom(int32_t row) const
{
    (void)row;
    return 0;
}

int32_t FooditemsArrayCore::FindMealStart(const QString &meal) const
{
    (void)meal;
    return 0;
}

int32_t FooditemsArrayCore::FindMealEnd(const QString &meal) const
{
    (void)meal;
    return 0;
}

int32_t FooditemsArrayCore::FindStartNextMeal1(const QString &meal) const
{
    (void)meal;
    return 0;
}

int32_t FooditemsArrayCore::FindFoodInMeal(const QString &meal, const QString &food) const
{
    (void)meal;
    (void)food;
    // Neither name is compared, so an empty meal or food gives the same 0 as a filled one.
    return 0;
}

bool FooditemsArrayCore::MealExists(const QString &meal) const
{
    (void)meal;
    // Consistent with FindMealStart and FindMealEnd, which give 0 for every meal.
    return false;
}

void FooditemsArrayCore::UpdateMenuStates()
{
}

void FooditemsArrayCore::RowTypeFoods_Click()
{
}

void FooditemsArrayCore::RowTypeIngredients_Click()
{
}

void FooditemsArrayCore::RowTypeAdditions_Click()
{
}

void FooditemsArrayCore::SelectAllCmd_Click()
{
}

void FooditemsArrayCore::SelectRowCmd_Click()
{
}

void FooditemsArrayCore::SelectDayCmd_Click()
{
}

void FooditemsArrayCore::SelectMealCmd_Click()
{
}

void FooditemsArrayCore::SetAsCompoundIngredForFoodLabel_Click()
{
}

void FooditemsArrayCore::ShowGridLines_Click(int16_t index)
{
    (void)index;
}

void FooditemsArrayCore::Prompt_ButtonClick(int16_t index)
{
    (void)index;
}

void FooditemsArrayCore::SelectWholeRows()
{
}

GridMenuItem &FooditemsArrayCore::MenuItem(const QString &name)
{
    // The subscript adds a default item when the name is new, so a misspelt name silently creates
    // an entry. The reference leads to the stored item, so changes made through it last.
    return mMenuItems[name];
}

GridMenuItem FooditemsArrayCore::MenuItem(const QString &name) const
{
    // Returns a copy, and a default item for an unknown name, without adding an entry. Changing
    // the copy does not alter the menu.
    return mMenuItems.value(name);
}
