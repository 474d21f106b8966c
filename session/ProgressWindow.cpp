// The installed progress window.
#include "session/ProgressWindow.h"

#include "session/ServiceSlot.h"

ProgressWindow &InstalledProgressWindow()
{
    return ServiceSlot<ProgressWindow>::InUse();
}

void SetProgressWindow(std::shared_ptr<ProgressWindow> window)
{
    ServiceSlot<ProgressWindow>::Install(std::move(window));
}
