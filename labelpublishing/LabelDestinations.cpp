// The label publication's destinations: defaults, checks and the label
// database's opening. The checks are those the wizard page makes on leaving
// its destination step, so a test reaches them without a window.
#include "labelpublishing/LabelDestinations.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

#include <QDir>
#include <QFileInfo>

namespace LabelDestinations {

namespace {

QString parentOf(const QString &folder)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return GlobalX::FolderOfFile(path);
}

} // namespace

Defaults DefaultsFor(const QString &folder, const QString &databaseName)
{
    const QString stem = folder + QLatin1Char('/') + databaseName;
    return {stem + QStringLiteral(" labels.MDB"), stem + QStringLiteral("labels.txt")};
}

Defaults DefaultsOf(DBClass &session)
{
    const QString folder = session.IsSQLServerDatabase() ? Win32API::DefaultFolder() : session.DatabaseLocation();
    return DefaultsFor(folder, session.DatabaseName());
}

QString CheckDatabasePath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("Path required.");
    if (!Win32API::FolderExists(GlobalX::FolderOfFile(path)))
        return QStringLiteral("Folder does not exist.");
    return {};
}

QString CheckFolderPath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("Path required.");
    if (!Win32API::FolderExists(parentOf(path)))
        return QStringLiteral("Folder does not exist.");
    if (!Win32API::FolderExists(path)) {
        try {
            Win32API::CreateFolder(path);
        } catch (const CxError &e) {
            return QStringLiteral("Unable to create folder ") + path + QStringLiteral(": ") + e.Description();
        }
    }
    return {};
}

std::shared_ptr<MyDatabase> OpenLabelDatabase(const QString &path, bool access97)
{
    // Either Access version is written as the same SQLite file.
    (void)access97;
    if (!GlobalX::FileExists(path)) {
        // Label software reads the file: its text takes a collation every reader has.
        DAODBEngine::CreateDatabaseForOtherPrograms(path);
        return DAODBEngine::OpenDatabase(path, false, false, false, false);
    }
    for (;;) {
        // Checked on every try: the file may have been replaced meanwhile.
        if (DAODBEngine::KindOfFile(path) == DAODBEngine::FileKind::Access) {
            GlobalX::InformationBox(QStringLiteral("Unable to open database: it is a Microsoft Access file, which "
                                                   "this program can read but not write."));
            return nullptr;
        }
        try {
            return DAODBEngine::OpenDatabase(path, true, false, false, false);
        } catch (const CxError &e) {
            if (!GlobalX::AskYesNo(QStringLiteral("Unable to open database: ") + e.Description() +
                                   QStringLiteral("\r\n\r\nTry again?")))
                return nullptr;
        }
    }
}

} // namespace LabelDestinations
