// Layouts no view of the pane selects (nutrient reference values, minimum and
// maximum goals, one category, folders), the rows a selection removes, and the
// folding of sections to bring the table's end into view.
#include "AnalysisFakes.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_spare_views_and_section_folding {

using namespace AnalysisRows;

// Builds layouts and foldings on a GridModel and compares them as short texts, so that one
// expectation covers a whole table. Layout writes a heading, recognised by its empty code, as "#
// name" and any other row as "code id name"; RowNames and HiddenRows do the same for names and
// visibility. OnlyEnabled, TenRows and ThreeSections prepare the starting state, which the
// AnalysisViews functions then change in place.
QStringList Layout(const GridModel &table)
{
    QStringList rows;
    for (int32_t row = 0; row < table.Rows(); ++row)
        rows << (RowCode(table, row).isEmpty()
                     ? QStringLiteral("# ") + CellText(table, row, NameCol)
                     : RowCode(table, row) + QLatin1Char(' ') + CellText(table, row, NutIdCol) + QLatin1Char(' ') +
                           CellText(table, row, NameCol));
    return rows;
}

// Switches both flags off for the whole catalogue, then on for the given ids. Positions run from 0
// to count() - 1, whereas Item2 looks up by id; its result is used without a check, so each id
// must exist in the catalogue.
NutrientsRef OnlyEnabled(std::initializer_list<int32_t> ids)
{
    NutrientsRef nutrients = CatalogueNutrients();
    for (int16_t position = 0; position < nutrients->count(); ++position) {
        Nutrient &n = *nutrients->items(position);
        n.IsEnabledForView = n.IsEnabledForDB = false;
    }
    for (int32_t id : ids)
        nutrients->Item2(id)->IsEnabledForView = nutrients->Item2(id)->IsEnabledForDB = true;
    return nutrients;
}

// Nutrient 3 is enabled but has no reference, and 26 has a reference but is disabled, so neither
// gets a row. Nutrient 18 gets its own N row, followed by one row for each kind it has. In "EAR 18
// - EAR" the name cell holds "- EAR".
TEST(SpareViews, NRVViewFollowsEachNutrientByItsKindsOfReference)
{
    const NutrientsRef nutrients = OnlyEnabled({3, 18});
    AnalysisTest::FakeRDIS rdis;
    rdis.references[QStringLiteral("EAR")][18] = 1;
    rdis.references[QStringLiteral("ul")][18] = 1;
    rdis.references[QStringLiteral("rdi")][26] = 1; // disabled
    GridModel table;
    AnalysisViews::NRVView(table, nutrients.get(), &rdis);
    const QString energy = QString::number(nutrients->DefaultEnergyForDB()->id);
    EXPECT_EQ(Layout(table),
              QStringList({"# EER - Estimated Energy Requirement", "EER " + energy + " EER",
                           "# NRVs - Nutrient Reference Values",
                           "N 18 " + nutrients->Item2(18)->ShortName.trimmed(), "EAR 18 - EAR", "UL 18 - UL"}));

    // Widest entry name, at least 500, plus an "a".
    const auto width = [](const QString &text) { return int32_t(text.size() * 100); };
    // The new name has 20 characters, so 2000 by this measure. Both headings are longer, the first
    // 34 characters, yet do not widen the column: only entry rows count. The table built without
    // nutrients falls back on the minimum of 500.
    table.SetTextMatrix(5, NameCol, QStringLiteral("A long nutrient name"));
    EXPECT_EQ(AnalysisViews::NRVNameColumnWidth(table, width), 2000 + 100);
    GridModel narrow;
    AnalysisViews::NRVView(narrow, nullptr, &rdis);
    EXPECT_EQ(AnalysisViews::NRVNameColumnWidth(narrow, width), 500 + 100);

    // Without reference values the number of rows follows the whole collection, disabled nutrients
    // included, plus one.
    AnalysisViews::NRVView(table, nutrients.get(), nullptr);
    EXPECT_EQ(table.Rows(), nutrients->count() + 1);
    EXPECT_EQ(narrow.Rows(), 1);
}

