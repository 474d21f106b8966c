// The view menu by document kind: which views a food record and a recipe are
// offered, where the arrow buttons go from each, the list view's caption, the
// categories listed under the views and the heading a category jumps to.
#include "analysis/AnalysisPaneSpine.h"
#include "analysis/AnalysisRows.h"
#include "analysis/ViewMenuRules.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace the_view_menu_steps_over_the_views_offered {

using namespace ViewMenuRules;

// Where an arrow button goes from view: the dispatcher's step over the entries
// the menu shows.
int32_t StepView(int32_t view, int16_t step, const OfferedViews &offered)
{
    // The predicate indexes the array directly with the view number, so the step may only ask
    // about views 0 to 9.
    return AnalysisPane::StepView(view, step, true, [&](int32_t v) { return offered[size_t(v)]; }).view;
}

// The views reached by pressing an arrow button count times from view.
std::vector<int32_t> stepping(int32_t view, int16_t step, const OfferedViews &offered, int count)
{
    // Each press starts from the view the previous one reached, because view is reassigned inside
    // the loop; the starting view itself is not recorded.
    std::vector<int32_t> reached;
    for (int press = 0; press < count; ++press)
        reached.push_back(view = StepView(view, step, offered));
    return reached;
}

TEST(ViewMenuRules, TheArrowButtonsStepOverTheViewsOfferedForTheDocumentKind)
{
    struct Case {
        const char *what;
        bool foodRecord;
        bool energy;
        int32_t from;
        int16_t step;
        std::vector<int32_t> reached;
    };
    // For a recipe, next from 2 passes over 3 to 6, which are not offered, and lands on 7; after 9
    // it wraps to 0. Without energy view 0 is not offered either, so the same wrap goes from 9 to
    // 1. A food record lacks 7 and 9, so next from 6 gives 8 and then wraps.
    const Case cases[] = {
        {"recipe, next from All Components", false, true, 2, +1, {7, 8, 9, 0, 1, 2}},
        {"recipe without energy wraps to Profile", false, false, 2, +1, {7, 8, 9, 1, 2}},
        {"recipe, previous from General wraps to Daily Intakes", false, true, 0, -1, {9, 8, 7, 2, 1, 0}},
        {"food record, next from Goals skips Label", true, true, 6, +1, {8, 0}},
        {"food record, next", true, true, 0, +1, {1, 2, 3, 4, 5, 6, 8, 0}},
        {"food record without energy", true, false, 6, +1, {8, 1, 2}},
        {"food record, previous from General goes to Food List", true, true, 0, -1, {8, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const Case &c : cases) {
        const OfferedViews offered = ViewsOffered(c.foodRecord, c.energy);
        // The length of the expected list sets the number of presses, so a longer list in a case
        // tests further round the cycle with no other change.
        EXPECT_EQ(stepping(c.from, c.step, offered, int(c.reached.size())), c.reached) << c.what;
    }
    // A view off the menu (a recipe's pane left on Goals) steps to the next offered one.
    EXPECT_EQ(StepView(6, +1, ViewsOffered(false, true)), 7);
    // Going back from 6, views 5, 4 and 3 are not offered to a recipe, so the step ends on 2.
    EXPECT_EQ(StepView(6, -1, ViewsOffered(false, true)), 2);
}

TEST(ViewMenuRules, EachKindIsOfferedItsOwnViewsAndListCaption)
{
    const OfferedViews record = ViewsOffered(true, true);
    const OfferedViews recipe = ViewsOffered(false, true);
    // The position in each list is the view number, so the order of these values is part of the
    // check.
    EXPECT_EQ(record, (OfferedViews{true, true, true, true, true, true, true, false, true, false}));
    EXPECT_EQ(recipe, (OfferedViews{true, true, true, false, false, false, false, true, true, true}));
    // Energy being disabled takes view 0 away from both kinds of document.
    EXPECT_FALSE(ViewsOffered(true, false)[0]);
    EXPECT_FALSE(ViewsOffered(false, false)[0]);
    EXPECT_EQ(ListViewCaption(true), QStringLiteral("Food List"));
    EXPECT_EQ(ListViewCaption(false), QStringLiteral("Ingredient List"));
}

NutrientsRef collectionOf(std::initializer_list<std::tuple<int32_t, const char *, bool>> rows)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const auto &[id, category, enabled] : rows) {
        NutrientRef n = MakeDefinition(id, {}, QString::fromUtf8(category));
        // The view flag is on for every nutrient here, so the enabled column of the rows acts
        // through the database flag alone.
        n->IsEnabledForView = true;
        n->IsEnabledForDB = enabled;
        dictionary.Add(NutrientKey(id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

TEST(ViewMenuRules, CategoriesAreListedOncePerRunOfEnabledNutrients)
{
    // Nutrient 3 is disabled and adds nothing, so Minerals first appears with nutrient 6.
    // Nutrients 4 and 5 differ only in case and form one run, listed with the first spelling.
    // Energy comes back with nutrient 7 because only neighbouring repeats are merged, not repeats
    // across the whole list.
    const NutrientsRef nutrients = collectionOf({{1, "Energy", true},
                                                 {2, "Energy", true},
                                                 {3, "Minerals", false},
                                                 {4, "Vitamins", true},
                                                 {5, "VITAMINS", true},
                                                 {6, "Minerals", true},
                                                 {7, "Energy", true}});
    EXPECT_EQ(MenuCategories(*nutrients),
              QStringList({QStringLiteral("Energy"), QStringLiteral("Vitamins"), QStringLiteral("Minerals"),
                           QStringLiteral("Energy")}));
    EXPECT_TRUE(MenuCategories(Nutrients()).isEmpty());

    // The whole catalogue, everything enabled: no two neighbours share a name.
    const NutrientsRef catalogue = CatalogueNutrients();
    // The flags must be set before the categories are read, as only enabled nutrients contribute
    // one.
    for (int16_t i = 0; i < catalogue->count(); ++i)
        catalogue->items(i)->IsEnabledForView = true;
    const QStringList categories = MenuCategories(*catalogue);
    // With too few categories the loop below would compare little or nothing and still pass, so a
    // minimum is required first.
    ASSERT_GT(categories.size(), 5);
    for (int i = 1; i < categories.size(); ++i)
        EXPECT_NE(categories.at(i).toLower(), categories.at(i - 1).toLower());
}

TEST(ViewMenuRules, ACategoryJumpsToTheLastHeadingOfItsName)
{
    GridModel table;
    AnalysisRows::ResetGrid(table);
    table.SetRows(0);
    Nutrient protein;
    protein.id = 3;
    // Column texts repeat on purpose: "Minerals" is the name of a nutrient row and of two
    // headings, one padded with spaces and one in lower case.
    AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Energy"));
    AnalysisRows::AddNutrientRow(table, 1, QStringLiteral("N"), &protein, QStringLiteral("Minerals"), {});
    AnalysisRows::AddHeadingRow(table, 2, QStringLiteral(" Minerals "));
    AnalysisRows::AddHeadingRow(table, 3, QStringLiteral("Vitamins"));
    AnalysisRows::AddHeadingRow(table, 4, QStringLiteral("minerals"));
    AnalysisRows::AddNutrientRow(table, 5, QStringLiteral("N"), &protein, QStringLiteral("Protein"), {});

    // The lower-case heading at row 4 wins over the earlier one at row 2, so case is ignored and
    // the last match counts.
    EXPECT_EQ(CategoryHeadingRow(table, QStringLiteral("Minerals")), 4);
    EXPECT_EQ(CategoryHeadingRow(table, QStringLiteral("Energy")), 0);
    EXPECT_EQ(CategoryHeadingRow(table, QStringLiteral("Protein")), -1) << "a nutrient row is no heading";
    // A category without a heading gives -1, the same result as a name found only on a nutrient
    // row.
    EXPECT_EQ(CategoryHeadingRow(table, QStringLiteral("Amino acids")), -1);
}

} // namespace the_view_menu_steps_over_the_views_offered
