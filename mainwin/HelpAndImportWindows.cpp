// The help viewer.
#include "mainwin/HelpAndImportWindows.h"

#include "common/MessageBoxes.h"
#include "common/ShellServices.h"
#include "mainwin/rules/HelpFileRules.h"

namespace HTMLHelp {

bool ShowHelpContents(QWidget *owner, const QString &path, const QString &windowType)
{
    (void)owner, (void)windowType;
    if (Win32API::OpenLocalFile(path))
        return true;
    GlobalX::ShowError(HelpFileRules::CannotOpenHelpFileMessage(path));
    return false;
}

} // namespace HTMLHelp
