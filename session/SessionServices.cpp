// The installed session services and the least forms that need code.
#include "session/SessionServices.h"

#include "session/DBClass.h"

namespace {

std::shared_ptr<SessionServices> &installed()
{
    // Built on first call, so services can be installed even during another file's static
    // initialization.
    static std::shared_ptr<SessionServices> services;
    return services;
}

} // namespace

void SessionServices::CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact)
{
    // With iscompact false the least form leaves the file untouched.
    if (iscompact)
        session.CompactDatabaseFile(path, 0);
}

SessionServices &Services()
{
    static SessionServices leastForms;
    auto &s = installed();
    // The reference carries no ownership, so callers must fetch it again after SetSessionServices
    // replaces the object.
    return s ? *s : leastForms;
}

void SetSessionServices(std::shared_ptr<SessionServices> services)
{
    installed() = std::move(services);
}
