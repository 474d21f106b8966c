// The installed food-table importers, else the least default with no importer form.
#include "session/Importers.h"

#include "session/ServiceSlot.h"

FoodTableImporters &InstalledFoodTableImporters()
{
    return ServiceSlot<FoodTableImporters>::InUse();
}

void SetFoodTableImporters(std::shared_ptr<FoodTableImporters> importers)
{
    ServiceSlot<FoodTableImporters>::Install(std::move(importers));
}
