// Retention factors scale a calculated food's values; overrides base one nutrient
// group on another food, on zero or on unknown, and keep what the user typed.
#include "CatalogueFixture.h"

#include "nutrients/composition/OverrideKinds.h"
#include "nutrients/composition/RetentionFactors.h"

namespace {

// Supplies fixed retention factors in per cent, keyed by the nutrient id written as text.
class Profile : public RetentionFactorSource {
public:
    explicit Profile(std::initializer_list<std::pair<const char *, float>> factors)
    {
        for (auto [id, f] : factors)
            factors_.Add(QString::fromLatin1(id), f);
    }
    // The pointer refers to this object's own member, so it is valid only while the profile lives;
    // the caller does not own it.
    const RetentionFactorDictionary *RetentionFactors() const override { return &factors_; }

private:
    RetentionFactorDictionary factors_;
};

// A source that exists but has no factors to give, a different case from passing no source at all.
class NoFactors : public RetentionFactorSource {
public:
    const RetentionFactorDictionary *RetentionFactors() const override { return nullptr; }
};

using RetentionFactors = CatalogueTest;

TEST_F(RetentionFactors, ScaleValuesByTheirPercentage)
{
    CompositionRef c = MakeComposition({{0, 100}, {3, 10}, {4, 8}});
    c->SetDerivations(DerivationCode::Reference);
    // Nutrient 3 keeps half of its 10, and 100 per cent leaves 4 at its 8. Nutrient 5 has a factor
    // but no value: it must remain unknown, since multiplying the marker for unknown would turn it
    // into a meaningless number.
    Profile profile({{"3", 50}, {"4", 100}, {"5", 50}});
    c->ApplyRetentionFactors(&profile);
    EXPECT_FLOAT_EQ(c->Nutrient(3), 5);
    EXPECT_FLOAT_EQ(c->Nutrient(4), 8);
    EXPECT_EQ(c->Nutrient(5), NV::Unknown);
    // Scaling changes the amount but not the record of where the value came from.
    EXPECT_EQ(c->NutrientDerivation(3), DerivationCode::Reference);
}

TEST_F(RetentionFactors, NoProfileOrNoFactorsChangesNothing)
{
    CompositionRef c = MakeComposition({{0, 100}, {3, 10}});
    c->ApplyRetentionFactors(nullptr);
    NoFactors none;
    c->ApplyRetentionFactors(&none);
    // A factor of 100 is the third way to change nothing, after a null source and a source with
    // null factors.
    Profile hundreds({{"3", 100}});
    c->ApplyRetentionFactors(&hundreds);
    EXPECT_EQ(c->Nutrient(3), 10);
}

class Overrides : public CatalogueTest {
protected:
    // A recipe total of 200 g, every value a sum of ingredients.
    CompositionRef Total(std::initializer_list<std::pair<int32_t, float>> values)
    {
        CompositionRef c = MakeComposition(values);
        // Marks every value as summed, which an override may replace. Tests that need a value
        // typed by the user change the code of that one nutrient afterwards.
        c->SetDerivations(DerivationCode::Sum);
        return c;
    }
};

TEST_F(Overrides, ModeZeroChangesNothing)
{
    CompositionRef c = Total({{0, 200}, {4, 20}, {8, 1}});
    // The food passed in holds values for 4 and 71 that would show up if this mode read it.
    // Nutrient 71 staying unknown proves it was not used.
    c->ApplyOverride(*nutrients, OverrideType::FattyAcids, OverrideMode::FromIngredients,
                     MakeComposition({{0, 100}, {4, 10}, {71, 2}}), false);
    EXPECT_EQ(c->Nutrient(8), 1);
    EXPECT_EQ(c->Nutrient(71), NV::Unknown);
    EXPECT_EQ(c->NutrientDerivation(8), DerivationCode::Sum);
}

TEST_F(Overrides, UnknownGlycemicIndexTouchesOnlyItsThreeIds)
{
    CompositionRef c = Total({{0, 200}, {70, 55}, {163, 50}, {164, 60}, {3, 10}});
    // This mode needs no food, so null is passed. The three values are cleared and recoded as
    // Base, which shows that the override, and not a missing sum, made them unknown.
    c->ApplyOverride(*nutrients, OverrideType::GlycemicIndex, OverrideMode::Unknown, nullptr, false);
    for (int32_t id : {70, 163, 164}) {
        EXPECT_EQ(c->Nutrient(id), NV::Unknown) << id;
        EXPECT_EQ(c->NutrientDerivation(id), DerivationCode::Base) << id;
    }
    EXPECT_EQ(c->Nutrient(3), 10);
    EXPECT_EQ(c->NutrientDerivation(3), DerivationCode::Sum);
}

TEST_F(Overrides, GlycemicIndexFromAnotherFoodIsNotScaled)
{
    CompositionRef c = Total({{0, 200}});
    // The weights are 200 g and 100 g, so scaling would turn 40 into 80. An index is not an amount
    // and has to be copied as it stands.
    c->ApplyOverride(*nutrients, OverrideType::GlycemicIndex, OverrideMode::BasedOnFood,
                     MakeComposition({{0, 100}, {70, 40}, {163, 35}, {164, 45}}), false);
    EXPECT_EQ(c->Nutrient(70), 40);
    EXPECT_EQ(c->Nutrient(164), 45);
}

TEST_F(Overrides, AnalysesOfAnotherFoodAreScaledToTheWeight)
{
    CompositionRef c = Total({{0, 200}, {3, 99}, {4, 99}});
    // Nutrient 4 becomes the user's own value, while 3 keeps the Sum code. Scaled to 200 g the
    // base would offer 20 for nutrient 3 and 10 for nutrient 4; only the first is taken.
    c->SetNutrientDerivation(4, DerivationCode::Override);
    CompositionRef base = MakeComposition({{0, 100}, {3, 10}, {4, 5}});
    c->ApplyOverride(*nutrients, OverrideType::Analyses, OverrideMode::BasedOnFood, base, true);
    EXPECT_FLOAT_EQ(c->Nutrient(3), 20);
    EXPECT_EQ(c->NutrientDerivation(3), DerivationCode::Base);
    // The user's own value stays when ignore-if-defined is set.
    EXPECT_EQ(c->Nutrient(4), 99);
    EXPECT_EQ(c->NutrientDerivation(4), DerivationCode::Override);
    // The base was scaled by the call.
    EXPECT_FLOAT_EQ(base->Nutrient(3), 20);
}

TEST_F(Overrides, IgnoreIfDefinedOffReplacesEvenTheUsersValue)
{
    CompositionRef c = Total({{0, 200}, {71, 3}});
    c->SetNutrientDerivation(71, DerivationCode::Override);
    // The last argument is what matters here: with false, the Override code on 71 gives no
    // protection and the 3 becomes 0.
    c->ApplyOverride(*nutrients, OverrideType::FattyAcids, OverrideMode::Zero, nullptr, false);
    EXPECT_EQ(c->Nutrient(71), 0);
    EXPECT_EQ(c->NutrientDerivation(71), DerivationCode::Base);
}

TEST_F(Overrides, FattyAcidsOfAnotherFoodFollowTheFatAndSetTheFatFractions)
{
    // 20 g fat here, 10 g per 100 g in the base food: the base is doubled.
    CompositionRef c = Total({{0, 200}, {4, 20}, {8, 1}, {9, 1}, {10, 1}, {107, 1}});
    c->SetNutrientDerivation(9, DerivationCode::Override);
    // 9 and 10 stand for the two kinds of value that the recalculated fat fractions must not
    // overwrite, whereas 8 keeps its Sum code and may be replaced.
    c->SetNutrientDerivation(10, DerivationCode::None);
    CompositionRef base = MakeComposition({{0, 100}, {4, 10}, {71, 2}});
    // The zeros make these fatty acids known, so the saturated sum can be formed: 71 is doubled
    // from 2 to 4 and the others add nothing.
    for (int32_t id = 72; id <= 83; ++id)
        base->SetNutrient(id, 0);
    c->ApplyOverride(*nutrients, OverrideType::FattyAcids, OverrideMode::BasedOnFood, base, false);

    EXPECT_FLOAT_EQ(c->Nutrient(71), 4);
    EXPECT_EQ(c->NutrientDerivation(71), DerivationCode::Base);
    // Saturated fat from the sum of the saturated fatty acids, replaceable code.
    EXPECT_FLOAT_EQ(c->Nutrient(8), 4);
    EXPECT_EQ(c->NutrientDerivation(8), DerivationCode::Calculated);
    // A user's value and a value without a code stay, whatever the caller asked.
    EXPECT_EQ(c->Nutrient(9), 1);
    EXPECT_EQ(c->NutrientDerivation(9), DerivationCode::Override);
    EXPECT_EQ(c->Nutrient(10), 1);
}

TEST_F(Overrides, ZeroAminoAcidsSetsCategorySix)
{
    CompositionRef c = Total({{0, 200}, {3, 10}});
    c->ApplyOverride(*nutrients, OverrideType::AminoAcids, OverrideMode::Zero, nullptr, false);
    int aminoAcids = 0;
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const NutrientRef n = nutrients->items(i);
        // The same limits the override works within: category six, editable, and an id a
        // composition can hold.
        if (n->CategoryID == 6 && n->IsEnabledForEdit && n->id < 300) {
            ++aminoAcids;
            EXPECT_EQ(c->Nutrient(n->id), 0) << n->id;
            EXPECT_EQ(c->NutrientDerivation(n->id), DerivationCode::Base) << n->id;
        }
    }
    // Without this count the test would pass even if the loop found no amino acid to check.
    EXPECT_GT(aminoAcids, 0);
    EXPECT_EQ(c->Nutrient(3), 10);
}

