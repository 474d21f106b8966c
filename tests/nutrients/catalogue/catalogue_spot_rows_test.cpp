// Single rows and small groups of the built-in catalogue keep what they hold exactly:
// texts as stored (misspellings and odd spacing included), the flags and parents the
// rows give, the ratio and mandatory rows' values, and the USDA unit correction.
#include "LoadedCatalogue.h"

#include "nutrients/catalogue/UsdaUnitFactors.h"

#include <gtest/gtest.h>

using namespace LoadedCatalogue;

TEST(CatalogueSpotRows, TextsAreKeptExactly)
{
    struct Text {
        int id;
        // A pointer to member lets one loop check different text fields. It fits QString members
        // only, so numbers are checked on their own after the loop.
        QString Nutrient::*field;
        const char *expected;
    };
    // A trailing blank in a name carries over into the texts built on it. For id 132 the name
    // "Malvidin " followed by " (mg)" gives two blanks in the full name, so trimming the name
    // would break five entries here.
    const std::vector<Text> texts = {
        {190, &Nutrient::FullName, "Cost ($)"},
        {0, &Nutrient::FullName, "Weight (g)"},
        {1048, &Nutrient::AltNameWhenParentIsVisible, "-"},
        {1047, &Nutrient::FullName, "EnergySE(calculated) (kJ)"},
        {1048, &Nutrient::FullName, "EnergySE (calculated) (Cals)"},
        {1025, &Nutrient::FullName, "** Energy(from kcals) ** (kJ)"},
        {151, &Nutrient::FullName, "Nitrogen conversion factor"},
        {55, &Nutrient::Description, "superceded -- do not use"},
        {1026, &Nutrient::Description, "caclulated from Nitrogen"},
        {50, &Nutrient::Description, "ONLY FOR NZ FOODFILES.  Includes non-cellulosic polysaccharides and cellulose."},
        {1075, &Nutrient::Name, "Erthritol+isomalt+polydextrose+sorbitol"},
        {1008, &Nutrient::Description, "kJ calculated from Cacrbohydrate"},
        {4, &Nutrient::LabelName, "Fat, Total"},
        {1049, &Nutrient::LabelName, "ChoSeCalc"},
        {1029, &Nutrient::FullName, "** Energy-calculated from components ** (Kcals)"},
        {1105, &Nutrient::AltDisplayName, "Protein"},
        {44, &Nutrient::Description, "Note: USDA #315 has incorrect units (mg)"},
        {154, &Nutrient::FullName, "Salt (sodium chloride) (g)"},
        {64, &Nutrient::InFoodsId, "DEN"},
        {112, &Nutrient::LabelName, "Energy"},
        {1003, &Nutrient::FullName, "Sodium (mmol)"},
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
    // Reading the literals as UTF-8 matters for ids 333 and 334, whose en dash takes several bytes
    // in a narrow string. The id in the message tells which entry failed, as the line number is
    // the same for all of them.
    for (const Text &t : texts)
        EXPECT_EQ(ById(t.id).*t.field, QString::fromUtf8(t.expected)) << "id " << t.id;
    // The f suffix is needed: 0.01 has no exact binary form, so the double 0.01 and the float
    // 0.01f are different values.
    EXPECT_EQ(ById(191).ANZFALabelMinValue2, 0.01f);
    EXPECT_EQ(ById(192).ANZFALabelDecimalPlaces, 2);
    // The 49 characters run from the three asterisks up to the slash, where the text stops. The
    // full name in the table above is just as long, with no unit after it, unlike "Weight (g)".
    EXPECT_EQ(ById(2226).Name.size(), 49);
    EXPECT_TRUE(ById(2226).Name.endsWith("25g/"));
    EXPECT_EQ(ById(285).ShortName.size(), 49);
    // The short name of "Added phytosterol esters" is a short form, as its neighbours'.
    EXPECT_LE(ById(389).ShortName.size(), 15);
    // An empty name would also pass the limit of 15, so it is ruled out separately.
    EXPECT_FALSE(ById(389).ShortName.isEmpty());
    EXPECT_EQ(ById(389).Abbreviation, ById(389).ShortName);
}

// A CalcNutID is not proof that a definition with that id exists. Sugars (27) names 1057, which
// has no entry, while energy (112) names 1047, which has one. Code that follows the id has to ask
// the dictionary first, and a loader must not reject a row because its calculated id is missing.
TEST(CatalogueSpotRows, SugarsNamesACalculatedIdWithoutARow)
{
    EXPECT_EQ(ById(27).CalcNutID, 1057);
    EXPECT_FALSE(Dictionary().Contains("1057"));
    EXPECT_EQ(ById(112).CalcNutID, 1047);
    EXPECT_EQ(ById(0).CalcNutID, 1000);
    EXPECT_FALSE(Dictionary().Contains("1125"));
}

// Walks the whole catalogue by position, not by id, and counts the three flags. Nine energy ratios
// and three fat ratios add up to the twelve ratio rows. The range check works one way only: a flag
// outside positions 142 to 160 fails, but a row inside may have none, and with 19 positions for 12
// ratios at least seven do not have IsRatio set.
TEST(CatalogueSpotRows, RatioFlagsLieInTheRatioRowsOnly)
{
    int energyRatios = 0, pmsRatios = 0, ratios = 0;
    for (int position = 0; position < Dictionary().Count(); ++position) {
        const Nutrient &n = AtRow(position);
        if (n.IsEnergyRatio || n.IsPMSFatRatio || n.IsRatio) {
            EXPECT_TRUE(position >= 142 && position <= 160) << n.id;
        }
        // A bool adds 0 or 1, so each sum is the number of rows with that flag set.
        energyRatios += n.IsEnergyRatio;
        pmsRatios += n.IsPMSFatRatio;
        ratios += n.IsRatio;
    }
    EXPECT_EQ(energyRatios, 9);
    EXPECT_EQ(pmsRatios, 3);
    EXPECT_EQ(ratios, 12);
    EXPECT_FALSE(ById(1019).IsRatio);
    EXPECT_TRUE(ById(1105).IsEnergyRatio);
    EXPECT_TRUE(ById(1105).CanSetAsGoal);
}

TEST(CatalogueSpotRows, FlagsAndLabelValuesOfTheMandatoryRows)
{
    const Nutrient &energy = ById(112);
    // The three flags share one expectation, so a failure does not tell which of them is clear.
    EXPECT_TRUE(energy.IsMandatoryNutrient && energy.CanShowInNIP && energy.IsEnergy);
    EXPECT_EQ(energy.ANZFALabelMinValue, 40.0f);
    EXPECT_EQ(energy.ANZFALabelMinValue2, 1.0f);
    EXPECT_EQ(energy.AnzfaDI, 8700.0f);
    const Nutrient &sodium = ById(18);
    EXPECT_EQ(sodium.AnzfaDI, 2300.0f);
    EXPECT_EQ(sodium.ANZFALabelDecimalPlaces, 0);
    const Nutrient &thiamin = ById(14);
    EXPECT_EQ(thiamin.AnzfaRDI, 1.1f);
    EXPECT_TRUE(thiamin.IsRDI);
    const Nutrient &inulin = ById(119);
    // The two parents are independent: inulin hangs under 110 in the nutrient tree but under 26 on
    // the label. Code that needs the label's grouping must not fall back on ParentNutID.
    EXPECT_EQ(inulin.ParentNutID, 110);
    EXPECT_EQ(inulin.LabelParentNutID, 26);
    EXPECT_EQ(inulin.LabelName, "Inulin");
    const Nutrient &eScore = ById(1046);
    EXPECT_TRUE(eScore.IsCalculated);
    // Passes only if all three flags are false, as a single true one makes the whole expression
    // true.
    EXPECT_FALSE(eScore.CanBeEnabled || eScore.IsEnabledForEdit || eScore.CanSetAsGoal);
    EXPECT_EQ(eScore.ANZFALabelMinValue, 0.0f);
    EXPECT_EQ(ById(1128).LabelDisplayOrder, -1.0f);
    EXPECT_EQ(ById(1029).DisplayOrder, 0.0f);
}

// Two USDA numbers feed rows kept in micrograms although their source values use another unit.
// Manganese comes in milligrams, so 2 mg becomes 2 x 1000 = 2000 ug. Vitamin D comes in
// international units, so 400 IU becomes 400 x 0.025 = 10 ug. If the unit of either row changed,
// its factor would have to change with it, which is why the units are checked next to the factors.
TEST(CatalogueSpotRows, ManganeseAndVitaminDFromUsdaAreScaledIntoMicrograms)
{
    EXPECT_EQ(ById(44).USDANutrientNumber, UsdaManganeseNumber);
    EXPECT_EQ(ById(44).Units, "ug");
    EXPECT_EQ(ById(37).USDANutrientNumber, UsdaVitaminDNumber);
    EXPECT_EQ(ById(37).Units, "ug");
    // The release's unit of each number against the unit of the row it feeds.
    const struct {
        int16_t number;
        double factor;
    } cases[] = {{315, 1000.0}, {324, 0.025}, {320, 1.0}, {307, 1.0}, {203, 1.0}};
    for (const auto &c : cases)
        EXPECT_EQ(UsdaUnitFactor(c.number), c.factor) << c.number;
}

TEST(CatalogueSpotRows, FlagsSetWhereTheRowsSay)
{
    // Collects the ids of the rows that pass the test, with both ends of the range included. They
    // come out in row order, not sorted by number, so the expected lists must be written that way
    // too: 325, 329 and 324 are rows 400 to 402 and 341 is row 403. The auto parameter is needed
    // because every lambda has its own type.
    auto idsWhere = [](int firstRow, int lastRow, auto test) {
        std::vector<int> ids;
        for (int row = firstRow; row <= lastRow; ++row)
            if (test(AtRow(row)))
                ids.push_back(AtRow(row).id);
        return ids;
    };
    using Ids = std::vector<int>;
    EXPECT_EQ(idsWhere(162, 177, [](const Nutrient &n) { return n.IsEnabledForEdit; }), Ids{70});
    EXPECT_EQ(idsWhere(162, 177, [](const Nutrient &n) { return n.CanShowInNIP; }), Ids{});
    // A row with just one of the two flags is left out here, so this does not show that the other
    // rows have both flags clear.
    EXPECT_EQ(idsWhere(178, 192, [](const Nutrient &n) { return n.CanShowInNIP && n.IsEnabledForEdit; }),
              (Ids{264, 265, 266}));
    EXPECT_EQ(idsWhere(206, 230, [](const Nutrient &n) { return n.CanShowInNIP; }), (Ids{97, 101, 104, 105}));
    // The test is negated, so the list names the exceptions: three of these 21 amino acid rows
    // cannot be enabled and the other 18 can.
    EXPECT_EQ(idsWhere(231, 251, [](const Nutrient &n) { return !n.CanBeEnabled; }), (Ids{1030, 56, 1020}));
    EXPECT_EQ(idsWhere(252, 278, [](const Nutrient &n) { return n.CanBeEnabled; }), (Ids{191, 192, 201, 202, 203}));
    EXPECT_EQ(idsWhere(252, 278, [](const Nutrient &n) { return n.IsAllergen; }), (Ids{201, 202, 203}));
    EXPECT_EQ(idsWhere(279, 312, [](const Nutrient &n) { return n.CanShowInNIP; }), Ids{193});
    EXPECT_EQ(idsWhere(279, 312, [](const Nutrient &n) { return n.CanSetAsGoal; }), Ids{193});
    // An empty result means that none of the three flags is set in any of the 117 rows from 313 to
    // 429.
    EXPECT_EQ(idsWhere(313, 429, [](const Nutrient &n) { return n.CanBeEnabled || n.IsAllergen || n.CanShowInNIP; }),
              Ids{});
    // Again the exceptions are listed: 113 of the 117 rows are open for editing and these four are
    // not.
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
    EXPECT_EQ(flavonoids.size(), 31u);
    // Here the rows are picked by position instead. The range 430 to 460 has exactly 31 places, so
    // equality with the 31 ids above means that every row in it belongs to one of the five
    // categories, can be edited and is measured in mg.
    EXPECT_EQ(idsWhere(430, 460, [](const Nutrient &n) { return n.IsEnabledForEdit && n.Units == "mg"; }), flavonoids);
}
TEST(CatalogueSpotRows, ParentsNameTheRowsTheCatalogueGives)
{
    struct Parent {
        std::vector<int> ids;
        int parent;
        // When true, the label parent must be the same id as the parent; when false, it must be
        // -1, which stands for no parent.
        bool labelParentToo;
    };
    // Each id may appear only once, because the entries are counted and the total is compared with
    // the catalogue at the end. Parents can be nested: 97 lies under 264, which itself lies under
    // 10, and 359 lies under 204, which lies under 194.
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
    int named = 0;
    for (const Parent &p : parents) {
        for (int id : p.ids) {
            EXPECT_EQ(ById(id).ParentNutID, p.parent) << id;
            EXPECT_EQ(ById(id).LabelParentNutID, p.labelParentToo ? p.parent : -1) << id;
            ++named;
        }
    }
    // The loop above proves only that the listed rows have the right parents. This count closes
    // the other side: the table names 112 ids, so if a further row had a parent, the total would
    // be 113 and the test would fail.
    int withParent = 0;
    // Starts at 162 because earlier rows may have parents that the table does not list, such as
    // inulin (119) under 110.
    for (int row = 162; row < 475; ++row)
        if (AtRow(row).ParentNutID != -1)
            ++withParent;
    EXPECT_EQ(withParent, named);
}
