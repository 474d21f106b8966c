// A nutrient collection filled from the built-in catalogue finds its rows by USDA
// number and NUTTAB id, the first row of a number winning, and answers its allergen
// set from the catalogue's flags.
#include "LoadedCatalogue.h"

#include "nutrients/catalogue/LabelNutList.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace LoadedCatalogue;

namespace {
// One collection for all the tests here, filled at the first call. It is handed out without const,
// so a test that changed it would change it for the others too. The label list has to be loaded
// first, because LoadFrom takes it along with the definitions.
Nutrients &LoadedNutrients()
{
    static const NutrientsRef nutrients = [] {
        auto n = std::make_shared<Nutrients>();
        NutListRef labelNuts;
        LoadLabelNutList(labelNuts);
        n->LoadFrom(Dictionary(), labelNuts);
        return n;
    }();
    return *nutrients;
}
} // namespace

TEST(CatalogueLookups, UsdaNumbersFindTheirRows)
{
    // Number 0 is a real entry here and finds 2291. The rows 359 to 371 carry 0 as well but come
    // later in the catalogue.
    const std::vector<std::pair<int16_t, int>> cases = {
        {268, 1},   {208, 2},  {203, 3},   {315, 44},  {307, 18},  {255, 7},   {773, 239}, {795, 59}, {508, 173},
        {731, 130}, {0, 2291}, {505, 165}, {636, 67},  {262, 58},  {607, 71},  {621, 105}, {697, 86},
    };
    for (const auto &[number, id] : cases) {
        NutrientRef n = LoadedNutrients().NutrienFromUSDANutrientNumber(number);
        // An ASSERT, since the next line reads through the reference; a number that is not found
        // ends the test at that point.
        ASSERT_TRUE(n) << number;
        EXPECT_EQ(n->id, id) << number;
    }
    // Rows without a USDA number store -1, yet looking up -1 must not return one of them.
    EXPECT_FALSE(LoadedNutrients().NutrienFromUSDANutrientNumber(-1));
}

TEST(CatalogueLookups, NuttabIdsFindTheirRows)
{
    const std::vector<std::pair<const char *, int>> cases = {
        {"ENERGY-04", 1}, {"ENERGY-04DF", 111}, {"PROT", 3},      {"NA", 18},        {"MN", 44},     {"PHEFD", 173},
        {"CAFFEINE", 58}, {"S4FD", 71},         {"P226W3FD", 105}, {"LYSFD", 165},   {"M14FD", 85},
    };
    for (const auto &[nuttab, id] : cases) {
        NutrientRef n = LoadedNutrients().NutrienFromNuttabID(QString::fromUtf8(nuttab));
        ASSERT_TRUE(n) << nuttab;
        EXPECT_EQ(n->id, id) << nuttab;
    }
    EXPECT_EQ(LoadedNutrients().NutrienFromNuttabID("ENERGY-05"), nullptr);
}

TEST(CatalogueLookups, NoTwoRowsShareAUsdaNumberOrNuttabId)
{
    // Number 0 is shared on purpose: "Volume" stands first and keeps it.
    QHash<int, int> usdaOwner;
    // Both maps go from an outside code to the id of the row that used it first, so a failure can
    // name the earlier row.
    QHash<QString, int> nuttabOwner;
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        // Leaves out -1, which means no number, as well as the shared 0.
        if (n.USDANutrientNumber > 0) {
            EXPECT_FALSE(usdaOwner.contains(n.USDANutrientNumber))
                << n.id << " repeats " << n.USDANutrientNumber << " of " << usdaOwner.value(n.USDANutrientNumber);
            // Inserted only after the check, because inserting under an existing key would replace
            // the earlier id.
            usdaOwner.insert(n.USDANutrientNumber, n.id);
        }
        // Many rows may have no NUTTAB id, so an empty one does not count as shared.
        if (!n.NuttabID.isEmpty()) {
            EXPECT_FALSE(nuttabOwner.contains(n.NuttabID)) << n.id << " repeats " << n.NuttabID.toStdString();
            nuttabOwner.insert(n.NuttabID, n.id);
        }
    }
    // The flavonols without a USDA number, and the rows that have none.
    for (int id : {183, 184, 257, 155, 1030, 56, 1020, 1197, 1201, 1204, 1205})
        EXPECT_EQ(ById(id).USDANutrientNumber, -1) << id;
    for (int id = 359; id <= 371; ++id)
        EXPECT_EQ(ById(id).USDANutrientNumber, 0) << id;
}

TEST(CatalogueLookups, AllergensAreTheEnablableAllergenRowsInCatalogueOrder)
{
    // The result is 31 ids: three statements, the 27 from 204 to 230, and 251. Rows 372 and 373
    // stand between 213 and 214 in the catalogue but must not appear, nor may 375, 252 and 374
    // after 230.
    std::vector<int32_t> expected = {201, 202, 203};
    for (int id = 204; id <= 230; ++id)
        expected.push_back(id);
    expected.push_back(251);
    EXPECT_EQ(LoadedNutrients().Allergens()->Ids(), expected);
    EXPECT_EQ(LoadedNutrients().LabelNuts()->count(), 93);
}
