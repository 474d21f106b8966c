// Help and installation as the session and the windows ask for them: the
// cabinet builder for the publisher and for sending a database, and the
// cabinet setup wizard for the common-dialogs control. The loader installs
// them at start-up.
#pragma once

#include "session/CabinetSetup.h"

class ProgramHelpAndInstallation : public HelpAndInstallation {
public:
    std::unique_ptr<CabinetSetup> NewCabinetSetup() override;
    void ShowCabinetSetupWizard(QWidget *owner) override;
};

void InstallHelpAndInstallation();
