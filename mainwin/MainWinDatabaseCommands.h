// What the main window asks of the open database's session about its server:
// whether it is a web database, the four exchanges of the Sync menu, the commit
// of an interview and the making of a fresh server database. The installed
// default asks the session itself; tests install fakes, since no server client
// runs on this machine.
#pragma once

#include <QString>
#include <memory>

class DBCC;
class QWidget;

class MainWinDatabaseCommands {
public:
    virtual ~MainWinDatabaseCommands() = default;
    // False while no database is open.
    virtual bool IsWebDatabase(DBCC &db);
    // Marks every document modified, shows the save-to-server dialog and commits.
    virtual void SyncCommit(DBCC &db, QWidget *owner);
    virtual void SyncUpdate(DBCC &db);
    virtual void SyncResolveConflicts(DBCC &db);
    virtual void SyncRebuildCache(DBCC &db);
    // Shows the save-to-server dialog and commits; success false when the user
    // cancelled or nothing was committed.
    virtual void SaveChangesToWeb(DBCC &db, bool &success, QWidget *owner);
    // A fresh server database: its local shortcut path and true, or "" and false.
    virtual void CreateCXZDatabase(DBCC &db, QString &path, bool &success);
    // The open database's file as its engine names it; "" while none is open.
    virtual QString LocalPath(DBCC &db);
};

MainWinDatabaseCommands &InstalledMainWinDatabaseCommands();
// Null goes back to the session's own answers.
void SetMainWinDatabaseCommands(std::shared_ptr<MainWinDatabaseCommands> commands);
