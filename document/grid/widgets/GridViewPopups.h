// The in-cell editor's pop-ups as the grid's calculation reaches them: the food
// list, the measures list and the calendar among the control's children, through
// the same controls the editor works through.
#pragma once

#include "document/gridcalc/GridHosts.h"

class FoodList2;
class GridCalendar;
class MeasuresListBox;

class GridViewPopups : public GridPopups {
public:
    GridViewPopups(FoodList2 &foods, MeasuresListBox &measures, GridCalendar &calendar)
        : mFoods(foods), mMeasures(measures), mCalendar(calendar)
    {
    }

    void SetDatabaseControl(DBCC *control) override;
    void SetFoodListFilter(int32_t excludeStatus, int32_t includeStatus) override;
    void ClearFoodList() override;
    void SetFoodListHeaderPrompt(const QString &prompt) override;
    void SetInterviewLook(bool interview) override;
    // The widest entry of the measures list in its font.
    int32_t MeasuresTextWidth() const override;
    void HideCalendar() override;

private:
    FoodList2 &mFoods;
    MeasuresListBox &mMeasures;
    GridCalendar &mCalendar;
};