// Every nutrient is disabled, yet both goals are listed: a goal alone is enough for a row here.
// Minimums come before maximums whatever the ids, so 18 precedes 3. A missing collection is
// announced even when goals exist.
TEST(SpareViews, MinMaxGoalsViewListsGoalsWithoutEnablingOrMessage)
{
    const NutrientsRef nutrients = OnlyEnabled({});
    AnalysisTest::FakeGoals goals;
    goals.minimums[18] = 5;
    goals.maximums[3] = 80;
    GridModel table;
    AnalysisViews::MinMaxGoalsView(table, nutrients.get(), GoalsCalls(&goals));
    EXPECT_EQ(Layout(table), QStringList({"# Min Goals", "BGMIN 18 " + nutrients->Item2(18)->Abbreviation.trimmed(),
                                          "# Max Goals", "BGMAX 3 " + nutrients->Item2(3)->Abbreviation.trimmed()}));
    AnalysisViews::MinMaxGoalsView(table, nutrients.get(), GoalsCalls());
    EXPECT_EQ(Layout(table), QStringList({"# No Goals"}));
    AnalysisViews::MinMaxGoalsView(table, nullptr, GoalsCalls(&goals));
    EXPECT_EQ(CellText(table, 0, NameCol), QStringLiteral("No Nutrients"));
}

// The category is compared without regard to case, so "macro" finds both "Macro" and "MACRO".
// Nutrient 5 matches by name but is disabled, and 4 is enabled but belongs elsewhere.
TEST(SpareViews, CategoryViewListsOneCategoryWithoutHeadings)
{
    const NutrientsRef nutrients = OnlyEnabled({3, 4, 18});
    nutrients->Item2(3)->CategoryName = QStringLiteral("Macro");
    nutrients->Item2(4)->CategoryName = QStringLiteral("Minerals");
    nutrients->Item2(18)->CategoryName = QStringLiteral("MACRO");
    nutrients->Item2(5)->CategoryName = QStringLiteral("Macro"); // disabled
    // The pane's table, whose columns this layout keeps.
    GridModel table;
    ResetGrid(table);
    AnalysisViews::CategoryView(table, nutrients.get(), QStringLiteral("macro"));
    // The width comes from ResetGrid. CategoryView sets up no columns of its own, so a caller has
    // to reset the table first.
    EXPECT_EQ(table.ColWidth(NameCol), 900);
    EXPECT_EQ(Layout(table), QStringList({"N 3 " + nutrients->Item2(3)->Abbreviation.trimmed(),
                                          "N 18 " + nutrients->Item2(18)->Abbreviation.trimmed()}));
    AnalysisViews::CategoryView(table, nullptr, QStringLiteral("macro"));
    EXPECT_EQ(Layout(table), QStringList({"# Error"}));
}

TEST(SpareViews, FoldersEmptyAndIngredientsHeadingLayouts)
{
    GridModel table;
    AnalysisViews::FoldersView(table, false);
    EXPECT_EQ(table.Rows(), 1);
    AnalysisViews::FoldersView(table, true);
    EXPECT_EQ(table.Rows(), 0);
    // The two ids to leave out travel as bound values in the order of the placeholders, not as
    // part of the SQL text.
    const AnalysisViews::FolderQuery query = AnalysisViews::FoldersQuery(7, 9);
    EXPECT_EQ(query.sql, QStringLiteral("SELECT * FROM Folders WHERE Id <> ? AND Id <> ? ORDER BY Name"));
    EXPECT_EQ(query.bound, QVariantList({7, 9}));

    table.SetRows(3);
    AnalysisViews::EmptyView(table);
    EXPECT_EQ(table.Rows(), 0);
    EXPECT_EQ(table.Cols(), ColCount);

    // Writing to row 2 of an empty table grows it to three rows. Unlike the rows of AddHeadingRow,
    // this heading carries a code, so a test for an empty code does not recognise it as a heading;
    // only its colour matches.
    AnalysisViews::AddIngredientsHeadingRow(table, 2);
    EXPECT_EQ(table.Rows(), 3);
    EXPECT_EQ(RowCode(table, 2), QStringLiteral("ILISTSTART"));
    EXPECT_EQ(CellText(table, 2, NameCol), QStringLiteral("Ingredients"));
    EXPECT_EQ(table.CellForeColor(2, NameCol), HeadingColour());
}

