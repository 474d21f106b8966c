// The installed importers, else the least default with no importer form.
#include "session/Importers.h"

#include "session/ServiceSlot.h"

Importers &InstalledImporters()
{
    return ServiceSlot<Importers>::InUse();
}

void SetImporters(std::shared_ptr<Importers> importers)
{
    ServiceSlot<Importers>::Install(std::move(importers));
}
