// The least database commands of the main window.
#include "mainwin/MainWinDatabaseCommands.h"

#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"

namespace {

std::shared_ptr<MainWinDatabaseCommands> &installedCommands()
{
    static std::shared_ptr<MainWinDatabaseCommands> commands;
    return commands;
}

} // namespace

bool MainWinDatabaseCommands::OpenDatabase(MainWin &window, const QString &path)
{
    DBCC *db = window.DB();
    const QString previous = db->DatabasePath();
    db->SetDatabasePath(path);
    if (!db->iserror())
        return true;
    if (!previous.isEmpty())
        db->SetDatabasePath(previous);
    return false;
}

bool MainWinDatabaseCommands::SaveToServer(MainWin &window)
{
    (void)window;
    return false;
}

MainWinDatabaseCommands &InstalledMainWinDatabaseCommands()
{
    static MainWinDatabaseCommands least;
    return installedCommands() ? *installedCommands() : least;
}

void SetMainWinDatabaseCommands(std::shared_ptr<MainWinDatabaseCommands> commands)
{
    installedCommands() = std::move(commands);
}
