// Start-up installation of the UI support library's windows.
#include "ui/support/widgets/UiSupportService.h"

#include "common/widgets/DialogPreparation.h"
#include "ui/support/widgets/ProgressDialogWindow.h"
#include "ui/support/widgets/Wizard.h"

#include <memory>

void InstallUiSupport()
{
    SetProgressWindow(std::make_shared<ProgressDialogWindow>());
    GlobalX::SetWizardFactory(&Wizard::NewHost);
}
