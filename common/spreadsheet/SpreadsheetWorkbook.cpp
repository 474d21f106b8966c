// The workbook's questions over the sheets a reader filled, the file opened
// and handed to the reader its extension names, and the sheets' sparse cells.
#include "common/spreadsheet/SpreadsheetWorkbook.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/spreadsheet/SpreadsheetData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace Spreadsheet {

namespace {

// Larger than any workbook or text file the importers are given; a bigger one
// is refused before it is read into memory.
constexpr qint64 WorkbookMaxFileBytes = qint64(256) << 20;

} // namespace

// The order flag drops when a row number falls below the row before it, or when a column in the
// current row repeats or goes back. Cells A1, B1, A2 keep it set; B1, A1 clears it. A row number
// that comes back after another row opens a second entry for that row, which Finish then merges.
void SheetData::Put(int row, int column, QString text)
{
    if (rows.empty() || rows.back().number != row) {
        if (!rows.empty() && row < rows.back().number)
            inOrder_ = false;
        rows.push_back({row, {}});
    } else if (!rows.back().cells.empty() && column <= rows.back().cells.back().first) {
        inOrder_ = false;
    }
    rows.back().cells.emplace_back(column, std::move(text));
}

// Runs once all cells are put and before any Find: it leaves rows and columns strictly rising,
// without empty texts, which both the binary search in Find and the early exits in Block depend
// on.
void SheetData::Finish()
{
    // A file given in order skips the sorting; with the flag still set, no row or cell can occur
    // twice, so there is nothing to merge either.
    if (!inOrder_) {
        // The sort has to be stable: entries of the same row keep the order they were put in, so
        // that after the merge the later text still comes last.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const SheetRow &a, const SheetRow &b) { return a.number < b.number; });
        std::vector<SheetRow> merged;
        for (SheetRow &row : rows) {
            // Entries of one row now lie side by side. Rows put as 1, 2, 1 sort to 1, 1, 2 and the
            // second entry's cells are added behind the first one's.
            if (!merged.empty() && merged.back().number == row.number) {
                auto &cells = merged.back().cells;
                cells.insert(cells.end(), std::make_move_iterator(row.cells.begin()),
                             std::make_move_iterator(row.cells.end()));
            } else {
                merged.push_back(std::move(row));
            }
        }
        rows = std::move(merged);
        for (SheetRow &row : rows) {
            auto &cells = row.cells;
            // Stable again, so that of two texts for one column the one put last stays last and
            // wins below.
            std::stable_sort(cells.begin(), cells.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            // Of a cell given twice the last one stands.
            std::vector<std::pair<int, QString>> kept;
            kept.reserve(cells.size());
            for (auto &cell : cells) {
                if (!kept.empty() && kept.back().first == cell.first)
                    kept.back().second = std::move(cell.second);
                else
                    kept.push_back(std::move(cell));
            }
            cells = std::move(kept);
        }
        inOrder_ = true;
    }
    lastRow = 0;
    lastColumn = 0;
    // Empty cells go only after duplicates are settled: a cell given first as "x" and then as ""
    // ends up empty instead of falling back to "x".
    for (SheetRow &row : rows) {
        auto &cells = row.cells;
        cells.erase(std::remove_if(cells.begin(), cells.end(), [](const auto &cell) { return cell.second.isEmpty(); }),
                    cells.end());
        // Rows rise, so the last row that still has cells sets lastRow, while lastColumn needs the
        // maximum over the rows. With cells C1 and A4 the range is row 4, column 3.
        if (!cells.empty()) {
            lastRow = row.number;
            lastColumn = std::max(lastColumn, cells.back().first);
        }
    }
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const SheetRow &row) { return row.cells.empty(); }),
               rows.end());
}

// Two binary searches, first for the row and then for the column in it. The pointer leads into the
// sheet's own storage and holds only as long as the rows are not changed.
const QString *SheetData::Find(int row, int column) const
{
    const auto r = std::lower_bound(rows.begin(), rows.end(), row,
                                    [](const SheetRow &a, int number) { return a.number < number; });
    if (r == rows.end() || r->number != row)
        return nullptr;
    const auto c = std::lower_bound(r->cells.begin(), r->cells.end(), column,
                                    [](const auto &cell, int number) { return cell.first < number; });
    if (c == r->cells.end() || c->first != column)
        return nullptr;
    return &c->second;
}

