// The installed start-up hooks, and the version-3 folder that is never there.
#include "session/StartupHooks.h"

#include "session/DBClass.h"
#include "session/ServiceSlot.h"

StartupHooks &InstalledStartupHooks()
{
    return ServiceSlot<StartupHooks>::InUse();
}

void SetStartupHooks(std::shared_ptr<StartupHooks> hooks)
{
    ServiceSlot<StartupHooks>::Install(std::move(hooks));
}

QString MainModule::FindVersion3Folder()
{
    return {};
}

bool MainModule::IsQPKEditionDatabase(DBClass *session)
{
    return session && session->DatabaseApplicationEdition() == 2;
}
