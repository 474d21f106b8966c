// How a recently opened database is named in the start window's links and in the
// recent-database list box, without a window: a server database by its catalog and
// server, a web address by the text after its last "/", a file by its name and folder.
#pragma once

#include <QString>

namespace RecentDatabaseTexts {

// The link's main text and second line: "<catalog>" over "Server: <server>"; the
// text after an address's last "/" (empty when it ends in "/") over the address; a
// file's base name over its folder shortened to 50 characters.
void LinkTexts(const QString &entry, QString &mainText, QString &secondLine);

// The list box's text: "<catalog> on <server>"; an address's text after its last
// "/"; a path longer than 20 characters with two separators or more shown as its
// drive, "\..\" and its base name when it holds a ":", else whole; any other path
// as its folder and its base name.
QString ListText(const QString &entry);

} // namespace RecentDatabaseTexts
