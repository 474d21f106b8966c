// What the session asks of the program's start-up, which installs its own hooks:
// the welcome (splash) window, hidden while the session asks the user something,
// and whether the program runs in interview mode. The least default shows no
// welcome window and is not in interview mode. The extended-features switch is a
// program-wide flag of its own (common/StartupFlags.h), read directly. Also the edition test the data-source choosers ask.
#pragma once

#include <QString>
#include <memory>

class DBClass;

class StartupHooks {
public:
    virtual ~StartupHooks() = default;
    virtual void HideWelcome() {}
    virtual void ShowWelcome(bool pumpEvents) { (void)pumpEvents; }
    virtual bool InterviewMode() const { return false; }
};

// The start-up's hooks once installed, else the least default.
StartupHooks &InstalledStartupHooks();
// Null goes back to the least default.
void SetStartupHooks(std::shared_ptr<StartupHooks> hooks);

namespace MainModule {
// The folder of an installed version 3 of the program. That program never ran on
// this platform, so there is none to find: always empty.
QString FindVersion3Folder();
// The session's database is of application edition 2; false without a session.
bool IsQPKEditionDatabase(DBClass *session);
} // namespace MainModule
