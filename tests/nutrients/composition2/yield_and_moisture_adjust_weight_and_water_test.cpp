// Yield and moisture: a recipe total brought to its final weight or moisture, the
// alcohol and water lost or gained, the energies and the water ingredients following.
#include "CatalogueFixture.h"

#include "nutrients/model/NutrientIds.h"

namespace {

using namespace NutrientIds;

class YieldAndMoisture : public CatalogueTest {
protected:
    // 500 g with 300 g water; alcohol as given (unknown when negative); every
    // energy 2000 kJ; one water ingredient of 250 g.
    CompositionRef Total(float alcohol = -32)
    {
        CompositionRef c =
            MakeComposition({{Weight, 500}, {Water, 300}, {EnergyNoDF, 2000}, {EnergySE, 2000}, {EnergyDF, 2000}});
        if (alcohol >= 0)
            c->SetNutrient(Alcohol, alcohol);
        c->IList()->AddC(MakeIngredient(QStringLiteral("water"), 250));
        c->IList()->AddC(MakeIngredient(QStringLiteral("flour"), 250));
        return c;
    }
    static NutVal WaterIngredient(const CompositionRef &c) { return c->IList()->Item(0)->Weight(); }
    static NutVal Flour(const CompositionRef &c) { return c->IList()->Item(1)->Weight(); }
};

TEST_F(YieldAndMoisture, YieldEqualToTheWeightChangesNothing)
{
    CompositionRef c = Total(10);
    c->ApplyYield(500);
    EXPECT_EQ(c->Weight(), 500);
    EXPECT_EQ(c->Nutrient(Water), 300);
    EXPECT_EQ(c->Nutrient(Alcohol), 10);
    EXPECT_EQ(c->Nutrient(EnergySE), 2000);
    EXPECT_EQ(WaterIngredient(c), 250);
}

TEST_F(YieldAndMoisture, AYieldOf400LosesWater)
{
    CompositionRef c = Total();
    c->ApplyYield(400);
    EXPECT_FLOAT_EQ(c->Weight(), 400);
    EXPECT_FLOAT_EQ(c->Nutrient(Water), 200);
    EXPECT_EQ(c->Nutrient(Alcohol), NV::Unknown);
    EXPECT_EQ(c->Nutrient(EnergySE), 2000); // no alcohol known to be lost
    EXPECT_FLOAT_EQ(WaterIngredient(c), 150);
    EXPECT_FLOAT_EQ(Flour(c), 250);
    EXPECT_FALSE(c->WarningTexts());
    EXPECT_FALSE(c->ErrorTexts());
}

TEST_F(YieldAndMoisture, AYieldOf495BoilsOffAlcoholOnly)
{
    CompositionRef c = Total(10);
    c->ApplyYield(495);
    EXPECT_FLOAT_EQ(c->Weight(), 495);
    EXPECT_FLOAT_EQ(c->Nutrient(Alcohol), 5);
    EXPECT_FLOAT_EQ(c->Nutrient(Water), 300);
    for (int32_t id : {EnergyNoDF, EnergySE, EnergyDF})
        EXPECT_FLOAT_EQ(c->Nutrient(id), 2000 - 145) << id;
    EXPECT_FLOAT_EQ(WaterIngredient(c), 245);
}

TEST_F(YieldAndMoisture, AYieldOf450TakesTheAlcoholThenWater)
{
    CompositionRef c = Total(10);
    c->ApplyYield(450);
    EXPECT_FLOAT_EQ(c->Weight(), 450);
    EXPECT_EQ(c->Nutrient(Alcohol), 0);
    EXPECT_FLOAT_EQ(c->Nutrient(Water), 260);
    for (int32_t id : {EnergyNoDF, EnergySE, EnergyDF})
        EXPECT_FLOAT_EQ(c->Nutrient(id), 2000 - 290) << id;
    EXPECT_FLOAT_EQ(WaterIngredient(c), 210);
}

TEST_F(YieldAndMoisture, ALossJustAboveTheWaterLeavesNoWater)
{
    CompositionRef c = Total();
    c->ApplyYield(180); // loses 320 g of 300 g water, under 110 %
    EXPECT_FLOAT_EQ(c->Weight(), 180);
    EXPECT_EQ(c->Nutrient(Water), 0);
    ASSERT_TRUE(c->WarningTexts());
    EXPECT_EQ(*c->WarningTexts(), QStringList{QStringLiteral("Yield factor is less than dry weight")});
}

TEST_F(YieldAndMoisture, ALossFarAboveTheWaterIsCheckedAgainstTheDryWeight)
{
    // 100 g water, 30 g of protein, fat and carbohydrate, no fibre or alcohol:
    // the proximates weigh 130 g.
    auto total = [] {
        return MakeComposition({{Weight, 500}, {Water, 100}, {Protein, 10}, {Fat, 10}, {CarbohydrateSE, 10}, {Fibre, 0},
                                {Alcohol, 0}});
    };
    CompositionRef above = total();
    above->ApplyYield(200);
    EXPECT_FLOAT_EQ(above->Weight(), 200);
    EXPECT_EQ(above->Nutrient(Water), 0);
    EXPECT_EQ(*above->WarningTexts(),
              QStringList{QStringLiteral("Yield factor is less than dry weight (based on water content)")});

    CompositionRef below = total();
    below->ApplyYield(120);
    EXPECT_EQ(below->Weight(), NV::Unknown);
    EXPECT_EQ(below->Nutrient(Water), 0);
    EXPECT_EQ(*below->ErrorTexts(), QStringList{QStringLiteral("Yield factor is less than calculated dry weight")});
}

TEST_F(YieldAndMoisture, UnknownWaterIsWarnedAbout)
{
    CompositionRef c = MakeComposition({{Weight, 500}});
    c->ApplyYield(400);
    EXPECT_FLOAT_EQ(c->Weight(), 400);
    EXPECT_EQ(c->Nutrient(Water), NV::Unknown);
    EXPECT_EQ(*c->WarningTexts(), QStringList{QStringLiteral("Unknown water value")});
    // The same warning met again is listed once.
    c->ApplyYield(300);
    EXPECT_EQ(c->WarningTexts()->size(), 1);
}

TEST_F(YieldAndMoisture, AGainIsWaterTakenUp)
{
    CompositionRef c = Total(10);
    c->ApplyYield(600);
    EXPECT_FLOAT_EQ(c->Weight(), 600);
    EXPECT_FLOAT_EQ(c->Nutrient(Water), 400);
    EXPECT_FLOAT_EQ(c->Nutrient(Alcohol), 10);
    EXPECT_FLOAT_EQ(c->Nutrient(EnergySE), 2000);
    EXPECT_FLOAT_EQ(WaterIngredient(c), 350);
}

TEST_F(YieldAndMoisture, AnUnknownYieldMakesWeightWaterAndAlcoholUnknown)
{
    CompositionRef c = Total(10);
    c->ApplyYield(NV::Unknown);
    EXPECT_EQ(c->Weight(), NV::Unknown);
    EXPECT_EQ(c->Nutrient(Water), NV::Unknown);
    EXPECT_EQ(c->Nutrient(Alcohol), NV::Unknown);
    // The water ingredient's ratio is unknown, so it is multiplied by 0.
    EXPECT_EQ(WaterIngredient(c), 0);
}

TEST_F(YieldAndMoisture, WaterIngredientsShareALossByWeight)
{
    // Two water ingredients (different statements keep them apart) of 100 g and
    // 50 g share a loss of 90 g: 60 g and 30 g, not 90 g each.
    CompositionRef c = MakeComposition({{Weight, 500}, {Water, 300}});
    c->IList()->AddC(MakeIngredient(QStringLiteral("water"), 100));
    CompositionRef second = MakeIngredient(QStringLiteral("Water"), 50);
    second->IList()->SetCompoundIngredientListGE5(QStringLiteral("tap water"));
    c->IList()->AddC(second);
    ASSERT_EQ(c->IList()->count(), 2);

    c->ApplyYield(410);
    EXPECT_FLOAT_EQ(c->Nutrient(Water), 210);
    EXPECT_FLOAT_EQ(c->IList()->Item(0)->Weight(), 40);
    EXPECT_FLOAT_EQ(c->IList()->Item(1)->Weight(), 20);
    EXPECT_FLOAT_EQ(c->IList()->Total(0), 60);
}

TEST_F(YieldAndMoisture, WaterIngredientsShareAGainByWeight)
{
    CompositionRef c = MakeComposition({{Weight, 500}, {Water, 300}});
    c->IList()->AddC(MakeIngredient(QStringLiteral("water"), 100));
    CompositionRef second = MakeIngredient(QStringLiteral("water"), 50);
    second->IList()->SetCompoundIngredientListGE5(QStringLiteral("tap water"));
    c->IList()->AddC(second);

    c->ApplyYield(530);
    EXPECT_FLOAT_EQ(c->IList()->Item(0)->Weight(), 120);
    EXPECT_FLOAT_EQ(c->IList()->Item(1)->Weight(), 60);
}

TEST_F(YieldAndMoisture, MoistureOf50PerCentKeepsTheDryMatter)
{
    CompositionRef c = Total();
    c->ApplyMoistureFactor(50, false);
    EXPECT_FLOAT_EQ(c->Weight(), 400);
    EXPECT_FLOAT_EQ(c->Nutrient(Water), 200);
    EXPECT_EQ(c->MoistureCorrection(), 50);
    EXPECT_EQ(WaterIngredient(c), 250); // not asked to follow

    CompositionRef updated = Total();
    updated->ApplyMoistureFactor(50, true);
    EXPECT_FLOAT_EQ(WaterIngredient(updated), 150);
}

struct MoistureCase {
    float moisture;
    float weight;
    float water;
};

class MoistureLimits : public YieldAndMoisture, public testing::WithParamInterface<MoistureCase> {};

TEST_P(MoistureLimits, GiveTheWeightAndWater)
{
    CompositionRef c = Total();
    c->ApplyMoistureFactor(GetParam().moisture, false);
    EXPECT_FLOAT_EQ(c->Weight(), GetParam().weight);
    EXPECT_FLOAT_EQ(c->Nutrient(Water), GetParam().water);
    EXPECT_EQ(c->MoistureCorrection(), GetParam().moisture);
}

INSTANTIATE_TEST_SUITE_P(Percentages, MoistureLimits,
                         testing::Values(MoistureCase{0, 200, 0},              // the dry weight
                                         MoistureCase{100, NV::Unknown, NV::Unknown},
                                         MoistureCase{120, NV::Unknown, NV::Unknown},
                                         // Below 0 there is no such water.
                                         MoistureCase{-10, NV::Unknown, NV::Unknown},
                                         MoistureCase{NV::Unknown, NV::Unknown, NV::Unknown}));

TEST_F(YieldAndMoisture, WaterAboveTheWeightGivesUnknown)
{
    CompositionRef c = MakeComposition({{Weight, 100}, {Water, 150}});
    c->ApplyMoistureFactor(50, false);
    EXPECT_EQ(c->Weight(), NV::Unknown);
    EXPECT_EQ(c->Nutrient(Water), NV::Unknown);
}

} // namespace
