#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/catalogue/UsdaUnitFactors.h"

#include <gtest/gtest.h>

namespace {
const NutrientDictionary &catalogue()
{
    static const NutrientDictionary collection = [] {
        NutrientDictionary c = NewNutrientDictionary();
        LoadNutrients(c);
        return c;
    }();
    return collection;
}

const Nutrient &row(const char *key)
{
    return *catalogue().Item(key);
}

int positionOf(int32_t id)
{
    return int(catalogue().Keys().indexOf(QString::number(id)));
}
} // namespace

TEST(CatalogueSpotRows, TextsAreKeptExactly)
{
    struct Case {
        const char *key;
        QString Nutrient::*field;
        const char *text;
    } cases[] = {
        {"190", &Nutrient::FullName, "Cost ($)"},
        {"0", &Nutrient::FullName, "Weight (g)"},
        {"1048", &Nutrient::AltNameWhenParentIsVisible, "-"},
        {"1047", &Nutrient::FullName, "EnergySE(calculated) (kJ)"},
        {"1048", &Nutrient::FullName, "EnergySE (calculated) (Cals)"},
        {"1025", &Nutrient::FullName, "** Energy(from kcals) ** (kJ)"},
        {"151", &Nutrient::FullName, "Nitrogen conversion factor"},
        {"55", &Nutrient::Description, "superceded -- do not use"},
        {"1026", &Nutrient::Description, "caclulated from Nitrogen"},
        {"50", &Nutrient::Description, "ONLY FOR NZ FOODFILES.  Includes non-cellulosic polysaccharides and cellulose."},
        {"1075", &Nutrient::Name, "Erthritol+isomalt+polydextrose+sorbitol"},
        {"1008", &Nutrient::Description, "kJ calculated from Cacrbohydrate"},
        {"4", &Nutrient::LabelName, "Fat, Total"},
        {"1049", &Nutrient::LabelName, "ChoSeCalc"},
        {"1029", &Nutrient::FullName, "** Energy-calculated from components ** (Kcals)"},
        {"1105", &Nutrient::AltDisplayName, "Protein"},
        {"44", &Nutrient::Description, "Note: USDA #315 has incorrect units (mg)"},
        {"154", &Nutrient::FullName, "Salt (sodium chloride) (g)"},
        {"64", &Nutrient::InFoodsId, "DEN"},
        {"112", &Nutrient::LabelName, "Energy"},
        {"1003", &Nutrient::FullName, "Sodium (mmol)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(row(c.key).*c.field, QString::fromUtf8(c.text)) << c.key;
}

TEST(CatalogueSpotRows, SugarsNamesACalculatedIdWithoutARow)
{
    EXPECT_EQ(row("27").CalcNutID, 1057);
    EXPECT_FALSE(catalogue().Contains("1057"));
    EXPECT_EQ(row("112").CalcNutID, 1047);
    EXPECT_EQ(row("0").CalcNutID, 1000);
    EXPECT_FALSE(catalogue().Contains("1125"));
}

TEST(CatalogueSpotRows, RatioFlagsLieInTheRatioRowsOnly)
{
    int energyRatios = 0, pmsRatios = 0, ratios = 0;
    for (int position = 0; position < catalogue().Count(); ++position) {
        const Nutrient &n = *catalogue().At(position);
        if (n.IsEnergyRatio || n.IsPMSFatRatio || n.IsRatio) {
            EXPECT_TRUE(position >= 142 && position <= 160) << n.id;
        }
        energyRatios += n.IsEnergyRatio;
        pmsRatios += n.IsPMSFatRatio;
        ratios += n.IsRatio;
    }
    EXPECT_EQ(energyRatios, 9);
    EXPECT_EQ(pmsRatios, 3);
    EXPECT_EQ(ratios, 12);
    EXPECT_FALSE(row("1019").IsRatio);
    EXPECT_TRUE(row("1105").IsEnergyRatio);
    EXPECT_TRUE(row("1105").CanSetAsGoal);
}

TEST(CatalogueSpotRows, RowsOfEqualDisplayOrderKeepTheirRowOrder)
{
    const std::pair<int32_t, int32_t> pairs[] = {{250, 122}, {5, 110}, {1080, 8}, {151, 1026},
                                                 {147, 60}, {1009, 1010}, {66, 65}};
    for (auto [first, second] : pairs)
        EXPECT_EQ(positionOf(first) + 1, positionOf(second)) << first << " " << second;
}

TEST(CatalogueSpotRows, FlagsAndLabelValuesOfTheMandatoryRows)
{
    const Nutrient &energy = row("112");
    EXPECT_TRUE(energy.IsMandatoryNutrient && energy.CanShowInNIP && energy.IsEnergy);
    EXPECT_EQ(energy.ANZFALabelMinValue, 40.0f);
    EXPECT_EQ(energy.ANZFALabelMinValue2, 1.0f);
    EXPECT_EQ(energy.AnzfaDI, 8700.0f);
    const Nutrient &sodium = row("18");
    EXPECT_EQ(sodium.AnzfaDI, 2300.0f);
    EXPECT_EQ(sodium.ANZFALabelDecimalPlaces, 0);
    const Nutrient &thiamin = row("14");
    EXPECT_EQ(thiamin.AnzfaRDI, 1.1f);
    EXPECT_TRUE(thiamin.IsRDI);
    const Nutrient &inulin = row("119");
    EXPECT_EQ(inulin.ParentNutID, 110);
    EXPECT_EQ(inulin.LabelParentNutID, 26);
    EXPECT_EQ(inulin.LabelName, "Inulin");
    const Nutrient &eScore = row("1046");
    EXPECT_TRUE(eScore.IsCalculated);
    EXPECT_FALSE(eScore.CanBeEnabled || eScore.IsEnabledForEdit || eScore.CanSetAsGoal);
    EXPECT_EQ(eScore.ANZFALabelMinValue, 0.0f);
    EXPECT_EQ(row("1128").LabelDisplayOrder, -1.0f);
    EXPECT_EQ(row("1029").DisplayOrder, 0.0f);
}

TEST(CatalogueSpotRows, ManganeseFromUsdaIsScaledIntoMicrograms)
{
    EXPECT_EQ(row("44").USDANutrientNumber, UsdaManganeseNumber);
    EXPECT_EQ(row("44").Units, "ug");
    EXPECT_EQ(UsdaUnitFactor(315), 1000.0);
    EXPECT_EQ(UsdaUnitFactor(307), 1.0);
}
