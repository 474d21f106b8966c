// What the database file commands ask of the database management dialogs that
// are not part of the main window: the template chooser of a new database and
// the database utilities window. The least forms take the templates folder's
// only template (or let the user pick one from a plain list) and show no
// utilities window. Tests install their own.
#pragma once

#include <QString>
#include <memory>

class DBClass;
class QWidget;

class DatabaseFileDialogs {
public:
    virtual ~DatabaseFileDialogs() = default;
    // The full path of the chosen template; "" when cancelled or when there is
    // none (then "Configuration Error: " and "No database templates are available." show).
    virtual QString GetDBTemplate(QWidget *owner, const QString &caption, const QString &message);
    // The "Database Utilities" window over the session, modeless and owned by
    // the owner; the least form shows nothing.
    virtual void ShowDatabaseUtilities(QWidget *owner, DBClass &session);
};

DatabaseFileDialogs &InstalledDatabaseFileDialogs();
// Null goes back to the least forms.
void SetDatabaseFileDialogs(std::shared_ptr<DatabaseFileDialogs> dialogs);
