// The installed export and publishing.
#include "session/ExportPublishing.h"

#include "session/ServiceSlot.h"

ExportPublishing &InstalledExportPublishing()
{
    return ServiceSlot<ExportPublishing>::InUse();
}

void SetExportPublishing(std::shared_ptr<ExportPublishing> publishing)
{
    ServiceSlot<ExportPublishing>::Install(std::move(publishing));
}
