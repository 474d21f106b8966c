// What the editor proposes for a new document before the user has typed
// anything: a name made from its template's that no document of the database
// uses yet, and a folder (the one remembered for the template, one named after
// it, else "Documents" or "My Diets and Recipes"), never the templates folder.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace NewDocumentProposals {

// The template's name, a blank and the smallest number from 1 up whose name no
// document of the database has in any folder. The count is 16-bit, as stored
// names allow: when every one is taken, the runtime's Overflow error is raised.
QString ProposedName(const QString &templateName, const std::function<bool(const QString &)> &nameInUse);
// The same over the names in use, compared as the database compares text
// (letter case ignored).
QString ProposedName(const QString &templateName, const QStringList &namesInUse);

// What the folder choice asks of the database.
struct FolderLookups {
    // The folder box for a new document lists the folder: it exists and is
    // neither the templates nor the deleted-items folder, nor a hidden one.
    std::function<bool(int32_t folderId)> listed;
    // The id of the folder of that name, -1 when there is none.
    std::function<int32_t(const QString &name)> folderIdFromName;
    // The folder is the samples folder that a new document should not go to.
    std::function<bool(int32_t folderId)> isSamplesFolder;
};

// The folder a new document from the template is proposed to go to, or -1 for
// none. shownFolderId is what the folder box showed for the previous document;
// rememberedFolderId is the "Folders" setting for the template (-1 for none).
int32_t ProposedFolder(int32_t shownFolderId, int32_t templatesFolderId, int32_t rememberedFolderId,
                       const QString &templateName, const FolderLookups &lookups);

// The name of the "Folders" value that remembers where the last document based
// on a template was saved: the database path with every "\" and "/" made "#"
// (the settings store takes "/" as a group separator), then the template id.
QString FoldersValueName(const QString &databasePath, int32_t templateId);
// The remembered folder id, -1 when there is none.
int32_t RememberedFolder(const QString &databasePath, int32_t templateId);
void RememberFolder(const QString &databasePath, int32_t templateId, int32_t folderId);

} // namespace NewDocumentProposals
