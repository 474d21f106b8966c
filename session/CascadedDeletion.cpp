// Deletion for good: whether a document may go (not the start-up template, not
// published, not used by another document as a food or as its template), a
// document with every row that hangs on it, a folder's documents pass by pass as
// deleting some frees others, and the folder once it is empty.
#include "session/DBClass.h"
#include "session/ProgramSchema.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "data/access/TransactionScope.h"
#include "session/ProgressWindow.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString deletionIdText(int32_t id)
{
    return QString::number(id);
}

// Documents of a folder that no rule keeps: unpublished, used by no other
// document as a food or as its template.
QString deletableDocumentsOf(int32_t folderId)
{
    return QStringLiteral("SELECT ID, Name, IsPublished FROM Documents AS D WHERE FolderId=") + deletionIdText(folderId) +
           QStringLiteral(" AND (IsPublished=0 OR IsPublished Is Null)"
                          " AND (IsIncrementalPublish=0 OR IsIncrementalPublish Is Null)"
                          " AND NOT EXISTS (SELECT F.ID FROM DocFoods AS F WHERE F.FoodID=D.ID AND F.FoodDSId Is Null)"
                          " AND NOT EXISTS (SELECT T.ID FROM Documents AS T WHERE T.BasedOnTemplateID=D.ID"
                          " AND T.ID<>D.ID)"
                          " ORDER BY Name");
}

// What DeleteFolderContents holds while it runs, released on every way out.
class EmptyingRun {
public:
    explicit EmptyingRun(int16_t &depth) : depth_(depth) { ++depth_; }
    ~EmptyingRun()
    {
        if (shown_)
            InstalledProgressWindow().CloseProgress();
        --depth_;
    }
    EmptyingRun(const EmptyingRun &) = delete;
    EmptyingRun &operator=(const EmptyingRun &) = delete;

    void Show(int count)
    {
        shown_ = true;
        // A window that cannot be shown does not stop the deletion.
        try {
            InstalledProgressWindow().ShowProgress(count, QStringLiteral("Deleting..."));
        } catch (const std::exception &) {
        }
    }

private:
    int16_t &depth_;
    bool shown_ = false;
};

} // namespace

bool DBClass::IsDocPublished(int32_t docId)
{
    return anyRow(QStringLiteral("SELECT ID FROM Documents WHERE ID=") + deletionIdText(docId) +
                  QStringLiteral(" AND (IsPublished<>0 OR IsIncrementalPublish<>0)"));
}

bool DBClass::IsUsedAsIngredient(int32_t docId)
{
    return anyRow(QStringLiteral("SELECT ID FROM DocFoods WHERE FoodID=") + deletionIdText(docId) +
                  QStringLiteral(" AND FoodDSId Is Null"));
}

bool DBClass::IsUsedAsTemplate(int32_t docId)
{
    return anyRow(QStringLiteral("SELECT ID FROM Documents WHERE BasedOnTemplateID=") + deletionIdText(docId) +
                  QStringLiteral(" AND ID<>") + deletionIdText(docId));
}

QString DBClass::documentNameForMessage(int32_t docId)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT Name FROM Documents WHERE ID=") + deletionIdText(docId),
                            RecordsetType::Snapshot);
    QString name = rs->EOF_() ? QString() : GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
    rs->CloseRS();
    return GlobalX::SentenceCase(name);
}

void DBClass::CanDeleteDocument(int32_t docId, bool &IsOkayToDelete, bool IsShowMessages)
{
    IsOkayToDelete = false;
    auto refuse = [&](const QString &text) {
        if (IsShowMessages)
            GlobalX::InformationBox(text, QString());
    };
    if (docId == StartUpTemplateID()) {
        refuse(documentNameForMessage(docId) + QStringLiteral(" cannot be deleted.") + kCrLf + kCrLf +
               QStringLiteral("This item is used as the default template") + kCrLf +
               QStringLiteral("when Cibolux is started.") + kCrLf);
        return;
    }
    if (!DocExists(docId)) {
        refuse(QStringLiteral("Document ") + deletionIdText(docId) + QStringLiteral(" cannot be deleted.") + kCrLf + kCrLf +
               QStringLiteral("This item no longer exists.") + kCrLf);
        return;
    }
    if (IsDocPublished(docId)) {
        refuse(documentNameForMessage(docId) + QStringLiteral(" cannot be deleted.") + kCrLf + kCrLf +
               QStringLiteral("You cannot delete items which ") + kCrLf +
               QStringLiteral("have already been published.") + kCrLf);
        return;
    }
    if (IsUsedAsIngredient(docId)) {
        refuse(QStringLiteral("The document ") + documentNameForMessage(docId) + QStringLiteral(" cannot be deleted.") +
               QStringLiteral(" It is still in use as a food item or ingredient."));
        return;
    }
    if (IsUsedAsTemplate(docId)) {
        refuse(QStringLiteral("The ") + documentNameForMessage(docId) + QStringLiteral(" template cannot be deleted.") +
               QStringLiteral(" It is still in use as a document template."));
        return;
    }
    IsOkayToDelete = true;
}

