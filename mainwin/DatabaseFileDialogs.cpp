// The least database file dialogs: the templates of the running variant in the
// program's templates folder, one taken without asking.
#include "mainwin/DatabaseFileDialogs.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"

#include <QDir>
#include <QInputDialog>

namespace {

std::shared_ptr<DatabaseFileDialogs> &installedDialogs()
{
    static std::shared_ptr<DatabaseFileDialogs> dialogs;
    return dialogs;
}

} // namespace

QString DatabaseFileDialogs::GetDBTemplate(QWidget *owner, const QString &caption, const QString &message)
{
    const QStringList patterns = MainModule::IsMenuvo() ? QStringList{QStringLiteral("*.mvt"), QStringLiteral("*.mvbt")}
                                                        : QStringList{QStringLiteral("*.cxt"), QStringLiteral("*.cxbt")};
    // Without CaseSensitive the patterns match any letter case, as templates arrive from Windows.
    const QDir folder(GlobalX::TemplatesFolder());
    const QFileInfoList templates = folder.entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name);
    if (templates.isEmpty()) {
        GlobalX::ErrorBox(QStringLiteral("Configuration Error: \r\nNo database templates are available."));
        return QString();
    }
    if (templates.size() == 1)
        return templates.constFirst().absoluteFilePath();
    QStringList names;
    for (const QFileInfo &t : templates)
        names << t.completeBaseName();
    bool chosen = false;
    const QString name = QInputDialog::getItem(owner, caption, message, names, 0, false, &chosen);
    if (!chosen)
        return QString();
    return templates.at(static_cast<int>(names.indexOf(name))).absoluteFilePath();
}

DatabaseFileDialogs &InstalledDatabaseFileDialogs()
{
    static DatabaseFileDialogs least;
    return installedDialogs() ? *installedDialogs() : least;
}

void SetDatabaseFileDialogs(std::shared_ptr<DatabaseFileDialogs> dialogs)
{
    installedDialogs() = std::move(dialogs);
}
