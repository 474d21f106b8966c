// The pop-ups of the food-items control behind the grid calculation's port.
#include "document/grid/widgets/GridViewPopups.h"

#include "document/grid/widgets/FoodList2.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"

void GridViewPopups::SetDatabaseControl(DBCC *control)
{
    mFoods.SetDatabaseControl(control);
    mMeasures.SetDatabaseControl(control);
}

void GridViewPopups::SetFoodListFilter(int32_t excludeStatus, int32_t includeStatus)
{
    mFoods.setSearchExcludeStatusSettings(excludeStatus);
    mFoods.setSearchIncludeStatusSettings(includeStatus);
}

void GridViewPopups::ClearFoodList()
{
    mFoods.Clear();
}

void GridViewPopups::SetFoodListHeaderPrompt(const QString &prompt)
{
    mFoods.setHeaderPrompt(prompt);
}

void GridViewPopups::SetInterviewLook(bool interview)
{
    mFoods.setIsInterviewMode(interview);
    mMeasures.setIsInterviewMode(interview);
}

int32_t GridViewPopups::MeasuresTextWidth() const
{
    return mMeasures.TextWidth();
}

void GridViewPopups::HideCalendar()
{
    mCalendar.setVisible(false);
}
