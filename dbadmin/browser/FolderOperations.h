// What the folder tree's commands do to the open database: a new folder, a
// rename, a delete with its question, emptying the deleted items and moving
// dropped documents. The tree's window only asks and shows; the work is here.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class DBClass;
class OLEDragDropObject;

namespace FolderOperations {

// The name a rename keeps: none (the edit is cancelled) when the text is blank,
// else the text as typed, blanks included.
std::optional<QString> RenamedName(const QString &typed);

// Whether a folder may be renamed or deleted: not the root, not keyless, not special.
bool IsEditableFolder(DBClass *db, const QString &nodeKey);

// Adds a folder with a unique name made from "New Folder"; the id and the name.
struct NewFolder {
    int32_t id = -1;
    QString name;
};
NewFolder AddNewFolder(DBClass &db);

// The question before a folder and its documents go for good.
QString DeleteFolderQuestion(const QString &folderText);
// Asks (Yes, No, Cancel under the product title); on Yes deletes the folder's
// documents for good and the folder once they all went. Whether it asked Yes.
bool DeleteFolderAsked(DBClass &db, int32_t folderId, const QString &folderText);

// Asks, then deletes every document of the deleted-items folder that may go;
// "Unable to delete all items." when some stay. Whether it asked Yes.
bool EmptyDeletedItemsAsked(DBClass &db);

// Moves the payload's documents into the folder in their order. Into the
// deleted-items folder only those that may be deleted (each refusal shows its
// reason); ids that are no document ids are skipped. The number moved.
int MoveDropped(DBClass &db, const OLEDragDropObject &payload, int32_t targetFolderId);

} // namespace FolderOperations
