// The program's one spreadsheet reader: an .xlsx workbook, read with our own
// package reader (libzip and QXmlStreamReader), or a tab-separated ".txt" file
// read as a workbook of one sheet. Every cell is read as its text, the way the
// importers consume it; nothing is evaluated and nothing is written back.
//
// Cell texts:
// - a text cell (shared or inline, rich-text runs joined) as written;
// - a number in its shortest C-locale form, as SpreadsheetCells.h's NumberText
//   gives it ("75", "0.5", "-32", "1E+20"); a date is a number with a date
//   format, so it reads as its serial number ("45292"), its format ignored;
// - a boolean "TRUE" or "FALSE"; an error value as shown ("#N/A");
// - a formula's cached result (the formula itself is not read);
// - an empty or missing cell, or one outside the sheet's cells, "".
// A tab-separated file's cells are the texts between its tabs, as written
// ("007" stays "007"): no quote is taken off and nothing is converted.
//
// Sheets are numbered by their position in the workbook from 1 (hidden sheets
// and chart sheets count; a chart sheet holds no cells). Rows and columns are
// numbered from 1 as the sheet shows them (column "AB" is 28).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace Spreadsheet {
struct SheetData;
struct WorkbookData;
} // namespace Spreadsheet

class SpreadsheetWorkbook {
public:
    // Every file the reader refuses (not a workbook, damaged, a binary .xls,
    // more than a sheet holds) raises a CxError with this number and source;
    // its description is "Cannot read <file name>: " and what is wrong. A file
    // that cannot be opened raises the runtime's file errors instead (53 File
    // not found, 76 Path not found, 70 Permission denied, 57 Device I/O error).
    static constexpr int32_t ReadErrorNumber = 1004;
    static QString ReadErrorSource();

    // The largest sheet a workbook holds; a cell beyond it is damage.
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;

    // An empty workbook: no sheet.
    SpreadsheetWorkbook();

    // Reads the file at path: one whose extension is "txt" (in any case) as
    // tab-separated text, any other as an .xlsx workbook. The whole file is
    // read here; the workbook keeps no hold on it.
    static SpreadsheetWorkbook Open(const QString &path);
    // The same from bytes in memory; name is the file's name for messages and,
    // for text, the sheet's name (its base name).
    static SpreadsheetWorkbook ReadXlsx(const QByteArray &bytes, const QString &name);
    // Text is UTF-8 when its bytes are valid UTF-8 (a byte order mark is
    // dropped), UTF-16 when it starts with a UTF-16 byte order mark, otherwise
    // Windows-1252. Rows end at LF or CR LF (a last row without one is read
    // too); cells are split at tabs.
    static SpreadsheetWorkbook ReadTabSeparated(const QByteArray &bytes, const QString &name);

    int SheetCount() const;
    // sheet runs from 1 to SheetCount(); any other raises 9 (Subscript out of
    // range), as does a row or column below 1.
    QString SheetName(int sheet) const;
    QString Cell(int sheet, int row, int column) const;
    // The used range: the last row, and the last column, that hold a cell whose
    // text is not empty (spaces count); 0 on a sheet without one.
    int LastRow(int sheet) const;
    int LastColumn(int sheet) const;
    // The texts of the block from A1 to (rows, columns): rows lists of columns
    // texts each, "" where a cell is empty. The same as Cell over the block,
    // in one pass over the sheet.
    QList<QStringList> Block(int sheet, int rows, int columns) const;

private:
    explicit SpreadsheetWorkbook(std::shared_ptr<const Spreadsheet::WorkbookData> data);
    const Spreadsheet::SheetData &SheetAt(int sheet) const;

    std::shared_ptr<const Spreadsheet::WorkbookData> d;
};