void Refuse(const QString &name, const QString &what)
{
    throw CxError(SpreadsheetWorkbook::ReadErrorNumber, QStringLiteral("Cannot read ") + name + QStringLiteral(": ") + what,
                  SpreadsheetWorkbook::ReadErrorSource());
}

} // namespace Spreadsheet

QString SpreadsheetWorkbook::ReadErrorSource()
{
    return QStringLiteral("SpreadsheetWorkbook");
}

SpreadsheetWorkbook::SpreadsheetWorkbook() : d(std::make_shared<Spreadsheet::WorkbookData>()) {}

SpreadsheetWorkbook::SpreadsheetWorkbook(std::shared_ptr<const Spreadsheet::WorkbookData> data) : d(std::move(data)) {}

SpreadsheetWorkbook SpreadsheetWorkbook::Open(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // The error number is worked out after the failed open: no such folder gives 76, a folder
    // without the file 53, a file that exists but denies access 70, and anything else keeps 75.
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        int32_t number = CxErr::PathFileAccessError;
        if (!info.exists())
            number = info.absoluteDir().exists() ? CxErr::FileNotFound : CxErr::PathNotFound;
        else if (file.error() == QFileDevice::PermissionsError)
            number = CxErr::PermissionDenied;
        throw CxError(number, QStringLiteral("Cannot read ") + name + QStringLiteral(": ") +
                                  CxError::StandardDescription(number));
    }
    // Asked before readAll, so an oversized file costs no memory; a file of exactly the limit is
    // still read.
    if (file.size() > Spreadsheet::WorkbookMaxFileBytes)
        Spreadsheet::Refuse(name, QStringLiteral("the file is too large to be a workbook."));
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own, so the file's error state tells a broken read from
    // a short file.
    if (file.error() != QFileDevice::NoError)
        throw CxError(CxErr::DeviceIOError, QStringLiteral("Cannot read ") + name + QStringLiteral(": ") +
                                                CxError::StandardDescription(CxErr::DeviceIOError));
    if (GlobalX::FileExtension(path).compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return ReadTabSeparated(bytes, name);
    return ReadXlsx(bytes, name);
}

int SpreadsheetWorkbook::SheetCount() const
{
    return int(d->sheets.size());
}

const Spreadsheet::SheetData &SpreadsheetWorkbook::SheetAt(int sheet) const
{
    // The check comes before the cast to size_t, where a sheet of 0 or less would turn into a huge
    // index.
    if (sheet < 1 || sheet > SheetCount())
        throw CxError(CxErr::SubscriptOutOfRange);
    return d->sheets[size_t(sheet) - 1];
}

QString SpreadsheetWorkbook::SheetName(int sheet) const
{
    return SheetAt(sheet).name;
}

QString SpreadsheetWorkbook::Cell(int sheet, int row, int column) const
{
    const Spreadsheet::SheetData &data = SheetAt(sheet);
    // Only positions below 1 raise; one beyond the used range is merely not found and reads as "".
    if (row < 1 || column < 1)
        throw CxError(CxErr::SubscriptOutOfRange);
    const QString *text = data.Find(row, column);
    return text ? *text : QString();
}

int SpreadsheetWorkbook::LastRow(int sheet) const
{
    return SheetAt(sheet).lastRow;
}

int SpreadsheetWorkbook::LastColumn(int sheet) const
{
    return SheetAt(sheet).lastColumn;
}

QList<QStringList> SpreadsheetWorkbook::Block(int sheet, int rows, int columns) const
{
    const Spreadsheet::SheetData &data = SheetAt(sheet);
    // Checked before the block is allocated, because its size depends on rows and columns, not on
    // how many cells the sheet holds. Zero is allowed: no rows gives an empty list, no columns
    // gives empty rows.
    if (rows < 0 || columns < 0 || rows > MaxRows || columns > MaxColumns)
        throw CxError(CxErr::SubscriptOutOfRange);
    // The block starts out full of empty texts, so that the loop need only visit the cells the
    // sheet really has.
    QList<QStringList> block(rows, QStringList(columns, QString()));
    for (const Spreadsheet::SheetRow &row : data.rows) {
        // Later rows have higher numbers still, so the first one outside ends the pass; the same
        // holds for the columns below.
        if (row.number > rows)
            break;
        QStringList &texts = block[row.number - 1];
        for (const auto &[column, text] : row.cells) {
            if (column > columns)
                break;
            texts[column - 1] = text;
        }
    }
    return block;
}
