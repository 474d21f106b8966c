// Placeholder until the server driver lands.
#include "data/access/PostgresDriver.h"

#include "data/access/DaoErrors.h"

namespace PostgresEngine {

std::unique_ptr<EngineDriver> Open(const QString &address, const ServerLogin *login)
{
    (void)login;
    DaoErrors::Raise(DaoErr::ServerConnectFailed, {address});
}

} // namespace PostgresEngine
