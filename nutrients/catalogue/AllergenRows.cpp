// Catalogue rows 279 to 312: the category "Allergens": cereals, the other allergenic foods
// with their "products" rows, the sulphite rows and the "Gluten" amount.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;
using namespace NutrientDataType;

// clang-format off
constexpr CatalogueRow kAllergenRows[] = {
    {.Row = 279, .CategoryID = 25, .Id = 194, .Name = "Cereal", .ShortName = "Cereal", .DisplayOrder = 15, .Flags = Edit | Enable, .DataType = AllergenPresence},
    {.Row = 280, .CategoryID = 25, .Id = 204, .Name = "Wheat", .ShortName = "Wheat", .DisplayOrder = 20, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100020, .DataType = AllergenPresence},
    {.Row = 281, .CategoryID = 25, .Id = 205, .Name = "Wheat products", .ShortName = "Wheat products", .DisplayOrder = 21, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100021, .DataType = AllergenPresence},
    {.Row = 282, .CategoryID = 25, .Id = 206, .Name = "Rye", .ShortName = "Rye", .DisplayOrder = 30, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100030, .DataType = AllergenPresence},
    {.Row = 283, .CategoryID = 25, .Id = 207, .Name = "Rye products", .ShortName = "Rye products", .DisplayOrder = 31, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100031, .DataType = AllergenPresence},
    {.Row = 284, .CategoryID = 25, .Id = 208, .Name = "Barley", .ShortName = "Barley", .DisplayOrder = 60, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100060, .DataType = AllergenPresence},
    {.Row = 285, .CategoryID = 25, .Id = 209, .Name = "Barley products", .ShortName = "Barley products", .DisplayOrder = 61, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100061, .DataType = AllergenPresence},
    {.Row = 286, .CategoryID = 25, .Id = 210, .Name = "Oats", .ShortName = "Oats", .DisplayOrder = 80, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100080, .DataType = AllergenPresence},
    {.Row = 287, .CategoryID = 25, .Id = 211, .Name = "Oat products", .ShortName = "Oat products", .DisplayOrder = 81, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100081, .DataType = AllergenPresence},
    {.Row = 288, .CategoryID = 25, .Id = 212, .Name = "Spelt", .ShortName = "Spelt", .DisplayOrder = 100, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100100, .DataType = AllergenPresence},
    {.Row = 289, .CategoryID = 25, .Id = 213, .Name = "Spelt products", .ShortName = "Spelt products", .DisplayOrder = 101, .ParentNutID = 194, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100101, .DataType = AllergenPresence},
    {.Row = 290, .CategoryID = 25, .Id = 372, .Name = "Rendered gluten free by processing", .ShortName = "GF by Process.", .DisplayOrder = 110, .ParentNutID = 194, .Flags = Edit, .Description = "PIF 3.2 Product been rendered gluten free by processing - no detectable gluten Yes / No", .DataType = SuitabilityClaim},
    {.Row = 291, .CategoryID = 25, .Id = 373, .Name = "Rendered free of all wheat proteins by processing", .ShortName = "Wheat Free", .DisplayOrder = 110, .ParentNutID = 194, .Flags = Edit, .Description = "PIF 3.2 Product been rendered free of all wheat proteins by processing Yes / No", .DataType = SuitabilityClaim},
    {.Row = 292, .CategoryID = 25, .Id = 214, .Name = "Crustacea", .ShortName = "Crust.", .DisplayOrder = 120, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100120, .DataType = AllergenPresence},
    {.Row = 293, .CategoryID = 25, .Id = 215, .Name = "Crustacea products", .ShortName = "Crust.Products", .DisplayOrder = 121, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100121, .DataType = AllergenPresence},
    {.Row = 294, .CategoryID = 25, .Id = 216, .Name = "Egg", .ShortName = "Egg", .DisplayOrder = 140, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100140, .DataType = AllergenPresence},
    {.Row = 295, .CategoryID = 25, .Id = 217, .Name = "Egg products", .ShortName = "Egg products", .DisplayOrder = 141, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100141, .DataType = AllergenPresence},
    {.Row = 296, .CategoryID = 25, .Id = 218, .Name = "Fish", .ShortName = "Fish", .DisplayOrder = 160, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100160, .DataType = AllergenPresence},
    {.Row = 297, .CategoryID = 25, .Id = 219, .Name = "Fish products", .ShortName = "Fish products", .DisplayOrder = 161, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100161, .DataType = AllergenPresence},
    {.Row = 298, .CategoryID = 25, .Id = 220, .Name = "Milk", .ShortName = "Milk", .DisplayOrder = 180, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100180, .DataType = AllergenPresence},
    {.Row = 299, .CategoryID = 25, .Id = 221, .Name = "Milk products", .ShortName = "Milk products", .DisplayOrder = 181, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100181, .DataType = AllergenPresence},
    {.Row = 300, .CategoryID = 25, .Id = 222, .Name = "Peanuts", .ShortName = "Peanuts", .DisplayOrder = 220, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100190, .DataType = AllergenPresence},
    {.Row = 301, .CategoryID = 25, .Id = 223, .Name = "Peanut products", .ShortName = "Peanut products", .DisplayOrder = 221, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100191, .DataType = AllergenPresence},
    {.Row = 302, .CategoryID = 25, .Id = 224, .Name = "Soybean", .ShortName = "Soybean", .DisplayOrder = 230, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100220, .DataType = AllergenPresence},
    {.Row = 303, .CategoryID = 25, .Id = 225, .Name = "Soybean products", .ShortName = "Soybean products", .DisplayOrder = 231, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100221, .DataType = AllergenPresence},
    {.Row = 304, .CategoryID = 25, .Id = 226, .Name = "Tree nuts", .ShortName = "Tree nuts", .DisplayOrder = 240, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100250, .DataType = AllergenPresence},
    {.Row = 305, .CategoryID = 25, .Id = 227, .Name = "Tree nut products", .ShortName = "Tree nut products", .DisplayOrder = 241, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100251, .DataType = AllergenPresence},
    {.Row = 306, .CategoryID = 25, .Id = 228, .Name = "Sesame seeds", .ShortName = "Sesame seeds", .DisplayOrder = 250, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100260, .DataType = AllergenPresence},
    {.Row = 307, .CategoryID = 25, .Id = 229, .Name = "Sesame seed products", .ShortName = "Ses.Seed Prod.", .DisplayOrder = 251, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100261, .DataType = AllergenPresence},
    {.Row = 308, .CategoryID = 25, .Id = 230, .Name = "Added sulphites>10mg/kg", .ShortName = "Sulph>10mg/kg", .DisplayOrder = 270, .Flags = Edit | Enable | Allergen, .LabelDisplayOrder = 100270, .LabelName = "Sulphites", .DataType = YesNo},
    {.Row = 309, .CategoryID = 25, .Id = 375, .Name = "Sulphites", .ShortName = "Sulphites", .DisplayOrder = 271, .ParentNutID = 230, .Flags = Edit, .LabelDisplayOrder = 100270, .DataType = AllergenPresence},
    {.Row = 310, .CategoryID = 25, .Id = 252, .Name = "Total sulphites", .ShortName = "Total sulphites", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 272, .ParentNutID = 230, .Flags = Edit, .LabelDisplayOrder = 100269},
    {.Row = 311, .CategoryID = 25, .Id = 374, .Name = "Total Added Sulphites", .ShortName = "Add.Sulphites", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 273, .ParentNutID = 230, .Flags = Edit, .LabelDisplayOrder = 100269},
    {.Row = 312, .CategoryID = 25, .Id = 193, .Name = "Gluten", .ShortName = "Gluten", .Units = "mg", .DisplayOrder = 290, .ParentNutID = 3, .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 80241},
};
// clang-format on
} // namespace

// Hands out the 34 rows as one table. A food and its "products" row form a pair: the second takes
// the next Id and the next DisplayOrder, as Wheat 204 at 20 and Wheat products 205 at 21. Rows 280
// to 291 hang under Cereal through ParentNutID 194, so that Id must not change alone; rows 309 to
// 311 hang under 230 in the same way, and Gluten under 3. Cereal itself has neither the Allergen
// flag nor a label order, and the two "Rendered" rows share DisplayOrder 110, so only the Id tells
// rows apart.
CatalogueTable AllergenRows()
{
    // LabelDisplayOrder is not simply 100000 plus DisplayOrder. That holds up to Milk products
    // (181 gives 100181), but Peanuts at 220 has 100190 and Soybean at 230 has 100220, so set both
    // numbers when a row moves. The two sulphite totals share 100269, which puts them just before
    // the 100270 of their parent. Rows 310 to 312 leave out DataType because they are amounts in
    // mg, while row 308 is a YesNo answer. The designated initialisers must follow the declaration
    // order of the row's fields, or the table does not compile.
    return {"Allergens", kAllergenRows};
}
