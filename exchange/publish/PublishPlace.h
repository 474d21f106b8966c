// Where a publication's files go. A database file publishes beside itself
// under its base name; a server database, which has neither folder nor file
// name, publishes into the user's documents folder under its catalog name.
#pragma once

#include <QString>

namespace Publishing {

struct PublishPlace {
    QString folder; // without a trailing "/"
    QString base;   // the file name without folder and extension
};

PublishPlace PlaceOfPublication(const QString &databasePath);
// The data-source file a publication of the database writes there.
QString PublishedDataSourceFile(const QString &databasePath);

} // namespace Publishing
