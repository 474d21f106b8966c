// Every loaded definition follows the catalogue's row rules: the derived fields follow
// from the others, each part of the catalogue shares its common values, and each
// category's label orders follow its base.
#include "LoadedCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace LoadedCatalogue;

namespace {
// Rows 0 to 161 run from the general rows to the fat ratios; from here on the rows
// carry no labelling values of their own.
constexpr int kFirstGlycaemicIndexRow = 162;
} // namespace

// Walks all rows and checks the fields that can be worked out from other fields of the same
// record. The same rules are checked in the CatalogueConventions tests, so a change to one of them
// has to be made in both places.
TEST(CatalogueRowRules, DerivedFieldsFollowFromTheOthersInEveryRow)
{
    ASSERT_EQ(Dictionary().Count(), 475);
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        SCOPED_TRACE(n.id);
        EXPECT_EQ(n.OriginalName, n.Name);
        EXPECT_EQ(n.FormattedUnit, n.Units);
        EXPECT_EQ(n.Abbreviation, n.ShortName);
        // A unit is added in brackets, as in "Volume (ml)"; without one the full name is the bare
        // name, with no empty brackets.
        EXPECT_EQ(n.FullName, n.Units.isEmpty() ? n.Name : n.Name + " (" + n.Units + ")");
        EXPECT_EQ(n.IsRatio, n.IsEnergyRatio || n.IsPMSFatRatio);
        // Holds in one direction only: an id below 1000 may be calculated or not.
        if (n.id >= 1000) {
            EXPECT_TRUE(n.IsCalculated);
        }
        // A calculated row must not be open for editing. A row may be neither.
        EXPECT_FALSE(n.IsEnabledForEdit && n.IsCalculated);
        EXPECT_FALSE(n.Name.isEmpty());
        EXPECT_FALSE(n.ShortName.isEmpty());
        EXPECT_FALSE(n.LabelName.isEmpty());
        EXPECT_FALSE(n.LabelStatement.isEmpty());
        // A row without a number of decimals stores -1, which must not reach
        // LabelMinimumForDecimals; its minimum is 0.1.
        const float minimum2 = n.ANZFALabelDecimalPlaces == -1 ? 0.1f : LabelMinimumForDecimals(n.ANZFALabelDecimalPlaces);
        EXPECT_EQ(n.ANZFALabelMinValue2, minimum2);
        EXPECT_EQ(n.CategoryName, QString::fromUtf8(CatalogueCategoryById(n.CategoryID).Name));
        // The flag, the category id and the category name must agree, so moving a row into or out
        // of category 16 means changing its flag too.
        EXPECT_EQ(n.IsCharacterisingComponent, n.CategoryID == 16);
        EXPECT_EQ(n.IsCharacterisingComponent, n.CategoryName == "Characterising Components");
        // The orders are floats but hold whole numbers, which lets other tests compare them for
        // equality.
        EXPECT_EQ(n.DisplayOrder, std::floor(n.DisplayOrder));
        EXPECT_EQ(n.LabelDisplayOrder, std::floor(n.LabelDisplayOrder));
        EXPECT_GE(n.DataType, 1);
        EXPECT_LE(n.DataType, 4);
        EXPECT_GE(n.DecimalPlaces, 0);
        EXPECT_LE(n.DecimalPlaces, 3);
        EXPECT_TRUE(n.IsEnabledForView);
        EXPECT_FALSE(n.IsEnabledForDB);
        EXPECT_FALSE(n.ShowInSummaryView);
        EXPECT_FALSE(n.IsModified);
        EXPECT_FALSE(n.IsPublished);
        EXPECT_EQ(n.BaseNutrientID, -1);
    }
}

TEST(CatalogueRowRules, EachPartOfTheCatalogueSharesItsCommonValues)
{
    ASSERT_EQ(Dictionary().Count(), 475);
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        SCOPED_TRACE(testing::Message() << "row " << row << ", id " << n.id);
        // The two parts have different rules. Before row 162 the label statement is simply the
        // name; from there on it may be a text of its own, while the fields below hold one fixed
        // value throughout.
        if (row < kFirstGlycaemicIndexRow) {
            EXPECT_FALSE(n.IsCharacterisingComponent);
            EXPECT_FALSE(n.IsWarningOrAdvisory);
            EXPECT_FALSE(n.IsAllergen);
            EXPECT_EQ(n.DataType, 1);
            EXPECT_EQ(n.LabelStatement, n.Name);
        } else {
            EXPECT_FALSE(n.IsRDI);
            EXPECT_FALSE(n.IsEnergy);
            EXPECT_FALSE(n.IsEnergyRatio);
            EXPECT_FALSE(n.IsRatio);
            EXPECT_FALSE(n.IsPMSFatRatio);
            EXPECT_EQ(n.ANZFALabelMinValue, -32.0f);
            EXPECT_FALSE(n.IsMandatoryNutrient);
            EXPECT_EQ(n.AnzfaDI, -32.0f);
            EXPECT_EQ(n.AnzfaRDI, -32.0f);
            EXPECT_EQ(n.CalcNutID, 0);
        }
    }
}

TEST(CatalogueRowRules, LabelOrdersFollowTheirCategoryBase)
{
    // The categories from the glycaemic index on; the earlier rows give each its own.
    struct Group {
        int category;
        float base;        // label order = base + display order
        int onBase;        // rows that follow the base
        int withoutOrder;  // rows with label order -1
    };
    // The two counts need not add up to the size of the category. Category 25 has 34 rows, of
    // which 19 follow the base and 3 have no order, leaving 12 with an order of their own.
    const std::vector<Group> groups = {
        {27, 45000, 15, 0},  {10, 50000, 34, 0},  {6, 60000, 21, 0},   {16, 80000, 2, 0},
        {34, 100000, 1, 0},  {17, 0, 0, 0},       {25, 100000, 19, 3}, {35, 0, 0, 13},
        {31, 0, 0, 75},      {32, 0, 0, 26},      {28, 104000, 6, 0},  {23, 105000, 2, 0},
        {22, 106000, 3, 0},  {21, 107000, 12, 0}, {20, 108000, 8, 0},  {18, 120000, 11, 0},
        {11, 0, 0, 0},       {26, 150000, 2, 0},
    };
    for (const Group &g : groups) {
        int onBase = 0, withoutOrder = 0;
        for (int row = 0; row < Dictionary().Count(); ++row) {
            const Nutrient &n = AtRow(row);
            if (n.CategoryID != g.category)
                continue;
            // A base of 0 means the category has none. Without this test, a row whose label order
            // equals its display order would be counted there.
            if (g.base > 0 && n.LabelDisplayOrder == g.base + n.DisplayOrder)
                ++onBase;
            if (n.LabelDisplayOrder == -1)
                ++withoutOrder;
        }
        // Compared as exact counts, so adding a row to one of these categories also means changing
        // its entry above.
        EXPECT_EQ(onBase, g.onBase) << "category " << g.category;
        EXPECT_EQ(withoutOrder, g.withoutOrder) << "category " << g.category;
    }
    // The counts cannot pin these two: category 11 holds only 251 and expects 0 for both, and
    // category 27 has 15 of its 16 rows on the base. Their label orders are therefore given by
    // value.
    EXPECT_EQ(ById(251).LabelDisplayOrder, 101261.0f);
    EXPECT_EQ(ById(2291).LabelDisplayOrder, 10015.0f);
}
