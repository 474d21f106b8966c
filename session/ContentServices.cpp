// The installed content services.
#include "session/ContentServices.h"

#include "session/ServiceSlot.h"

// The plain reference gives the caller no share in the service's ownership.
ContentServices &InstalledContentServices()
{
    return ServiceSlot<ContentServices>::InUse();
}

void SetContentServices(std::shared_ptr<ContentServices> services)
{
    // The by-value parameter is this function's own share, so it can be moved on.
    ServiceSlot<ContentServices>::Install(std::move(services));
}
