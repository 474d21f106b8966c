// The database management dialogs as the session reaches them: the progress
// window of a web database, which holds no client, since the program has none,
// and so refuses every web database before any work. The main window's dialogs
// build on these.
#pragma once

#include "session/DatabaseDialogs.h"

#include <memory>

class SecretStore;

class AdminDatabaseDialogs : public DatabaseDialogs {
public:
    // No store: the desktop's keychain.
    explicit AdminDatabaseDialogs(std::shared_ptr<SecretStore> secrets = nullptr);
    std::unique_ptr<ServerDatabaseForm> NewServerDatabaseForm() override;

private:
    std::shared_ptr<SecretStore> secrets_;
};
