// The installed importers, application links and document dialogs.
#include "dbcontrol/ApplicationLinks.h"
#include "dbcontrol/Importers.h"
#include "dbcontrol/OpenSaveAsDialog.h"

#include "session/ServiceSlot.h"

// Keeps the importers, the application links and the document dialogs that are installed at run
// time. Importers and dialogs go through ServiceSlot and come back as references, while the links
// sit in a shared pointer held here and come back as a raw pointer, null until some are installed.
Importers &InstalledImporters()
{
    return ServiceSlot<Importers>::InUse();
}

void SetImporters(std::shared_ptr<Importers> importers)
{
    ServiceSlot<Importers>::Install(std::move(importers));
}

namespace {

std::shared_ptr<ApplicationLinks> &ApplicationLinksInstalled()
{
    // Built on the first call, so a setter run during another file's static initialisation still
    // finds it ready.
    static std::shared_ptr<ApplicationLinks> links;
    return links;
}

} // namespace

ApplicationLinks *InstalledApplicationLinks()
{
    // The caller gets no ownership: a later SetApplicationLinks can destroy the object behind this
    // pointer.
    return ApplicationLinksInstalled().get();
}

void SetApplicationLinks(std::shared_ptr<ApplicationLinks> links)
{
    ApplicationLinksInstalled() = std::move(links);
}

OpenSaveAsDialogs &InstalledOpenSaveAsDialogs()
{
    return ServiceSlot<OpenSaveAsDialogs>::InUse();
}

void SetOpenSaveAsDialogs(std::shared_ptr<OpenSaveAsDialogs> dialogs)
{
    ServiceSlot<OpenSaveAsDialogs>::Install(std::move(dialogs));
}
