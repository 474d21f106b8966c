// The sub-recipe pane calculates through the real food-items grid.
#include "document/grid/widgets/FoodItemsGridService.h"

#include "document/grid/widgets/FooditemsArray.h"

void InstallFoodItemsGrid()
{
    SetSubRecipeGridFactory([](QWidget *parent) -> SubRecipeGrid * { return new FooditemsArray(parent); });
}
