// Start-up installation of the UI support library's windows.
#include "ui/support/widgets/UiSupportService.h"

void InstallUiSupport()
{
}
