// The least database file dialogs: no utilities window.
#include "mainwin/DatabaseFileDialogs.h"

namespace {

std::shared_ptr<DatabaseFileDialogs> &installedDialogs()
{
    static std::shared_ptr<DatabaseFileDialogs> dialogs;
    return dialogs;
}

} // namespace

void DatabaseFileDialogs::ShowDatabaseUtilities(QWidget *owner, DBClass &session)
{
    (void)owner, (void)session;
}

DatabaseFileDialogs &InstalledDatabaseFileDialogs()
{
    static DatabaseFileDialogs least;
    return installedDialogs() ? *installedDialogs() : least;
}

void SetDatabaseFileDialogs(std::shared_ptr<DatabaseFileDialogs> dialogs)
{
    installedDialogs() = std::move(dialogs);
}
