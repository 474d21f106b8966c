// The database dialogs the loader installs: the properties dialog and the
// compact-and-repair window, over the database management dialogs that
// answer the rest.
#pragma once

#include "dbadmin/AdminDatabaseDialogs.h"

class DatabaseManagementDialogs : public AdminDatabaseDialogs {
public:
    using AdminDatabaseDialogs::AdminDatabaseDialogs;
    void CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact) override;
    // Bound to the control, shown modally on the tab (the first page when the
    // dialog lacks it) and the nutrient group; unloaded before it returns.
    void ShowPropertiesDialog(DatabaseControl *control, QObject *owner, int32_t tab, const QString &nutrientGroup,
                              bool &cancelled) override;
};
