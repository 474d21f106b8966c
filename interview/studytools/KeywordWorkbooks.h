// How a keyword workbook's rows read: one food description a row, the keyword
// levels in the first columns (a level left empty carries the text above it),
// a flag column after them ("#", "$new$", "$del$", "$$$" ...), then the user id
// and the food key the description is mapped to. The parser works over a block
// of cell texts and knows no database; the Data Manager decides per row whether
// a document is made (DataManager.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class SpreadsheetWorkbook;

namespace KeywordWorkbook {

// The block a workbook's sheet is read as: rows 1 to 2000, columns A to AK.
constexpr int BlockRows = 2000;
constexpr int BlockColumns = 37;
// The columns that may hold a level, a flag or a description.
constexpr int LevelColumns = 25;
// A workbook holds its descriptions on one of its first three sheets.
constexpr int SheetsNeeded = 3;

// The labels of the check run's report rows (column 1; the workbook's path in
// column 2 and the detail in column 3).
namespace Report {
inline const QString FoundComma = QStringLiteral("Found comma");
inline const QString ExtraFlags = QStringLiteral("extra flags");
inline const QString NoMapping = QStringLiteral("No AUSNUT Mapping");
inline const QString FlagInColumn2 = QStringLiteral("Flag in column 2");
inline const QString TooManyRows = QStringLiteral("Rows from 2000");
inline const QString TooFewSheets = QStringLiteral("Fewer than three sheets");
inline const QString NoRecipe = QStringLiteral("No Recipe template");
} // namespace Report

// "fat added", "fat not added", "with added salt", "without added salt",
// "salt added" and "salt not added", in any letter case: left out of names.
bool IsFatSaltQualifier(const QString &text);
// "#" or a text beginning with "$".
bool IsFlag(const QString &text);

// The sheet the descriptions are on: 3 when its A1 holds a value, else 2 when
// its A1 does, else 1. The workbook has at least SheetsNeeded sheets.
int DescriptionSheet(const SpreadsheetWorkbook &workbook);
// The last row of the block with a value (spaces count) in columns 1 to 25; 0
// for an empty block.
int LastRow(const QList<QStringList> &block);

// One row as the parser reads it.
struct KeywordRow {
    int row = 0;
    bool comment = false;   // column 1 begins with "*": nothing else is read
    bool isNew = false;     // column 1 filled, or a level's text changed
    QString name;           // the levels joined by ",", qualifiers left out
    int descriptionColumn = 0;
    QString flag;
    bool deleted = false;   // flagged "$del$"
    QString description;    // these three by the flag ("#", "$new$"), else empty
    QString userId;
    QString foodKey;
    QStringList commaTexts; // level texts of the name that hold a ","
    int extraFlagColumn = 0; // the first column from the user id's to 25 that holds a flag; 0 for none
    bool flagInColumn2 = false;

    // The row names a document to make when no document has its name yet.
    bool NamesNewDocument() const { return !comment && isNew && !deleted; }
};

// Reads the rows of one sheet in order, keeping the level texts carried from
// row to row (all empty when it is made).
class KeywordSheetParser {
public:
    KeywordRow Parse(int rowNumber, const QStringList &cells);

private:
    static constexpr int kLevels = 100;
    // A new text for the level replaces the carried one and clears the deeper
    // levels; an empty one, or the same one in another letter case, keeps it.
    void carry(int level, const QString &text, bool &isNew);

    std::array<QString, kLevels + 1> levels_; // levels 1 to 100
};

// The check run's report rows of a parsed row: "Found comma" for each text,
// "Flag in column 2" (its row number), "extra flags" (the description
// column), and "No AUSNUT Mapping" when the row would make a new document
// (nameIsTaken false) without a food key.
QList<QStringList> CheckReportRows(const KeywordRow &row, const QString &path, bool nameIsTaken);

} // namespace KeywordWorkbook
