// The product files of an import run: each product's short food name made
// from its description, and one row of table Documents a name, found by name
// (in any folder, which it then leaves for the run's) or added with an id
// above every id the database had.
#include "interview/studytools/ProductTextFiles.h"
#include "interview/studytools/DataManager.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QFileInfo>

// Reads a product workbook row by row, cleans each description to a short name and writes it to
// the open documents recordset, updating the row of that name or adding one. ImportProductTextFile
// drives the run, WriteProductDocument fills the row, and NextDocumentID supplies ids for new rows
// from a counter kept in lastDocumentId_. The database and the recordset have to be open
// beforehand, otherwise nothing is written. Products whose descriptions clean to the same name
// share that name as their search key, so one row can stand for several products.
void DataManager::ImportProductTextFile(const QString &path, int32_t targetFolderId)
{
    using namespace ProductTextFile;
    if (GlobalX::FileExtension(path).compare(QLatin1String("TXT"), Qt::CaseInsensitive) != 0)
        return;
    if (!db_ || !db_->DB() || path.isEmpty() || !documents_)
        return;
    const int32_t templateId = db_->docid(RecipeTemplate);
    const SpreadsheetWorkbook file = openWorkbook(path);
    // The sheet count is tested first so that no cell is read from a workbook without sheets; a
    // file without the marker is left without a message.
    if (file.SheetCount() < 1 || file.Cell(1, 1, 1).compare(Marker, Qt::CaseInsensitive) != 0)
        return;
    // Walks up past rows with no description. If descriptions end at row 120 and column A at 125,
    // lastRow becomes 120 and the check after the loop reports the rest; with no description at
    // all it reaches 0 and no row is read.
    int lastRow = std::min(file.LastRow(1), LastRowSought);
    while (lastRow >= 1 && file.Cell(1, lastRow, DescriptionColumn).isEmpty())
        --lastRow;

    if (DataManagerBar *bar = rowsBar()) {
        bar->SetVisible(true);
        bar->SetMax(lastRow);
        bar->SetActionName(GlobalX::FileBaseName(path));
        bar->start();
    }
    letEventsRun();
    for (int r = FirstProductRow; r <= lastRow; ++r) {
        if (DataManagerBar *bar = rowsBar())
            bar->Increment();
        letEventsRun();
        // Tested right after events have run, so a stop requested there takes effect before this
        // row is written. Rows already written stay, and the check of column A is skipped.
        if (stop_)
            return;
        // "Beer 50L" gives "Beer" because a unit was cut, but "Beer 24" gives "" and its row is
        // skipped.
        const QString name = CleanProductDescription(file.Cell(1, r, DescriptionColumn).trimmed());
        if (name.isEmpty() || name.contains(QLatin1String("unbranded"), Qt::CaseInsensitive))
            continue;
        WriteProductDocument(targetFolderId, templateId, name, file.Cell(1, r, SourceIdColumn).trimmed(),
                             file.Cell(1, r, DescriptionTextColumn).trimmed(),
                             file.Cell(1, r, SourceId2Column).trimmed());
    }
    // Column A should end where the descriptions end; more rows after them
    // were never read as products.
    if (lastRow >= 1 && !file.Cell(1, lastRow + 1, 1).isEmpty())
        problems_ << QFileInfo(path).fileName() +
                         QStringLiteral(": column A goes on after row %1, the last product description; "
                                        "the rows after it were not imported.")
                             .arg(lastRow);
}

// Makes one name's row, new or existing, carry this product's values; for an existing row the
// folder, source ids and description are all replaced.
void DataManager::WriteProductDocument(int32_t targetFolderId, int32_t templateId, const QString &name,
                                       const QString &sourceId, const QString &description,
                                       const QString &sourceId2)
{
    using GlobalDBFunctions::SetFieldString;
    if (!db_ || !documents_)
        return;
    QString documentName = name;
    // Done before the search, so the name looked for is spelled as it is stored; otherwise a name
    // with a double quote would not find its own row.
    documentName.replace(QLatin1Char('"'), QLatin1Char('\''));
    MyRecordset &rs = *documents_;
    rs.FindFirst(QStringLiteral("Name=") + GlobalDBFunctions::SQLQuote(documentName));
    if (rs.NoMatch()) {
        rs.AddNew();
        const int32_t id = NextDocumentID();
        WER::ReportAssert(id > 0, QStringLiteral("IEX.NewDocumentID"));
        // Only a new row gets an id; an existing row keeps its own, so references to it by id
        // still hold.
        rs.Fields()->Item(QStringLiteral("ID"))->setValue(Variant(id));
    } else {
        db_->EditRecord(rs);
    }
    auto field = [&](const char *column) { return rs.Fields()->Item(QString::fromLatin1(column)); };
    SetFieldString(*field("Name"), documentName);
    field("doctype")->setValue(Variant(int32_t(1)));
    field("Icon")->setValue(Variant(int32_t(2)));
    field("BasedOnTemplateID")->setValue(Variant(templateId));
    field("ServeType")->setValue(Variant(QStringLiteral("NUMSERVES")));
    // Set to null explicitly, because an existing row may still hold an earlier value.
    field("ServeValue")->setValue(Variant::Null());
    field("YieldType")->setValue(Variant(QStringLiteral("Percent")));
    field("MoistureType")->setValue(Variant(QStringLiteral("FALSE")));
    field("yieldvalue")->setValue(Variant::Null());
    field("folderid")->setValue(Variant(targetFolderId));
    SetFieldString(*field("sourceid"), sourceId);
    SetFieldString(*field("SourceID2"), sourceId2);
    SetFieldString(*field("Description"), description);
    SetFieldString(*field("MapTo"), QString());
    field("CalcMethod")->setValue(Variant(int32_t(3)));
    // The values set above belong to the pending add or edit and are written by this call, so it
    // has to come last.
    db_->UpdateRecord(rs);
}

int32_t DataManager::NextDocumentID()
{
    // Zero means the highest id hasn't been read yet. With a highest id of 5000 the counter starts
    // at 5100 and the first id given is 5101, then 5102; an empty table gives 101. Later calls
    // only count on and don't see ids added to the table by other means.
    if (lastDocumentId_ == 0 && db_) {
        auto rs = db_->OpenRecordset(QStringLiteral("SELECT Max(ID) AS MaxID from Documents;"), RecordsetType::Snapshot);
        lastDocumentId_ = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("MaxID")), 0) + 100;
        rs->CloseRS();
    }
    return ++lastDocumentId_;
}
