// Composition warnings: what the adjustments recorded, then for labels the
// allergens of unknown status, mandatory nutrients without a value, calculated
// values above the declared ones and an energy the macronutrients do not explain.
#include "CatalogueFixture.h"

namespace {

class CompositionWarnings : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // Only the nutrients a test shows take part in the labelling checks.
        for (int16_t i = 0; i < nutrients->count(); ++i)
            nutrients->items(i)->IsEnabledForView = false;
    }
    void Show(std::initializer_list<int32_t> ids)
    {
        for (int32_t id : ids)
            nutrients->Item2(id)->IsEnabledForView = true;
    }
    static QString Entry(const KeyedCollection<QString> &w, const char *key)
    {
        // The fallback text makes a missing entry show up as a readable mismatch in the
        // comparison.
        return w.Value(QString::fromLatin1(key), QStringLiteral("(none)"));
    }
    // Per 100 g: protein 10, fat 20, carbohydrate 4 and fibre as given, so the
    // calculated energy is 170 + 740 + 68 + 8 x fibre kJ.
    CompositionRef Food(float energy, float fibre)
    {
        // Protein 10 x 17, fat 20 x 37 and carbohydrate 4 x 17 make 978 kJ. Fibre of 1.5 g adds 12
        // for 990, and 2.25 g adds 18 for 996; the energy tests below rest on these sums.
        CompositionRef c = MakeComposition({{0, 100}, {3, 10}, {4, 20}, {110, 4}, {112, energy}});
        c->SetNutrient(26, fibre);
        return c;
    }
};

TEST_F(CompositionWarnings, NoCollectionGivesOneError)
{
    const KeyedCollection<QString> w = MakeComposition({{0, 100}})->GetWarnings(nullptr, true);
    ASSERT_EQ(w.Count(), 1);
    // K-1 is the key for messages that belong to no single nutrient; the others use K followed by
    // the nutrient's id.
    EXPECT_EQ(w.KeyAt(0), QStringLiteral("K-1"));
    EXPECT_EQ(w.At(0), QStringLiteral("Error: No nutrients object (CP984)."));
}

TEST_F(CompositionWarnings, RecordedErrorsComeBeforeWarnings)
{
    CompositionRef c = MakeComposition({{0, 100}});
    // The warning is recorded first on purpose: errors must still lead, in the order they were
    // added. All of them share one entry, joined by a bar, and they are returned even with
    // labelling off.
    c->AddWarning(QStringLiteral("Unknown water value"));
    c->AddError(QStringLiteral("Yield factor is less than calculated dry weight"));
    c->AddError(QStringLiteral("Second error"));
    const KeyedCollection<QString> w = c->GetWarnings(nutrients.get(), false);
    ASSERT_EQ(w.Count(), 1);
    EXPECT_EQ(Entry(w, "K-1"), QStringLiteral("Error: Yield factor is less than calculated dry weight|"
                                              "Error: Second error|Warning: Unknown water value"));
}

TEST_F(CompositionWarnings, LabellingOffChecksNothing)
{
    // Wheat, protein and sodium have no value here and 5000 kJ has nothing to explain it, so with
    // labelling on there would be something to report.
    Show({204, 3, 18, 112});
    const KeyedCollection<QString> w = MakeComposition({{0, 100}, {112, 5000}})->GetWarnings(nutrients.get(), false);
    EXPECT_EQ(w.Count(), 0);
}

TEST_F(CompositionWarnings, OnlyAnExactlyUnknownAllergenIsListed)
{
    Show({204, 206, 220, 222});
    // Wheat is left without a value. The negative -32.5 for 206 is not the exact marker for
    // unknown, so that allergen is not listed; a definite Yes or No is not listed either.
    CompositionRef c = MakeComposition({{0, 100}, {220, NV::Yes}, {222, NV::No}, {206, -32.5f}});
    const KeyedCollection<QString> w = c->GetWarnings(nutrients.get(), true);
    ASSERT_EQ(w.Count(), 1);
    EXPECT_EQ(Entry(w, "K-1"), QStringLiteral("Warning: Unknown status for allergens: Wheat"));
}

