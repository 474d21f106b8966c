// The proposed name and folder of a new document, and the per-user "Folders"
// values that remember each template's last folder.
#include "editor/NewDocumentProposals.h"

#include "common/CxError.h"
#include "common/SettingsStore.h"

#include <limits>

namespace NewDocumentProposals {

namespace {

const QString kFoldersSection = QStringLiteral("Folders");
const QString kDocumentsFolder = QStringLiteral("Documents");
const QString kDietsAndRecipesFolder = QStringLiteral("My Diets and Recipes");

} // namespace

QString ProposedName(const QString &templateName, const std::function<bool(const QString &)> &nameInUse)
{
    const QString stem = templateName + QLatin1Char(' ');
    for (int32_t n = 1; n <= std::numeric_limits<int16_t>::max(); ++n) {
        const QString name = stem + QString::number(n);
        if (!nameInUse(name))
            return name;
    }
    throw CxError(CxErr::Overflow);
}

QString ProposedName(const QString &templateName, const QStringList &namesInUse)
{
    return ProposedName(templateName,
                        [&namesInUse](const QString &name) { return namesInUse.contains(name, Qt::CaseInsensitive); });
}

int32_t ProposedFolder(int32_t shownFolderId, int32_t templatesFolderId, int32_t rememberedFolderId,
                       const QString &templateName, const FolderLookups &lookups)
{
    // Selecting a folder the box does not list leaves it empty, which is how a
    // remembered folder that is gone, or the templates folder, is never proposed.
    const auto select = [&lookups](int32_t id) { return id != -1 && lookups.listed(id) ? id : -1; };

    int32_t folder = shownFolderId == templatesFolderId ? -1 : select(shownFolderId);

    int32_t found = rememberedFolderId;
    if (found == -1)
        found = lookups.folderIdFromName(templateName);
    if (found == -1)
        found = lookups.folderIdFromName(templateName + QLatin1Char('s'));
    if (found != -1)
        folder = select(found);

    if (folder != -1 && lookups.isSamplesFolder(folder)) {
        const int32_t documents = lookups.folderIdFromName(kDocumentsFolder);
        if (documents != -1)
            folder = select(documents);
    }

    if (folder == -1) {
        for (const QString &name : {kDocumentsFolder, kDietsAndRecipesFolder}) {
            const int32_t id = lookups.folderIdFromName(name);
            if (id != -1) {
                folder = select(id);
                break;
            }
        }
    }
    return folder;
}

QString FoldersValueName(const QString &databasePath, int32_t templateId)
{
    QString name = databasePath;
    name.replace(QLatin1Char('\\'), QLatin1Char('#'));
    name.replace(QLatin1Char('/'), QLatin1Char('#'));
    return name + QString::number(templateId);
}

int32_t RememberedFolder(const QString &databasePath, int32_t templateId)
{
    return Win32API::ReadSettingLong(kFoldersSection, FoldersValueName(databasePath, templateId), -1);
}

void RememberFolder(const QString &databasePath, int32_t templateId, int32_t folderId)
{
    Win32API::WriteSetting(kFoldersSection, FoldersValueName(databasePath, templateId), Variant(folderId));
}

} // namespace NewDocumentProposals
