// The guidance folder and its pages. The pages the system names itself are
// looked up in any letter case, since the folder is often copied from Windows;
// a page a link names is resolved on disk before it is held to the folder.
#include "interview/recall/GuidancePages.h"

#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace RecallGuidance {

namespace {

const QString kGuidanceSettingsSection = QStringLiteral("Interview");
const QString kGuidanceFolderValue = QStringLiteral("GuidanceFolder");
const QString kShippedGuidanceFolder = QStringLiteral("ze2007");
const QString kGuidancePageExtension = QStringLiteral(".htm");

// The file of that name in the folder, in any letter case; the exact name when
// there is none, so that a missing page is reported under its own name.
QString guidanceFileNamed(const QString &folder, const QString &name)
{
    const QString located = GlobalX::LocateNamedFile(folder, name);
    return located.isEmpty() ? folder + QLatin1Char('/') + name : located;
}

// The path as the file system reads it: the longest leading part that exists
// with its symbolic links and ".." resolved, then the rest, which names nothing
// on disk and so is only cleaned as text.
QString resolvedOnDisk(const QString &path)
{
    QString head = QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    QStringList rest;
    QString resolvedHead = QStringLiteral("/");
    while (!head.isEmpty() && head != QLatin1String("/")) {
        const QFileInfo info(head);
        if (info.exists()) {
            resolvedHead = info.canonicalFilePath();
            break;
        }
        const qsizetype slash = head.lastIndexOf(QLatin1Char('/'));
        rest.prepend(head.mid(slash + 1));
        head = head.left(slash);
    }
    if (rest.isEmpty())
        return QDir::cleanPath(resolvedHead);
    return QDir::cleanPath(resolvedHead + QLatin1Char('/') + rest.join(QLatin1Char('/')));
}

bool liesInside(const QString &path, const QString &folder)
{
    if (folder == QLatin1String("/"))
        return path.size() > 1 && path.startsWith(folder);
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

QString GuidanceFolder()
{
    const QString program = GlobalX::ProgramFolder();
    const QString stored = Win32API::ReadSetting(kGuidanceSettingsSection, kGuidanceFolderValue, Variant(QString()),
                                                 Win32API::SettingType::Text)
                               .trimmed();
    if (stored.isEmpty())
        return QDir::cleanPath(guidanceFileNamed(program, kShippedGuidanceFolder));
    return QDir::cleanPath(QDir(program).absoluteFilePath(stored));
}

QString PassPage(const QString &folder, int pass)
{
    return guidanceFileNamed(folder, QStringLiteral("pass_") + QString::number(pass) + kGuidancePageExtension);
}

QString StartPage(const QString &folder)
{
    return guidanceFileNamed(folder, QStringLiteral("default") + kGuidancePageExtension);
}

std::optional<QString> LinkedPage(const QString &folder, const QString &pageName)
{
    const QString root = resolvedOnDisk(folder);
    const QString page = resolvedOnDisk(folder + QLatin1Char('/') + pageName + kGuidancePageExtension);
    if (!liesInside(page, root))
        return std::nullopt;
    if (QFileInfo::exists(page))
        return page;
    const QFileInfo named(page);
    const QString located = GlobalX::LocateNamedFile(named.path(), named.fileName());
    if (located.isEmpty())
        return page;
    // Another spelling of the name may be a link that leads elsewhere.
    const QString resolved = resolvedOnDisk(located);
    if (!liesInside(resolved, root))
        return std::nullopt;
    return resolved;
}

} // namespace RecallGuidance
