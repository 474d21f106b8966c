// The commit selection's query and its writes, through the session so that
// its errors reach the caller as any other statement's do.
#include "exchange/export/WebCommitSelection.h"

#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

QVector<CommitCandidate> ClientModifiedDocuments(DBClass &db)
{
    // The inner join drops a document whose folder row is gone.
    const QString sql = QStringLiteral("SELECT DocId,Documents.Name AS Name,Folders.Name AS FolderName ") +
                        QStringLiteral(" FROM DocumentsEx,Documents,Folders ") +
                        QStringLiteral(" Where IsModifiedbyClient = 1") +
                        QStringLiteral(" AND DocumentsEx.DocId=Documents.ID") +
                        QStringLiteral(" AND Documents.FolderId=Folders.Id");
    QVector<CommitCandidate> found;
    auto rs = db.OpenRecordset(sql);
    while (!rs->EOF_()) {
        CommitCandidate candidate;
        candidate.DocId = rs->FValue(QStringLiteral("DocId")).ToInt32();
        // A document without a name is still offered, not a failure of the whole list.
        candidate.Text = GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))) + QStringLiteral(" - ") +
                         GlobalX::NullToText(rs->FValue(QStringLiteral("FolderName")));
        found << candidate;
        rs->MoveNext();
    }
    rs->CloseRS();
    return found;
}

void MarkForCommit(DBClass &db, const QVector<int32_t> &ticked)
{
    db.ExecuteSQL(QStringLiteral("Update DocumentsEx SET IsRequestCommit=0"));
    for (int32_t id : ticked)
        db.ExecuteSQL(QStringLiteral("Update DocumentsEx SET IsRequestCommit=1 WHERE Docid=") + QString::number(id));
}
