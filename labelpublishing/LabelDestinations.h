// Where a label publication goes, without a window: the default label database
// and text-files folder of a program database, the checks a destination passes
// before the run starts, and opening or creating the label database, which is
// a SQLite file whatever its extension (a genuine Access file is refused).
#pragma once

#include <QString>
#include <memory>

class DBClass;
class MyDatabase;

namespace LabelDestinations {

struct Defaults {
    QString database; // the folder, "/", the database's name and " labels.MDB"
    QString folder;   // the same with "labels.txt", a folder's name
};
// From the folder and the name of the program database.
Defaults DefaultsFor(const QString &folder, const QString &databaseName);
// For the open session: its folder, or the default documents folder for a
// database on a server.
Defaults DefaultsOf(DBClass &session);

// "" when the label database's path will do, else the message that refuses it
// ("Path required.", "Folder does not exist.").
QString CheckDatabasePath(const QString &path);
// "" when the text-files folder will do. A missing folder whose parent exists is
// created here; a failure gives "Unable to create folder " + path + ": " + why.
QString CheckFolderPath(const QString &path);

// Creates the label database when no file has the path (its version choice
// changes nothing), else opens it exclusively, asking "Try again?" while that
// fails. Null after No, and for a genuine Access file, which is refused with a
// message and never written.
std::shared_ptr<MyDatabase> OpenLabelDatabase(const QString &path, bool access97);

} // namespace LabelDestinations
