// The start-up module's window services and the hooks through which the database
// session reaches them. The splash procedures look the window up by name and
// never create it; the start window is created, shown modally and deleted here.
#include "startwindows/StartupWindows.h"

#include "common/diagnostics/DebugMod.h"
#include "common/StartupFlags.h"
#include "common/widgets/FormsAndBusy.h"
#include "session/StartupHooks.h"
#include "startwindows/DebugWin.h"
#include "startwindows/StartCibolux2.h"

#include <QWidget>
#include <memory>

namespace MainModule {

namespace {

const QString kWelcome = QStringLiteral("Welcome");

class WindowStartupHooks : public StartupHooks {
public:
    void HideWelcome() override { MainModule::HideWelcome(); }
    void ShowWelcome(bool pumpEvents) override { MainModule::ShowWelcome(pumpEvents); }
    bool InterviewMode() const override { return MainModule::InterviewMode; }
};

} // namespace

void ShowWelcome(bool pumpEvents)
{
    QWidget *splash = GlobalX::FindLoadedForm(kWelcome);
    if (!splash || splash->isVisible())
        return;
    splash->show();
    splash->repaint();
    if (pumpEvents)
        DebugMod::SafeDoEvents();
}

void HideWelcome()
{
    QWidget *splash = GlobalX::FindLoadedForm(kWelcome);
    if (!splash)
        return;
    splash->hide();
    splash->repaint();
}

void ShowStartWindow(bool &cancelled)
{
    bool is24HourRecall = false;
    ShowStartWindow(cancelled, is24HourRecall);
}

void ShowStartWindow(bool &cancelled, bool &is24HourRecall)
{
    auto window = std::make_unique<StartCibolux2>();
    window->exec();
    is24HourRecall = window->Is24HourRecall();
    cancelled = window->IsCancelled();
}

void InstallStartupWindowHooks()
{
    SetStartupHooks(std::make_shared<WindowStartupHooks>());
    InstallDebugWindowFactory();
}

} // namespace MainModule
