// The session's web database window, made without a client.
#include "dbadmin/AdminDatabaseDialogs.h"

#include "dbadmin/CXZDatabaseFrm.h"
#include "dbadmin/SecretStore.h"

AdminDatabaseDialogs::AdminDatabaseDialogs(std::shared_ptr<SecretStore> secrets)
    : secrets_(secrets ? std::move(secrets) : NewKeychainSecretStore())
{
}

std::unique_ptr<ServerDatabaseForm> AdminDatabaseDialogs::NewServerDatabaseForm()
{
    return std::make_unique<CXZDatabaseFrm>(nullptr, secrets_);
}
