// The pop-ups of the food-items control behind the grid's port.
#include "document/grid/widgets/GridViewPopups.h"

#include "document/grid/widgets/FoodList2.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

void GridViewPopups::SetDatabaseControl(DBCC *control)
{
    mFoods.SetDatabaseControl(control);
    mMeasures.SetDatabaseControl(control);
}

void GridViewPopups::SetFoodListFilter(int32_t excludeStatus, int32_t includeStatus)
{
    mFoods.setSearchExcludeStatusSettings(int16_t(excludeStatus));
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
    const QFontMetrics metrics(mMeasures.font());
    int widest = 0;
    for (int i = 0; i < mMeasures.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(mMeasures.item(i)->text()));
    return int32_t(std::lround(widest * 1440.0 / mMeasures.logicalDpiX()));
}

void GridViewPopups::HideCalendar()
{
    mCalendar.hide();
}
