// A nutrient collection filled from the built-in catalogue: its mandatory and
// recommended nutrients, look-ups by id and position, the default energy and
// carbohydrate, and the enabled table.
#include "nutrients/catalogue/CatalogueTables.h"

#include <gtest/gtest.h>

namespace {
// Each call loads new definitions into a new collection, so the tests below can switch flags on
// without affecting one another. The definitions must be loaded before LoadFrom reads them; the
// empty second argument means no label list is given.
NutrientsRef catalogueCollection()
{
    NutrientDictionary definitions = NewNutrientDictionary();
    LoadNutrients(definitions);
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(definitions, {});
    return nutrients;
}
} // namespace

TEST(CatalogueCollection, MandatoryNutrientsInLoadingOrder)
{
    auto nutrients = catalogueCollection();
    EXPECT_EQ(nutrients->MandatoryNutrients()->Ids(), (std::vector<int32_t>{112, 3, 4, 8, 110, 27, 18}));
    const std::vector<int32_t> recommended = nutrients->RecommendedForLabelling()->Ids();
    // Stops the test before begin() + 7 could run past the end of a shorter list.
    ASSERT_GE(recommended.size(), 10u);
    EXPECT_EQ(std::vector<int32_t>(recommended.begin(), recommended.begin() + 7),
              (std::vector<int32_t>{112, 3, 4, 8, 110, 27, 18}));
}

TEST(CatalogueCollection, LooksUpByIdAndPosition)
{
    auto nutrients = catalogueCollection();
    EXPECT_EQ(nutrients->count(), CatalogueRowCount());
    // Three ways in: items takes a zero-based position, Item2 the id as a number and Item the key
    // as text. Position 23 holds id 4.
    EXPECT_EQ(nutrients->items(23)->id, 4);
    EXPECT_EQ(nutrients->Item2(1000)->Name, "Weight of proximates");
    EXPECT_EQ(nutrients->Item("64")->ShortName, "Density");
}

TEST(CatalogueCollection, DefaultsFollowTheEnabledEnergyAndCarbohydrate)
{
    auto nutrients = catalogueCollection();
    // No row is enabled for the database after loading, yet both defaults are set, to 111 and 5.
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, 111);
    EXPECT_EQ(nutrients->DefaultCHOForDB()->id, 5);

    nutrients->Item2(1)->IsEnabledForDB = true;
    // The defaults are worked out again by this call, so it follows each change of flags. With 1
    // enabled the energy default is 1; once 112 is enabled too, 112 takes precedence although 1
    // stays on.
    nutrients->SetDefaultEnergyAndCHOForDB();
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, 1);
    nutrients->Item2(112)->IsEnabledForDB = true;
    nutrients->Item2(110)->IsEnabledForDB = true;
    nutrients->SetDefaultEnergyAndCHOForDB();
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, 112);
    EXPECT_EQ(nutrients->DefaultCHOForDB()->id, 110);
}

TEST(CatalogueCollection, EnablingTheStandardPanelTurnsOnItsStoredIds)
{
    auto nutrients = catalogueCollection();
    for (int32_t id : {112, 3, 4, 8, 110, 27, 18})
        nutrients->Item2(id)->IsEnabledForDB = true;
    // Built after the flags are set, since the table is made from them. The largest of the seven
    // enabled ids is 112, though it is the first one switched on.
    nutrients->BuildEnabledTable();
    EXPECT_EQ(nutrients->MaxEnabledNutrientId(), 112);
    EXPECT_TRUE(nutrients->IsEnabledNutrient(27));
    EXPECT_FALSE(nutrients->IsEnabledNutrient(5));
    EXPECT_TRUE(nutrients->IsEnabledForGroup("Macro-Nutrients"));
    EXPECT_FALSE(nutrients->IsEnabledForGroup("Vitamins"));
}
