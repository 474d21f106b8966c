// The driver of a PostgreSQL server database, for addresses
// "cxserver::<server>.<catalog>" (the address split at its last "."). The login
// comes from the caller or from the client library's own sources (environment,
// password file); the program holds none of its own.
#pragma once

#include "data/access/EngineDriver.h"
#include "data/access/ServerLogin.h"

#include <memory>

namespace PostgresEngine {

std::unique_ptr<EngineDriver> Open(const QString &address, const ServerLogin *login);

} // namespace PostgresEngine
