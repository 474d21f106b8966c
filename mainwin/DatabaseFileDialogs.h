// What the database file commands ask of the database management dialogs that
// are not part of the main window: the database utilities window. The least
// form shows no utilities window. Tests install their own.
#pragma once

#include <QString>
#include <memory>

class DBClass;
class QWidget;

class DatabaseFileDialogs {
public:
    virtual ~DatabaseFileDialogs() = default;
    // The "Database Utilities" window over the session, modeless and owned by
    // the owner; the least form shows nothing.
    virtual void ShowDatabaseUtilities(QWidget *owner, DBClass &session);
};

DatabaseFileDialogs &InstalledDatabaseFileDialogs();
// Null goes back to the least forms.
void SetDatabaseFileDialogs(std::shared_ptr<DatabaseFileDialogs> dialogs);
