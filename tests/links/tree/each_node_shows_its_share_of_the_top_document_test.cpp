// The tree's rows as the calculation leaves its contribution lists: a node and
// then its contributions' subtrees, each value scaled so that it is the node's
// share of the top document (through a recipe's yield and a diet's days),
// unknown below a weightless or unweighed list, "na" below a value that came
// from a base-analysis setting or an override, and nothing below level 20.
#include "TreeRowsFixture.h"

namespace EachNodeShowsItsShareOfTheTopDocumentTest {
namespace {

using namespace TreeRowsTest;
using IngredientTree::Row;

// Builds small composition trees by code, turns them into rows with RowBuilder and checks labels,
// depths, icons, colours and value texts. Node makes a leaf and Sum adds parts into a parent; for
// a recipe, values below it are scaled by its weight over the sum of its parts' weights. A yield,
// a number of days or a derivation mark is set after the sum it changes. Reports raised on the way
// collect in the fixture, and any that a test hasn't taken fail the teardown.
class NodeShares : public TreeRowsFixture {};

TEST_F(NodeShares, ARecipeListsItsIngredientsDepthFirstWithTheirPicturesAndColours)
{
    names.foods.insert(QStringLiteral("1001:5"), QStringLiteral("Butter, salted"));
    CompositionRef flour = Node(QStringLiteral("Flour"), QStringLiteral("1001:1"), 4, {{kWeight, 150}, {kProtein, 6}});
    // Butter has no label, so its row name is looked up by food key in the table filled above.
    CompositionRef butter = Node(QString(), QStringLiteral("1001:5"), 4, {{kWeight, 50}, {kProtein, 2}});
    CompositionRef pastry = Sum(QStringLiteral("Pastry"), QStringLiteral("20"), {flour, butter});
    CompositionRef apples = Node(QStringLiteral("Apples"), QStringLiteral("1001:9"), 4, {{kWeight, 300}, {kProtein, 1}});
    // No yield is set, so the weights balance (pastry 150+50 = 200, pie 200+300 = 500) and the
    // values stay unscaled: protein 6+2 = 8 for the pastry and 8+1 = 9 for the pie.
    CompositionRef pie = Sum(QStringLiteral("APPLE PIE"), QStringLiteral("10"), {pastry, apples});

    const struct {
        QString label;
        int32_t depth;
        int32_t icon;
        QString value;
        QColor colour;
        bool hasContributions;
        CompositionRef node;
    } expected[] = {
        {QStringLiteral("Apple pie is composed from:"), 0, 1, QStringLiteral("9.000"), QColor(), true, pie},
        {QStringLiteral("Pastry"), 1, 1, QStringLiteral("8.000"), QColor(0, 50, 50), true, pastry},
        {QStringLiteral("Flour"), 2, 4, QStringLiteral("6.000"), QColor(50, 0, 50), false, flour},
        {QStringLiteral("Butter, salted"), 2, 4, QStringLiteral("2.000"), QColor(50, 0, 50), false, butter},
        {QStringLiteral("Apples"), 1, 4, QStringLiteral("1.000"), QColor(0, 50, 50), false, apples},
    };
    const std::vector<Row> rows = Rows(pie, kProtein);
    // Ends the test on a wrong count, since the loop indexes expected by row and a longer list
    // would read past its end.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].label.toStdString());
        EXPECT_EQ(rows[i].label, expected[i].label);
        EXPECT_EQ(rows[i].depth, expected[i].depth);
        EXPECT_EQ(rows[i].iconCode, expected[i].icon);
        EXPECT_EQ(rows[i].valueText, expected[i].value);
        EXPECT_EQ(rows[i].valueColour, expected[i].colour);
        EXPECT_EQ(rows[i].hasContributions, expected[i].hasContributions);
        EXPECT_EQ(rows[i].composition, expected[i].node) << "the row carries its composition";
    }
    EXPECT_TRUE(Rows(nullptr, kProtein).empty()) << "no top, no rows";
}

// How the values below the top are scaled: each case builds a top document
// and gives the value texts of every row in order.
TEST_F(NodeShares, ValuesBelowTheTopAreScaledToTheWeightTheParentStandsFor)
{
    const struct {
        const char *name;
        std::function<CompositionRef()> build;
        QStringList values;
        // The report a composition makes of days other than one.
        bool daysReported = false;
    } cases[] = {
        {"a recipe cooked to half its raw weight shows each ingredient at half its amount",
         [] {
             CompositionRef pie = Sum(QStringLiteral("Pie"), QStringLiteral("10"),
                                      {Node(QStringLiteral("Flour"), QStringLiteral("1001:1"), 4, {{kWeight, 100}, {kProtein, 10}}),
                                       Node(QStringLiteral("Milk"), QStringLiteral("1001:2"), 4, {{kWeight, 100}, {kProtein, 4}})});
             // The raw weight is 100+100 = 200 and the yield 100, so the factor is 100/200 = 0.5:
             // flour shows 10*0.5 = 5 and milk 4*0.5 = 2. The top keeps the full 10+4 = 14.
             pie->SetNutrient(kWeight, 100); // the yield
             pie->SetNutrient(kProtein, 14);
             return pie;
         },
         {QStringLiteral("14.000"), QStringLiteral("5.000"), QStringLiteral("2.000")}},
        {"a diet of three days shows its foods at their whole amounts",
         [] {
             CompositionRef diet = Sum(QStringLiteral("Week"), QStringLiteral("30"),
                                       {Node(QStringLiteral("Bread"), QStringLiteral("1001:1"), 4, {{kWeight, 300}, {kProtein, 30}}),
                                        Node(QStringLiteral("Milk"), QStringLiteral("1001:2"), 4, {{kWeight, 150}, {kProtein, 3}}),
                                        Node(QStringLiteral("Lentils"), QStringLiteral("1001:4"), 4, {{kWeight, 600}, {kProtein, 12}})});
             // The parts hold 30+3+12 = 45 of protein, so the top shows 45/3 = 15 for one day
             // while the foods keep their amounts for all three.
             diet->Setnumdays(3);
             return diet;
         },
         {QStringLiteral("15.000"), QStringLiteral("30.000"), QStringLiteral("3.000"), QStringLiteral("12.000")},
         true},
        {"a list whose weights add up to zero leaves every value below it unknown",
         [] {
             // Salt weighs 0, so the inner and the outer list both add up to 0 and leave no weight
             // to divide by. The top still shows 5+3 = 8, as its value is its own and not a share.
             CompositionRef inner = Sum(QStringLiteral("Inner"), QStringLiteral("21"),
                                        {Node(QStringLiteral("Salt"), QStringLiteral("1001:3"), 4, {{kWeight, 0}, {kProtein, 3}})});
             inner->SetNutrient(kProtein, 3);
             return Sum(QStringLiteral("Spice mix"), QStringLiteral("20"),
                        {Node(QStringLiteral("Pepper"), QStringLiteral("1001:6"), 4, {{kWeight, 0}, {kProtein, 5}}), inner});
         },
         {QStringLiteral("8.000"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")}},
        {"an unweighed contribution leaves every value below the top unknown",
         [] {
             // One unknown weight makes the sum of the weights unknown, so the carrot shows "?"
             // too, although it weighs 100.
             return Sum(QStringLiteral("Stew"), QStringLiteral("40"),
                        {Node(QStringLiteral("Beef"), QStringLiteral("1001:7"), 4, {{kWeight, NV::Unknown}, {kProtein, 20}}),
                         Node(QStringLiteral("Carrot"), QStringLiteral("1001:8"), 4, {{kWeight, 100}, {kProtein, 1}})});
         },
         {QStringLiteral("21.000"), QStringLiteral("?"), QStringLiteral("?")}},
        {"a document calculated while nothing was recorded shows only its top",
         [] { return Node(QStringLiteral("Soup"), QStringLiteral("50"), 1, {{kWeight, 250}, {kProtein, 7}}); },
         {QStringLiteral("7.000")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Values(Rows(c.build(), kProtein)), c.values);
        // Runs after the rows are built, so reports from making the tree and from reading it are
        // both counted. Taking them also empties the list; otherwise the next case would count
        // them again and the teardown would fail.
        EXPECT_EQ(TakeReports().size(), c.daysReported ? 1 : 0);
    }
}

// A value given by an override or a base-analysis setting does not come from
// the ingredients: the node shows it, everything below it "na", at any depth.
TEST_F(NodeShares, BelowABaseOrOverrideValueEveryShareIsNotApplicable)
{
    // The parts' weights match each parent's (pastry 100+10, pie 110+110), so the factor is 1 and
    // the cases differ only through the marks and the nutrient shown.
    const auto tree = [](int32_t codeAtTop, int32_t codeInPastry, int32_t nutrient) {
        CompositionRef flour = Node(QStringLiteral("Flour"), QStringLiteral("1001:1"), 4, {{kWeight, 100}, {kProtein, 10}});
        CompositionRef yeast = Sum(QStringLiteral("Starter"), QStringLiteral("22"),
                                   {Node(QStringLiteral("Yeast"), QStringLiteral("1001:2"), 4, {{kWeight, 10}, {kProtein, 4}})});
        CompositionRef pastry = Sum(QStringLiteral("Pastry"), QStringLiteral("21"), {flour, yeast});
        CompositionRef apples = Node(QStringLiteral("Apples"), QStringLiteral("1001:9"), 4, {{kWeight, 110}, {kProtein, 1}});
        CompositionRef pie = Sum(QStringLiteral("Pie"), QStringLiteral("20"), {pastry, apples});
        // The marks are set once the sums are finished, so the pie can't have picked up the
        // pastry's code while adding it.
        pie->SetNutrientDerivation(nutrient, codeAtTop);
        pastry->SetNutrientDerivation(nutrient, codeInPastry);
        return pie;
    };
    // Rows: Pie, Pastry, Flour, Starter, Yeast, Apples.
    const struct {
        const char *name;
        int32_t top;
        int32_t pastry;
        // The codes go on the marked nutrient while the rows are built for the shown one; where
        // the two differ, the marks have no effect. A shown value of -1 stands for no nutrient and
        // gives "*" in each row.
        int32_t marked;
        int32_t shown;
        // A marked node still shows its own value: with the pastry overridden it reads 14.000, the
        // three rows below it "na", and the apples beside it keep 1.000.
        QStringList values;
    } cases[] = {
        {"nothing marked", DerivationCode::None, DerivationCode::None, kProtein, kProtein,
         {"15.000", "14.000", "10.000", "4.000", "4.000", "1.000"}},
        {"the top's value from a base analysis", DerivationCode::Base, DerivationCode::None, kProtein, kProtein,
         {"15.000", "na", "na", "na", "na", "na"}},
        {"an ingredient recipe's value overridden", DerivationCode::None, DerivationCode::Override, kProtein, kProtein,
         {"15.000", "14.000", "na", "na", "na", "1.000"}},
        {"the mark on another nutrient", DerivationCode::Base, DerivationCode::Override, kFat, kProtein,
         {"15.000", "14.000", "10.000", "4.000", "4.000", "1.000"}},
        {"derived values count as the ingredients'", DerivationCode::Sum, DerivationCode::FirstDerived, kProtein,
         kProtein, {"15.000", "14.000", "10.000", "4.000", "4.000", "1.000"}},
        {"without a nutrient no value is marked", DerivationCode::Base, DerivationCode::Override, kProtein, -1,
         {"*", "*", "*", "*", "*", "*"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Values(Rows(tree(c.top, c.pastry, c.marked), c.shown)), c.values);
    }
}

TEST_F(NodeShares, NothingIsShownBelowTheTwentiethLevel)
{
    // 22 levels of nesting: the top (level 0) and 21 recipes, each in the last.
    CompositionRef inner = Node(QStringLiteral("Level 21"), QStringLiteral("121"), 1, {{kWeight, 100}, {kProtein, 1}});
    // Builds from the inside out, 21 sums around the leaf. Counting down makes the last one built,
    // Level 0, the top, and with a weight of 100 at each level nothing is scaled.
    for (int level = 20; level >= 0; --level)
        inner = Sum(QStringLiteral("Level %1").arg(level), QString::number(100 + level), {inner});
    const std::vector<Row> rows = Rows(inner, kProtein);
    ASSERT_EQ(rows.size(), 21u) << "levels 0 to 20";
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].depth, int32_t(i));
    EXPECT_EQ(rows.back().label, QStringLiteral("Level 20"));
    EXPECT_TRUE(rows.back().hasContributions) << "its own contribution is cut, not forgotten";
}

TEST_F(NodeShares, TheTextColourFollowsTheDepth)
{
    // Depths 1 and 4 share a colour, and 6, 7 and 20 expect one and the same, so deep rows don't
    // start the sequence over.
    const struct {
        int32_t depth;
        QColor colour;
    } cases[] = {
        {0, QColor()},           {1, QColor(0, 50, 50)}, {2, QColor(50, 0, 50)}, {3, QColor(50, 50, 0)},
        {4, QColor(0, 50, 50)},  {5, QColor(0, 0, 50)},  {6, QColor(0, 50, 0)},  {7, QColor(0, 50, 0)},
        {20, QColor(0, 50, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IngredientTree::DepthColour(c.depth), c.colour) << c.depth;
}

TEST_F(NodeShares, TheFactorForTheContributionsIsAnEncodedValue)
{
    CompositionRef recipe = Sum(QStringLiteral("Loaf"), QStringLiteral("10"),
                                {Node(QStringLiteral("Flour"), QStringLiteral("1001:1"), 4, {{kWeight, 300}}),
                                 Node(QStringLiteral("Water"), QStringLiteral("1001:2"), 4, {{kWeight, 100}})});
    // The parts weigh 300+100 = 400 and the yield is 200, so the whole gives 200/400 = 0.5, and a
    // factor of 0.5 handed in gives 0.5*0.5 = 0.25.
    recipe->SetNutrient(kWeight, 200);
    const struct {
        const char *name;
        // An unknown factor has to come out as NV::Unknown itself, not as a number multiplied from
        // it.
        NutVal factor;
        NutVal expected;
    } cases[] = {
        {"the whole", 1.0f, 0.5f},
        {"a share of it", 0.5f, 0.25f},
        {"an unknown factor", NV::Unknown, NV::Unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IngredientTree::ContributionsFactor(*recipe, c.factor), c.expected) << c.name;
}

} // namespace
} // namespace EachNodeShowsItsShareOfTheTopDocumentTest
