// The least database properties dialog: what start-up needs of it, the choice
// of the template new documents start from. OK stores the choice in the
// database's settings record and reopens the database so the session reads it;
// Cancel changes nothing.
#pragma once

#include "dbadmin/AdminDatabaseDialogs.h"

#include <QDialog>

class DBCC;
class QComboBox;

class StartUpTemplateDialog : public QDialog {
    Q_OBJECT

public:
    // Named "DBPropertiesDlg"; lists the templates of the control's database.
    StartUpTemplateDialog(DBCC *db, QWidget *owner);
    QComboBox *Templates() const { return templates_; }
    // Stores the chosen template when there is one.
    void accept() override;

private:
    DBCC *db_ = nullptr;
    QComboBox *templates_ = nullptr;
};

// The database dialogs with this properties dialog and the compact-and-repair
// window; the rest as the database management dialogs answer them.
class MainWinDatabaseDialogs : public AdminDatabaseDialogs {
public:
    void CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact) override;
    void ShowPropertiesDialog(DatabaseControl *control, QObject *owner, int32_t tab, const QString &nutrientGroup,
                              bool &cancelled) override;
};
