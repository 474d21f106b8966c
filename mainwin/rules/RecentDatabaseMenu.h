// The main window's recent-database menu items, made from the recent-database
// list that the start window reads as well.
#pragma once

#include "common/FileListClass.h"

#include <QString>
#include <QVector>
#include <cstdint>

// One recent-database menu item as the main window shows it: its caption
// ("&" doubled) and Tag, hidden when the caption is empty.
struct RecentDatabaseItem {
    QString caption;
    QString path;
    bool visible = false;
};

// Items 1 to 11 of the recent-database menu for the open database, which is
// never listed in its own menu; the separator shows when any item does.
QVector<RecentDatabaseItem> RecentDatabaseItems(const FileListClass &list, const QString &openDatabasePath);
constexpr int16_t kRecentDatabaseItems = 11;

// Whether an opened database goes into the recent list (an ".info" path does not).
bool IsRecentDatabaseCandidate(const QString &path);
