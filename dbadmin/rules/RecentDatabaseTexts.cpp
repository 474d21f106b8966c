// The list box's shortening keeps the drive-letter form for paths that arrive
// from Windows and reads "/" as the separator of a Linux path, so a long Linux
// path (no ":") is shown whole, as a long network path is.
#include "dbadmin/rules/RecentDatabaseTexts.h"

#include "common/CommandLine.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/ServerAddress.h"

namespace RecentDatabaseTexts {

namespace {

constexpr int kFolderLength = 50;
constexpr int kShortPathLength = 20;

QString afterLastSlash(const QString &address)
{
    return address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
}

qsizetype separatorCount(const QString &path)
{
    return path.count(QLatin1Char('\\')) + path.count(QLatin1Char('/'));
}

QString joinFolderAndName(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    // A folder written with "\" keeps that separator.
    const QChar separator = folder.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    return folder + separator + name;
}

} // namespace

void LinkTexts(const QString &entry, QString &mainText, QString &secondLine)
{
    if (GlobalX::IsServerPath(entry)) {
        mainText = GlobalX::ServerPathCatalog(entry);
        secondLine = QStringLiteral("Server: ") + GlobalX::ServerPathServer(entry);
    } else if (MainModule::IsUrl(entry)) {
        mainText = afterLastSlash(entry);
        secondLine = entry;
    } else {
        mainText = GlobalX::FileBaseName(entry);
        secondLine = GlobalX::AbbreviatePath(GlobalX::FolderOfPath(entry), kFolderLength);
    }
}

QString ListText(const QString &entry)
{
    if (GlobalX::IsServerPath(entry))
        return GlobalX::ServerPathCatalog(entry) + QStringLiteral(" on ") + GlobalX::ServerPathServer(entry);
    if (MainModule::IsUrl(entry))
        return afterLastSlash(entry);
    if (entry.size() > kShortPathLength && separatorCount(entry) >= 2) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return entry;
        return entry.left(colon + 1) + QStringLiteral("\\..\\") + GlobalX::FileBaseName(entry);
    }
    return joinFolderAndName(GlobalX::FolderOfFile(entry), GlobalX::FileBaseName(entry));
}

} // namespace RecentDatabaseTexts
