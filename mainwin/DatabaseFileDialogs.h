// What the database file commands ask of the database management dialogs that
// are not part of the main window: the template chooser of a new database. The
// least form takes the templates folder's only template (or lets the user pick
// one from a plain list). Tests install their own.
#pragma once

#include <QString>
#include <memory>

class QWidget;

class DatabaseFileDialogs {
public:
    virtual ~DatabaseFileDialogs() = default;
    // The full path of the chosen template; "" when cancelled or when there is
    // none (then "Configuration Error: " and "No database templates are available." show).
    virtual QString GetDBTemplate(QWidget *owner, const QString &caption, const QString &message);
};

DatabaseFileDialogs &InstalledDatabaseFileDialogs();
// Null goes back to the least forms.
void SetDatabaseFileDialogs(std::shared_ptr<DatabaseFileDialogs> dialogs);
