// Writes .xlsx workbooks (through libxlsxwriter): sheets of texts and numbers,
// each laid out for printing on one A4 page in landscape (fit to 1 page wide
// and 1 tall) with every column as wide as its longest text, the fit a
// spreadsheet's own AutoFit would give (libxlsxwriter has none). The cells
// are kept until Save, so they may be set in any order.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <variant>
#include <vector>

class SpreadsheetWriter {
public:
    // The longest text a cell holds.
    static constexpr int MaxCellText = 32767;

    // Adds a sheet after the others and gives its position (1, 2 ...). An
    // empty name takes "Sheet" and the position; a name the format forbids
    // (more than 31 characters, one of []:*?/\, an apostrophe at either end,
    // a name the workbook has, in any letter case) raises 5 (Invalid procedure
    // call or argument).
    int AddSheet(const QString &name = {});
    int SheetCount() const { return int(sheets_.size()); }

    // Rows and columns from 1, as the reader numbers them; a sheet, row or
    // column outside raises 9 (Subscript out of range). An empty text clears
    // the cell; a text longer than MaxCellText, or a number that is infinite
    // or not a number, raises 5.
    void SetText(int sheet, int row, int column, const QString &text);
    void SetNumber(int sheet, int row, int column, double value);
    // The texts from column 1 onwards of one row.
    void SetRow(int sheet, int row, const QStringList &texts);

    // The finished workbook: as bytes, or saved under path (written beside it
    // and renamed over any file there). A workbook without a sheet is given
    // one empty sheet. Failures raise 75 (Path/File access error) with the
    // reason.
    QByteArray Bytes() const;
    void Save(const QString &path) const;

private:
    using Value = std::variant<QString, double>;
    struct Sheet {
        QString name;
        std::map<std::pair<int, int>, Value> cells; // (row, column)
    };
    Sheet &SheetAt(int sheet, int row, int column);

    std::vector<Sheet> sheets_;
};
