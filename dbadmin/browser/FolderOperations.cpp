// The folder tree's commands against the session: the questions they ask, the
// services they call, and the dropped documents they move.
#include "dbadmin/browser/FolderOperations.h"

#include "common/MessageBoxes.h"
#include "common/OLEDragDropObject.h"
#include "common/ProductIdentity.h"
#include "dbadmin/browser/FolderTreePlan.h"
#include "session/DBClass.h"

namespace FolderOperations {

std::optional<QString> RenamedName(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    return typed;
}

bool IsEditableFolder(DBClass *db, const QString &nodeKey)
{
    // The root and the empty key are turned away before the parse, since FolderIdFromKey answers
    // -1 for them and not "none".
    if (!db || !db->DB() || nodeKey.isEmpty() || nodeKey == FolderTree::RootKey())
        return false;
    const std::optional<int32_t> folderId = FolderTree::FolderIdFromKey(nodeKey);
    // The special folders are recognised by the ids the session names, not by a folder type.
    return folderId && *folderId != db->DeletedItemsFolderID() && *folderId != db->TemplatesFolderID();
}

NewFolder AddNewFolder(DBClass &db)
{
    NewFolder folder;
    // The name and the id come back through the first two arguments; the id starts at -1.
    db.FolderAddNew(folder.name, folder.id, QStringLiteral("New Folder"), true);
    return folder;
}

QString DeleteFolderQuestion(const QString &folderText)
{
    return QStringLiteral("Are you sure you want to permanently delete \r\nfolder ") + folderText +
           QStringLiteral("?\r\n\r\nNote: You cannot undo this action.");
}

bool DeleteFolderAsked(DBClass &db, int32_t folderId, const QString &folderText)
{
    // Any answer but Yes, Cancel included, leaves the folder alone.
    if (GlobalX::AskYesNoCancelPlain(DeleteFolderQuestion(folderText)) != GlobalX::Msg::ResultYes)
        return false;
    // The result of the deletion is not passed on: a returned true means that the user agreed, not
    // that the folder is gone.
    bool deleted = false;
    db.DeleteFolder(folderId, deleted);
    return true;
}

bool EmptyDeletedItemsAsked(DBClass &db)
{
    if (!GlobalX::ConfirmYesNoCancel(QStringLiteral("Permanently delete all items from\r\nthe deleted items folder?"),
                                     GlobalX::ProductTitle()))
        return false;
    // Starts as false, so the message appears unless the call reports that everything went. The
    // function still returns true then.
    bool allDeleted = false;
    db.DeleteFolderContents(db.DeletedItemsFolderID(), allDeleted);
    if (!allDeleted)
        GlobalX::InformationBox(QStringLiteral("Unable to delete all items."));
    return true;
}

// Neither the payload's database nor the target is checked here; FolderTree::DropIsForUs answers
// both questions and belongs before this call.
int MoveDropped(DBClass &db, const OLEDragDropObject &payload, int32_t targetFolderId)
{
    int moved = 0;
    const bool intoDeletedItems = targetFolderId == db.DeletedItemsFolderID();
    // The payload numbers its ids from 1 to count().
    for (int32_t i = 1; i <= payload.count(); ++i) {
        const std::optional<int32_t> docId = FolderTree::DocumentIdFromText(payload.id(i));
        if (!docId)
            continue;
        if (intoDeletedItems) {
            // Only a move into the deleted items asks for permission, and a refusal skips that one
            // document while the rest go on.
            bool mayDelete = false;
            db.CanDeleteDocument(*docId, mayDelete, true);
            if (!mayDelete)
                continue;
        }
        db.SetDocFolder(*docId, targetFolderId);
        // Counts the documents handed to SetDocFolder, which gives no result that is looked at
        // here.
        ++moved;
    }
    return moved;
}

} // namespace FolderOperations
