// Catalogue rows 461 to 474: further food components, the presence row "Gluten" and the
// two declarations; the last rows of the catalogue.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;
using namespace NutrientDataType;

// clang-format off
constexpr CatalogueRow kMiscellaneousAndDeclarationRows[] = {
    {.Row = 461, .CategoryID = 18, .Id = 67, .Name = "Phytosterols, total", .ShortName = "Phytosterols, total", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 10, .USDANutrientNumber = 636, .InFoodsId = "PHYSTR", .Flags = Edit | Enable, .LabelDisplayOrder = 120010, .Description = "Includes avenasterol, brassicasterol, campesterol, sitosterol, spinasterol, and stigmasterol."},
    {.Row = 462, .CategoryID = 18, .Id = 57, .Name = "Theobromine", .ShortName = "Theobromine", .Units = "mg", .DisplayOrder = 10, .USDANutrientNumber = 263, .InFoodsId = "THEBRN", .Flags = Edit | Enable, .LabelDisplayOrder = 120010},
    {.Row = 463, .CategoryID = 18, .Id = 58, .Name = "Caffeine", .ShortName = "Caffeine", .Units = "mg", .DisplayOrder = 20, .USDANutrientNumber = 262, .NuttabID = "CAFFEINE", .InFoodsId = "CAFFN", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 120020},
    {.Row = 464, .CategoryID = 18, .Id = 256, .Name = "Total polyphenols", .ShortName = "Polyphenols", .DisplayOrder = 166, .Flags = Edit | Enable, .LabelDisplayOrder = 120166},
    {.Row = 465, .CategoryID = 18, .Id = 255, .Name = "Total antioxidant capacity", .ShortName = "TAC", .DisplayOrder = 166, .Flags = Edit | Enable, .LabelDisplayOrder = 120166},
    {.Row = 466, .CategoryID = 18, .Id = 262, .Name = "Ubiquinones", .ShortName = "Ubiquinones", .Units = "g", .DisplayOrder = 167, .Flags = Edit | Enable, .LabelDisplayOrder = 120167},
    {.Row = 467, .CategoryID = 18, .Id = 261, .Name = "Inosine", .ShortName = "Inosine", .Units = "mg", .DisplayOrder = 167, .Flags = Edit | Enable, .LabelDisplayOrder = 120167},
    {.Row = 468, .CategoryID = 18, .Id = 260, .Name = "L-Carnitine", .ShortName = "L-Carnitine", .Units = "mg", .DisplayOrder = 167, .Flags = Edit | Enable, .LabelDisplayOrder = 120167},
    {.Row = 469, .CategoryID = 18, .Id = 259, .Name = "Bicarbonate", .ShortName = "Bicarbonate", .Units = "g", .DisplayOrder = 167, .Flags = Edit | Enable, .LabelDisplayOrder = 120167},
    {.Row = 470, .CategoryID = 18, .Id = 258, .Name = "Creatine", .ShortName = "Creatine", .Units = "g", .DisplayOrder = 167, .Flags = Edit | Enable, .LabelDisplayOrder = 120167},
    {.Row = 471, .CategoryID = 18, .Id = 263, .Name = "Gamma-oryzinol", .ShortName = "Gamma-oryzinol", .Units = "mg", .DisplayOrder = 167, .Flags = Edit | Enable, .LabelDisplayOrder = 120167},
    {.Row = 472, .CategoryID = 11, .Id = 251, .Name = "Gluten", .ShortName = "Gluten", .DisplayOrder = 10, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 101261, .DataType = AllergenPresence},
    {.Row = 473, .CategoryID = 26, .Id = 156, .Name = "HACCP Approved", .ShortName = "HACCP Approved", .DisplayOrder = 5, .Flags = Edit, .LabelDisplayOrder = 150005, .DataType = SuitabilityClaim},
    {.Row = 474, .CategoryID = 26, .Id = 199, .Name = "Contains MSG", .ShortName = "Contains MSG", .DisplayOrder = 40, .Flags = Edit, .LabelDisplayOrder = 150040, .DataType = YesNo},
};
// clang-format on
} // namespace

// Returns the table by pairing a heading with a constexpr array, so nothing is computed or read at
// run time. Eleven of the fourteen rows belong to category 18, Gluten is in category 11 and the
// two declarations are in category 26, so the heading does not stand for one CategoryID. In
// categories 18 and 26 LabelDisplayOrder is a category base plus DisplayOrder: Caffeine has 120000
// + 20 = 120020 and HACCP Approved has 150000 + 5 = 150005. Gluten does not follow this sum, with
// DisplayOrder 10 and 101261, so the label order has to be read from its own field.
CatalogueTable MiscellaneousAndDeclarationRows()
{
    // The array is passed without a separate count because its length is deduced from the
    // initialiser, so a row can be added without changing this line. DisplayOrder cannot serve as
    // a key: rows 466 to 471 all have 167, and rows 464 and 465 both have 166. Total polyphenols,
    // Total antioxidant capacity and the last three rows set no Units, and only those last three
    // set a DataType. A field that a row leaves out takes its default from CatalogueRow.
    return {"Miscellaneous and declarations", kMiscellaneousAndDeclarationRows};
}
