// The installed database dialogs and the least defaults that need the session.
#include "session/DatabaseDialogs.h"

#include "data/access/MyDatabase.h"
#include "session/DBClass.h"
#include "session/ServiceSlot.h"

std::optional<ServerLogin> DatabaseDialogs::LoginFor(const QString &serverPath)
{
    (void)serverPath;
    return std::nullopt;
}

void DatabaseDialogs::CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact)
{
    // With iscompact false nothing is done and no error tells the caller so.
    if (iscompact)
        session.CompactDatabaseFile(path, 0);
}

DatabaseDialogs &InstalledDatabaseDialogs()
{
    return ServiceSlot<DatabaseDialogs>::InUse();
}

void SetDatabaseDialogs(std::shared_ptr<DatabaseDialogs> dialogs)
{
    // The parameter is already this function's own share of the dialogs, so it is moved on rather
    // than counted a second time.
    ServiceSlot<DatabaseDialogs>::Install(std::move(dialogs));
}
