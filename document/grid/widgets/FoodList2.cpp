// The least form of the in-cell editor's food list.
#include "document/grid/widgets/FoodList2.h"

FoodList2::FoodList2(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("FoodList2"));
}

void FoodList2::Clear()
{
    clear();
    mSearchText.clear();
}

double FoodList2::NutrientValue(int32_t NutId, const QString &perunit) const
{
    (void)NutId;
    (void)perunit;
    return 0;
}
