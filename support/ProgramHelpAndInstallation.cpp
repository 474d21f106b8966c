#include "support/ProgramHelpAndInstallation.h"

#include "support/CabSetupWiz.h"
#include "support/CabinetBuilder.h"

// A fresh builder for every cabinet, without a window: its callers build hidden.
std::unique_ptr<CabinetSetup> ProgramHelpAndInstallation::NewCabinetSetup()
{
    return std::make_unique<CabinetBuilder>();
}

void ProgramHelpAndInstallation::ShowCabinetSetupWizard(QWidget *owner)
{
    CabSetupWiz wizard(owner);
    wizard.StartWizard(owner);
}

void InstallHelpAndInstallation()
{
    SetHelpAndInstallation(std::make_shared<ProgramHelpAndInstallation>());
}
