// The ingredient rows of the Label and Ingredient List views: each ingredient's
// share of the whole product in percent, largest first, compound ingredients
// followed by their own ingredients (indented in the flat form, outlined in the
// tree), with the compound statements by the 5 % rule.
#include "AnalysisFakes.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "analysis/AnalysisRefresh.h"
#include "analysis/AnalysisRows.h"
#include "nutrients/composition/CalculationFlags.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace the_ingredient_rows_show_each_share_of_the_product {

using namespace AnalysisRefresh;
using AnalysisRows::NameCol;

// The id of the nutrient by which the shares are worked out; it is also what each row shows in its
// id column.
constexpr int32_t Weight = 0;

// An ingredient of that weight, with its own (empty) ingredient list named.
CompositionRef Ingredient(const QString &name, float weight, const QString &ge5 = {}, const QString &lt5 = {})
{
    // The composition holds a weight and nothing else, which is all the shares need. Its list has
    // no ingredients until a case adds some, and that is what turns it into a compound.
    CompositionRef c = MakeComposition({{Weight, weight}});
    c->IList()->SetDeclarationName(name);
    c->IList()->SetCompoundIngredientListGE5(ge5);
    c->IList()->SetCompoundIngredientListLT5(lt5);
    return c;
}

// Each case builds a list, passes it through Fill and reads the table back with Names and Shares.
// The composition test begun in SetUp collects reports while the case runs, and TearDown fails the
// case if there were any.
class IngredientRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        nutrients = BeginCompositionTest(reports);
        AnalysisRows::ResetGrid(table);
        // Cases that call FillIngredientRows directly, without Fill, rely on this to start from no
        // rows.
        table.SetRows(0);
    }
    void TearDown() override
    {
        EXPECT_TRUE(reports.isEmpty()) << reports.join(' ').toStdString();
        EndCompositionTest();
    }

    void Fill(IList &list, bool treeForm)
    {
        // Clears the rows of an earlier call, so a case can fill the same table first flat and
        // then as a tree. The fill starts at level 0 with the whole product as 1.0.
        table.SetRows(0);
        FillIngredientRows(table, &list, 0, 1.0f, treeForm, Weight, nutrients.get());
    }
    QStringList Names() const
    {
        QStringList names;
        for (int32_t row = 0; row < table.Rows(); ++row)
            names << table.TextMatrix(row, NameCol);
        return names;
    }
    QList<float> Shares() const
    {
        QList<float> shares;
        // The share is read from the row's data, where it is kept as a number, and not from the
        // text of a cell.
        for (int32_t row = 0; row < table.Rows(); ++row)
            shares << table.RowData(row).ToSingle();
        return shares;
    }

    QStringList reports;
    NutrientsRef nutrients;
    GridModel table;
};

TEST_F(IngredientRows, SharesByWeightLargestFirst)
{
    IList recipe;
    recipe.AddC(Ingredient("Water", 100));
    recipe.AddC(Ingredient("Flour", 200));
    Fill(recipe, false);
    ASSERT_EQ(Names(), QStringList({"Flour", "Water"}));
    // 200 of 300 is 66.67% and 100 of 300 is 33.33%. Flour was added second but comes first by its
    // share.
    EXPECT_NEAR(Shares()[0], 66.67f, 0.01f);
    EXPECT_NEAR(Shares()[1], 33.33f, 0.01f);
    for (int32_t row = 0; row < 2; ++row) {
        EXPECT_EQ(AnalysisRows::RowCode(table, row), "ILIST");
        EXPECT_EQ(table.TextMatrix(row, AnalysisRows::NutIdCol), "0");
        EXPECT_EQ(table.RowData(row).Type(), VarType::Single);
    }
    // The list itself is left in the order shown.
    EXPECT_EQ(recipe.iname(0), "Flour");
}

TEST_F(IngredientRows, ACompoundsIngredientsShareItsPart)
{
    CompositionRef filling = Ingredient("Filling", 40);
    // The parts weigh 100 together although the filling weighs 40 in the pie. Only their
    // proportion counts: each is half of the filling, so half of its 40%, which is 20%.
    filling->IList()->AddC(Ingredient("Apple", 50));
    filling->IList()->AddC(Ingredient("Sugar", 50));
    IList pie;
    pie.AddC(filling);
    pie.AddC(Ingredient("Pastry", 60));
    Fill(pie, false);
    ASSERT_EQ(Names(), QStringList({"Pastry", "Filling", "    Apple", "    Sugar"}));
    const QList<float> shares = Shares();
    EXPECT_NEAR(shares[0], 60, 1e-4);
    EXPECT_NEAR(shares[1], 40, 1e-4);
    EXPECT_NEAR(shares[2], 20, 1e-4);
    EXPECT_NEAR(shares[3], 20, 1e-4);
}

