// The keyword export: the documents under a keyword written as a keyword
// workbook into the database's folder of the export base folder. A name too
// long for the layout is left out and named when the export ends.
#include "interview/studytools/KeywordExport.h"
#include "interview/studytools/DataManager.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/spreadsheet/SpreadsheetWriter.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QDir>
#include <QFile>

namespace KeywordExport {

// Writes an .xlsx workbook for a keyword, with a row for each document that has it as first
// keyword and whose name fits the layout. ExportAllKeywords and ExportSelectedKeyword both go
// through ExportKeyword, which reads the documents, has ExportRowCells lay out the row and
// ExportFileName make the name, and saves last. Names that do not fit gather in leftOutNames_,
// which both entry methods empty before the run and show in one message after it.
bool ExportRowCells(const QString &name, int32_t id, const QString &mapTo, const QString &folderName,
                    QStringList &cells)
{
    cells.clear();
    const QStringList parts = name.split(QLatin1Char(','));
    if (parts.size() > MostNameParts)
        return false;
    cells = parts;
    while (cells.size() < FlagColumn - 1)
        cells << QString();
    // "Milk,whole" gives 2 parts and 17 empty cells, 19 in all, so "#" lands in column 20 and the
    // id in column 22. Another cell put in before these would shift what the import reads.
    cells << QStringLiteral("#") << QStringLiteral("$$$") << QString::number(id) << mapTo << name << folderName;
    return true;
}

QString ExportFileName(const QString &keyword)
{
    // "Milk: low/fat" becomes "Milk__low_fat.xlsx". Different keywords can share a file name, as
    // "a b" and "a_b" do; ExportKeyword then finds the file there and takes the fallback name.
    QString name = keyword;
    for (const char *c : {":", "/", "\\", " "})
        name = GlobalX::ReplaceAll(name, QLatin1String(c), QStringLiteral("_"));
    return name + QStringLiteral(".xlsx");
}

} // namespace KeywordExport

namespace {

const QString kKeywordExportModule = QStringLiteral("ImportExportXLS");

bool keywordExportFileIn(const QString &folder, const QString &name)
{
    // Without the test for an empty folder, an unset setting would look for the file in the root
    // directory.
    return !folder.isEmpty() && QFile::exists(folder + QLatin1Char('/') + name);
}

} // namespace

QString DataManager::ExportKeyword(const QString &keyword, const QString &folderPath)
{
    using namespace KeywordExport;
    if (!db_ || !db_->DB() || keyword.isEmpty())
        return {};
    const QString target = folderPath + QLatin1Char('/') + GlobalX::FileBaseName(db_->DatabasePath());
    // mkpath also succeeds when the folder is already there, so a repeated export passes.
    if (!QDir().mkpath(target))
        throw CxError(CxErr::PathNotFound, QStringLiteral("The folder \"%1\" cannot be made.").arg(target));

    // Every document is read and its keyword compared here: the keyword is
    // plain text, never a pattern.
    auto rs = db_->OpenRecordset(
        QStringLiteral("SELECT Documents.ID, Documents.Name, Documents.MapTo, Folders.Name AS FolderName "
                       "FROM Documents INNER JOIN Folders ON Documents.FolderID = Folders.ID "
                       "ORDER BY Documents.Name"),
        RecordsetType::Snapshot);
    SpreadsheetWriter workbook;
    // Three sheets, as the keyword import expects of a workbook; the rows go on the first.
    const int sheet = workbook.AddSheet();
    workbook.AddSheet();
    workbook.AddSheet();
    int row = 0;
    QString folderName;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        if (FirstKeyword(name).compare(keyword, Qt::CaseInsensitive) != 0)
            continue;
        // The folder of the first document found goes on all the rows. The row count stays 0 until
        // a row is written, so a left-out name does not fix it.
        if (row == 0)
            folderName = GlobalX::NullToText(rs->FValue(QStringLiteral("FolderName")));
        QStringList cells;
        const int32_t id = rs->FValue(QStringLiteral("ID")).ToInt32();
        if (!ExportRowCells(name, id, GlobalX::NullToText(rs->FValue(QStringLiteral("MapTo"))), folderName, cells)) {
            leftOutNames_ << name;
            continue;
        }
        workbook.SetRow(sheet, ++row, cells);
        // This must follow SetRow, which puts the id into the same cell as text.
        workbook.SetNumber(sheet, row, IdColumn, double(id));
    }
    rs->CloseRS();
    // With no row written, no file is made and the path comes back empty.
    if (row == 0)
        return {};

    // A file of this name in either finished folder turns "Milk.xlsx" into "_Milk.xlsx".
    QString fileName = ExportFileName(keyword);
    if (keywordExportFileIn(ReadSetting(FinishedFolderSetting1), fileName) ||
        keywordExportFileIn(ReadSetting(FinishedFolderSetting2), fileName))
        fileName.prepend(QLatin1Char('_'));
    QString path = target + QLatin1Char('/') + fileName;
    // A file already in the target is not overwritten: the user is told and the rows go under the
    // fallback name.
    if (QFile::exists(path)) {
        GlobalX::InformationBox(QStringLiteral("file exists: ") + path, QString());
        path = target + QLatin1Char('/') + ExportFallbackName();
    }
    workbook.Save(path);
    return path;
}

void DataManager::ExportAllKeywords()
{
    DebugMod::RunWithHandler(-1, kKeywordExportModule, QStringLiteral("ExportAllKeywords"), [this] {
        stop_ = false;
        leftOutNames_.clear();
        if (!keywords_.isEmpty()) {
            if (DataManagerBar *bar = filesBar()) {
                bar->SetVisible(true);
                bar->SetMax(int32_t(keywords_.size()) - 1);
                bar->start();
            }
            const QString base = ExportBaseFolder();
            // The loop runs over a copy, so a change to keywords_ while events are handled cannot
            // disturb it.
            for (const QString &keyword : QStringList(keywords_)) {
                ExportKeyword(keyword, base);
                if (DataManagerBar *bar = filesBar())
                    bar->Increment();
                letEventsRun();
                // The stop is looked at between keywords, so the workbook in hand is completed
                // first.
                if (stop_)
                    break;
            }
        }
        showBars(false);
        tellLeftOutNames();
    });
}

void DataManager::ExportSelectedKeyword(const QString &keyword)
{
    DebugMod::RunWithHandler(-1, kKeywordExportModule, QStringLiteral("ExportCmd_Click"), [this, &keyword] {
        if (keyword.isEmpty())
            return;
        stop_ = false;
        leftOutNames_.clear();
        ExportKeyword(keyword, ExportBaseFolder());
        tellLeftOutNames();
    });
}

void DataManager::tellLeftOutNames() const
{
    if (leftOutNames_.isEmpty())
        return;
    // The number is filled in before the names are joined on, so a "%1" within a name stays as it
    // is.
    GlobalX::InformationBox(
        QStringLiteral("These names have more than %1 parts and were left out of the export:").arg(KeywordExport::MostNameParts) +
        QStringLiteral("\r\n\r\n") + leftOutNames_.join(QStringLiteral("\r\n")));
}
