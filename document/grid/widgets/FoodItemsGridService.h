// The start-up hook of the food-items grid control: panes that make their grid
// through a factory of the document library get this control.
#pragma once

void InstallFoodItemsGrid();
