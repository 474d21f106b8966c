// The table menu's profile entries follow the selection and the view, and the
// ingredient list's nutrient menu offers the weight, dry weight and the
// profile's nutrients; the nutrient button names the nutrient chosen.
#include "analysis/AnalysisRows.h"
#include "analysis/ViewMenuRules.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_view_menu_enables_profile_commands_by_selection {

using namespace ViewMenuRules;

// Heading, two nutrient rows, heading, a nutrient row written "n", an RDI row.
void fillTable(GridModel &table)
{
    // The grid is emptied to zero rows first because each row below is added at an explicit index,
    // and the cases in the tests refer to those indexes 0 to 5.
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    Nutrient n;
    n.id = 3;
    AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Energy"));
    AnalysisRows::AddNutrientRow(table, 1, QStringLiteral("N"), &n, QStringLiteral("Protein"), {});
    AnalysisRows::AddNutrientRow(table, 2, QStringLiteral("N"), &n, QStringLiteral("Fat"), {});
    AnalysisRows::AddHeadingRow(table, 3, QStringLiteral("Minerals"));
    // The lower-case mark is deliberate: the case selecting only row 4 expects adding to be
    // enabled, so the mark has to be matched without regard to case.
    AnalysisRows::AddNutrientRow(table, 4, QStringLiteral("n"), &n, QStringLiteral("Iron"), {});
    AnalysisRows::AddNutrientRow(table, 5, QStringLiteral("RDI"), &n, QStringLiteral("Iron"), {});
}

TEST(ViewMenuRules, TheListMenuIsEnabledBySelectionAndView)
{
    // An empty table has no current row: both entries are off.
    GridModel table;
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    // An assertion rather than an expectation, since the checks that follow only mean something
    // while the grid has no current row.
    ASSERT_EQ(table.Row(), -1);
    // View 1 is where removing can be enabled and view 2 is one where adding can, so an empty
    // table is tried against both rules.
    for (int32_t view : {1, 2}) {
        const ListMenuState state = ListMenuEnabling(table, view);
        EXPECT_FALSE(state.addEnabled) << view;
        EXPECT_FALSE(state.removeEnabled) << view;
    }
    EXPECT_FALSE(TableSelection(table).valid);

    fillTable(table);

    struct Case {
        int32_t row, rowSel, view;
        bool add, remove;
    };
    // Outside view 1, adding needs every row of the range to be a nutrient row: 1..2 passes, while
    // 2..3 fails on the heading at 3 and 4..5 on the RDI row at 5. In view 1 adding is off even
    // for rows 1..2, and removing is on whatever the rows are, a heading (0) or the RDI row (5)
    // included. The pair {2, 1} is a selection dragged upwards.
    const Case cases[] = {
        {1, 2, 2, true, false},  {2, 1, 0, true, false},  {4, 4, 9, true, false},  // nutrient rows only
        {0, 2, 2, false, false}, {2, 3, 2, false, false}, {4, 5, 2, false, false}, // a heading or RDI row
        {1, 2, 1, false, true},  {0, 0, 1, false, true},  {5, 5, 1, false, true},  // Profile view
    };
    for (const Case &c : cases) {
        table.Select(c.row, 8, c.rowSel, 8);
        const ListMenuState state = ListMenuEnabling(table, c.view);
        EXPECT_EQ(state.addEnabled, c.add) << c.row << ".." << c.rowSel << " in view " << c.view;
        EXPECT_EQ(state.removeEnabled, c.remove) << c.row << ".." << c.rowSel << " in view " << c.view;
    }

    table.Select(1, 8, 2, 8);
    const SelectionRange range = TableSelection(table);
    EXPECT_TRUE(range.valid);
    EXPECT_EQ(range.first, 1);
    EXPECT_EQ(range.last, 2);
}

