// Catalogue rows 81 to 102: vitamins: B vitamins, C, D, E, K, choline and folates.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kBVitaminsToFolateRows[] = {
    {.Row = 81, .CategoryID = 8, .Id = 14, .Name = "Thiamin", .ShortName = "Thiamin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 10, .USDANutrientNumber = 404, .NuttabID = "B1", .InFoodsId = "THIA", .Flags = Edit | Enable | Rdi | Goal | Nip, .LabelDisplayOrder = 20010, .AnzfaRDI = 1.1f, .Description = "Synonyms: Vitamin B-1; aneurin; thiamine"},
    {.Row = 82, .CategoryID = 8, .Id = 15, .Name = "Riboflavin", .ShortName = "Riboflavin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 20, .USDANutrientNumber = 405, .NuttabID = "B2", .InFoodsId = "RIBF", .Flags = Edit | Enable | Rdi | Goal | Nip, .LabelDisplayOrder = 20020, .AnzfaRDI = 1.7f, .Description = "Synonyms: Vitamin B-2; riboflavine"},
    {.Row = 83, .CategoryID = 8, .Id = 16, .Name = "Niacin", .ShortName = "Niacin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 30, .USDANutrientNumber = 406, .NuttabID = "B3", .InFoodsId = "NIA", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 20030, .AnzfaRDI = 10, .Description = "Nicotinic acid and nicotinamide."},
    {.Row = 84, .CategoryID = 8, .Id = 51, .Name = "Niacin(trypt.)", .ShortName = "Niacin(trypt.)", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 31, .NuttabID = "NIACDER", .InFoodsId = "NIATRP", .LabelDisplayOrder = 20031, .Description = "1/60 x tryptophan"},
    {.Row = 85, .CategoryID = 8, .Id = 1021, .Name = "Niacin eq. from tryptophan", .ShortName = "Niacin eq. from tryptophan", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 31, .Flags = Calc, .LabelDisplayOrder = 20031, .Description = "Calculated from tryptophan"},
    {.Row = 86, .CategoryID = 8, .Id = 1022, .Name = "Niacin eq. from tryptophan", .ShortName = "Niacin eq. from tryptophan", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 32, .Flags = Calc, .LabelDisplayOrder = 20032, .Description = "Calculated"},
    {.Row = 87, .CategoryID = 8, .Id = 1023, .Name = "Niacin equivalents", .ShortName = "Niacin.Eq", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 33, .Flags = Calc, .LabelDisplayOrder = 20033, .Description = "Calculated"},
    {.Row = 88, .CategoryID = 8, .Id = 17, .Name = "Niacin equivalents", .ShortName = "Niacin equivalents", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 40, .NuttabID = "NIACEQ-04", .InFoodsId = "NIAEQ", .Flags = Edit | Enable | Rdi | Goal, .LabelDisplayOrder = 20040, .AnzfaRDI = 10, .Description = "Preformed niacin plus niacin equivalents from tryptophan."},
    {.Row = 89, .CategoryID = 8, .Id = 20, .Name = "Vitamin C", .ShortName = "Vit.C", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 50, .USDANutrientNumber = 401, .NuttabID = "VITC", .InFoodsId = "VITC", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20050, .ANZFALabelMinValue = 1, .AnzfaRDI = 40, .Description = "L-ascorbic acid plus L-dehydroascorbic acid.  Synonyms: ascorbic acid; ascorbate (Note that these terms are not true synonyms but are often found in food tables to refer to vitamin C.)"},
    {.Row = 90, .CategoryID = 8, .Id = 37, .Name = "Vitamin D", .ShortName = "Vit.D", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 60, .USDANutrientNumber = 324, .NuttabID = "VITAMIND3EQ", .InFoodsId = "VITD-", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20060, .AnzfaRDI = 10, .Description = "Method of determination unknown"},
    {.Row = 91, .CategoryID = 8, .Id = 38, .Name = "Vitamin E", .ShortName = "Vit.E", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 70, .USDANutrientNumber = 394, .NuttabID = "VITE", .InFoodsId = "VITE", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20070, .AnzfaRDI = 10, .Description = "Calculated by summation of the vitamin E activities of the active tocopherols and tocotrienols; expressed as alpha-tocopherol equivalents"},
    {.Row = 92, .CategoryID = 8, .Id = 39, .Name = "Vitamin B6 (by summation)", .ShortName = "Vit.B6", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 80, .InFoodsId = "VITB6C", .Flags = Edit | Goal, .LabelDisplayOrder = 20042, .AnzfaRDI = 1.6f, .Description = "Pyridoxal plus pridoxamine plus pyridoxine."},
    {.Row = 93, .CategoryID = 8, .Id = 189, .Name = "Vitamin B6 (by analysis)", .ShortName = "Vit.B6", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 81, .USDANutrientNumber = 415, .NuttabID = "B6", .InFoodsId = "VITB6A", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 20081, .LabelName = "Vitamin B6"},
    {.Row = 94, .CategoryID = 8, .Id = 40, .Name = "Vitamin B12", .ShortName = "Vit.B12", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 90, .USDANutrientNumber = 418, .NuttabID = "B12", .InFoodsId = "VITB12", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20043, .AnzfaRDI = 2, .Description = "Includes all the active form of vitamin B-12 in food.  Synonym: cobalamin"},
    {.Row = 95, .CategoryID = 8, .Id = 84, .Name = "Vitamin K", .ShortName = "Vit.K", .Units = "ug", .DisplayOrder = 95, .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20095},
    {.Row = 96, .CategoryID = 8, .Id = 41, .Name = "Pantothenic Acid", .ShortName = "Pantothenic Acid", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 100, .USDANutrientNumber = 410, .NuttabID = "PANT", .InFoodsId = "PANTAC", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20041},
    {.Row = 97, .CategoryID = 8, .Id = 42, .Name = "Biotin", .ShortName = "Biotin", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 110, .NuttabID = "BIOTIN", .InFoodsId = "BIOT", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20120, .Description = "Synonym: vitamin H"},
    {.Row = 98, .CategoryID = 8, .Id = 248, .Name = "Choline", .ShortName = "Choline", .Units = "mg", .DisplayOrder = 111, .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20111},
    {.Row = 99, .CategoryID = 8, .Id = 43, .Name = "Total folate", .ShortName = "Folate-Total", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 120, .USDANutrientNumber = 417, .NuttabID = "FOLATETOT", .InFoodsId = "FOL", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 20110, .LabelName = "Folate", .ANZFALabelMinValue = 1, .AnzfaRDI = 200, .Description = "Includes both conjugated and free folate.  Synonyms: folacin; folic acid"},
    {.Row = 100, .CategoryID = 8, .Id = 185, .Name = "Folic acid", .ShortName = "Folic acid", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 122, .USDANutrientNumber = 431, .NuttabID = "FOLAC", .InFoodsId = "FOLAC", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 20122, .LabelName = "Folate", .AnzfaRDI = 200, .Description = "Folic acid, synthetic folic acid"},
    {.Row = 101, .CategoryID = 8, .Id = 186, .Name = "Folate food", .ShortName = "Folate-Food", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 123, .USDANutrientNumber = 432, .NuttabID = "FOLFD", .InFoodsId = "FOLFD", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 20123, .Description = "Folate, food, naturally occuring food folates"},
    {.Row = 102, .CategoryID = 8, .Id = 187, .Name = "Folate,total DFE", .ShortName = "DFE", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 124, .USDANutrientNumber = 435, .NuttabID = "FOLDFE-04", .InFoodsId = "FOLDFE", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 20124, .Description = "Folate total = mcg food folate + (1.7 X mcg folic acid)"},
};
// clang-format on
} // namespace

// Hands out the 22 rows as one table, all in category 8. Names are not unique: "Niacin
// equivalents" is both Id 1023, which is calculated, and Id 17, which can be edited, and "Niacin
// eq. from tryptophan" is both 1021 and 1022, so refer to a row by Id. Units change from row to
// row: vitamins D, B12 and K, biotin and the folates are in ug, the others in mg. By its
// description row 84 is a sixtieth of tryptophan, so 600 mg of tryptophan counts as 10 mg of
// niacin.
CatalogueTable BVitaminsToFolateRows()
{
    // Label order departs from display order in places: pantothenic acid, B6 by summation and B12
    // take 20041 to 20043, right after niacin equivalents at 20040, although their DisplayOrder is
    // 100, 80 and 90. AnzfaRDI and the Rdi flag are independent: vitamin C has the value 40
    // without the flag, and only rows 81, 82 and 88 have both. A row without AnzfaRDI has no
    // value, which differs from an intake of 0. By the description of row 102, 100 ug of food
    // folate and 50 ug of folic acid make 100 + 1.7 x 50 = 185 ug DFE.
    return {"Vitamins: B vitamins, C, D, E, K, choline and folates", kBVitaminsToFolateRows};
}
