// The installed help and installation services, and the default that refuses
// until the program installs them.
#include "session/CabinetSetup.h"

#include "common/CxError.h"
#include "session/ServiceSlot.h"

std::unique_ptr<CabinetSetup> HelpAndInstallation::NewCabinetSetup()
{
    throw CxError(CxErr::CannotCreateObject, QStringLiteral("The cabinet builder is not installed."));
}

void HelpAndInstallation::ShowCabinetSetupWizard(QWidget *owner)
{
    (void)owner;
    throw CxError(CxErr::CannotCreateObject, QStringLiteral("The cabinet setup wizard is not installed."));
}

HelpAndInstallation &InstalledHelpAndInstallation()
{
    return ServiceSlot<HelpAndInstallation>::InUse();
}

void SetHelpAndInstallation(std::shared_ptr<HelpAndInstallation> services)
{
    ServiceSlot<HelpAndInstallation>::Install(std::move(services));
}
