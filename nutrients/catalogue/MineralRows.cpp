// Catalogue rows 122 to 141: minerals.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kMineralRows[] = {
    {.Row = 122, .CategoryID = 5, .Id = 18, .Name = "Sodium", .ShortName = "Sodium", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 10, .USDANutrientNumber = 307, .NuttabID = "NA", .InFoodsId = "NA", .Flags = Edit | Enable | Goal | Mand | Nip, .LabelDisplayOrder = 12010, .ANZFALabelMinValue = 5, .ANZFALabelDecimalPlaces = 0, .AnzfaDI = 2300},
    {.Row = 123, .CategoryID = 5, .Id = 1003, .Name = "Sodium", .ShortName = "Sodium", .Units = "mmol", .DecimalPlaces = 2, .DisplayOrder = 11, .Flags = Enable | Calc, .LabelDisplayOrder = 30011, .Description = "Calculated from mg"},
    {.Row = 124, .CategoryID = 5, .Id = 154, .Name = "Salt (sodium chloride)", .ShortName = "Salt", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 12, .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 30011},
    {.Row = 125, .CategoryID = 5, .Id = 19, .Name = "Potassium", .ShortName = "Potassium", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 20, .USDANutrientNumber = 306, .NuttabID = "K", .InFoodsId = "K", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12020, .ANZFALabelMinValue = 1, .ANZFALabelDecimalPlaces = 0},
    {.Row = 126, .CategoryID = 5, .Id = 1004, .Name = "Potassium", .ShortName = "Potassium", .Units = "mmol", .DecimalPlaces = 2, .DisplayOrder = 21, .Flags = Enable | Calc, .LabelDisplayOrder = 30021, .Description = "Calculated from mg"},
    {.Row = 127, .CategoryID = 5, .Id = 21, .Name = "Magnesium", .ShortName = "Magnesium", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 30, .USDANutrientNumber = 304, .NuttabID = "MG", .InFoodsId = "MG", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12030, .ANZFALabelMinValue = 1, .AnzfaRDI = 320},
    {.Row = 128, .CategoryID = 5, .Id = 22, .Name = "Calcium", .ShortName = "Calcium", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 40, .USDANutrientNumber = 301, .NuttabID = "CA", .InFoodsId = "CA", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12040, .ANZFALabelMinValue = 1, .AnzfaRDI = 800},
    {.Row = 129, .CategoryID = 5, .Id = 23, .Name = "Phosphorus", .ShortName = "Phosphorus", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 50, .USDANutrientNumber = 305, .NuttabID = "P", .InFoodsId = "P", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12050, .ANZFALabelMinValue = 1, .AnzfaRDI = 1000},
    {.Row = 130, .CategoryID = 5, .Id = 24, .Name = "Iron", .ShortName = "Iron", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 60, .USDANutrientNumber = 303, .NuttabID = "FE", .InFoodsId = "FE", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12060, .ANZFALabelMinValue = 1, .AnzfaRDI = 12, .Description = "Includes both haem and non-haem iron."},
    {.Row = 131, .CategoryID = 5, .Id = 25, .Name = "Zinc", .ShortName = "Zinc", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 70, .USDANutrientNumber = 309, .NuttabID = "ZN", .InFoodsId = "ZN", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12070, .ANZFALabelMinValue = 1, .AnzfaRDI = 12},
    {.Row = 132, .CategoryID = 5, .Id = 44, .Name = "Manganese", .ShortName = "Manganese", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 80, .USDANutrientNumber = 315, .NuttabID = "MN", .InFoodsId = "MN", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12080, .ANZFALabelMinValue = 1, .Description = "Note: USDA #315 has incorrect units (mg)"},
    {.Row = 133, .CategoryID = 5, .Id = 45, .Name = "Sulphur", .ShortName = "Sulphur", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 90, .NuttabID = "S", .InFoodsId = "S", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 12090, .ANZFALabelMinValue = 1},
    {.Row = 134, .CategoryID = 5, .Id = 46, .Name = "Chloride", .ShortName = "Chloride", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 100, .InFoodsId = "CLD", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 12100, .ANZFALabelMinValue = 1, .Description = "Synonym: chlorine"},
    {.Row = 135, .CategoryID = 5, .Id = 47, .Name = "Copper", .ShortName = "Copper", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 110, .USDANutrientNumber = 312, .NuttabID = "CU", .InFoodsId = "CU", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12110, .ANZFALabelMinValue = 1},
    {.Row = 136, .CategoryID = 5, .Id = 48, .Name = "Selenium", .ShortName = "Selenium", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 120, .USDANutrientNumber = 317, .NuttabID = "SE", .InFoodsId = "SE", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12120, .ANZFALabelMinValue = 1, .AnzfaRDI = 70},
    {.Row = 137, .CategoryID = 5, .Id = 52, .Name = "Iodine", .ShortName = "Iodine", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 130, .NuttabID = "IODINE", .InFoodsId = "ID", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12130, .AnzfaRDI = 150},
    {.Row = 138, .CategoryID = 5, .Id = 195, .Name = "Chromium", .ShortName = "Chromium", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 135, .NuttabID = "CR", .InFoodsId = "CR", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12135},
    {.Row = 139, .CategoryID = 5, .Id = 196, .Name = "Molybdenum", .ShortName = "Molybdenum", .Units = "ug", .DecimalPlaces = 2, .DisplayOrder = 136, .NuttabID = "MO", .InFoodsId = "MO", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12136},
    {.Row = 140, .CategoryID = 5, .Id = 197, .Name = "Fluoride", .ShortName = "Fluoride", .Units = "mg", .DisplayOrder = 137, .NuttabID = "F", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 12137},
    {.Row = 141, .CategoryID = 5, .Id = 53, .Name = "Nitrogen", .ShortName = "Nitrogen", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 140, .NuttabID = "NIT", .InFoodsId = "NT", .Flags = Edit | Enable, .LabelDisplayOrder = 30140, .Description = "Determined by kjeldahl method."},
};
// clang-format on
} // namespace

// The sixteen rows flagged Nip are the ones whose ids stand in the list LoadLabelNutList builds,
// as one unbroken run from 18 to 197 in this table's order. That list is written out by hand as
// constants and is not worked out from these rows, so adding or removing Nip, or changing a label
// order, needs the matching edit there. Nip rows take LabelDisplayOrder 12000 plus DisplayOrder,
// so zinc has 12000 + 70 = 12070. The other four rows lie from 30011 upwards, where sodium in mmol
// and salt share 30011.
CatalogueTable MineralRows()
{
    // Sodium and potassium each have two rows with the same Name and ShortName: Ids 18 and 19 in
    // mg carry Edit, while Ids 1003 and 1004 in mmol carry Calc and follow from the mg values.
    // Only Id or Units tells such a pair apart. Units also change from row to row, so amounts
    // can't be compared or added without converting: manganese is in ug, and 2 mg of it has to be
    // stored as 2000. NuttabID and InFoodsId are separate code sets even where they agree; iodine
    // is "IODINE" in one and "ID" in the other, chloride has just the second and fluoride just the
    // first.
    return {"Minerals", kMineralRows};
}