NutrientsRef profileCollection()
{
    struct Row {
        int32_t id;
        const char *name;
        bool profile;
        bool view = true;
        bool db = true;
        bool energyRatio = false;
        bool pmsRatio = false;
    };
    // Order matters: "Protein" must come before "protein" for the second to count as the repeat.
    // Sugars has its view flag off, Starch its database flag off, and 1001 and 1002 each carry one
    // ratio flag, so each is in the profile yet fails for a single reason. Fat is simply outside
    // the profile.
    const Row rows[] = {
        {0, "Weight", false},         {1, "Energy", true},           {3, "Protein", true},
        {4, "protein", true},         {5, "Fat", false},             {6, "Sugars", true, false},
        {7, "Starch", true, true, false}, {1001, "Energy from protein", true, true, true, true},
        {1002, "P:S", true, true, true, false, true},                {18, "Sodium", true},
    };
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const Row &r : rows) {
        NutrientRef n = MakeDefinition(r.id, QString::fromUtf8(r.name));
        n->ShowInSummaryView = r.profile;
        n->IsEnabledForView = r.view;
        n->IsEnabledForDB = r.db;
        n->IsEnergyRatio = r.energyRatio;
        n->IsPMSFatRatio = r.pmsRatio;
        dictionary.Add(NutrientKey(r.id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

TEST(ViewMenuRules, TheNutrientMenuOffersWeightDryWeightAndTheProfile)
{
    const NutrientsRef nutrients = profileCollection();
    // The second argument is the id of the nutrient currently chosen, which decides the checked
    // entry.
    const std::vector<NutrientMenuEntry> entries = NutrientMenuEntries(*nutrients, 3);
    QStringList captions;
    QList<int32_t> indexes, ids, checked;
    for (const NutrientMenuEntry &e : entries) {
        captions << e.caption;
        indexes << e.index;
        ids << e.nutId;
        if (e.checked)
            checked << e.nutId;
    }
    // "protein" follows "Protein" and is left out; Sugars, Starch and the ratios are not offered.
    EXPECT_EQ(captions, QStringList({"Weight", "Dry Weight", "Energy", "Protein", "Sodium"}));
    // Index 1 belongs to no entry. The profile's nutrients count on from 3 by entries offered, not
    // by position in the collection, so Sodium, the last of ten rows, gets 5.
    EXPECT_EQ(indexes, QList<int32_t>({0, 2, 3, 4, 5}));
    // Weight is offered although its profile flag is false, and 1045 although the collection holds
    // no such nutrient: these two entries do not depend on the profile.
    EXPECT_EQ(ids, QList<int32_t>({0, 1045, 1, 3, 18}));
    EXPECT_EQ(checked, QList<int32_t>({3}));

    // The two fixed entries can be checked as well: Weight is first for id 0 and Dry Weight second
    // for id 1045.
    EXPECT_TRUE(NutrientMenuEntries(*nutrients, 0).front().checked);
    EXPECT_TRUE(NutrientMenuEntries(*nutrients, 1045).at(1).checked);
}

TEST(ViewMenuRules, TheNutrientButtonNamesTheNutrientOrItsId)
{
    const NutrientsRef withoutDryWeight = profileCollection();
    // An id the collection lacks falls back to the number itself, and a null collection does the
    // same below instead of being dereferenced.
    EXPECT_EQ(ByNutrientCaption(withoutDryWeight.get(), 1045), QStringLiteral("By Nutrient:1045"));
    EXPECT_EQ(ByNutrientCaption(withoutDryWeight.get(), 0), QStringLiteral("By Weight"));
    EXPECT_EQ(ByNutrientCaption(nullptr, 18), QStringLiteral("By Nutrient:18"));

    const NutrientsRef catalogue = CatalogueNutrients();
    // Stops the test here if the nutrient is absent, because the next line reads the name through
    // the returned item.
    ASSERT_TRUE(catalogue->Exists2(1045));
    EXPECT_EQ(ByNutrientCaption(catalogue.get(), 1045), QStringLiteral("By ") + catalogue->Item2(1045)->Name);
}

} // namespace the_view_menu_enables_profile_commands_by_selection
