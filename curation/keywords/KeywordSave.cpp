/*
 * Stores the edited grid in the database: four passes over the rows, inside one transaction,
 * handle renames, new names, deletions and changed descriptions in turn. The passes work together
 * through each row's document link: whenever CreateDoc makes a document for a row, the row is
 * pointed at it, and the later passes act on that document. Before the transaction come the check
 * for nameless rows, the user's comment and the text logs. Any exception from a pass abandons the
 * whole save, puts the old links back into the grid and goes on to the caller.
 */
#include "curation/keywords/KeywordSave.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/Variant.h"
#include "common/diagnostics/WER.h"
#include "curation/keywords/KeywordChangeLog.h"
#include "curation/keywords/KeywordGridRows.h"
#include "data/access/TransactionScope.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"

#include <QVector>

namespace KeywordSave {

// The leading "_" here and in "_Superceded" matters: KeywordList's load statement leaves out
// folders whose names begin with it, so documents moved there no longer supply keywords to the
// list.
const QString ArchivedFolder = QStringLiteral("_Archived");
const QString FoodsFolder = QStringLiteral("Foods");
const QString NewFoodsFolder = QStringLiteral("NewFoods");
const QString SupercededFolder = QStringLiteral("_Superceded");

namespace {

// The id of the folder of that name, made (and announced) when missing.
int32_t kwSaveFolder(DBClass &db, const QString &name)
{
    if (!db.FolderExists(name))
        db.FolderAddNew2(name);
    return db.FolderIdFromName(name);
}

// Looks the folder up at the time of the call, so a document that has just been moved is logged
// under its new folder.
QString kwSaveFolderOf(DBClass &db, int32_t docId)
{
    return db.FolderName(db.DocFolderID(docId));
}

// What the save writes into the grid (each row's document link and column 1),
// kept so that a save that fails leaves the grid pointing at the documents that
// are still stored, not at copies its rollback took away.
class KwSaveGridLinks {
public:
    // Must be built before the first pass runs, since the passes overwrite both values. The two
    // vectors are indexed by grid row, the header row included.
    explicit KwSaveGridLinks(const GridModel &grid)
    {
        for (int32_t row = 0; row < grid.Rows(); ++row) {
            data_.append(grid.RowData(row));
            column1_.append(KeywordGridRows::CellText(grid, row, KeywordGridColumns::SourceDocId));
        }
    }
    void Restore(GridModel &grid) const
    {
        for (int32_t row = 0; row < grid.Rows() && row < data_.size(); ++row) {
            // The row data goes back as the kept Variant, not through SetRowDocId, so data that
            // was empty becomes empty again instead of the text "-1".
            grid.SetRowData(row, data_[row]);
            KeywordGridRows::SetCellText(grid, row, KeywordGridColumns::SourceDocId, column1_[row]);
        }
    }

private:
    QVector<Variant> data_;
    QVector<QString> column1_;
};

// Sets the row data and column 1 together, so that RowDocId and RowSourceDocId name the same
// document afterwards.
void kwSaveLink(GridModel &grid, int32_t row, int32_t docId)
{
    KeywordGridRows::SetRowDocId(grid, row, docId);
    KeywordGridRows::SetCellText(grid, row, KeywordGridColumns::SourceDocId, QString::number(docId));
}

// Handles rows that already have a document. A row marked deleted is not skipped: it is renamed
// here first and moved by the deletion pass later.
void kwSaveRenames(DBClass &db, GridModel &grid, int32_t rows, const QString &comment)
{
    for (int32_t row = 1; row < rows; ++row) {
        const int32_t docId = KeywordGridRows::RowDocId(grid, row);
        if (docId == -1)
            continue;
        // Read before anything is renamed, because the log entry needs the old name as well as the
        // new one.
        const QString oldName = db.DocName(docId);
        const QString newName = KeywordGridRows::RowName(grid, row);
        // A change of letter case alone, such as "apple,raw" to "Apple,raw", does not count as a
        // rename and is not stored.
        if (!!KeywordGridRows::SameText(oldName, newName))
            continue;
        if (db.IsDocPublished(docId)) {
            // A published document stays as it was published; its successor is
            // a copy of it. The copy is made from the row's document itself, so
            // that whatever column 1 came to hold, the successor carries the
            // published document's foods.
            db.SetDocFolder(docId, kwSaveFolder(db, ArchivedFolder));
            int32_t newId = -1;
            CreateDoc(db, newName, KeywordGridRows::RowDescription(grid, row), docId, newId, FoodsFolder);
            // From here on the row stands for the copy. If published document 12 gets the
            // successor 57, the description pass compares and changes 57 and leaves 12 alone.
            kwSaveLink(grid, row, newId);
            KeywordChangeLog::LogRename(db, newId, newName, docId, oldName, FoodsFolder, comment);
        } else {
            // An unpublished document keeps its id, so the row's link stays valid.
            db.setDocName(docId, newName);
            KeywordChangeLog::LogRename(db, docId, newName, docId, oldName, kwSaveFolderOf(db, docId), comment);
        }
    }
}

void kwSaveNewDocuments(DBClass &db, GridModel &grid, int32_t rows, const QString &comment)
{
    for (int32_t row = 1; row < rows; ++row) {
        // A row that was marked deleted before it ever had a document leaves nothing in the
        // database.
        if (KeywordGridRows::RowDocId(grid, row) != -1 || KeywordGridRows::IsRowDeleted(grid, row))
            continue;
        const QString name = KeywordGridRows::RowName(grid, row);
        // The spare rows below the names end here.
        if (name.isEmpty())
            continue;
        int32_t newId = -1;
        // Column 1 chooses the document to copy; when it holds no id, the -1 makes CreateDoc fall
        // back to a template.
        CreateDoc(db, name, KeywordGridRows::RowDescription(grid, row), KeywordGridRows::RowSourceDocId(grid, row),
                  newId, NewFoodsFolder);
        kwSaveLink(grid, row, newId);
        KeywordChangeLog::LogNew(db, newId, name, -1, {}, kwSaveFolderOf(db, newId), comment);
    }
}

// "_Superceded", made when missing; only a save that deletes a document looks
// for it, so a save without deletions adds no folder.
int32_t kwSaveSupercededFolder(DBClass &db)
{
    if (!db.FolderExists(SupercededFolder))
        db.FolderAddNew2(SupercededFolder);
    WER::ReportAssert(db.FolderExists(SupercededFolder), QStringLiteral("KWL9348938"));
    const int32_t superceded = db.FolderIdFromName(SupercededFolder);
    if (superceded == -1)
        throw CxError(CxErr::PathNotFound, QStringLiteral("The folder \"") + SupercededFolder +
                                               QStringLiteral("\" could not be made."));
    return superceded;
}

void kwSaveDeletions(DBClass &db, GridModel &grid, int32_t rows, const QString &comment)
{
    int32_t superceded = -1;
    for (int32_t row = 1; row < rows; ++row) {
        const int32_t docId = KeywordGridRows::RowDocId(grid, row);
        if (docId == -1 || !KeywordGridRows::IsRowDeleted(grid, row))
            continue;
        // Looked up at the first deletion and kept for the remaining rows.
        if (superceded == -1)
            superceded = kwSaveSupercededFolder(db);
        // Deleting only moves the document: a published one goes to "_Superceded", any other to
        // the deleted items. The log line comes after the move and therefore names the
        // destination.
        db.SetDocFolder(docId, db.IsDocPublished(docId) ? superceded : db.DeletedItemsFolderID());
        KeywordChangeLog::LogDelete(db, docId, KeywordGridRows::RowName(grid, row), kwSaveFolderOf(db, docId),
                                    comment);
    }
}

// Compares descriptions for every row with a document. It runs last, so a renamed published
// document is already represented by its successor.
void kwSaveQuestions(DBClass &db, GridModel &grid, int32_t rows, const QString &comment)
{
    for (int32_t row = 1; row < rows; ++row) {
        const int32_t docId = KeywordGridRows::RowDocId(grid, row);
        if (docId == -1)
            continue;
        const QString stored = db.DocDescription(docId);
        const QString description = KeywordGridRows::RowDescription(grid, row);
        if (!!KeywordGridRows::SameText(stored, description))
            continue;
        KeywordChangeLog::LogQuestionChange(db, docId, db.DocName(docId), stored, description, comment);
        db.setDocDescription(docId, description);
    }
}

// A document row whose terms were all cleared would leave its document without
// a name, in no keyword's view and without a line in the text logs: the first
// such row, or -1.
int32_t kwSaveFirstNamelessRow(const GridModel &grid)
{
    for (int32_t row = 1; row < grid.Rows(); ++row) {
        // Since RowName skips gaps, one remaining term in any term column is enough to pass. Rows
        // marked deleted are checked too.
        if (KeywordGridRows::RowDocId(grid, row) != -1 && KeywordGridRows::RowName(grid, row).isEmpty())
            return row;
    }
    return -1;
}

// Reports the failure under its tag, then throws; inside a save, that exception is what ends the
// transaction without a commit.
[[noreturn]] void kwSaveFail(const QString &tag, const QString &description)
{
    WER::ReportAssert(false, tag);
    throw CxError(CxErr::InvalidProcedureCall, description);
}

} // namespace

// Returns true after the commit and false when the save was refused or cancelled; a failure in the
// database work arrives as an exception.
bool SaveChanges(DBClass &db, GridModel &grid, const QString &baseKeyword, const std::function<QString()> &askComment)
{
    const int32_t nameless = kwSaveFirstNamelessRow(grid);
    if (nameless != -1) {
        const QString stored = db.DocName(KeywordGridRows::RowDocId(grid, nameless));
        GlobalX::ErrorBox(QStringLiteral("The name of \"") + stored +
                          QStringLiteral("\" has no terms left. A food description cannot be saved without a "
                                         "name: give it its terms again, or undo the change."));
        return false;
    }
    KeywordChangeLog::EnsureChangeTable(db);
    const QString comment = askComment ? askComment() : QString();
    // An empty comment cancels the save, and so does a missing askComment function, which yields
    // an empty one.
    if (comment.isEmpty())
        return false;
    // Runs while the grid still holds its old links and the database its old names; the passes
    // below change both.
    KeywordChangeLog::WriteTextLogs(db, grid, baseKeyword, comment);

    const KwSaveGridLinks linksBefore(grid);
    try {
        // Declared inside the try block, so its destructor has run before the handler starts.
        TransactionScope transaction(db, TransactionBegin::AsWriter);
        const int32_t rows = grid.Rows();
        kwSaveRenames(db, grid, rows, comment);
        kwSaveNewDocuments(db, grid, rows, comment);
        kwSaveDeletions(db, grid, rows, comment);
        kwSaveQuestions(db, grid, rows, comment);
        transaction.Commit();
    } catch (...) {
        // The transaction has rolled back by now: the grid and the session's
        // kept rows go back to what is stored.
        linksBefore.Restore(grid);
        try {
            // A failing requery is swallowed so that the caller receives the exception that
            // stopped the save, not this later one.
            db.Requery();
        } catch (...) {
        }
        throw;
    }
    return true;
}

// Makes a document by opening an existing one, giving it a new folder, name and description, and
// saving it. Each failure it detects throws through kwSaveFail.
void CreateDoc(DBClass &db, const QString &newName, const QString &description, int32_t sourceDocId, int32_t &newId,
               const QString &folderName)
{
    // Stays -1 unless the save at the end succeeds.
    newId = -1;
    if (!db.FolderExists(folderName)) {
        QString madeName;
        int32_t madeId = -1;
        db.FolderAddNew(madeName, madeId, folderName, true);
    }
    const int32_t folderId = db.FolderIdFromName(folderName);
    if (folderId == -1)
        kwSaveFail(QStringLiteral("KWLG454353"),
                   QStringLiteral("The folder \"") + folderName + QStringLiteral("\" could not be made."));

    // A source of 812 copies document 812; -1 tries the template "Recipe" first, then "Food", and
    // throws when neither exists.
    int32_t source = sourceDocId;
    if (source == -1)
        source = db.docid(QStringLiteral("Recipe"), Variant(db.TemplatesFolderID()));
    if (source == -1)
        source = db.docid(QStringLiteral("Food"), Variant(db.TemplatesFolderID()));
    if (source == -1)
        kwSaveFail(QStringLiteral("KWLG93849328948"),
                   QStringLiteral("The templates folder holds neither \"Recipe\" nor \"Food\" to make \"") + newName +
                       QStringLiteral("\" from."));

    DocumentClass doc;
    doc.SetDB2(&db);
    bool success = false;
    doc.OpenDoc(source, true, true, success);
    if (!success)
        kwSaveFail(QStringLiteral("KWLG543543"), QStringLiteral("The document ") + QString::number(source) +
                                                     QStringLiteral(" could not be opened to make \"") + newName +
                                                     QStringLiteral("\" from it."));
    doc.setFolderID(folderId);
    doc.setDocName(newName);
    doc.setDescription(description);
    doc.Save(success, false, true, 0);
    if (!success)
        kwSaveFail(QStringLiteral("KWLG543543"),
                   QStringLiteral("The new document \"") + newName + QStringLiteral("\" could not be saved."));
    // Read only after a successful save, so a caller cannot link a row to a document that was not
    // stored.
    newId = doc.docid();
}

} // namespace KeywordSave
