// The Default and Result columns: the analysis is shown per 100 g, or per the
// overridden weight, so that it reads beside the overrides; a derived result is
// blue and an override of a derived nutrient red.
#include "overrides/AnalysisColumns.h"

#include "OverridesFixtures.h"

#include <gtest/gtest.h>

// A named namespace: the directives stay out of the other files of a batch.
namespace theCalculatedColumnsShow {

using namespace AnalysisColumns;

CompositionRef aTotalOf250Grams()
{
    auto c = std::make_shared<Composition>();
    c->SetNutrient(0, 250);
    c->SetNutrient(3, 25);
    c->SetNutrient(70, 55);
    c->SetNutrient(4, -32);
    return c;
}

// Compositions answer the ids the open database enables.
class TheCalculatedColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = CurrentNutrients;
        MakeCurrentNutrients(OverridesFixtures::Catalogue({{0, QStringLiteral("Weight")},
                                                           {3, QStringLiteral("Protein")},
                                                           {4, QStringLiteral("Fat")},
                                                           {70, QStringLiteral("GI")}}));
    }
    void TearDown() override { MakeCurrentNutrients(previous_); }

private:
    NutrientsRef previous_;
};

TEST_F(TheCalculatedColumns, ShowTheAnalysisPerTheOverridesWeight)
{
    const CompositionRef total = aTotalOf250Grams();
    const CompositionRef per100 = PerOverrideWeight(total, 100);
    EXPECT_EQ(CellText(per100->Nutrient(3), QLocale::c()), QStringLiteral("10.000"));
    EXPECT_EQ(CellText(per100->Nutrient(70), QLocale::c()), QStringLiteral("55.000"));
    EXPECT_EQ(CellText(per100->Nutrient(4), QLocale::c()), QStringLiteral("?"));
    EXPECT_EQ(CellText(PerOverrideWeight(total, 50)->Nutrient(3), QLocale::c()), QStringLiteral("5.000"));
    // The analysis itself is left as it was.
    EXPECT_FLOAT_EQ(total->Nutrient(3), 25);
    EXPECT_EQ(CellText(-1, QLocale::c()), QStringLiteral("Yes"));
}

TEST(TheCalculatedColours, MarkDerivedValues)
{
    EXPECT_EQ(OverrideColour(QStringLiteral("12.5"), true), DerivedOverrideColour);
    EXPECT_EQ(OverrideColour(QString(), true), OverrideTextColour);
    EXPECT_EQ(OverrideColour(QStringLiteral("12.5"), false), OverrideTextColour);
    EXPECT_EQ(ResultColour(true, 0x101010), DerivedResultColour);
    EXPECT_EQ(ResultColour(false, 0x101010), 0x101010u);
}

} // namespace
