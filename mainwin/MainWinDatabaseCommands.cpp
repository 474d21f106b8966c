// The main window's server questions, answered by the open database's session.
#include "mainwin/MainWinDatabaseCommands.h"

#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"

#include <QWidget>

namespace {

std::shared_ptr<MainWinDatabaseCommands> &installedCommands()
{
    static std::shared_ptr<MainWinDatabaseCommands> commands;
    return commands;
}

} // namespace

bool MainWinDatabaseCommands::IsWebDatabase(DBCC &db)
{
    const ::DBClass *session = db.DBClass();
    return session && session->DB() && session->IsWebDatabase();
}

void MainWinDatabaseCommands::SyncCommit(DBCC &db, QWidget *owner)
{
    if (::DBClass *session = db.DBClass())
        session->SyncCommit(owner);
}

void MainWinDatabaseCommands::SyncUpdate(DBCC &db)
{
    if (::DBClass *session = db.DBClass())
        session->SyncUpdate();
}

void MainWinDatabaseCommands::SyncResolveConflicts(DBCC &db)
{
    if (::DBClass *session = db.DBClass())
        session->SyncResolveConflicts();
}

void MainWinDatabaseCommands::SyncRebuildCache(DBCC &db)
{
    if (::DBClass *session = db.DBClass())
        session->SyncRebuildCache();
}

void MainWinDatabaseCommands::SaveChangesToWeb(DBCC &db, bool &success, QWidget *owner)
{
    success = false;
    if (::DBClass *session = db.DBClass())
        session->SaveChangesToWeb(success, owner);
}

void MainWinDatabaseCommands::CreateCXZDatabase(DBCC &db, QString &path, bool &success)
{
    path.clear();
    success = false;
    if (::DBClass *session = db.DBClass())
        session->CreateCXZDatabase(path, success);
}

QString MainWinDatabaseCommands::LocalPath(DBCC &db)
{
    const ::DBClass *session = db.DBClass();
    return session ? session->LocalPath() : QString();
}

MainWinDatabaseCommands &InstalledMainWinDatabaseCommands()
{
    static MainWinDatabaseCommands sessions;
    return installedCommands() ? *installedCommands() : sessions;
}

void SetMainWinDatabaseCommands(std::shared_ptr<MainWinDatabaseCommands> commands)
{
    installedCommands() = std::move(commands);
}
