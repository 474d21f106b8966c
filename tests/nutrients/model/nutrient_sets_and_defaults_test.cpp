#include "NutrientTestHelpers.h"

#include "common/CxError.h"

#include <gtest/gtest.h>

namespace NutrientSetsAndDefaultsTest {

namespace {
NutrientRef mandatory(int32_t id, bool canBeEnabled = true)
{
    auto n = MakeDefinition(id);
    n->IsMandatoryNutrient = true;
    n->CanBeEnabled = canBeEnabled;
    return n;
}

NutrientRef allergen(int32_t id, bool canBeEnabled = true)
{
    auto n = MakeDefinition(id);
    n->IsAllergen = true;
    n->CanBeEnabled = canBeEnabled;
    return n;
}

NutrientRef enabled(int32_t id, const QString &category = QStringLiteral("General"))
{
    auto n = MakeDefinition(id, {}, category);
    n->IsEnabledForDB = true;
    return n;
}
} // namespace

TEST(NutrientSets, MandatoryAndAllergensNeedCanBeEnabled)
{
    auto nutrients = CollectionOf({mandatory(112), mandatory(3), mandatory(9, false), allergen(280), allergen(281, false),
                                   mandatory(18)});
    EXPECT_EQ(nutrients->MandatoryNutrients()->Ids(), (std::vector<int32_t>{112, 3, 18}));
    EXPECT_EQ(nutrients->Allergens()->Ids(), (std::vector<int32_t>{280}));
    // A new list on every call.
    EXPECT_NE(nutrients->MandatoryNutrients(), nutrients->MandatoryNutrients());
}

TEST(NutrientSets, SugarAlcoholsAreFixedWhateverIsDefined)
{
    auto nutrients = CollectionOf({MakeDefinition(0)});
    EXPECT_EQ(nutrients->SugarAlcohols()->Ids(), (std::vector<int32_t>{122, 123, 124, 125, 126, 127, 128, 129, 250}));
}

TEST(NutrientSets, RecommendedForLabellingInItsOrderSkippingIdsAlreadyThere)
{
    auto proteinAllergen = mandatory(3);
    proteinAllergen->IsAllergen = true;
    auto nutrients = CollectionOf({mandatory(112), proteinAllergen, mandatory(4), mandatory(8), mandatory(110),
                                   mandatory(27), mandatory(18), allergen(280), allergen(26)});
    const std::vector<int32_t> expected = {112, 3, 4, 8, 110, 27, 18,       // mandatory
                                           280, 26,                          // allergens not yet present
                                           0, 7,                             // weight, water (26 already there)
                                           122, 123, 124, 125, 126, 127, 128, 129, 250,
                                           115, 120, 135, 152, 119, 190, 191, 192, 150, 9, 10, 107};
    EXPECT_EQ(nutrients->RecommendedForLabelling()->Ids(), expected);
}

TEST(NutrientSets, TheLabelListIsSharedNotCopied)
{
    auto label = std::make_shared<NutList>(NutList{3, 4});
    auto nutrients = CollectionOf({MakeDefinition(3), MakeDefinition(4)}, label);
    EXPECT_EQ(nutrients->LabelNuts(), label);
    nutrients->LabelNuts()->Add(18);
    EXPECT_EQ(nutrients->LabelNuts()->count(), 3);
}

TEST(EnabledStoredIds, WeightIsAlwaysEnabledAndAssignedCarbohydrateWhenDefined)
{
    auto nutrients = CollectionOf({MakeDefinition(0), MakeDefinition(159), MakeDefinition(160), MakeDefinition(7)});
    EXPECT_TRUE(nutrients->IsEnabledNutrient(0));
    EXPECT_TRUE(nutrients->IsEnabledNutrient(159));
    EXPECT_TRUE(nutrients->IsEnabledNutrient(160));
    EXPECT_FALSE(nutrients->IsEnabledNutrient(7));
    EXPECT_FALSE(nutrients->IsEnabledNutrient(-5));
    EXPECT_EQ(nutrients->MaxEnabledNutrientId(), 0);
    EXPECT_THROW(nutrients->IsEnabledNutrient(300), CxError);

    auto bare = CollectionOf({MakeDefinition(7)});
    EXPECT_TRUE(bare->IsEnabledNutrient(0));
    EXPECT_FALSE(bare->IsEnabledNutrient(159));
}

TEST(EnabledStoredIds, MaximumIsTheHighestEnabledStoredId)
{
    auto nutrients = CollectionOf({enabled(3), enabled(250), enabled(299), enabled(300), enabled(1005)});
    EXPECT_EQ(nutrients->MaxEnabledNutrientId(), 299);
    EnabledIdTable copy = nutrients->EnabledNutrients();
    EXPECT_TRUE(copy[250]);
    copy[250] = false;
    EXPECT_TRUE(nutrients->IsEnabledNutrient(250));

    // Later flag changes wait for the next rebuild.
    nutrients->Item2(250)->IsEnabledForDB = false;
    EXPECT_TRUE(nutrients->IsEnabledNutrient(250));
    nutrients->BuildEnabledTable();
    EXPECT_FALSE(nutrients->IsEnabledNutrient(250));
}

TEST(DatabaseDefaults, EnergyIsTheFirstEnabledOf112_111_1)
{
    struct Case {
        bool e112, e111, e1;
        int32_t expected;
    } cases[] = {
        {true, true, true, 112}, {false, true, true, 111}, {false, false, true, 1}, {false, false, false, 111},
    };
    for (const Case &c : cases) {
        auto n112 = MakeDefinition(112), n111 = MakeDefinition(111), n1 = MakeDefinition(1);
        n112->IsEnabledForDB = c.e112;
        n111->IsEnabledForDB = c.e111;
        n1->IsEnabledForDB = c.e1;
        auto nutrients = CollectionOf({n1, n111, n112, MakeDefinition(5), MakeDefinition(110)});
        EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, c.expected);
    }
}

