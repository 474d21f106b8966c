// The login a caller gives for a server database. Kept apart from MyDatabase so
// that the drivers and the engine's open calls can name it without the database
// handle's whole interface.
#pragma once

#include <QString>

// A login for a server database, given by the caller; without one the server's
// client library takes its own (environment, password file).
struct ServerLogin {
    QString user;
    QString password;
};
