// What the two readers fill and SpreadsheetWorkbook answers from: the sheets
// in order, each with its cells kept sparse (rows in order, each row's cells in
// column order), so that one cell far out costs one cell, not a grid. Private
// to the library.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace Spreadsheet {

struct SheetRow {
    int number = 0;
    std::vector<std::pair<int, QString>> cells; // (column, text), columns rising
};

struct SheetData {
    QString name;
    std::vector<SheetRow> rows; // numbers rising, every row with a cell
    int lastRow = 0;
    int lastColumn = 0;

    // Cells are handed over as the file gives them, mostly in order; Finish
    // puts them in order, keeps the last text of a cell given twice, drops the
    // empty ones and finds the used range.
    void Put(int row, int column, QString text);
    void Finish();

    // The text of a cell, or null when it holds none.
    const QString *Find(int row, int column) const;

private:
    bool inOrder_ = true;
};

struct WorkbookData {
    std::vector<SheetData> sheets;
};

// Raises the reader's refusal of the file named name (a file name, no folder).
[[noreturn]] void Refuse(const QString &name, const QString &what);

} // namespace Spreadsheet
