// The grid's pass and the calculator over the same rows as stored give one
// total: a record of several days with data-source foods and nested recipes, a
// recipe row rebuilt from its ingredient rows, and a recipe with a yield used
// as an ingredient. Neither side has overrides, a yield of its own or moisture.
#include "GridCalcFixture.h"

using namespace GridCalcTest;

namespace {

class TwoEngines : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddCake();
        // A recipe that uses the cake, and one whose yield of 80 has no type (a percentage).
        AddDocument(51, {Row{QString::number(kCake), QStringLiteral("150 g")}, Row{Sugar, QStringLiteral("50 g")}});
        AddDocument(52, {Row{Flour, QStringLiteral("300 g")}, Row{Milk, QStringLiteral("200 g")}},
                    {{QStringLiteral("YieldValue"), Variant(80.0f)}});
        Reread();
    }
};

TEST_F(TwoEngines, ARecordOfThreeDaysWithNestedRecipes)
{
    ExpectOneTotal(90, {
                           GridRow{.day = QStringLiteral("Mon")},
                           GridRow{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100 g"), .key = Flour},
                           GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("250 g"), .key = Milk},
                           GridRow{.day = QStringLiteral("Tue")},
                           GridRow{.food = QStringLiteral("Cake"), .qty = QStringLiteral("150 g"), .key = QStringLiteral("50")},
                           GridRow{.day = QStringLiteral("Wed")},
                           GridRow{.food = QStringLiteral("Sugar"), .qty = QStringLiteral("20 g"), .key = Sugar},
                           GridRow{.food = QStringLiteral("Trifle"), .qty = QStringLiteral("80 g"), .key = QStringLiteral("51")},
                       });
    EXPECT_EQ(grid->numdays(), 3);
}

TEST_F(TwoEngines, ARecipeRowRebuiltFromItsIngredientRows)
{
    ExpectOneTotal(91, {
                           GridRow{.food = QStringLiteral("Cake"), .qty = QStringLiteral("200 g"), .key = QStringLiteral("50")},
                           GridRow{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100 g"), .key = Flour,
                                   .desc = QStringLiteral("- Flour")},
                           GridRow{.food = QStringLiteral("Sugar"), .qty = QStringLiteral("100 g"), .key = Sugar,
                                   .desc = QStringLiteral("- Sugar")},
                           GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("30 g"), .key = Milk},
                       });
}

TEST_F(TwoEngines, ARecipeWithAnUntypedYieldUsedAsAnIngredient)
{
    ExpectOneTotal(92, {
                           GridRow{.food = QStringLiteral("Dough"), .qty = QStringLiteral("100 g"), .key = QStringLiteral("52")},
                           GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("50 g"), .key = Milk},
                       });
    EXPECT_FLOAT_EQ(float(grid->NutrientValue(Weight, QStringLiteral("PerDay"))), 150);
}

TEST_F(TwoEngines, QuantitiesTypedAsFractionsAndMixedNumbers)
{
    AddMeasure(kCake, QStringLiteral("slice (1/8 of the cake)"), 25);
    Reread();
    ExpectOneTotal(93, {
                           GridRow{.food = QStringLiteral("Cake"), .qty = QStringLiteral("1 1/2 slice (1/8 of the cake)"),
                                   .key = QStringLiteral("50")},
                           GridRow{.food = QStringLiteral("Cake"), .qty = QStringLiteral("1/2 slice (1/8 of the cake)"),
                                   .key = QStringLiteral("50")},
                           GridRow{.food = QStringLiteral("Flour"), .qty = QStringLiteral("12 1/2 g"), .key = Flour},
                       });
    // 37.5 g and 12.5 g of cake, and 12.5 g of flour.
    EXPECT_FLOAT_EQ(float(grid->NutrientValue(Weight, QStringLiteral("PerDay"))), 62.5f);
}

} // namespace
