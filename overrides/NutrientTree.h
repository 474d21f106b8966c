// The rows of the overrides grid as a tree by nutrient category: which nutrients
// are listed (the weight, every nutrient the user may edit in this database, and
// any other that carries an override), their outline levels, the texts of each
// row, the columns' widths and headers, and the per-database keys under which
// the user's folding and column widths are kept. The pane writes them into the grid.
#pragma once

#include "values/NutVal.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class Nutrients;
class OverrideSet;

namespace NutrientTree {

// Grid columns.
enum Column : int32_t {
    ColHidden = 0,
    ColName = 1,
    ColUnit = 2,
    ColDefault = 3,
    ColOverride = 4,
    ColResult = 5,
    ColNote = 6,
    ColumnCount = 7,
};

// Row data of a category row.
constexpr int32_t CategoryRowData = -1;

// Widths in twips after a build, before saved widths apply.
constexpr std::array<int32_t, ColumnCount> BuiltWidths = {0, 2500, 250, 850, 800, 950, 10};

// The category rows' text colour, RGB(0, 128, 255).
constexpr uint32_t CategoryTextColour = 0x0080FF;
// The read-only columns' background, RGB(240, 240, 255).
constexpr uint32_t ShadeColour = 0xF0F0FF;
// Columns shaded (1 to 3 and 5); the Override and Note columns keep the grid's own.
bool IsShadedColumn(int32_t col);

struct TreeRow {
    int32_t rowData = CategoryRowData; // the nutrient id, or -1 for a category
    int32_t level = 0;                 // 0 category, 1 or 2 nutrient
    QString name;                      // column 1: the category, or the name with " (unit)"
    QString unit;                      // column 2
    QString overrideText;              // column 4
    QString note;                      // column 6
    bool IsCategory() const { return rowData == CategoryRowData; }
};

struct Tree {
    // The rows below the header, top to bottom.
    std::vector<TreeRow> rows;
    // The category names in tree order, for the category list.
    QStringList categories;
};

// Listed: the collection's first nutrient; any nutrient with an override above
// -32; every other nutrient (id not 0) enabled for edit and for the database.
// A category row opens each run of a category (names compared without regard
// to case); a nutrient is at level 2 when its parent is the last first-level
// nutrient of its category. No collection gives no rows.
Tree BuildNutrientTree(const Nutrients *catalogue, const OverrideSet &set, const QLocale &locale = QLocale());

// Header texts of row 0, columns 0 to 6 (column 4 "Value" in the Menuvo variant).
std::array<QString, ColumnCount> HeaderTexts(bool menuvo);

// A category row is 1.5 times the header's height, to the nearest twip.
int32_t CategoryRowHeight(int32_t headerHeight);

// ---- Per-database settings
extern const QString WidthsSection; // "ONGrid"
extern const QString FoldSection;   // "OverridesTreeNodesExp"
// "Column" and the index.
QString WidthKey(int32_t col);
// The category's name for a category row, the id's decimal text for a nutrient row.
QString FoldKey(const TreeRow &row);
// A stored fold state: 2 folds, any other non-zero value unfolds, 0 leaves
// the row as built (unfolded). The answer is true for folded.
bool FoldedFromStored(int16_t stored);
// Fold states as the grid reports them and as they are stored.
constexpr int16_t FoldedState = 2;
constexpr int16_t UnfoldedState = 0;

// The widths after a build: the saved widths apply to columns 0 and 2 to 5;
// column 1 is 2500 and column 6 10 (it stretches). A saved width of -1 is none.
std::array<int32_t, ColumnCount> WidthsAfterBuild(const std::array<int32_t, ColumnCount> &saved);

// The top row to restore after a build: the old one while it lies above the
// last row (old < rowCount - 1, the header counted), else -1 (the grid's top).
int32_t RestoredTopRow(int32_t oldTopRow, int32_t rowCount);

} // namespace NutrientTree
