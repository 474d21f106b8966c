// The overrides grid's rows from the open database's catalogue: its order is the
// tree's, category display order then nutrient display order, so each category
// arrives as one run and a child follows its parent when the catalogue says so.
#include "overrides/NutrientTree.h"

#include "nutrients/model/Nutrients.h"
#include "overrides/OverrideSet.h"

#include <cmath>

namespace NutrientTree {

// Saved widths and folds are looked up under these section names, so changing one loses sight of
// what users have already stored.
const QString WidthsSection = QStringLiteral("ONGrid");
const QString FoldSection = QStringLiteral("OverridesTreeNodesExp");

bool IsShadedColumn(int32_t col) { return (col >= ColName && col <= ColDefault) || col == ColResult; }

Tree BuildNutrientTree(const Nutrients *catalogue, const OverrideSet &set, const QLocale &locale)
{
    Tree tree;
    if (!catalogue)
        return tree;
    const int16_t n = catalogue->count();
    // The extra 32 is spare room for category rows, not a limit.
    tree.rows.reserve(size_t(n) + 32);
    QString lastCategory;
    int32_t lastFirstLevel = -1;
    for (int16_t position = 0; position < n; ++position) {
        const NutrientRef nutrient = catalogue->items(position);
        if (!nutrient)
            continue;
        const NutVal held = set.NutrientValue(nutrient->id, -1);
        // A held override keeps a nutrient listed even when it is not enabled, so the user can
        // still see and remove it. This test comes before the category check, so a category
        // without listed nutrients gets no row.
        const bool listed = position == 0 || !CalcFunctions::IsUnknownNutVal(held) ||
                            (nutrient->id != 0 && nutrient->IsEnabledForEdit && nutrient->IsEnabledForDB);
        if (!listed)
            continue;
        // The first category is compared with the empty text, so a named one opens the grid.
        if (nutrient->CategoryName.compare(lastCategory, Qt::CaseInsensitive) != 0) {
            TreeRow category;
            category.rowData = CategoryRowData;
            category.level = 0;
            category.name = nutrient->CategoryName;
            tree.rows.push_back(category);
            tree.categories.append(nutrient->CategoryName);
            lastCategory = nutrient->CategoryName;
            // Forgetting the last first-level nutrient keeps a child from being nested under a
            // parent in the previous category.
            lastFirstLevel = -1;
        }
        TreeRow row;
        row.rowData = nutrient->id;
        row.name = nutrient->Units.isEmpty() ? nutrient->Name
                                             : nutrient->Name + QStringLiteral(" (") + nutrient->Units + QLatin1Char(')');
        row.unit = nutrient->Units;
        row.overrideText = OverrideValues::OverrideText(held, locale);
        row.note = set.NutrientNote(nutrient->id);
        // The test for -1 is needed because lastFirstLevel also starts at -1; without it a
        // parentless nutrient opening a category would land on level 2. Level 2 rows leave
        // lastFirstLevel alone, so siblings stay together: nutrient 10 followed by two children of
        // 10 gives levels 1, 2, 2. A child whose parent is not listed goes to level 1.
        if (nutrient->ParentNutID != -1 && nutrient->ParentNutID == lastFirstLevel) {
            row.level = 2;
        } else {
            row.level = 1;
            lastFirstLevel = nutrient->id;
        }
        tree.rows.push_back(std::move(row));
    }
    return tree;
}

std::array<QString, ColumnCount> HeaderTexts(bool menuvo)
{
    // The positions must match the Column values, since the texts are found by column index.
    return {QString(),
            QStringLiteral("Nutrient/Component"),
            QStringLiteral("Unit"),
            QStringLiteral("Default"),
            menuvo ? QStringLiteral("Value") : QStringLiteral("Override"),
            QStringLiteral("Result"),
            QStringLiteral("Note")};
}

// A header of 255 gives 382.5, which rounds to 383.
int32_t CategoryRowHeight(int32_t headerHeight) { return int32_t(std::lround(headerHeight * 1.5)); }

QString WidthKey(int32_t col) { return QStringLiteral("Column") + QString::number(col); }

// Nutrients are keyed by id, so renaming one keeps its fold state, while a renamed category starts
// afresh.
QString FoldKey(const TreeRow &row) { return row.IsCategory() ? row.name : QString::number(row.rowData); }

bool FoldedFromStored(int16_t stored) { return stored == FoldedState; }

std::array<int32_t, ColumnCount> WidthsAfterBuild(const std::array<int32_t, ColumnCount> &saved)
{
    std::array<int32_t, ColumnCount> widths = BuiltWidths;
    for (int32_t col = 0; col < ColumnCount; ++col) {
        if (col == ColName || col == ColNote)
            continue;
        // Zero counts as a saved width and is applied; only negative values leave the built width
        // in place.
        if (saved[size_t(col)] >= 0)
            widths[size_t(col)] = saved[size_t(col)];
    }
    return widths;
}

int32_t RestoredTopRow(int32_t oldTopRow, int32_t rowCount)
{
    // With 10 rows, an old top of 8 is kept and 9 gives -1. This also covers a rebuild that lists
    // fewer nutrients than before.
    return oldTopRow != -1 && oldTopRow < rowCount - 1 ? oldTopRow : -1;
}

} // namespace NutrientTree
