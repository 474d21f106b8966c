// What the session asks of the database management dialogs, which install their
// own at start-up: the window that holds the client of a server database, the
// login for a server address, the compact-and-repair dialog and the database
// properties dialog. The least default makes no server window, leaves the login
// to the client library's own sources (environment, password file), compacts the
// file in place and shows no properties dialog.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class DBClass;
class QObject;
class DatabaseControl;
struct ServerLogin;

// The window that holds the client of a server (web) database.
class ServerDatabaseForm {
public:
    virtual ~ServerDatabaseForm() = default;
    virtual void OpenDb(const QString &path) = 0;
    // Has the client create a new server database from the recall template,
    // modal over the main window until the client has finished.
    virtual void CreateDB() = 0;
    virtual int errorcode() const = 0;
    virtual QString ErrorMessage() const = 0;
    virtual bool Cancelled() const = 0;
    virtual bool IsExtensionsOkay() const = 0;
    // The local working copy an open works on.
    virtual QString LocalPath() const = 0;
    // The shortcut file of the local copy that a create makes; the session opens
    // it as a web database.
    virtual QString LocalShortcutPath() const = 0;
    virtual QString LogInfo() const = 0;
    virtual bool RevertToServerVersion() = 0;
    virtual void CloseDB() = 0;
};

class DatabaseDialogs {
public:
    virtual ~DatabaseDialogs() = default;
    // Null when none can be made.
    virtual std::unique_ptr<ServerDatabaseForm> NewServerDatabaseForm() { return nullptr; }
    // The login for a "cxserver::" address; none leaves it to the client library.
    virtual std::optional<ServerLogin> LoginFor(const QString &serverPath);
    // Runs on the closed file.
    virtual void CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact);
    // The database properties dialog at a tab (and nutrient group), modal over the
    // owner, bound to the session's control; the least default shows none, which
    // counts as cancelled.
    virtual void ShowPropertiesDialog(DatabaseControl *control, QObject *owner, int32_t tab,
                                      const QString &nutrientGroup, bool &cancelled)
    {
        (void)control, (void)owner, (void)tab, (void)nutrientGroup;
        cancelled = true;
    }
};

// The database dialogs once installed, else the least default.
DatabaseDialogs &InstalledDatabaseDialogs();
// Null goes back to the least default.
void SetDatabaseDialogs(std::shared_ptr<DatabaseDialogs> dialogs);
