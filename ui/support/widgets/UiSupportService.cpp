// Start-up installation of the UI support library's windows.
#include "ui/support/widgets/UiSupportService.h"

#include "ui/support/widgets/ProgressDialogWindow.h"

#include <memory>

void InstallUiSupport()
{
    SetProgressWindow(std::make_shared<ProgressDialogWindow>());
}