TEST_F(IngredientRows, CompoundStatementsFollowTheFivePercentRule)
{
    struct Case {
        float weight; // of 100
        const char *ge5, *lt5, *shown;
    };
    // Below 5% a "-" suppresses the statement, and an empty lt5 falls back to ge5. From 5% on lt5
    // is ignored altogether, so at 12% neither "-" nor "cocoa" has an effect, and an empty ge5
    // leaves the bare name.
    const Case cases[] = {
        {3, "sugar, cocoa", "-", "Chocolate"},
        {3, "sugar, cocoa", "", "Chocolate [sugar, cocoa]"},
        {3, "sugar, cocoa", "cocoa", "Chocolate [cocoa]"},
        {3, "", "", "Chocolate"},
        {12, "sugar, cocoa", "cocoa", "Chocolate [sugar, cocoa]"},
        {12, "sugar, cocoa", "-", "Chocolate [sugar, cocoa]"},
        {12, "", "cocoa", "Chocolate"},
        // An unknown share takes the 5 %-or-more statement.
        {NV::Unknown, "sugar, cocoa", "cocoa", "Chocolate [sugar, cocoa]"},
    };
    for (const Case &c : cases) {
        IList product;
        product.AddC(Ingredient("Chocolate", c.weight, c.ge5, c.lt5));
        // Fills the product up to 100, so that a weight is also its percentage: 3 goes with a base
        // of 97. The lower limit of 0 keeps a negative weight from raising the base above 100.
        product.AddC(Ingredient("Base", 100 - std::max(c.weight, 0.0f)));
        Fill(product, false);
        EXPECT_TRUE(Names().contains(QString::fromLatin1(c.shown)))
            << c.weight << " " << c.ge5 << "/" << c.lt5 << ": " << Names().join('|').toStdString();
    }
}

TEST_F(IngredientRows, TwoLevelsDownIsIndentedFlatAndOutlinedInTheTree)
{
    CompositionRef inner = Ingredient("Cocoa", 5);
    // The name "*" is the point of this ingredient: its row is expected in red, while that of the
    // Cocoa above it is not.
    inner->IList()->AddC(Ingredient("*", 5));
    CompositionRef middle = Ingredient("Chocolate", 10);
    middle->IList()->AddC(inner);
    IList product;
    product.AddC(middle);

    Fill(product, false);
    ASSERT_EQ(Names(), QStringList({"Chocolate", "    Cocoa", "        *"}));
    EXPECT_EQ(table.CellForeColor(2, NameCol), QColor(255, 0, 0));
    EXPECT_NE(table.CellForeColor(1, NameCol), QColor(255, 0, 0));
    for (int32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(table.RowOutlineLevel(row), 1) << row;
        EXPECT_FALSE(table.IsSubtotal(row)) << row;
    }
    // Each list here has a single ingredient, which makes up all of its parent. The share is
    // therefore 100% at every level, although the weights are 10, 5 and 5.
    EXPECT_NEAR(Shares()[2], 100, 1e-4);

    // Set to 0 first, so that the 6 expected at the end must come from the tree fill.
    table.SetOutlineBar(0);
    Fill(product, true);
    ASSERT_EQ(Names(), QStringList({"Chocolate", "Cocoa", "*"}));
    for (int32_t row = 0; row < 3; ++row) {
        // Each ingredient lies inside the one before it, so its level equals its row: 0, 1, 2. The
        // tree shows depth by these levels, and the names carry no indent.
        EXPECT_EQ(table.RowOutlineLevel(row), row) << row;
        EXPECT_TRUE(table.IsSubtotal(row)) << row;
    }
    EXPECT_EQ(table.OutlineBar(), 6);
}

TEST_F(IngredientRows, AnEmptyListWithAStatementIsOneRowAtAHundred)
{
    IList product;
    // With no ingredients to list, the statement itself becomes the only row and stands for the
    // whole product. It is not a subtotal even in the tree form, and a list without a statement
    // gives no row.
    product.SetCompoundIngredientListGE5("wheat flour, water, salt");
    Fill(product, true);
    ASSERT_EQ(Names(), QStringList({"wheat flour, water, salt"}));
    EXPECT_FLOAT_EQ(Shares()[0], 100);
    EXPECT_FALSE(table.IsSubtotal(0));

    IList bare;
    Fill(bare, false);
    EXPECT_EQ(table.Rows(), 0);
}

TEST_F(IngredientRows, WithoutACollectionNothingIsListedButTheListIsSorted)
{
    IList recipe;
    recipe.AddC(Ingredient("Water", 100));
    recipe.AddC(Ingredient("Flour", 200));
    // Called directly because Fill always passes the collection. The sorting has to happen before
    // or apart from the check for nutrients, since Flour comes first even though no row is
    // written.
    FillIngredientRows(table, &recipe, 0, 1.0f, false, Weight, nullptr);
    EXPECT_EQ(table.Rows(), 0);
    EXPECT_EQ(recipe.iname(0), "Flour");
    // A missing list is accepted as well and adds no row.
    FillIngredientRows(table, nullptr, 0, 1.0f, false, Weight, nutrients.get());
    EXPECT_EQ(table.Rows(), 0);
}

TEST(IngredientNameColumn, KeepsNineHundredTwipsForTheBars)
{
    // The width is the fitted one, limited to the table's width less 900 and never below 0. So
    // 2500 in 3000 is cut to 2100, 500 in 1000 to 100, and a table of 600 leaves 0 instead of
    // -300.
    const std::array<std::array<int32_t, 3>, 5> cases = {{
        {500, 3000, 500},
        {2500, 3000, 2100},
        {500, 1000, 100},
        {500, 600, 0},
        {0, 0, 0},
    }};
    for (const auto &[fitted, table, width] : cases)
        EXPECT_EQ(IngredientNameColumnWidth(fitted, table), width) << fitted << " " << table;
}

} // namespace the_ingredient_rows_show_each_share_of_the_product