TEST_F(Overrides, CarotenoidsAndUnknownModesChangeNothing)
{
    for (int32_t mode : {1, 2, 3, 7}) {
        // Both the recipe and the foods are built anew for each mode, because a call may scale the
        // food it is given and one round must not affect the next.
        CompositionRef c = Total({{0, 200}, {3, 10}, {70, 55}});
        c->ApplyOverride(*nutrients, OverrideType::Carotenoids, mode, MakeComposition({{0, 100}, {3, 1}}), false);
        c->ApplyOverride(*nutrients, OverrideType::Analyses, 7, MakeComposition({{0, 100}, {3, 1}}), false);
        EXPECT_EQ(c->Nutrient(3), 10) << mode;
        EXPECT_EQ(c->Nutrient(70), 55) << mode;
    }
}

TEST_F(Overrides, BasedOnFoodWithoutAFoodChangesNothing)
{
    CompositionRef c = Total({{0, 200}, {3, 10}});
    // The mode asks for a food and gets null. The values must be kept, not cleared as they would
    // be by the zero or unknown modes.
    c->ApplyOverride(*nutrients, OverrideType::Analyses, OverrideMode::BasedOnFood, nullptr, false);
    EXPECT_EQ(c->Nutrient(3), 10);
}

TEST_F(Overrides, EveryEditableNutrientCoversOnlyWhatACompositionHolds)
{
    // The collection also makes labelling attributes editable (ids from 300); they
    // have no place in a composition and are passed over without a report.
    CompositionRef c = Total({{0, 200}, {3, 10}});
    c->ApplyOverride(*nutrients, OverrideType::Analyses, OverrideMode::Zero, nullptr, false);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(c->Nutrient(3), 0);
    // The weight is covered too: the 200 g recipe ends with a weight of 0.
    EXPECT_EQ(c->Weight(), 0);
    EXPECT_EQ(c->NutrientDerivation(3), DerivationCode::Base);
}

