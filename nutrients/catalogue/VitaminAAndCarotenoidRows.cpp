// Catalogue rows 103 to 121: vitamins: vitamin A, carotenoids and tocopherols.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kVitaminAAndCarotenoidRows[] = {
    {.Row = 103, .CategoryID = 8, .Id = 13, .Name = "Total vitamin A equivalents", .ShortName = "Tot.Vit.A.Eq", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 150, .NuttabID = "RETEQ-05", .InFoodsId = "VITA", .Flags = Edit | Enable | Rdi | Goal | Nip, .LabelDisplayOrder = 20005, .LabelName = "Vitamin A", .AnzfaRDI = 750, .Description = "Total vitamin A activity = mcg retinol + 1/6 mcg beta-carotene + 1/12 mcg other provitamin A carotenoids.  Synonyms: retinol equivalents"},
    {.Row = 104, .CategoryID = 8, .Id = 188, .Name = "Vit A - retinol activity eq", .ShortName = "VitA.Ret.Act.Eq", .DecimalPlaces = 2, .DisplayOrder = 151, .USDANutrientNumber = 320, .InFoodsId = "VITA_RAE", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 20151},
    {.Row = 105, .CategoryID = 8, .Id = 11, .Name = "Retinol", .ShortName = "Retinol", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 155, .USDANutrientNumber = 319, .NuttabID = "RET", .InFoodsId = "RETOL", .ParentNutID = 13, .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 20155, .Description = "All-trans retinol only.  Synonym: preformed vitamin A"},
    {.Row = 106, .CategoryID = 8, .Id = 12, .Name = "Beta carotene equivalents", .ShortName = "B.Carot.Eq", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 160, .NuttabID = "BCAREQ-04", .InFoodsId = "CARTBEQ", .ParentNutID = 13, .Flags = Edit | Enable, .LabelDisplayOrder = 20160, .Description = "This value is the sum of the beta-carotene plus 1/2 the quantity of the other carotenoids with vitamin A activity.  Synonym: provitamin A carotenoids"},
    {.Row = 107, .CategoryID = 8, .Id = 63, .Name = "Alpha-tocopherol", .ShortName = "Alpha-toco", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 161, .USDANutrientNumber = 323, .NuttabID = "ATOC", .InFoodsId = "TOCPHA", .LabelDisplayOrder = 20161},
    {.Row = 108, .CategoryID = 8, .Id = 61, .Name = "Beta carotene", .ShortName = "Beta carotene", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 162, .USDANutrientNumber = 321, .NuttabID = "BCAR", .InFoodsId = "CARTB", .ParentNutID = 12, .Flags = Edit | Enable, .LabelDisplayOrder = 20161, .Description = "All-trans beta-carotene only."},
    {.Row = 109, .CategoryID = 8, .Id = 140, .Name = "ProVitA.CarotenoidsNotBeta", .ShortName = "ProVit.A.Cart.", .Units = "ug", .DisplayOrder = 162, .ParentNutID = 12, .Flags = Edit | Enable, .LabelDisplayOrder = 20162},
    {.Row = 110, .CategoryID = 8, .Id = 1001, .Name = "Retinol eq. from b_carotene", .ShortName = "Retinol eq. from b_carotene", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 162, .Flags = Calc, .LabelDisplayOrder = 20162, .Description = "Calculated"},
    {.Row = 111, .CategoryID = 8, .Id = 1002, .Name = "Retinol equivalents", .ShortName = "Ret.Eq.", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 163, .Flags = Calc, .LabelDisplayOrder = 20163, .Description = "Calculated"},
    {.Row = 112, .CategoryID = 8, .Id = 141, .Name = "Alpha carotene", .ShortName = "AlphaCarotene", .Units = "ug", .DisplayOrder = 163, .USDANutrientNumber = 322, .NuttabID = "ACAR", .InFoodsId = "CARTA", .ParentNutID = 140, .Flags = Edit | Enable, .LabelDisplayOrder = 20163},
    {.Row = 113, .CategoryID = 8, .Id = 142, .Name = "Cryptoxanthine,beta", .ShortName = "Cryptoxanthine,beta", .Units = "ug", .DisplayOrder = 164, .USDANutrientNumber = 334, .NuttabID = "CRYP", .InFoodsId = "CRYPX", .ParentNutID = 140, .Flags = Edit | Enable, .LabelDisplayOrder = 20164},
    {.Row = 114, .CategoryID = 8, .Id = 143, .Name = "Lycopene", .ShortName = "Lycopene", .Units = "ug", .DisplayOrder = 165, .USDANutrientNumber = 337, .InFoodsId = "LYCPN", .Flags = Edit | Enable, .LabelDisplayOrder = 20165},
    {.Row = 115, .CategoryID = 8, .Id = 144, .Name = "Lutein+zeaxanthin", .ShortName = "Lut.+Zeath.", .Units = "ug", .DisplayOrder = 166, .USDANutrientNumber = 338, .InFoodsId = "LUT+ZEA", .Flags = Edit | Enable, .LabelDisplayOrder = 20166},
    {.Row = 116, .CategoryID = 8, .Id = 253, .Name = "Lutein", .ShortName = "Lutein", .Units = "ug", .DisplayOrder = 167, .InFoodsId = "LUT", .Flags = Edit | Enable, .LabelDisplayOrder = 20167},
    {.Row = 117, .CategoryID = 8, .Id = 254, .Name = "Zeaxanthin", .ShortName = "Zeaxanthin", .Units = "ug", .DisplayOrder = 168, .InFoodsId = "ZEA", .Flags = Edit | Enable, .LabelDisplayOrder = 20168},
    {.Row = 118, .CategoryID = 8, .Id = 62, .Name = "Total vitamin A", .ShortName = "Tot.Vit.A", .Units = "IU", .DecimalPlaces = 2, .DisplayOrder = 181, .USDANutrientNumber = 318, .InFoodsId = "VITA_IU", .Flags = Edit | Enable, .LabelDisplayOrder = 20181},
    {.Row = 119, .CategoryID = 8, .Id = 153, .Name = "Tocopherol, beta", .ShortName = "Toco.Beta", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 8000, .USDANutrientNumber = 341, .NuttabID = "BTOC", .InFoodsId = "TOCPHB", .Flags = Edit | Enable, .LabelDisplayOrder = 28000},
    {.Row = 120, .CategoryID = 8, .Id = 31, .Name = "Tocopherol, gamma", .ShortName = "Toco.gamma", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 8100, .USDANutrientNumber = 342, .NuttabID = "GTOC", .InFoodsId = "TOCPHG", .Flags = Edit | Enable, .LabelDisplayOrder = 28100},
    {.Row = 121, .CategoryID = 8, .Id = 30, .Name = "Tocopherol, delta", .ShortName = "Toco.delta", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 8200, .USDANutrientNumber = 343, .NuttabID = "DTOC", .InFoodsId = "TOCPHD", .Flags = Edit | Enable, .LabelDisplayOrder = 28200},
};
// clang-format on
} // namespace

// Hands out the rows as one named table. ParentNutID builds a tree of three levels below id 13: it
// holds 11 (Retinol) and 12 (Beta carotene equivalents), 12 holds 61 and 140, and 140 holds 141
// and 142. The descriptions fit together: with 600 ug of beta-carotene and 120 ug of other
// provitamin A carotenoids, id 12 is 600 + 120 / 2 = 660 ug, and a sixth of that is 110 ug.
// CalcNutrient reaches the same 110 for id 1001 from 600 / 6 + 120 / 12.
CatalogueTable VitaminAAndCarotenoidRows()
{
    // Apart from ids 13 and 61, LabelDisplayOrder is 20000 plus DisplayOrder, as in 8100 and
    // 28100. DisplayOrder has ties: ids 61, 140 and 1001 share 162, and 1002 and 141 share 163.
    // UsdaUnitFactor returns 1 for the USDA numbers used here, so imported values are stored
    // unscaled and Units has to stay the unit in which USDA supplies them; id 62 accordingly stays
    // in IU. Ids 1001 and 1002 carry Calc alone, without Edit, because their values come from
    // CalcNutrient.
    return {"Vitamins: vitamin A, carotenoids and tocopherols", kVitaminAAndCarotenoidRows};
}
