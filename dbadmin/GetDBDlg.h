// Creating and opening program databases from the start-up windows. New databases
// are copies of a database template from the templates folder; opening chooses a
// file of the database types. The file dialogs go through a chooser that tests
// replace.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace GetDBDlg {

// The template every new database is copied from, in the templates folder.
inline constexpr char StandardTemplateName[] = "Australia - Standard.CXT";

// Creates the database file at the path from the standard template without
// asking. A path that exists is refused ("A file with this name already exists."),
// ".CXB" is added to a name without an extension; a missing template or a failed
// copy is shown. The created path, or "" when nothing was created.
QString CreateDB(const QString &fileName, QWidget *owner = nullptr);

// isNew: a new file name from "Save New Database As", then as CreateDB (a copy
// error shows "Unable to create database <name>" and the error). Otherwise an
// "Open Database" dialog over the database types; a chosen cabinet (".cxc") is
// installed and the installed database returned. "" when cancelled or failed.
// On success the chosen folder is stored as General\LastDBFolder.
QString GetDB(bool isNew, QWidget *owner = nullptr);

// The file dialogs: (isNew, owner, start folder, filter) -> chosen path or "".
using FileChooser = std::function<QString(bool isNew, QWidget *owner, const QString &folder, const QString &filter)>;
// Installs a chooser (empty restores the real dialogs) and returns the previous one.
FileChooser SetFileChooser(FileChooser chooser);

} // namespace GetDBDlg
