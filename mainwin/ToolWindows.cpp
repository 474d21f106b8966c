// The least form of the main window's dynamic help window: it says that it is
// not available yet.
#include "mainwin/ToolWindows.h"

namespace {

ToolWindowMaker *installedMaker = nullptr;

} // namespace

DynamicHelpFrm::DynamicHelpFrm(QWidget *owner)
    : ToolWindow(QStringLiteral("DynamicHelpFrm"), QStringLiteral("Dynamic help is not available."), owner)
{
    setWindowTitle(QStringLiteral("Dynamic Help"));
}

ToolWindowMaker &InstalledToolWindows()
{
    static ToolWindowMaker leastForms;
    return installedMaker ? *installedMaker : leastForms;
}

void SetToolWindows(ToolWindowMaker *maker)
{
    installedMaker = maker;
}
