// The recent-database menu items made from the recent list.
#include "mainwin/rules/RecentDatabaseMenu.h"

#include <QFileInfo>

QVector<RecentDatabaseItem> RecentDatabaseItems(const FileListClass &list, const QString &openDatabasePath)
{
    QVector<RecentDatabaseItem> items;
    const QStringList paths = list.FileNames(kRecentDatabaseItems);
    // The loop reads a path for each of the 11 slots, and at() requires the index to exist, so
    // FileNames has to return at least that many entries.
    for (int16_t i = 1; i <= kRecentDatabaseItems; ++i) {
        RecentDatabaseItem item;
        const QString &path = paths.at(i - 1);
        // The open database's slot stays in the result as a hidden, empty item, so later entries
        // keep their positions.
        if (!FileListClass::SamePath(path, openDatabasePath)) {
            QString text = FileListClass::DisplayNameOf(path);
            item.visible = !text.isEmpty();
            // Visibility is settled first because replace() changes text itself. In a menu a
            // single "&" marks a shortcut letter; "&&" shows one "&".
            item.caption = text.replace(QLatin1Char('&'), QStringLiteral("&&"));
            item.path = path;
        }
        items.append(item);
    }
    return items;
}

bool IsRecentDatabaseCandidate(const QString &path)
{
    // Only what follows the last dot counts: "a.INFO" is refused, "a.info.bak" accepted.
    return QFileInfo(path).suffix().compare(QLatin1String("info"), Qt::CaseInsensitive) != 0;
}
