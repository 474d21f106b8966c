// Every loaded definition follows the catalogue's conventions: the derived fields
// follow from the others, rows from 162 on share their common values, and each
// category's label orders follow its base.
#include "LoadedCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace LoadedCatalogue;

// Repeats the rules of the CatalogueRowRules test of the same name, apart from the row count and
// the category names, which are checked only there. Keep the two in step when a rule changes.
TEST(CatalogueConventions, DerivedFieldsFollowFromTheOthersInEveryRow)
{
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        SCOPED_TRACE(n.id);
        EXPECT_EQ(n.OriginalName, n.Name);
        EXPECT_EQ(n.FormattedUnit, n.Units);
        EXPECT_EQ(n.Abbreviation, n.ShortName);
        // The brackets depend on the unit alone: 2291 gives "Volume (ml)", while 1097 has no unit
        // and gives "Glycemic index".
        EXPECT_EQ(n.FullName, n.Units.isEmpty() ? n.Name : n.Name + " (" + n.Units + ")");
        EXPECT_EQ(n.IsRatio, n.IsEnergyRatio || n.IsPMSFatRatio);
        if (n.id >= 1000) {
            EXPECT_TRUE(n.IsCalculated);
        }
        // Forbids only the two flags together; a row with neither is allowed.
        EXPECT_FALSE(n.IsEnabledForEdit && n.IsCalculated);
        EXPECT_FALSE(n.Name.isEmpty());
        EXPECT_FALSE(n.ShortName.isEmpty());
        EXPECT_FALSE(n.LabelName.isEmpty());
        EXPECT_FALSE(n.LabelStatement.isEmpty());
        // Here -1 stands for no number of decimals and gives 0.1. Any other value is turned into
        // its minimum by LabelMinimumForDecimals.
        const float minimum2 = n.ANZFALabelDecimalPlaces == -1 ? 0.1f : LabelMinimumForDecimals(n.ANZFALabelDecimalPlaces);
        EXPECT_EQ(n.ANZFALabelMinValue2, minimum2);
        EXPECT_EQ(n.IsCharacterisingComponent, n.CategoryID == 16);
        // Equal to its own floor means a whole number. An order of -1 passes as well.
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

TEST(CatalogueConventions, RowsFrom162OnShareTheirCommonValues)
{
    // The bounds are written as numbers, so they have to move when rows are added or taken away.
    // Row 162 is id 2291, the first row of this part.
    for (int row = 162; row < 475; ++row) {
        const Nutrient &n = AtRow(row);
        SCOPED_TRACE(n.id);
        EXPECT_FALSE(n.IsRDI);
        EXPECT_FALSE(n.IsEnergy);
        EXPECT_FALSE(n.IsEnergyRatio);
        EXPECT_FALSE(n.IsRatio);
        EXPECT_FALSE(n.IsPMSFatRatio);
        // The exact comparison is sound because -32 has an exact float form.
        EXPECT_EQ(n.ANZFALabelMinValue, -32.0f);
        EXPECT_FALSE(n.IsMandatoryNutrient);
        EXPECT_EQ(n.AnzfaDI, -32.0f);
        EXPECT_EQ(n.AnzfaRDI, -32.0f);
        EXPECT_EQ(n.CalcNutID, 0);
    }
}

TEST(CatalogueConventions, LabelOrdersFollowTheirCategoryBase)
{
    // What one category is expected to hold. A base of 0 means that its label orders follow no
    // base.
    struct Group {
        int category;
        float base;        // label order = base + display order
        int onBase;        // rows that follow the base
        int withoutOrder;  // rows with label order -1
    };
    const std::vector<Group> groups = {
        {27, 45000, 15, 0},  {10, 50000, 34, 0},  {6, 60000, 21, 0},   {16, 80000, 2, 0},
        {34, 100000, 1, 0},  {17, 0, 0, 0},       {25, 100000, 19, 3}, {35, 0, 0, 13},
        {31, 0, 0, 75},      {32, 0, 0, 26},      {28, 104000, 6, 0},  {23, 105000, 2, 0},
        {22, 106000, 3, 0},  {21, 107000, 12, 0}, {20, 108000, 8, 0},  {18, 120000, 11, 0},
        {11, 0, 0, 0},       {26, 150000, 2, 0},
    };
    for (const Group &g : groups) {
        int onBase = 0, withoutOrder = 0;
        // The categories in the list have no rows before 162, so starting here gives the same
        // counts as a walk over the whole catalogue.
        for (int row = 162; row < 475; ++row) {
            const Nutrient &n = AtRow(row);
            if (n.CategoryID != g.category)
                continue;
            // Label order minus display order must be exactly the base, for instance 45000 in
            // category 27. The base > 0 test keeps categories without a base at a count of 0.
            if (g.base > 0 && n.LabelDisplayOrder == g.base + n.DisplayOrder)
                ++onBase;
            // A separate test and not an else: a row may have an order of its own and then falls
            // under neither count, as 12 of the 34 rows in category 25 do.
            if (n.LabelDisplayOrder == -1)
                ++withoutOrder;
        }
        EXPECT_EQ(onBase, g.onBase) << "category " << g.category;
        EXPECT_EQ(withoutOrder, g.withoutOrder) << "category " << g.category;
    }
    // Row 251 is the only one in its category, where both expected counts are 0, so the table says
    // nothing about its order. Row 2291 is in category 27, where one row of 16 is off the base.
    EXPECT_EQ(ById(251).LabelDisplayOrder, 101261.0f);
    EXPECT_EQ(ById(2291).LabelDisplayOrder, 10015.0f);
}

TEST(CatalogueConventions, TextsKeepTheirStoredForm)
{
    // One expected text. The field is a pointer to a member of Nutrient, so a single list can
    // cover names, descriptions and codes alike.
    struct Text {
        int id;
        QString Nutrient::*field;
        const char *expected;
    };
    // The comparison is exact, so spelling, case and blanks all count. The alternative name of 71
    // ends in the digit zero and that of 72 in the letter O. The name of 132 ends in a blank,
    // which is why its full name has two blanks before "(mg)". Tidying a text in the catalogue
    // means changing it here too.
    const std::vector<Text> texts = {
        {2291, &Nutrient::FullName, "Volume (ml)"},
        {1097, &Nutrient::FullName, "Glycemic index"},
        {1094, &Nutrient::FullName, "Unassigned carbohydrate (%)"},
        {1093, &Nutrient::FullName, "Unassigned carbohydrate (g)"},
        {1094, &Nutrient::Description, "Percent of total carbohydrate which is unassigned with respect to GI"},
        {1031, &Nutrient::FullName, "SFA (g)"},
        {1039, &Nutrient::FullName, "FARN6N3 (%)"},
        {264, &Nutrient::FullName, "Omega 3 (g)"},
        {1040, &Nutrient::Description, "Ratio of poly to total fatty acids - calculated from fatty acids"},
        {72, &Nutrient::LabelName, "Caprioc"},
        {82, &Nutrient::LabelName, "Bahenic"},
        {80, &Nutrient::Description, "Synonyms: stearic acid; octadecoanoic acid"},
        {71, &Nutrient::AltDisplayName, "F4D0"},
        {72, &Nutrient::AltDisplayName, "F6DO"},
        {77, &Nutrient::AltDisplayName, "F15DO"},
        {79, &Nutrient::AltDisplayName, "F17DO"},
        {97, &Nutrient::FullName, "F18D3N3 linolenic (ALA) (g)"},
        {1197, &Nutrient::FullName, "F18D3N3 linolenic (ALA) (mg)"},
        {1197, &Nutrient::ShortName, "F18D3N3"},
        {106, &Nutrient::AltDisplayName, ""},
        {106, &Nutrient::AltNameWhenParentIsVisible, "Parinaric"},
        {99, &Nutrient::Name, "F20D3N6 di homogamma linolenic"},
        {99, &Nutrient::LabelName, "Di homogamma linolenic"},
        {102, &Nutrient::Name, "F20D5N6 timnodonic"},
        {1020, &Nutrient::FullName, "Tryptophan-calculated from protein (mg)"},
        {56, &Nutrient::FullName, "Reserved 56 (mg)"},
        {56, &Nutrient::Abbreviation, "Phe"},
        {173, &Nutrient::Abbreviation, "Phe"},
        {165, &Nutrient::FullName, "Lysine (g)"},
        {172, &Nutrient::Description, "Includes only L-methionine"},
        {182, &Nutrient::Description, "Includes only L-aspartic acid.  Synonym: aspartate"},
        {56, &Nutrient::Description, "superceded -- do not use"},
        {393, &Nutrient::Name, "Unpasteurised milk & liquid milk products"},
        {394, &Nutrient::Name, "Milk/soy/cereal beverages where fat<2.5%"},
        {1078, &Nutrient::FullName, "Lactitol,maltitol,mannitol,xylitol>=10g/100g (g)"},
        {2226, &Nutrient::FullName, "***erythritol,isomalt,polydextrose,sorbitol>=25g/"},
        {252, &Nutrient::FullName, "Total sulphites (mg)"},
        {374, &Nutrient::FullName, "Total Added Sulphites (mg)"},
        {193, &Nutrient::FullName, "Gluten (mg)"},
        {230, &Nutrient::FullName, "Added sulphites>10mg/kg"},
        {230, &Nutrient::LabelName, "Sulphites"},
        {375, &Nutrient::LabelName, "Sulphites"},
        {359, &Nutrient::FullName, "Wheat protein (ppm)"},
        {359, &Nutrient::ShortName, "Wheat protein"},
        {359, &Nutrient::LabelStatement, "Wheat protein"},
        {284, &Nutrient::ShortName, "Legumes"},
        {284, &Nutrient::LabelName, "Legumes(not peanut,soy,lupin)"},
        {285, &Nutrient::Abbreviation, "Umbelliferae (Celery,Cereriac,Carrot,Parsnip etc)"},
        {325, &Nutrient::ShortName, "Kosher"},
        {158, &Nutrient::ShortName, "Kosher"},
        {324, &Nutrient::ShortName, "Halal"},
        {333, &Nutrient::Description, "GM food \u2013 containing novel DNA & /or novel protein"},
        {334, &Nutrient::Description, "GM food \u2013 containing DNA & or protein which is not novel"},
        {335, &Nutrient::Description, "GM food - highly refined to remove novel DNA & or novel protein"},
        {200, &Nutrient::ShortName, "GM"},
        {200, &Nutrient::Description, ""},
        {132, &Nutrient::Name, "Malvidin "},
        {132, &Nutrient::ShortName, "Malvidin "},
        {132, &Nutrient::LabelName, "Malvidin "},
        {132, &Nutrient::LabelStatement, "Malvidin "},
        {132, &Nutrient::FullName, "Malvidin  (mg)"},
        {59, &Nutrient::ShortName, "Catechin 3-gall"},
        {232, &Nutrient::ShortName, "Epigallocate."},
        {58, &Nutrient::FullName, "Caffeine (mg)"},
        {58, &Nutrient::NuttabID, "CAFFEINE"},
        {255, &Nutrient::FullName, "Total antioxidant capacity"},
        {255, &Nutrient::ShortName, "TAC"},
        {251, &Nutrient::FullName, "Gluten"},
        {263, &Nutrient::Name, "Gamma-oryzinol"},
        {67, &Nutrient::Description,
         "Includes avenasterol, brassicasterol, campesterol, sitosterol, spinasterol, and stigmasterol."},
    };
    // The member pointer picks the field out of the record. The expected text goes through
    // fromUtf8 because two of the descriptions contain a dash outside ASCII.
    for (const Text &t : texts)
        EXPECT_EQ(ById(t.id).*t.field, QString::fromUtf8(t.expected)) << "id " << t.id;
    EXPECT_EQ(ById(191).ANZFALabelMinValue2, 0.01f);
    EXPECT_EQ(ById(192).ANZFALabelDecimalPlaces, 2);
    // The name stops at the slash; its length and ending are fixed here apart from the full name
    // in the list above.
    EXPECT_EQ(ById(2226).Name.size(), 49);
    EXPECT_TRUE(ById(2226).Name.endsWith("25g/"));
    EXPECT_EQ(ById(285).ShortName.size(), 49);
    // The short name of "Added phytosterol esters" is a short form, as its neighbours'.
    EXPECT_LE(ById(389).ShortName.size(), 15);
    // An empty short name would pass the limit of 15 characters, so both bounds are needed.
    EXPECT_FALSE(ById(389).ShortName.isEmpty());
    EXPECT_EQ(ById(389).Abbreviation, ById(389).ShortName);
}

TEST(CatalogueConventions, FlagsSetWhereTheRowsSay)
{
    // Returns the ids of the rows that pass the test, in row order. Both bounds are included,
    // unlike in the loops elsewhere that stop before their upper bound. The test is a template
    // parameter, so each call can pass its own lambda.
    auto idsWhere = [](int firstRow, int lastRow, auto test) {
        std::vector<int> ids;
        for (int row = firstRow; row <= lastRow; ++row)
            if (test(AtRow(row)))
                ids.push_back(AtRow(row).id);
        return ids;
    };
    using Ids = std::vector<int>;
    // The ranges are those of single tables or of several in a row: 162 to 177 is the table that
    // starts with 2291. In Ids{70} the braces make a list holding the one id 70, not a list of 70
    // zeros.
    EXPECT_EQ(idsWhere(162, 177, [](const Nutrient &n) { return n.IsEnabledForEdit; }), Ids{70});
    EXPECT_EQ(idsWhere(162, 177, [](const Nutrient &n) { return n.CanShowInNIP; }), Ids{});
    EXPECT_EQ(idsWhere(178, 192, [](const Nutrient &n) { return n.CanShowInNIP && n.IsEnabledForEdit; }),
              (Ids{264, 265, 266}));
    EXPECT_EQ(idsWhere(206, 230, [](const Nutrient &n) { return n.CanShowInNIP; }), (Ids{97, 101, 104, 105}));
    // The expected ids are in row order, so 56 stands between 1030 and 1020.
    EXPECT_EQ(idsWhere(231, 251, [](const Nutrient &n) { return !n.CanBeEnabled; }), (Ids{1030, 56, 1020}));
    EXPECT_EQ(idsWhere(252, 278, [](const Nutrient &n) { return n.CanBeEnabled; }), (Ids{191, 192, 201, 202, 203}));
    // Of the five rows here that can be enabled, 191 and 192 are not allergens.
    EXPECT_EQ(idsWhere(252, 278, [](const Nutrient &n) { return n.IsAllergen; }), (Ids{201, 202, 203}));
    EXPECT_EQ(idsWhere(279, 312, [](const Nutrient &n) { return n.CanShowInNIP; }), Ids{193});
    EXPECT_EQ(idsWhere(279, 312, [](const Nutrient &n) { return n.CanSetAsGoal; }), Ids{193});
    // One test for three flags: a row with any of them set would be listed, so the empty result
    // shows that all three are off in these rows.
    EXPECT_EQ(idsWhere(313, 429, [](const Nutrient &n) { return n.CanBeEnabled || n.IsAllergen || n.CanShowInNIP; }),
              Ids{});
    // Asks for the exceptions, since nearly all rows in this range can be edited.
    EXPECT_EQ(idsWhere(313, 429, [](const Nutrient &n) { return !n.IsEnabledForEdit; }), (Ids{325, 329, 324, 341}));
    EXPECT_EQ(idsWhere(403, 429, [](const Nutrient &n) { return n.DataType == 4; }), (Ids{382, 351}));
    EXPECT_EQ(idsWhere(430, 474, [](const Nutrient &n) { return n.CanShowInNIP; }), Ids{58});
    EXPECT_EQ(ById(251).DataType, 2);
    EXPECT_EQ(ById(156).DataType, 4);
    EXPECT_EQ(ById(199).DataType, 3);
    EXPECT_TRUE(ById(251).IsAllergen);

    // The flavonoid categories hold exactly the 31 flavonoid rows, all editable.
    const Ids flavonoids = idsWhere(0, 474, [](const Nutrient &n) {
        return n.CategoryID == 20 || n.CategoryID == 21 || n.CategoryID == 22 || n.CategoryID == 23 ||
               n.CategoryID == 28;
    });
    // The size is fixed as well, because the comparison below would also hold between two empty
    // lists. The five categories have 6, 2, 3, 12 and 8 rows, 31 in all.
    EXPECT_EQ(flavonoids.size(), 31u);
    // The two lists are found in different ways: the first by category over the whole catalogue,
    // the second by flag and unit within rows 430 to 460. That range has exactly 31 rows, so equal
    // lists mean that each of them is editable and measured in mg.
    EXPECT_EQ(idsWhere(430, 460, [](const Nutrient &n) { return n.IsEnabledForEdit && n.Units == "mg"; }), flavonoids);
}

TEST(CatalogueConventions, ParentsNameTheRowsTheCatalogueGives)
{
    // Several rows that share one parent. If labelParentToo is false, their label parent must be
    // -1, not merely something else.
    struct Parent {
        std::vector<int> ids;
        int parent;
        bool labelParentToo;
    };
    // A parent need not stand near its rows: 8 is at row 26, well before 71 to 83. A parent can
    // also have a parent, as 264 is under 10 and has rows of its own. Row 106 is under 10
    // directly, unlike its neighbours.
    const std::vector<Parent> parents = {
        {{264, 265, 266, 106}, 10, true},
        {{71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}, 8, true},
        {{85, 86, 87, 89, 90, 92, 93}, 9, true},
        {{88, 91, 96}, 107, true},
        {{95, 98, 99, 100, 102, 103}, 265, true},
        {{97, 1197, 101, 1201, 104, 1204, 105, 1205}, 264, true},
        {{204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 372, 373}, 194, false},
        {{375, 252, 374}, 230, false},
        {{193}, 3, false},
        {{359}, 204, false}, {{360}, 206, false}, {{361}, 208, false}, {{362}, 210, false},
        {{363}, 212, false}, {{364}, 214, false}, {{365}, 216, false}, {{366}, 218, false},
        {{367}, 220, false}, {{370}, 226, false}, {{371}, 228, false}, {{368}, 222, false},
        {{369}, 224, false},
        {{287, 288, 289}, 286, false}, {{311, 313, 312}, 310, false}, {{377, 378, 379}, 376, false},
        {{293, 294}, 292, false}, {{301, 302}, 300, false}, {{304, 305}, 303, false}, {{307, 308}, 306, false},
        {{356}, 326, false}, {{328, 330, 331, 329}, 332, false}, {{355}, 324, false}, {{354}, 325, false},
        {{333, 334, 335, 336, 337, 338, 339, 340, 384, 380, 353, 381}, 341, false},
        {{342, 343, 344, 345, 346, 347}, 348, false},
    };
    // Counts the ids in the list so that the total can be held against the catalogue. An id listed
    // twice would be counted twice and break the final comparison.
    int named = 0;
    for (const Parent &p : parents) {
        for (int id : p.ids) {
            EXPECT_EQ(ById(id).ParentNutID, p.parent) << id;
            EXPECT_EQ(ById(id).LabelParentNutID, p.labelParentToo ? p.parent : -1) << id;
            ++named;
        }
    }
    // The loop above shows only that the listed rows have the right parents. This count shows that
    // no other row from 162 on has one: the list names 112 ids, and 112 rows must have a parent.
    // Rows before 162 are not covered, so a parent added there needs a check of its own.
    int withParent = 0;
    for (int row = 162; row < 475; ++row)
        if (AtRow(row).ParentNutID != -1)
            ++withParent;
    EXPECT_EQ(withParent, named);
}
