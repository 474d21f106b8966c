#include "nutrients/model/Nutrient.h"

#include <QSet>
#include <gtest/gtest.h>

namespace NutrientRecordTest {

namespace {
Nutrient SourceRow(int32_t id, const QString &name, const QString &units)
{
    Nutrient n;
    n.id = id;
    n.Name = name;
    n.Units = units;
    n.ANZFALabelDecimalPlaces = -1;
    return n;
}
} // namespace

TEST(NutrientRecord, ANewRecordHoldsZeroEmptyAndFalse)
{
    const Nutrient n;
    EXPECT_EQ(n.id, 0);
    EXPECT_TRUE(n.Name.isEmpty());
    EXPECT_FALSE(n.IsEnabledForView);
    EXPECT_EQ(n.AnzfaDI, 0.0f);
    EXPECT_TRUE(n.IsEqual(Nutrient()));
}

TEST(NutrientRecord, HasFiftyFieldsInDeclarationOrder)
{
    const auto &fields = NutrientFields();
    QSet<QString> names;
    for (const NutrientField &f : fields)
        names.insert(QString::fromLatin1(f.name));
    EXPECT_EQ(names.size(), 50);
    EXPECT_STREQ(fields.front().name, "USDANutrientNumber");
    EXPECT_STREQ(fields[4].name, "id");
    EXPECT_STREQ(fields.back().name, "CalcNutID");
}

TEST(NutrientRecord, EmptyShortLabelAndStatementNamesFallBackToName)
{
    Nutrient n = SourceRow(24, "Iron", "mg");
    CompleteDefinition(n, 0);
    EXPECT_EQ(n.ShortName, "Iron");
    EXPECT_EQ(n.Abbreviation, "Iron");
    EXPECT_EQ(n.LabelName, "Iron");
    EXPECT_EQ(n.LabelStatement, "Iron");
    EXPECT_EQ(n.OriginalName, "Iron");
    EXPECT_EQ(n.FormattedUnit, "mg");
    EXPECT_TRUE(n.IsEnabledForView);

    Nutrient withShort = SourceRow(24, "Iron", "mg");
    withShort.ShortName = "Fe";
    CompleteDefinition(withShort, 0);
    EXPECT_EQ(withShort.Abbreviation, "Fe");
}

TEST(NutrientRecord, FullNameAddsTheUnitOnlyWhenThereIsOne)
{
    struct Case {
        const char *name, *units, *fullName;
    } cases[] = {
        {"Iron", "mg", "Iron (mg)"},
        {"Cost ($)", "", "Cost ($)"},
        {"Nitrogen conversion factor", "", "Nitrogen conversion factor"},
    };
    for (const Case &c : cases) {
        Nutrient n = SourceRow(1, c.name, c.units);
        CompleteDefinition(n, 0);
        EXPECT_EQ(n.FullName, c.fullName);
    }
}

TEST(NutrientRecord, IdsFromOneThousandAreCalculatedAndNeverEditable)
{
    Nutrient n = SourceRow(1005, "Energy", "Cals");
    n.IsEnabledForEdit = true;
    n.IsCalculated = false;
    CompleteDefinition(n, 0);
    EXPECT_TRUE(n.IsCalculated);
    EXPECT_FALSE(n.IsEnabledForEdit);

    Nutrient stored = SourceRow(499, "Stored", "g");
    stored.IsEnabledForEdit = true;
    CompleteDefinition(stored, 0);
    EXPECT_FALSE(stored.IsCalculated);
    EXPECT_TRUE(stored.IsEnabledForEdit);
}

TEST(NutrientRecord, SecondLabelMinimumFollowsTheLabelDecimals)
{
    struct Case {
        int32_t decimals;
        float minimum;
    } cases[] = {{-1, 0.1f}, {0, 1.0f}, {1, 0.1f}, {2, 1.0f / 10.0f / 10.0f}, {3, 1.0f / 10.0f / 10.0f / 10.0f}};
    for (const Case &c : cases) {
        Nutrient n = SourceRow(1, "X", "g");
        n.ANZFALabelDecimalPlaces = c.decimals;
        CompleteDefinition(n, 0);
        EXPECT_EQ(n.ANZFALabelMinValue2, c.minimum) << c.decimals;
    }
    EXPECT_EQ(LabelMinimumForDecimals(2), 0.01f);
}

TEST(NutrientRecord, CharacterisingComponentsComeFromTheCategoryGroupType)
{
    Nutrient inGroup = SourceRow(191, "Cocoa solids", "g");
    CompleteDefinition(inGroup, 4);
    EXPECT_TRUE(inGroup.IsCharacterisingComponent);

    Nutrient flaggedElsewhere = SourceRow(3, "Protein", "g");
    flaggedElsewhere.IsCharacterisingComponent = true;
    CompleteDefinition(flaggedElsewhere, 1);
    EXPECT_FALSE(flaggedElsewhere.IsCharacterisingComponent);
}

TEST(NutrientRecord, RatioFlagFollowsEitherRatioKind)
{
    for (auto [energy, pms] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        Nutrient n = SourceRow(1011, "Ratio", "%");
        n.IsEnergyRatio = energy;
        n.IsPMSFatRatio = pms;
        CompleteDefinition(n, 0);
        EXPECT_EQ(n.IsRatio, energy || pms);
    }
}

TEST(NutrientRecord, RecordsDifferingInTheCaseOfOneLetterAreNotEqual)
{
    Nutrient a = SourceRow(4, "Total fat", "g");
    a.LabelName = "Fat, Total";
    CompleteDefinition(a, 0);
    Nutrient b = a;
    EXPECT_TRUE(a.IsEqual(b));
    b.LabelName = "Fat, total";
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.AnzfaDI = 70.0001f;
    EXPECT_FALSE(a.IsEqual(b));
    a.AssertIsSame(b); // has no effect
    EXPECT_FALSE(a.IsEqual(b));
}

} // namespace NutrientRecordTest
