// The installed export and publishing.
#include "session/ExportPublishing.h"

#include "common/MessageBoxes.h"
#include "session/ServiceSlot.h"

void ExportPublishing::StartExportWizard(DatabaseControl &control, QObject *owner)
{
    (void)control, (void)owner;
    // The function returns nothing, so a caller cannot tell from it that no export took place.
    GlobalX::InformationBox(QStringLiteral("Exporting is not available in this version of the program."), QString());
}

ExportPublishing &InstalledExportPublishing()
{
    return ServiceSlot<ExportPublishing>::InUse();
}

void SetExportPublishing(std::shared_ptr<ExportPublishing> publishing)
{
    // Moving passes on this parameter's share of ownership without another change to the reference
    // count.
    ServiceSlot<ExportPublishing>::Install(std::move(publishing));
}
