// The installed importers, application links and document dialogs.
#include "dbcontrol/ApplicationLinks.h"
#include "dbcontrol/Importers.h"
#include "dbcontrol/OpenSaveAsDialog.h"

#include "session/ServiceSlot.h"

Importers &InstalledImporters()
{
    return ServiceSlot<Importers>::InUse();
}

void SetImporters(std::shared_ptr<Importers> importers)
{
    ServiceSlot<Importers>::Install(std::move(importers));
}

ApplicationLinks &InstalledApplicationLinks()
{
    return ServiceSlot<ApplicationLinks>::InUse();
}

void SetApplicationLinks(std::shared_ptr<ApplicationLinks> links)
{
    ServiceSlot<ApplicationLinks>::Install(std::move(links));
}

OpenSaveAsDialogs &InstalledOpenSaveAsDialogs()
{
    return ServiceSlot<OpenSaveAsDialogs>::InUse();
}

void SetOpenSaveAsDialogs(std::shared_ptr<OpenSaveAsDialogs> dialogs)
{
    ServiceSlot<OpenSaveAsDialogs>::Install(std::move(dialogs));
}
