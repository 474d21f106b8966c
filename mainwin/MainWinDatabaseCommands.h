// The database commands of the main window that start-up and the closing
// question call: switching to another database and committing an interview to
// the server. The least form opens the path through the window's database
// control (the previous database again on failure) and commits nothing.
#pragma once

#include <QString>
#include <memory>

class MainWin;

class MainWinDatabaseCommands {
public:
    virtual ~MainWinDatabaseCommands() = default;
    // True when the database at the path is open in the window; otherwise the
    // database open before is opened again.
    virtual bool OpenDatabase(MainWin &window, const QString &path);
    // True when the interview was saved and sent to the server; the least form
    // sends nothing and says so.
    virtual bool SaveToServer(MainWin &window);
};

MainWinDatabaseCommands &InstalledMainWinDatabaseCommands();
// Null goes back to the least form.
void SetMainWinDatabaseCommands(std::shared_ptr<MainWinDatabaseCommands> commands);
