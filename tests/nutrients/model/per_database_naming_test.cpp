/*
 * Checks what two passes over a Nutrients collection, ApplyEnergyAndCarbohydrateNames and
 * ApplyMenuvoLabelPanel, do to names, label order and label parents. A test builds its own
 * collection in memory, marks ids through use(), runs one pass and reads the records back by id.
 * Marking comes before the pass, because the expected result depends on which ids are in use at
 * that moment.
 */
#include "NutrientTestHelpers.h"

#include <gtest/gtest.h>

namespace PerDatabaseNamingTest {

namespace {
NutrientsRef energyAndCarbohydrates()
{
    auto def = [](int32_t id, const char *name, const char *units) {
        auto n = std::make_shared<Nutrient>(*MakeDefinition(id, name));
        n->Units = units;
        CompleteDefinition(*n, 0);
        return n;
    };
    return CollectionOf({def(1, "EnergyNoDF", "kJ"), def(1068, "EnergyNoDF", "Cals"), def(111, "EnergyDF", "kJ"),
                         def(1069, "EnergyDF", "Cals"), def(112, "EnergySE", "kJ"), def(1067, "EnergySE", "Cals"),
                         def(3, "Protein", "g"), def(4, "Total fat", "g"), def(8, "Saturated fat", "g"),
                         def(5, "Carbohydrate-available", "g"), def(110, "CarbohydrateSE", "g"),
                         def(68, "Carbohydrate,Total (By Difference)", "g"), def(27, "Sugars", "g"),
                         def(18, "Sodium", "mg")});
}

// Sets IsEnabledForDB and leaves the view and edit flags as they were. The result of Item2 is
// dereferenced unchecked, so pass ids the collection holds.
void use(Nutrients &n, std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids)
        n.Item2(id)->IsEnabledForDB = true;
}
} // namespace

TEST(PerDatabaseNaming, OneEnergyKindInUseNamesAllSixEnergy)
{
    auto nutrients = energyAndCarbohydrates();
    // 112 and 1067 are EnergySE in kJ and in Cals, so they count as one kind, and the four energy
    // records not in use are renamed with them.
    use(*nutrients, {112, 1067});
    nutrients->ApplyEnergyAndCarbohydrateNames();
    for (int32_t id : {1, 1068, 111, 1069, 112, 1067}) {
        const NutrientRef n = nutrients->Item2(id);
        EXPECT_EQ(n->Name, "Energy");
        EXPECT_EQ(n->ShortName, "Energy");
        EXPECT_EQ(n->Abbreviation, "Energy");
        EXPECT_EQ(n->AltDisplayName, "Energy");
        EXPECT_EQ(n->FullName, "Energy (" + n->Units + ")");
        EXPECT_NE(n->OriginalName, "Energy");
        EXPECT_EQ(n->LabelName, n->OriginalName);
    }
    EXPECT_EQ(nutrients->Item2(5)->Name, "Carbohydrate-available"); // no carbohydrate in use
}

TEST(PerDatabaseNaming, TwoEnergyKindsKeepTheirNames)
{
    auto nutrients = energyAndCarbohydrates();
    // 111 and 112 are different kinds, so energy keeps its names; 110 is the sole carbohydrate in
    // use, so 5, 110 and 68 become Carbohydrate.
    use(*nutrients, {111, 112, 110});
    nutrients->ApplyEnergyAndCarbohydrateNames();
    EXPECT_EQ(nutrients->Item2(111)->Name, "EnergyDF");
    EXPECT_EQ(nutrients->Item2(112)->Name, "EnergySE");
    for (int32_t id : {5, 110, 68})
        EXPECT_EQ(nutrients->Item2(id)->Name, "Carbohydrate");
}

TEST(PerDatabaseNaming, AnEnabledRecordMustAlsoBeViewableOrEditable)
{
    auto nutrients = energyAndCarbohydrates();
    use(*nutrients, {1, 112});
    // With both flags off, id 1 no longer counts as in use. That leaves 112 as the single kind,
    // and id 1 itself then takes the name Energy.
    nutrients->Item2(1)->IsEnabledForView = false;
    nutrients->Item2(1)->IsEnabledForEdit = false;
    nutrients->ApplyEnergyAndCarbohydrateNames();
    EXPECT_EQ(nutrients->Item2(1)->Name, "Energy");
}

TEST(PerDatabaseNaming, RenamingKeepsParenthesesWithoutUnits)
{
    auto nutrients = energyAndCarbohydrates();
    nutrients->Item2(5)->Units.clear();
    use(*nutrients, {5});
    nutrients->ApplyEnergyAndCarbohydrateNames();
    EXPECT_EQ(nutrients->Item2(5)->FullName, "Carbohydrate ()");
}

TEST(MenuvoPanel, UsesEnergyDFAndAvailableCarbohydrateWhenTheStandardOnesAreOff)
{
    auto nutrients = energyAndCarbohydrates();
    // Carbohydrate is expected at 10069, one less than this, which places 5 directly ahead of 27
    // in the label list.
    nutrients->Item2(27)->LabelDisplayOrder = 10070;
    use(*nutrients, {111, 5});
    nutrients->ApplyMenuvoLabelPanel();
    const NutrientRef energy = nutrients->Item2(111);
    EXPECT_TRUE(energy->IsMandatoryNutrient);
    EXPECT_EQ(energy->LabelName, "Energy");
    const NutrientRef carbohydrate = nutrients->Item2(5);
    EXPECT_TRUE(carbohydrate->IsMandatoryNutrient);
    EXPECT_EQ(carbohydrate->LabelName, "Carbohydrate");
    EXPECT_EQ(carbohydrate->LabelDisplayOrder, 10069.0f);
    EXPECT_EQ(nutrients->Item2(27)->LabelParentNutID, 5);
    EXPECT_EQ(nutrients->LabelNuts()->Ids(), (std::vector<int32_t>{111, 3, 4, 8, 5, 27, 18}));
}

TEST(MenuvoPanel, StandardEnergyAndCarbohydrateInUseLeaveTheOthersAlone)
{
    auto nutrients = energyAndCarbohydrates();
    use(*nutrients, {112, 110});
    nutrients->ApplyMenuvoLabelPanel();
    EXPECT_FALSE(nutrients->Item2(111)->IsMandatoryNutrient);
    EXPECT_FALSE(nutrients->Item2(5)->IsMandatoryNutrient);
    // Sugars has parent 5 here as well, although 110 is the carbohydrate in use.
    EXPECT_EQ(nutrients->Item2(27)->LabelParentNutID, 5);
    EXPECT_EQ(nutrients->LabelNuts()->count(), 7);
}

} // namespace PerDatabaseNamingTest