TEST_F(CompositionWarnings, MandatoryNutrientsWithoutValueAreNamed)
{
    Show({3, 4, 18});
    // Here the partial value does count as missing, unlike in the allergen check. Fat has a real
    // value and is not named.
    CompositionRef c = MakeComposition({{0, 100}, {4, 5}, {18, -40}}); // protein unknown, sodium partial
    const KeyedCollection<QString> w = c->GetWarnings(nutrients.get(), true);
    EXPECT_EQ(Entry(w, "K-1"), QStringLiteral("Warning: Unknown values for mandatory nutrients: Protein, Sodium"));
}

TEST_F(CompositionWarnings, ACalculatedValueAboveTheDeclaredIsAnError)
{
    Show({27});
    // Sugars declared 10 g, the individual sugars add up to 12 g.
    CompositionRef c = MakeComposition({{0, 100}, {27, 10}, {32, 4}, {33, 4}, {34, 4}, {35, 0}, {36, 0}});
    const KeyedCollection<QString> w = c->GetWarnings(nutrients.get(), true);
    EXPECT_EQ(Entry(w, "K27"), QStringLiteral("Error: Calculated value for Sugars (12.00g)  > declared value (10.00g) "));

    // Within 5 %: no message.
    c->SetNutrient(27, 11.5f);
    EXPECT_EQ(c->GetWarnings(nutrients.get(), true).Count(), 0);
}

TEST_F(CompositionWarnings, ValuesThatPrintAlikeAreNotReported)
{
    Show({27});
    // The sum is four times the declared value, but both print as 0.00 with two decimals, and a
    // message saying that 0.00 exceeds 0.00 would tell the reader nothing.
    CompositionRef c = MakeComposition({{0, 100}, {27, 0.001f}, {32, 0.004f}, {33, 0}, {34, 0}, {35, 0}, {36, 0}});
    EXPECT_EQ(c->GetWarnings(nutrients.get(), true).Count(), 0);
}

TEST_F(CompositionWarnings, CalculatedValueMessagesComeBeforeTheMandatoryList)
{
    Show({3, 27});
    // Sugars at 12 against 10 give the K27 entry, and the missing protein gives K-1. The positions
    // checked below show that entries keep the order in which the checks add them, not the order
    // of their numbers.
    CompositionRef c = MakeComposition({{0, 100}, {27, 10}, {32, 12}, {33, 0}, {34, 0}, {35, 0}, {36, 0}});
    const KeyedCollection<QString> w = c->GetWarnings(nutrients.get(), true);
    ASSERT_EQ(w.Count(), 2);
    EXPECT_EQ(w.KeyAt(0), QStringLiteral("K27"));
    EXPECT_EQ(w.KeyAt(1), QStringLiteral("K-1"));
}

TEST_F(CompositionWarnings, AnEnergyTenKilojoulesAboveTheCalculatedWarns)
{
    Show({112});
    const KeyedCollection<QString> w = Food(1000, 1.5f)->GetWarnings(nutrients.get(), true); // calculated 990
    ASSERT_EQ(w.Count(), 1);
    EXPECT_EQ(Entry(w, "K112"),
              QStringLiteral("Warning: Energy value (1000kJ)  implies significant amounts of one or more of the "
                             "following: Alcohol, Sugar alcohols, Organic acids, Polydextrose."));
}

TEST_F(CompositionWarnings, AnEnergyFourKilojoulesAboveDoesNotWarn)
{
    Show({112});
    // The gap of 4 kJ is tolerated, whereas the 10 kJ of the test before is reported.
    EXPECT_EQ(Food(1000, 2.25f)->GetWarnings(nutrients.get(), true).Count(), 0); // calculated 996
}

TEST_F(CompositionWarnings, TheEnergyCheckNeedsProteinFatAndCarbohydrate)
{
    Show({112});
    CompositionRef c = Food(1000, 1.5f);
    // With carbohydrate known, this same food gives the warning, so the silence comes from the
    // missing macronutrient alone.
    c->SetNutrient(110, NV::Unknown);
    EXPECT_EQ(c->GetWarnings(nutrients.get(), true).Count(), 0);
}