TEST(DatabaseDefaults, CarbohydrateIs110WhenEnabledElse5)
{
    auto plain = CollectionOf({MakeDefinition(5), MakeDefinition(110), MakeDefinition(111)});
    EXPECT_EQ(plain->DefaultCHOForDB()->id, 5);
    auto fsanz = CollectionOf({MakeDefinition(5), enabled(110), MakeDefinition(111)});
    EXPECT_EQ(fsanz->DefaultCHOForDB()->id, 110);
}

TEST(DatabaseDefaults, UndefinedCandidatesArePassedOver)
{
    RecordedChecks checks;
    auto nutrients = CollectionOf({MakeDefinition(1), MakeDefinition(110)});
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, 1);
    EXPECT_EQ(nutrients->DefaultCHOForDB()->id, 110);
    auto none = CollectionOf({MakeDefinition(7)});
    EXPECT_EQ(none->DefaultEnergyForDB(), nullptr);
    EXPECT_EQ(none->DefaultCHOForDB(), nullptr);
    EXPECT_TRUE(checks.Tags().isEmpty());
}

TEST(NutrientCategories, EnabledGroupsMatchExactlyAndAreKeptUntilReset)
{
    auto editable = enabled(3, "Macro-Nutrients");
    auto viewOnly = enabled(1005, "Energy");
    viewOnly->IsEnabledForEdit = false;
    auto nutrients = CollectionOf({editable, viewOnly, MakeDefinition(20, {}, "Vitamins")});
    EXPECT_TRUE(nutrients->IsEnabledForGroup("Macro-Nutrients"));
    EXPECT_FALSE(nutrients->IsEnabledForGroup("macro-nutrients"));
    EXPECT_FALSE(nutrients->IsEnabledForGroup("Energy"));
    EXPECT_FALSE(nutrients->IsEnabledForGroup("Vitamins"));
    EXPECT_TRUE(nutrients->IsNutrientGroupEnabled("macro-nutrients"));
    EXPECT_TRUE(nutrients->IsNutrientGroupEnabled("VITAMINS"));
    EXPECT_FALSE(nutrients->IsNutrientGroupEnabled("Minerals"));

    nutrients->Item2(20)->IsEnabledForDB = true;
    EXPECT_FALSE(nutrients->IsEnabledForGroup("Vitamins"));
    nutrients->ResetCategorySet();
    EXPECT_TRUE(nutrients->IsEnabledForGroup("Vitamins"));
}

TEST(NutrientRatios, NeedViewAndDatabaseEnablement)
{
    auto energyRatio = enabled(1011);
    energyRatio->IsEnergyRatio = true;
    auto pms = MakeDefinition(1016);
    pms->IsPMSFatRatio = true;
    auto nutrients = CollectionOf({energyRatio, pms});
    EXPECT_TRUE(nutrients->IsEnergyRatios());
    EXPECT_FALSE(nutrients->IsPMSRatios());
    pms->IsEnabledForDB = true;
    EXPECT_TRUE(nutrients->IsPMSRatios());
    pms->IsEnabledForView = false;
    EXPECT_FALSE(nutrients->IsPMSRatios());
}

} // namespace NutrientSetsAndDefaultsTest