TEST_F(Overrides, SetOverrideValueRecordsSourcesWhereTheyAreKept)
{
    CompositionRef c = Total({{0, 200}});
    // Has to come before SetOverrideValue, which is expected to store the list of used nutrients
    // in the records created here.
    c->AttemptToDeriveMissingValues(); // gives the composition its source records
    auto used = std::make_shared<NutList>(std::initializer_list<int32_t>{71, 72});
    c->SetOverrideValue(8, 3, DerivationCode::Calculated, true, used);
    EXPECT_EQ(c->Nutrient(8), 3);
    // Stops the test if no list was stored, so the next line does not follow a null pointer.
    ASSERT_TRUE(c->NutList(8));
    EXPECT_TRUE(c->NutList(8)->Exists(72));
}

TEST_F(Overrides, OlderGlycemicMembersWriteOverrideCodes)
{
    CompositionRef c = Total({{0, 200}, {70, 55}});
    // For a type other than the glycemic index this member leaves the index alone.
    c->xSetToUnknown(OverrideType::Analyses);
    EXPECT_EQ(c->Nutrient(70), 55);
    c->xSetToUnknown(OverrideType::GlycemicIndex);
    EXPECT_EQ(c->Nutrient(70), NV::Unknown);
    // ApplyOverride writes Base for the same change. The Override code matters later, because a
    // call with ignore-if-defined set treats such a value as the user's and keeps it.
    EXPECT_EQ(c->NutrientDerivation(70), DerivationCode::Override);
    c->xCopyValuesFrom(OverrideType::GlycemicIndex, *MakeComposition({{70, 40}, {163, 30}, {164, 50}}));
    EXPECT_EQ(c->Nutrient(163), 30);
    EXPECT_EQ(c->NutrientDerivation(163), DerivationCode::Override);
}

} // namespace
