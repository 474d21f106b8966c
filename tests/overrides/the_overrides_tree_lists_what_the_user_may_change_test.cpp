// The overrides grid's rows: the weight and every nutrient the user may edit in
// this database under its category, any other nutrient only while it carries an
// override, children under their parents, and the per-database memory of the
// user's folding and column widths.
#include "overrides/NutrientTree.h"
#include "overrides/OverrideSet.h"

#include "OverridesFixtures.h"

#include <gtest/gtest.h>

using OverridesFixtures::Catalogue;

// A named namespace: the directives stay out of the other files of a batch.
namespace theOverridesTreeLists {

using namespace NutrientTree;

// Builds trees from small catalogues made in code and checks which rows come out, in what order
// and at what level. BuildNutrientTree takes the catalogue and an OverrideSet, and a row's rowData
// holds the nutrient id, or -1 for a category, which is why the order can be compared as a plain
// list of ids. The later tests cover the small rules around a rebuild: the keys under which folds
// and widths are stored, which widths return, and which top row may be restored.
std::vector<int32_t> rowDataOf(const Tree &tree)
{
    std::vector<int32_t> out;
    for (const TreeRow &row : tree.rows)
        out.push_back(row.rowData);
    return out;
}

// Gives the first match, or nullptr when the id has no row. The pointer points into the tree
// passed in, so with a tree built inside the call it is good only until the end of that statement.
const TreeRow *rowOf(const Tree &tree, int32_t id)
{
    for (const TreeRow &row : tree.rows)
        if (row.rowData == id)
            return &row;
    return nullptr;
}

TEST(TheNutrientTree, WithoutNutrientsKeepsOnlyTheHeader)
{
    OverrideSet set;
    // A null catalogue is accepted and gives the same empty tree as one without nutrients. The
    // header is not among the rows; its texts come from HeaderTexts.
    EXPECT_TRUE(BuildNutrientTree(nullptr, set).rows.empty());
    const Nutrients none;
    EXPECT_TRUE(BuildNutrientTree(&none, set).rows.empty());
    const auto headers = HeaderTexts(false);
    EXPECT_EQ(headers[ColName], QStringLiteral("Nutrient/Component"));
    EXPECT_EQ(headers[ColOverride], QStringLiteral("Override"));
    // The flag changes the title of the Override column to "Value".
    EXPECT_EQ(HeaderTexts(true)[ColOverride], QStringLiteral("Value"));
    EXPECT_EQ(headers[ColNote], QStringLiteral("Note"));
}

TEST(TheNutrientTree, GroupsNutrientsUnderTheirCategories)
{
    const NutrientsRef catalogue = Catalogue({{0, QStringLiteral("Weight"), QStringLiteral("General"), QStringLiteral("g"), -1, 1, false},
                                              {7, QStringLiteral("Water"), QStringLiteral("General"), QStringLiteral("g")},
                                              {3, QStringLiteral("Protein"), QStringLiteral("Macronutrients"), QStringLiteral("g")},
                                              {4, QStringLiteral("Fat"), QStringLiteral("MACRONUTRIENTS"), QStringLiteral("g")},
                                              {20, QStringLiteral("Vitamin C"), QStringLiteral("Vitamins"), QStringLiteral("mg")}});
    OverrideSet set;
    const Tree tree = BuildNutrientTree(catalogue.get(), set);
    // Each category row comes right before its nutrients, in catalogue order. Weight is listed
    // although its last field is false, as the first nutrient is.
    EXPECT_EQ(rowDataOf(tree), (std::vector<int32_t>{-1, 0, 7, -1, 3, 4, -1, 20}));
    // "MACRONUTRIENTS" joins "Macronutrients": categories are compared without regard to case and
    // the first spelling is the one shown.
    EXPECT_EQ(tree.categories, (QStringList{QStringLiteral("General"), QStringLiteral("Macronutrients"), QStringLiteral("Vitamins")}));
    EXPECT_EQ(tree.rows[0].name, QStringLiteral("General"));
    EXPECT_EQ(tree.rows[0].level, 0);
    // The unit is added to the displayed name and is also kept by itself in the unit field.
    EXPECT_EQ(rowOf(tree, 20)->name, QStringLiteral("Vitamin C (mg)"));
    EXPECT_EQ(rowOf(tree, 20)->unit, QStringLiteral("mg"));
    EXPECT_EQ(rowOf(tree, 3)->level, 1);
}

TEST(TheNutrientTree, ANutrientOffForTheDatabaseShowsOnlyWithAnOverride)
{
    const NutrientsRef catalogue = Catalogue({{0, QStringLiteral("Weight")},
                                              {3, QStringLiteral("Protein")},
                                              {9, QStringLiteral("Starch"), QStringLiteral("General"), {}, -1, 1, false}});
    OverrideSet set;
    set.setNutrientValue(9, -1, 5);
    const Tree with = BuildNutrientTree(catalogue.get(), set);
    // Stops the test here if the row is missing, since the next line reads through the pointer.
    ASSERT_NE(rowOf(with, 9), nullptr);
    EXPECT_EQ(rowOf(with, 9)->overrideText, QStringLiteral("5"));

    // Storing -32 means no override, so the value 5 is gone and with it the row's reason to be
    // listed.
    set.setNutrientValue(9, -1, -32);
    EXPECT_EQ(rowOf(BuildNutrientTree(catalogue.get(), set), 9), nullptr);
}

// Negative held values are codes rather than amounts: -1, -4 and -8 show as words and -32 as an
// empty cell. Zero is a real override and shows as "0".
struct OverrideTextCase {
    const char *what;
    float held;
    const char *text;
};

class TheOverrideColumn : public ::testing::TestWithParam<OverrideTextCase> {};

TEST_P(TheOverrideColumn, ShowsTheHeldValueAsTyped)
{
    const NutrientsRef catalogue = Catalogue({{0, QStringLiteral("Weight")}, {3, QStringLiteral("Protein")}});
    OverrideSet set;
    set.setNutrientValue(3, -1, GetParam().held);
    // The note is set in every case, so the row with no value also proves that a note is shown
    // without one.
    set.setNutrientNote(3, QStringLiteral("n"));
    // The C locale fixes the decimal point, so 12.5 reads the same on any machine.
    const Tree tree = BuildNutrientTree(catalogue.get(), set, QLocale::c());
    EXPECT_EQ(rowOf(tree, 3)->overrideText, QString::fromLatin1(GetParam().text)) << GetParam().what;
    EXPECT_EQ(rowOf(tree, 3)->note, QStringLiteral("n"));
}

INSTANTIATE_TEST_SUITE_P(Table, TheOverrideColumn,
                         ::testing::Values(OverrideTextCase{"none", -32, ""}, OverrideTextCase{"a number", 12.5f, "12.5"},
                                           OverrideTextCase{"trace", -4, "Trace"}, OverrideTextCase{"yes", -1, "Yes"},
                                           OverrideTextCase{"maybe", -8, "Maybe"}, OverrideTextCase{"zero", 0, "0"}));

TEST(TheNutrientTree, AChildSitsUnderItsParentOnlyRightAfterIt)
{
    const NutrientsRef after = Catalogue({{0, QStringLiteral("Weight")},
                                          {10, QStringLiteral("Fat")},
                                          {11, QStringLiteral("Saturated fat"), QStringLiteral("General"), {}, 10},
                                          {12, QStringLiteral("Trans fat"), QStringLiteral("General"), {}, 10}});
    OverrideSet set;
    const Tree child = BuildNutrientTree(after.get(), set);
    EXPECT_EQ(rowOf(child, 10)->level, 1);
    EXPECT_EQ(rowOf(child, 11)->level, 2);
    // Row 12 follows its sibling 11 and not the parent itself, and still counts as right after it.
    EXPECT_EQ(rowOf(child, 12)->level, 2);

    const NutrientsRef between = Catalogue({{0, QStringLiteral("Weight")},
                                            {10, QStringLiteral("Fat")},
                                            {5, QStringLiteral("Sugars")},
                                            {11, QStringLiteral("Saturated fat"), QStringLiteral("General"), {}, 10}});
    // Sugars stands between fat and its child, so the child falls back to level 1, directly under
    // the category.
    EXPECT_EQ(rowOf(BuildNutrientTree(between.get(), set), 11)->level, 1);
}

TEST(TheNutrientTree, TheFirstNutrientIsAlwaysListed)
{
    const NutrientsRef catalogue = Catalogue({{0, QStringLiteral("Weight"), QStringLiteral("General"), {}, -1, 1, false},
                                              {3, QStringLiteral("Protein"), QStringLiteral("General"), {}, -1, 1, false}});
    OverrideSet set;
    // Both nutrients are off and neither has an override; the first is listed all the same, and
    // protein is dropped.
    EXPECT_EQ(rowDataOf(BuildNutrientTree(catalogue.get(), set)), (std::vector<int32_t>{-1, 0}));
}

TEST(TheFoldedNodes, AreKeptByCategoryNameOrNutrientId)
{
    TreeRow category;
    category.name = QStringLiteral("Vitamins");
    TreeRow nutrient;
    nutrient.rowData = 20;
    nutrient.name = QStringLiteral("Vitamin C (mg)");
    // Category rows share the rowData -1, so the id could not tell them apart and the name is the
    // key. A nutrient uses its id, which does not depend on the unit in its displayed name.
    EXPECT_EQ(FoldKey(category), QStringLiteral("Vitamins"));
    EXPECT_EQ(FoldKey(nutrient), QStringLiteral("20"));
    // Stored folds are looked up under this section, so a changed text would no longer find what
    // users have saved.
    EXPECT_EQ(FoldSection, QStringLiteral("OverridesTreeNodesExp"));
    EXPECT_TRUE(FoldedFromStored(2));
    EXPECT_FALSE(FoldedFromStored(0));
    EXPECT_FALSE(FoldedFromStored(1));
}

TEST(TheColumnWidths, SavedWidthsSurviveABuildExceptTheNameAndNoteColumns)
{
    EXPECT_EQ(WidthsSection, QStringLiteral("ONGrid"));
    EXPECT_EQ(WidthKey(4), QStringLiteral("Column4"));
    // One saved width for each column from 0 to 6. The 1200 of column 4 returns, while the name's
    // 4000 gives way to 2500 and the note's 3000 to 10.
    const auto widths = WidthsAfterBuild({0, 4000, 250, 850, 1200, 950, 3000});
    EXPECT_EQ(widths[ColOverride], 1200);
    EXPECT_EQ(widths[ColName], 2500);
    EXPECT_EQ(widths[ColNote], 10);
    // A saved width of -1 stands for none, and the built width is used.
    EXPECT_EQ(WidthsAfterBuild({-1, -1, -1, -1, -1, -1, -1}), BuiltWidths);
}

// The old top row returns while it is smaller than rowCount - 1; otherwise the result is -1, for
// nothing to restore. With 42 rows the last is 41 and 40 returns; with 41 rows 40 is itself the
// last and does not.
struct TopCase {
    int32_t oldTop;
    int32_t rowCount;
    int32_t restored;
};

class TheTopRow : public ::testing::TestWithParam<TopCase> {};

TEST_P(TheTopRow, ReturnsWhileItLiesAboveTheLastRow)
{
    EXPECT_EQ(RestoredTopRow(GetParam().oldTop, GetParam().rowCount), GetParam().restored);
}

INSTANTIATE_TEST_SUITE_P(Table, TheTopRow,
                         ::testing::Values(TopCase{40, 42, 40}, TopCase{40, 41, -1}, TopCase{40, 100, 40},
                                           TopCase{-1, 100, -1}, TopCase{1, 2, -1}));

TEST(TheGrid, ShadesTheReadOnlyColumns)
{
    // Starts at 1, so nothing is claimed for column 0. Columns 4 and 6, the two that take typing,
    // stay unshaded.
    for (int32_t col = 1; col < ColumnCount; ++col)
        EXPECT_EQ(IsShadedColumn(col), col != ColOverride && col != ColNote) << col;
    // A category row is one and a half times the height passed in: 240 gives 360 and 250 gives
    // 375.
    EXPECT_EQ(CategoryRowHeight(240), 360);
    EXPECT_EQ(CategoryRowHeight(250), 375);
}

} // namespace
