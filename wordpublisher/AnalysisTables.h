// Analysis tables of a published file: a heading row, then one row a listed
// nutrient, each cell a named value (the column's family and the nutrient id).
// A table kind selects the nutrients (any of its bits, and always enabled for
// view and for the database); a column set selects the columns, shown in one
// fixed order. Columns are added to or removed from a table already there.
#pragma once

#include "wordpublisher/FieldValueSource.h"
#include "wordpublisher/PublishedTables.h"

#include "nutrients/model/Nutrient.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace WordPublisher {

// The bits of a table kind: the nutrients that get a row.
using AnalysisTableKind = int32_t;
namespace TableKind {
inline constexpr AnalysisTableKind Every = 1;
inline constexpr AnalysisTableKind Profile = 2; // ShowInSummaryView
inline constexpr AnalysisTableKind MinGoals = 8;
inline constexpr AnalysisTableKind MaxGoals = 16;
inline constexpr AnalysisTableKind EnergyRatios = 32;
inline constexpr AnalysisTableKind EARs = 64;
inline constexpr AnalysisTableKind AIs = 128;
inline constexpr AnalysisTableKind RDIs = 256;
inline constexpr AnalysisTableKind ULs = 512;
} // namespace TableKind

// The bits of a column set.
using AnalysisColumns = int32_t;
namespace Column {
inline constexpr AnalysisColumns Nutrient = 0x0001;
inline constexpr AnalysisColumns AvgDay = 0x0002;
inline constexpr AnalysisColumns PerServe = 0x0004;
inline constexpr AnalysisColumns Per100g = 0x0008;
inline constexpr AnalysisColumns RDI = 0x0010;
inline constexpr AnalysisColumns RDIPercent = 0x0020;
inline constexpr AnalysisColumns MinGoal = 0x0040;
inline constexpr AnalysisColumns MinGoalPercent = 0x0080;
inline constexpr AnalysisColumns MaxGoal = 0x0100;
inline constexpr AnalysisColumns MaxGoalPercent = 0x0200;
inline constexpr AnalysisColumns EAR = 0x0400;
inline constexpr AnalysisColumns EARPercent = 0x0800;
inline constexpr AnalysisColumns AI = 0x1000;
inline constexpr AnalysisColumns AIPercent = 0x2000;
inline constexpr AnalysisColumns UL = 0x4000;
inline constexpr AnalysisColumns ULPercent = 0x8000;
// A food record's default and a recipe's.
inline constexpr AnalysisColumns DietDefault = 0x0033;
inline constexpr AnalysisColumns RecipeDefault = 0x000D;
} // namespace Column

struct AnalysisColumn {
    AnalysisColumns bit;
    QString heading;
    QString family; // the named values' prefix, e.g. "A_AVGDAY_"
};

// Every column kind in the order a table shows them, left to right.
const std::vector<AnalysisColumn> &AnalysisColumnOrder();
// The set a table gets: the default for the file's kind when 0, else the set
// with the Nutrient column.
AnalysisColumns ResolveAnalysisColumns(AnalysisColumns columns, bool isDiet);
// The resolved set's columns in their order.
std::vector<AnalysisColumn> PresentAnalysisColumns(AnalysisColumns resolved);
// The nutrients a table of the kind lists, in the collection's order.
std::vector<NutrientRef> ListedNutrients(FieldValueSource &source, AnalysisTableKind kind);

// The Analyses menu: each item's text and the table it inserts.
struct AnalysisMenuItem {
    QString text;
    QString handler;
    AnalysisTableKind kind;
    AnalysisColumns columns;
};
const std::vector<AnalysisMenuItem> &AnalysisMenuItems();

// The Insert Column menu: each item's text, kind code and heading.
struct InsertColumnItem {
    QString text;
    QString handler;
    QString kindCode;
    QString heading;
};
const std::vector<InsertColumnItem> &InsertColumnMenuItems();

// Builds and fills the table after the caret's paragraph: no table, after the
// box that says so, when the caret is in a table. The file's ISDIET decides
// the default columns. In the Menuvo variant the file then holds plain text.
BuiltTable BuildAnalysisTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                              AnalysisTableKind kind, AnalysisColumns columns, TableProgress &progress);
// The command: "Building Table..." in the progress window while it builds.
BuiltTable InsertAnalysisTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                               AnalysisTableKind kind, AnalysisColumns columns, TableProgress &progress);

// Adds a column of prefix_kindCode_ values to the table of the caret, before
// the caret's column: heading in row 1, and in each row whose cells hold a
// value the nutrient id read from the row's first value's name. Returns the
// new column (from 1), 0 when the caret is in no table.
int InsertAnalysisColumn(WorkingDocument &document, const Docx::TextPosition &caret, const QString &prefix,
                         const QString &kindCode, const QString &heading, TableProgress &progress);
// The same for the table by its index and a column number, which may lie past
// the row's last cell (the caret at the row's end): the column is appended.
int InsertAnalysisColumnAt(WorkingDocument &document, int table, int column, const QString &prefix,
                           const QString &kindCode, const QString &heading, TableProgress &progress);
// Removes the column of the caret's cell; false when the caret is in no table.
bool DeleteAnalysisColumn(WorkingDocument &document, const Docx::TextPosition &caret);

} // namespace WordPublisher
