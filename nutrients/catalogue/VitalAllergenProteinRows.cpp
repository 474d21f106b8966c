// Catalogue rows 313 to 325: the category "VITAL", protein of each allergenic food in ppm.
// These rows carry USDA number 0, like "Volume", which stands before them and so keeps it.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kVitalAllergenProteinRows[] = {
    {.Row = 313, .CategoryID = 35, .Id = 359, .Name = "Wheat protein", .ShortName = "Wheat protein", .Units = "ppm", .DisplayOrder = 2025, .USDANutrientNumber = 0, .ParentNutID = 204, .Flags = Edit},
    {.Row = 314, .CategoryID = 35, .Id = 360, .Name = "Rye protein", .ShortName = "Rye protein", .Units = "ppm", .DisplayOrder = 2035, .USDANutrientNumber = 0, .ParentNutID = 206, .Flags = Edit},
    {.Row = 315, .CategoryID = 35, .Id = 361, .Name = "Barley protein", .ShortName = "Barley protein", .Units = "ppm", .DisplayOrder = 2065, .USDANutrientNumber = 0, .ParentNutID = 208, .Flags = Edit},
    {.Row = 316, .CategoryID = 35, .Id = 362, .Name = "Oat protein", .ShortName = "Oat protein", .Units = "ppm", .DisplayOrder = 2085, .USDANutrientNumber = 0, .ParentNutID = 210, .Flags = Edit},
    {.Row = 317, .CategoryID = 35, .Id = 363, .Name = "Spelt protein", .ShortName = "Spelt protein", .Units = "ppm", .DisplayOrder = 2105, .USDANutrientNumber = 0, .ParentNutID = 212, .Flags = Edit},
    {.Row = 318, .CategoryID = 35, .Id = 364, .Name = "Crustacea protein", .ShortName = "Crustacea protein", .Units = "ppm", .DisplayOrder = 2125, .USDANutrientNumber = 0, .ParentNutID = 214, .Flags = Edit},
    {.Row = 319, .CategoryID = 35, .Id = 365, .Name = "Egg protein", .ShortName = "Egg protein", .Units = "ppm", .DisplayOrder = 2145, .USDANutrientNumber = 0, .ParentNutID = 216, .Flags = Edit},
    {.Row = 320, .CategoryID = 35, .Id = 366, .Name = "Fish protein", .ShortName = "Fish protein", .Units = "ppm", .DisplayOrder = 2165, .USDANutrientNumber = 0, .ParentNutID = 218, .Flags = Edit},
    {.Row = 321, .CategoryID = 35, .Id = 367, .Name = "Milk protein", .ShortName = "Milk protein", .Units = "ppm", .DisplayOrder = 2185, .USDANutrientNumber = 0, .ParentNutID = 220, .Flags = Edit},
    {.Row = 322, .CategoryID = 35, .Id = 370, .Name = "Tree nuts protein", .ShortName = "Tree nuts protein", .Units = "ppm", .DisplayOrder = 2190, .USDANutrientNumber = 0, .ParentNutID = 226, .Flags = Edit},
    {.Row = 323, .CategoryID = 35, .Id = 371, .Name = "Sesame seeds protein", .ShortName = "Sesame seeds protein", .Units = "ppm", .DisplayOrder = 2195, .USDANutrientNumber = 0, .ParentNutID = 228, .Flags = Edit},
    {.Row = 324, .CategoryID = 35, .Id = 368, .Name = "Peanuts protein", .ShortName = "Peanuts protein", .Units = "ppm", .DisplayOrder = 2200, .USDANutrientNumber = 0, .ParentNutID = 222, .Flags = Edit},
    {.Row = 325, .CategoryID = 35, .Id = 369, .Name = "Soybean protein", .ShortName = "Soybean protein", .Units = "ppm", .DisplayOrder = 2225, .USDANutrientNumber = 0, .ParentNutID = 224, .Flags = Edit},
};
// clang-format on
} // namespace

// Hands out the protein rows as one named table. Each row points through ParentNutID to the
// allergen it measures, for example 359 (Wheat protein) to 204. The thirteen parents all occur in
// ListedAllergens in CalculatedNutrients.cpp, and the first five are exactly its GlutenCereals.
// The group sums 1120 and 1121 therefore name the parent ids and not these ppm amounts, and a new
// allergen row here does not extend them.
CatalogueTable VitalAllergenProteinRows()
{
    // Ids do not follow the row order: rows 322 and 323 hold 370 and 371, and rows 324 and 325
    // hold 368 and 369, while DisplayOrder rises throughout from 2025 to 2225. Code that needs one
    // allergen must therefore look it up by Id and not count from the first row.
    // USDANutrientNumber is written out as 0 in each row instead of being left to the member's
    // default.
    return {"VITAL allergen protein amounts", kVitalAllergenProteinRows};
}
