// Running a search still waiting on the filter timer at once, so that a host
// that reads the chosen food right after setting the filter reads the food of
// that filter, not of the one before it.
#include "foods/widgets/FoodList2.h"

#include <QTimer>

void FoodList2::FlushPendingSearch()
{
    if (!filterTimer_ || !filterTimer_->isActive())
        return;
    filterTimer_->stop();
    searchWhole_ = true;
    FilterTimer_Timer();
    searchWhole_ = false;
}