TEST(SpareViews, QuickFactsTopicAndTag)
{
    for (const char *code : {"R", "BGMIN", "BGMAX"})
        EXPECT_EQ(AnalysisViews::QuickFactsTopic(QString::fromLatin1(code)), QStringLiteral("HowMuch")) << code;
    // Codes are matched with regard to case here, so "bgmin" gets the default topic although
    // "BGMIN" does not. The row walk, by contrast, accepts codes in either case.
    for (const char *code : {"N", "RDI", "", "bgmin"})
        EXPECT_EQ(AnalysisViews::QuickFactsTopic(QString::fromLatin1(code)), QStringLiteral("Default")) << code;
    Nutrient sodium;
    sodium.id = 18;
    // The tag is "N" and the id until the nutrient has an InFoodsId, which then replaces it.
    EXPECT_EQ(AnalysisViews::QuickFactsTag(sodium), QStringLiteral("N18"));
    sodium.InFoodsId = QStringLiteral("NA");
    EXPECT_EQ(AnalysisViews::QuickFactsTag(sodium), QStringLiteral("NA"));
}

// A table of ten entry rows named by their index, in list-box selection.
void TenRows(GridModel &table, std::initializer_list<int32_t> selected)
{
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    for (int32_t row = 0; row < 10; ++row)
        AddNutrientRow(table, row, QStringLiteral("N"), nullptr, QString::number(row), QString());
    table.SetSelectionMode(3);
    // Rows are marked only after all ten exist, since the marks go by row index.
    for (int32_t row : selected)
        table.SetIsRowSelected(row, true);
}

QStringList RowNames(const GridModel &table)
{
    QStringList names;
    for (int32_t row = 0; row < table.Rows(); ++row)
        names << CellText(table, row, NameCol);
    return names;
}