TEST_F(CompositionWarnings, UnknownFibreIsNamedWithItsImpliedAmount)
{
    Show({112});
    // Without fibre the calculation gives at least 978 kJ; 1018 is 40 kJ above,
    // which 5 g of fibre would explain.
    const KeyedCollection<QString> w = Food(1018, NV::Unknown)->GetWarnings(nutrients.get(), true);
    EXPECT_EQ(Entry(w, "K112"),
              QStringLiteral("Warning: Energy value (1018kJ)  implies significant fiber (~5.0g) and/or one or more of "
                             "the following: Alcohol, Sugar alcohols, Organic acids, Polydextrose."));
}

TEST_F(CompositionWarnings, KnownComponentsLeaveTheListEmpty)
{
    Show({112});
    CompositionRef c = Food(1000, 1.5f);
    for (int32_t id : {6, 122, 123, 124, 125, 126, 127, 128, 129, 150, 135, 250})
        c->SetNutrient(id, 0);
    EXPECT_EQ(Entry(c->GetWarnings(nutrients.get(), true), "K112"),
              QStringLiteral("Warning: Energy value (1000kJ)  implies significant amounts of one or more of the "
                             "following: ."));
}

TEST_F(CompositionWarnings, OneNutrientCollectsItsErrorAndItsWarning)
{
    Show({112});
    // Let energy 112 be checked against energy without fibre plus fibre (1066),
    // which is 1212 here, while the panel's own calculation gives 990.
    nutrients->Item2(112)->CalcNutID = 1066;
    CompositionRef c = Food(1000, 1.5f);
    // Fibre of 1.5 g adds 12 to these 1200, giving the 1212 that exceeds the declared 1000 and
    // causes the error. The warning comes from the separate 990, and both land under K112 with the
    // error first.
    c->SetNutrient(1, 1200);
    const KeyedCollection<QString> w = c->GetWarnings(nutrients.get(), true);
    EXPECT_EQ(Entry(w, "K112"),
              QStringLiteral("Error: Calculated value for EnergySE (1212.00 kJ)  > declared value (1000.00 kJ) |"
                             "Warning: Energy value (1000kJ)  implies significant amounts of one or more of the "
                             "following: Alcohol, Sugar alcohols, Organic acids, Polydextrose."));
}

// One formatting example: an amount, the unit it is given in and the whole text expected.
struct AmountCase {
    float value;
    const char *units;
    const char *expected;
};

class AmountsWithUnits : public CompositionWarnings, public testing::WithParamInterface<AmountCase> {};

TEST_P(AmountsWithUnits, AreWrittenWithTwoDecimals)
{
    EXPECT_EQ(Composition::FormatAmountWithUnits(GetParam().value, QString::fromLatin1(GetParam().units)),
              QString::fromLatin1(GetParam().expected));
}

// Above 1000 g the amount moves to kilograms, and "G" is accepted for "g"; exactly 1000 stays in
// grams. A blank precedes mg and kg but not g, and an unknown amount becomes a word without a
// unit.
INSTANTIATE_TEST_SUITE_P(Values, AmountsWithUnits,
                         testing::Values(AmountCase{1500, "G", "1.50 kg"}, AmountCase{12.5f, "mg", "12.50 mg"},
                                         AmountCase{NV::Unknown, "g", "Unknown"}, AmountCase{NV::Unknown, "mg", "Unknown"},
                                         AmountCase{1000, "g", "1000.00g"}, AmountCase{250, "g", "250.00g"}));

TEST_F(CompositionWarnings, AddWarningMessageCountsAndJoins)
{
    // The collection does not exist until there is something to store. The empty message must
    // neither create it nor move the counter.
    std::optional<KeyedCollection<QString>> w;
    int16_t counter = 0;
    Composition::AddWarningMessage(w, 5, QString(), counter);
    EXPECT_FALSE(w);
    EXPECT_EQ(counter, 0);
    Composition::AddWarningMessage(w, 5, QStringLiteral("Warning: a"), counter);
    Composition::AddWarningMessage(w, 5, QStringLiteral("Error: b"), counter);
    ASSERT_TRUE(w);
    // The counter counts messages, not entries: two were added under one key. They are joined in
    // order of arrival, so here the warning stays ahead of the error.
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(w->Item(QStringLiteral("K5")), QStringLiteral("Warning: a|Error: b"));
}

} // namespace
