// The properties dialog and the compact-and-repair window as the session asks for them.
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"

#include "dbcontrol/DBCC.h"
#include "dbdialogs/widgets/CompactAndRepairDlg.h"
#include "dbdialogs/widgets/DBPropertiesDlg.h"

#include <QApplication>

void DatabaseManagementDialogs::ShowPropertiesDialog(DatabaseControl *control, QObject *owner, int32_t tab,
                                                     const QString &nutrientGroup, bool &cancelled)
{
    auto *db = dynamic_cast<DBCC *>(control);
    if (!db || !db->DBClass()) {
        cancelled = true;
        return;
    }
    DBPropertiesDlg dialog(qobject_cast<QWidget *>(owner));
    dialog.SetDB(db);
    dialog.setCurrentTab(tab);
    dialog.setCurrentNutrientGroup(nutrientGroup);
    dialog.exec();
    cancelled = dialog.Cancelled();
}

void DatabaseManagementDialogs::CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact)
{
    // Loaded hidden, shown by the run once the file is this process's alone,
    // unloaded when the run returns.
    CompactAndRepairDlg dialog(QApplication::activeWindow());
    dialog.CompactAndRepairDatabase(session, path, iscompact);
}
