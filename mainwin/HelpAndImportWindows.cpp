// The installed maker of the help and import windows.
#include "mainwin/HelpAndImportWindows.h"

namespace {

HelpAndImportWindows *installed = nullptr;

} // namespace

HelpAndImportWindows &InstalledHelpAndImportWindows()
{
    static HelpAndImportWindows least;
    return installed ? *installed : least;
}

void SetHelpAndImportWindows(HelpAndImportWindows *windows)
{
    installed = windows;
}