TEST(SelectedRows, DeletingTheSelectionMakesTheNextRowCurrent)
{
    struct Case {
        std::initializer_list<int32_t> selected;
        int32_t rows, current;
    };
    // Deleting 2 and 5 makes index 2 current, where the old row 3 now stands: the row after the
    // first one deleted, not after the last. With 7, 8 and 9 gone nothing follows, so the new last
    // row, 6, is current. An empty selection deletes nothing and makes the last row current.
    const Case cases[] = {{{2, 5}, 8, 2}, {{7, 8, 9}, 7, 6}, {{}, 10, 9}};
    for (const Case &c : cases) {
        GridModel table;
        TenRows(table, c.selected);
        AnalysisViews::DeleteSelectedRows(table);
        EXPECT_EQ(table.Rows(), c.rows);
        EXPECT_EQ(table.Row(), c.current) << c.rows;
        for (int32_t row : c.selected)
            EXPECT_FALSE(RowNames(table).contains(QString::number(row))) << row;
    }
    GridModel table;
    TenRows(table, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    AnalysisViews::DeleteSelectedRows(table);
    EXPECT_EQ(table.Rows(), 0);
}

// Row 0 stays although it is not selected; the other unselected rows go.
TEST(SelectedRows, DefiningAProfileKeepsRowZeroAndTheSelection)
{
    GridModel table;
    TenRows(table, {3, 7});
    AnalysisViews::KeepSelectedRows(table);
    EXPECT_EQ(RowNames(table), QStringList({"0", "3", "7"}));
}

// Sections: heading 0 (rows 1-3), heading 4 (rows 5-7), heading 8 (rows 9-11).
void ThreeSections(GridModel &table)
{
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    for (int32_t row = 0; row < 12; ++row) {
        if (row % 4 == 0)
            AddHeadingRow(table, row, QStringLiteral("H%1").arg(row));
        else
            AddNutrientRow(table, row, QStringLiteral("N"), nullptr, QString::number(row), QString());
    }
}

// One character per row, 'h' for hidden and '.' for visible, so ".....hhh...." means rows 5 to 7
// are hidden.
QString HiddenRows(const GridModel &table)
{
    QString hidden;
    for (int32_t row = 0; row < table.Rows(); ++row)
        hidden += table.RowHidden(row) ? QLatin1Char('h') : QLatin1Char('.');
    return hidden;
}

// A section ends where the next heading begins, so folding 4 hides 5 to 7 and leaves heading 4
// itself visible. Calls for a row that is no heading, or for an index past the last row, change
// nothing.
TEST(SectionFolding, HidingASectionHidesItsRowsOnly)
{
    GridModel table;
    ThreeSections(table);
    AnalysisViews::SetSectionHidden(table, 4, true);
    EXPECT_EQ(HiddenRows(table), QStringLiteral(".....hhh...."));
    AnalysisViews::SetSectionHidden(table, 5, true);  // not a heading
    AnalysisViews::SetSectionHidden(table, 12, true); // the row count
    EXPECT_EQ(HiddenRows(table), QStringLiteral(".....hhh...."));
    AnalysisViews::SetSectionHidden(table, 4, false);
    EXPECT_EQ(HiddenRows(table), QStringLiteral("............"));
}

TEST(SectionFolding, FittingHidesSectionsBelowThenAboveUntilTheEndIsInView)
{
    // In view: the row lies within the first `shown` rows not hidden.
    auto inViewWithin = [](const GridModel &table, int32_t shown) {
        // Only visible rows count towards the limit, which is why folding brings later rows into
        // view. A hidden row is itself out of view, however few rows stand before it.
        return [&table, shown](int32_t row) {
            if (table.RowHidden(row))
                return false;
            int32_t before = 0;
            for (int32_t r = 0; r < row; ++r)
                before += table.RowHidden(r) ? 0 : 1;
            return before < shown;
        };
    };
    struct Case {
        int32_t current, shown;
        const char *hidden;
    };
    // The row tested is the one before last, row 10. In {8, 5}, folding 0 and 4 leaves rows 0, 4,
    // 8 and 9 before it: 4 is less than 5, so it is in view. In {0, 8}, folding section 4 alone
    // would leave seven rows before it, but section 8 folds too and hides row 10 itself; heading 0
    // has no section above to fold instead, so both stay folded.
    const Case cases[] = {
        // Everything fits: nothing folds.
        {4, 12, "............"},
        // Sections above go when those below are not enough.
        {8, 5, ".hhh.hhh...."},
        // Hiding the last section hides the row before last too, so the
        // sections above go and those below come back.
        {4, 9, ".hhh........"},
        {0, 8, ".....hhh.hhh"},
    };
    for (const Case &c : cases) {
        GridModel table;
        ThreeSections(table);
        table.SetRow(c.current);
        AnalysisViews::FitSectionsToView(table, inViewWithin(table, c.shown));
        EXPECT_EQ(HiddenRows(table), QString::fromLatin1(c.hidden)) << c.current << " " << c.shown;
        // Folding must leave the current row where the user put it.
        EXPECT_EQ(table.RowSel(), c.current);
    }

    // An entry row as the current row changes nothing.
    GridModel table;
    ThreeSections(table);
    table.SetRow(5);
    // Row 10 is hidden and so out of view, which would call for folding if the current row were a
    // heading. The existing fold must survive as well: nothing is folded and nothing is opened.
    AnalysisViews::SetSectionHidden(table, 8, true);
    AnalysisViews::FitSectionsToView(table, inViewWithin(table, 2));
    EXPECT_EQ(HiddenRows(table), QStringLiteral(".........hhh"));
}

} // namespace the_spare_views_and_section_folding