void DBClass::DeleteDocument(int32_t docId, bool &IsDeleted, bool IsShowMessages)
{
    IsDeleted = false;
    bool mayDelete = false;
    CanDeleteDocument(docId, mayDelete, IsShowMessages);
    if (!mayDelete)
        return;
    {
        // Inside a folder's emptying this is a level of its transaction, so an
        // error anywhere undoes the whole emptying.
        TransactionScope<DBClass> transaction(*this);
        ExecuteSQL(QStringLiteral("DELETE FROM Documents WHERE ID=") + deletionIdText(docId));
        for (const ProgramSchema::DocumentChildTable &child : ProgramSchema::DocumentChildTables)
            ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE %2=")
                           .arg(QLatin1String(child.table), QLatin1String(child.ownerColumn)) +
                       deletionIdText(docId));
        MarkDocModifiedByClient(docId);
        transaction.Commit();
    }
    IsDeleted = true;
    // An emptying folder reads the documents table again once, at its end.
    if (mDeleteFolderContentsDepth == 0)
        requeryDocumentsTable();
    if (mAppEvents)
        mAppEvents->AdviseDocumentChanged(docId);
}

void DBClass::DeleteFolderContents(int32_t folderId, bool &IsDeleted)
{
    if (mDeleteFolderContentsDepth != 0) {
        IsDeleted = false;
        DebugMod::LogLine(QStringLiteral("Warning: Recursive call to DeleteFolderContents detected"));
        return;
    }
    EmptyingRun run(mDeleteFolderContentsDepth);
    const QString inFolder = QStringLiteral("SELECT ID FROM Documents WHERE FolderId=") + deletionIdText(folderId);
    auto all = OpenRecordset(inFolder, RecordsetType::Snapshot);
    const int32_t count = all->RecordCount();
    all->CloseRS();
    run.Show(count);
    ProgressWindow &progress = InstalledProgressWindow();

    {
        // It reads the folder before its first deletion: begun as a writer, it
        // waits for another user's write rather than failing at that deletion.
        TransactionScope<DBClass> transaction(*this, TransactionBegin::AsWriter);
        auto rs = OpenRecordset(deletableDocumentsOf(folderId), RecordsetType::Snapshot);
        IsDeleted = true;
        int32_t deleted = 0;
        // Deleting a recipe can free the ingredients it used, and deleting a
        // document the template it was made from: each pass reads the folder
        // again, until a pass finds nothing, a deletion is refused or the user
        // cancels.
        while (!rs->EOF_() && IsDeleted && !progress.Cancelled()) {
            while (!rs->EOF_() && !progress.Cancelled()) {
                progress.SetProgressText(QStringLiteral("Deleting ") +
                                         GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))) +
                                         QStringLiteral("..."));
                DeleteDocument(rs->FValue(QStringLiteral("ID")).ToInt32(), IsDeleted, false);
                if (IsDeleted)
                    progress.StepProgress(deleted++, QString());
                progress.Refresh();
                rs->MoveNext();
            }
            rs->Requery();
        }
        rs->CloseRS();
        transaction.Commit();
    }
    requeryDocumentsTable();
    IsDeleted = IsDeleted && !anyRow(inFolder);
}

void DBClass::DeleteFolder(int32_t folderId, bool &IsDeleted)
{
    DeleteFolderContents(folderId, IsDeleted);
    if (IsDeleted)
        ExecuteSQL(QStringLiteral("DELETE FROM Folders WHERE ID=") + deletionIdText(folderId));
    else
        GlobalX::InformationBox(QStringLiteral("Not all items were deleted. One or more of the items in this folder "
                                               "are still in use as ingredients or food items in other documents."),
                                QString());
    TouchUpdateID();
    if (mAppEvents)
        mAppEvents->AdviseFolderChanged(folderId);
}
