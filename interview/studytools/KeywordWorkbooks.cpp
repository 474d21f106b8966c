// The keyword workbook's parser, and its import and check: a workbook the
// import cannot take whole (too few sheets, a sheet longer than the block, a
// flag where a level belongs, a second flag, no "Recipe" to make documents
// from) is named at the end and none of its rows is imported; the check lists
// the same as report rows.
#include "interview/studytools/KeywordWorkbooks.h"
#include "interview/studytools/DataManager.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "datasources/Server.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

#include <QFileInfo>

namespace KeywordWorkbook {

namespace {

// The cell of a block's row, columns from 1; "" past its end.
QString keywordCell(const QStringList &cells, int column)
{
    // Parse asks for cells up to four columns past its position without checking; a short row
    // simply reads as empty there.
    return column >= 1 && column <= cells.size() ? cells[column - 1] : QString();
}

bool keywordFlagIs(const QString &flag, const char *text)
{
    return flag.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

} // namespace

// Parse keeps these texts as levels but leaves them out of the document name. The whole cell must
// equal one of them, in any letter case.
bool IsFatSaltQualifier(const QString &text)
{
    static const char *const qualifiers[] = {"fat added",          "fat not added", "with added salt",
                                             "without added salt", "salt added",    "salt not added"};
    for (const char *q : qualifiers)
        if (text.compare(QLatin1String(q), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "#" must stand alone, so "#1" is no flag, while any text that begins with "$" is one, such as
// "$$$", "$new$" or "$del$".
bool IsFlag(const QString &text)
{
    return text == QLatin1String("#") || text.startsWith(QLatin1Char('$'));
}

// Looks from the third sheet back to the first and takes the one whose first cell is filled; sheet
// 1 is the answer even when its own is empty. The keyword export fills its first sheet only, so
// its workbooks are read from there. The caller has tested the number of sheets before.
int DescriptionSheet(const SpreadsheetWorkbook &workbook)
{
    if (!workbook.Cell(3, 1, 1).isEmpty())
        return 3;
    if (!workbook.Cell(2, 1, 1).isEmpty())
        return 2;
    return 1;
}

// Counts rows from 1 and searches from the bottom. Only the first LevelColumns cells count, so a
// row filled merely to the right of them does not extend the sheet; 0 means there is nothing to
// read.
int LastRow(const QList<QStringList> &block)
{
    for (qsizetype r = block.size(); r >= 1; --r) {
        const QStringList &cells = block[r - 1];
        const qsizetype columns = std::min<qsizetype>(cells.size(), LevelColumns);
        for (qsizetype c = 0; c < columns; ++c)
            if (!cells[c].isEmpty())
                return int(r);
    }
    return 0;
}

// An empty or repeated cell keeps the level and all below it. A new text clears the deeper levels,
// so what stood under "whole" does not slip under "skim". isNew is only ever set here, so one
// changed level is enough to mark the row.
void KeywordSheetParser::carry(int level, const QString &text, bool &isNew)
{
    if (text.isEmpty() || text.compare(levels_[level], Qt::CaseInsensitive) == 0)
        return;
    levels_[level] = text;
    for (int deeper = level + 1; deeper <= kLevels; ++deeper)
        levels_[deeper].clear();
    isNew = true;
}

// Turns one sheet row into a name and its data. The levels live on in the parser from call to
// call, so the rows must be given from top to bottom, with a fresh parser for each sheet.
KeywordRow KeywordSheetParser::Parse(int rowNumber, const QStringList &cells)
{
    KeywordRow row;
    row.row = rowNumber;
    const QString first = keywordCell(cells, 1).trimmed();
    // A comment row returns before any level is touched, so the row after it still inherits from
    // the row before it.
    if (first.startsWith(QLatin1Char('*'))) {
        row.comment = true;
        return row;
    }
    carry(1, first, row.isNew);
    // A filled first column begins a description, even one that repeats the level above.
    if (!first.isEmpty())
        row.isNew = true;
    row.name = levels_[1];
    if (first.contains(QLatin1Char(',')))
        row.commaTexts << first;

    int k = 2;
    QString current = keywordCell(cells, 2).trimmed();
    QString next = keywordCell(cells, 3).trimmed();
    row.flagInColumn2 = IsFlag(current);
    // The loop looks one cell ahead, because the cell before the flag is the description and not a
    // level. With Milk, whole, "with cream" and "#" in columns 1 to 4, "whole" is taken at k = 2
    // and the loop stops at k = 3: the name is "Milk,whole" and the description "with cream".
    while (!IsFlag(next) && k < LevelColumns) {
        carry(k, current, row.isNew);
        // The text is taken after the carry, so a blank cell adds the level inherited from the
        // rows above.
        const QString &text = levels_[k];
        if (!text.isEmpty() && !IsFatSaltQualifier(text)) {
            if (text.contains(QLatin1Char(',')))
                row.commaTexts << text;
            row.name += QLatin1Char(',') + text;
        }
        ++k;
        current = keywordCell(cells, k);
        next = keywordCell(cells, k + 1);
    }
    // The flag column is k + 1; the one after it is not read, then come the
    // user id and the food key.
    row.descriptionColumn = k;
    row.flag = next;
    // With the flag in column 20, k is 19: column 21 is passed over, the user id is in 22 and the
    // food key in 23. That is the export's layout, and its "$$$" in column 21 is therefore not
    // reported as a second flag.
    for (int c = k + 3; c <= LevelColumns; ++c) {
        if (IsFlag(keywordCell(cells, c))) {
            row.extraFlagColumn = c;
            break;
        }
    }
    row.deleted = keywordFlagIs(row.flag, "$del$");
    // Rows with another flag, or with none, keep an empty description, user id and food key.
    if (row.flag == QLatin1String("#") || keywordFlagIs(row.flag, "$new$")) {
        row.description = current;
        row.userId = keywordCell(cells, k + 3).trimmed();
        row.foodKey = keywordCell(cells, k + 4).trimmed();
    }
    return row;
}

QList<QStringList> CheckReportRows(const KeywordRow &row, const QString &path, bool nameIsTaken)
{
    QList<QStringList> out;
    if (row.comment)
        return out;
    for (const QString &text : row.commaTexts)
        out << QStringList{Report::FoundComma, path, text};
    if (row.flagInColumn2)
        out << QStringList{Report::FlagInColumn2, path, QString::number(row.row)};
    if (row.extraFlagColumn != 0)
        out << QStringList{Report::ExtraFlags, path, QString::number(row.descriptionColumn)};
    // A missing food key is reported just for a row that would make a new document.
    if (row.NamesNewDocument() && !nameIsTaken && row.foodKey.isEmpty())
        out << QStringList{Report::NoMapping, path, row.name};
    return out;
}

} // namespace KeywordWorkbook

// Runs in two stages: all rows are parsed and tested first, and documents are saved or report rows
// added after that. With check set nothing is saved, and most problems are listed without ending
// the run.
void DataManager::ImportKeywordWorkbook(const QString &path, bool check, int32_t targetFolderId)
{
    using namespace KeywordWorkbook;
    if (!db_ || !db_->DB() || path.isEmpty())
        return;
    const int32_t templateId = db_->docid(RecipeTemplate);
    const SpreadsheetWorkbook workbook = openWorkbook(path);
    // This ends the check as well, because DescriptionSheet looks into the second and third
    // sheets.
    if (workbook.SheetCount() < SheetsNeeded) {
        workbookProblem(check, path, Report::TooFewSheets, QString::number(workbook.SheetCount()),
                        QStringLiteral("it has fewer than three sheets."));
        return;
    }
    const int sheet = DescriptionSheet(workbook);
    const QList<QStringList> block = workbook.Block(sheet, BlockRows, BlockColumns);
    const int lastRow = LastRow(block);
    // The block ends at row 2000: a sheet that reaches it may go on beyond it.
    if (workbook.LastRow(sheet) >= BlockRows) {
        workbookProblem(check, path, Report::TooManyRows, QString::number(BlockRows),
                        QStringLiteral("sheet %1 reaches row %2; a keyword workbook holds fewer rows.")
                            .arg(sheet)
                            .arg(BlockRows));
        // The check goes on with the rows inside the block, so that their problems are listed too.
        if (!check)
            return;
    }
    if (templateId == -1) {
        workbookProblem(check, path, Report::NoRecipe, QString(),
                        QStringLiteral("the database has no document named \"Recipe\" to make documents from."));
        if (!check)
            return;
    }

    if (DataManagerBar *bar = rowsBar()) {
        bar->SetVisible(true);
        bar->SetMax(lastRow);
        bar->SetActionName(QString());
        bar->start();
    }
    if (view_)
        view_->SetCaption(QStringLiteral("Importing ") + GlobalX::FileBaseName(path) + QStringLiteral("..."));
    letEventsRun();

    KeywordSheetParser parser;
    QList<KeywordRow> rows;
    rows.reserve(lastRow);
    for (int r = 1; r <= lastRow; ++r)
        rows << parser.Parse(r, block[r - 1]);
    // The flags of the whole sheet are tested before the first save, so a bad row near the end
    // stops the import before any document is made. A check skips this, as CheckReportRows lists
    // the same rows.
    if (!check) {
        QStringList invalid;
        for (const KeywordRow &row : rows) {
            if (row.flagInColumn2)
                invalid << QStringLiteral("row %1 has a flag in column 2").arg(row.row);
            else if (row.extraFlagColumn != 0)
                invalid << QStringLiteral("row %1 has a second flag in column %2").arg(row.row).arg(row.extraFlagColumn);
        }
        if (!invalid.isEmpty()) {
            workbookProblem(false, path, QString(), QString(), invalid.join(QStringLiteral("; ")) + u'.');
            return;
        }
    }

    for (const KeywordRow &row : rows) {
        if (!row.comment) {
            // The name is looked up when its turn comes, after the rows above were saved, so a
            // name repeated in the sheet is not made twice.
            const bool taken = !row.NamesNewDocument() || db_->docid(row.name) != -1;
            if (check)
                reportRows_ << CheckReportRows(row, path, taken);
            else if (!taken)
                SaveKeywordDocument(targetFolderId, templateId, row.name, row.foodKey, row.userId, row.description);
        }
        // Comment rows move the bar too, since its maximum is the number of all rows.
        if (DataManagerBar *bar = rowsBar())
            bar->Increment();
        letEventsRun();
        if (stop_)
            break;
    }
}

// Opens the template as the base of a new document and hands it over to the caller. The result is
// null when it cannot be opened, so it must be tested.
std::unique_ptr<DocumentClass> DataManager::CreateDoc(int32_t templateId, DBClass &session)
{
    auto doc = std::make_unique<DocumentClass>();
    doc->SetDB2(&session);
    bool opened = false;
    doc->OpenDoc(templateId, true, true, opened);
    return opened ? std::move(doc) : nullptr;
}

// Opens the document of this name, or makes one from the template, then fills and saves it.
// ImportKeywordWorkbook comes here only with names docid does not know.
void DataManager::SaveKeywordDocument(int32_t targetFolderId, int32_t templateId, const QString &name,
                                      const QString &foodKey, const QString &userId, const QString &description)
{
    if (!db_)
        return;
    std::unique_ptr<DocumentClass> doc;
    const int32_t existing = db_->docid(name);
    if (existing == -1) {
        doc = CreateDoc(templateId, *db_);
    } else {
        doc = std::make_unique<DocumentClass>();
        doc->SetDB2(db_);
        bool opened = false;
        doc->OpenDoc(existing, false, true, opened);
        // Dropping the document here lets both ways of opening end in the same test for null
        // below.
        if (!opened)
            doc.reset();
    }
    if (!doc)
        throw CxError(CxErr::ObjectNotSet,
                      QStringLiteral("The document \"%1\" could not be made from the template \"Recipe\".").arg(name));
    doc->setDocName(name);
    doc->setFolderID(targetFolderId);
    doc->setUserID(userId);
    doc->setDataProperty(QStringLiteral("Description"), Variant(description));
    Server *server = SharedServer();
    // An empty key, no server or an unknown food all lead to the unmapped branch; the import goes
    // on without a food.
    if (!foodKey.isEmpty() && server && server->FoodExists(foodKey)) {
        doc->setDataProperty(QStringLiteral("MapToID"), Variant(foodKey));
        doc->setDataProperty(QStringLiteral("CalcMethod"), Variant(int32_t(1)));
        doc->SetMeasuresTo(foodKey, QString());
    } else {
        // The empty text is written on purpose of the branch: a mapping that came with the opened
        // document would otherwise stay.
        doc->setDataProperty(QStringLiteral("MapToID"), Variant(QString()));
        doc->setDataProperty(QStringLiteral("CalcMethod"), Variant(int32_t(3)));
    }
    bool saved = false;
    doc->Save(saved, false, true, 0);
    // The save has told the user why; the run ends and keeps nothing.
    if (!saved)
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("The document \"%1\" could not be saved.").arg(name));
}
