// Catalogue rows 377 to 402: added salt and sugar, animal products, dietary suitability
// and certification, novel foods and treatments, closing the category "Extended Info".
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;
using namespace NutrientDataType;

// clang-format off
constexpr CatalogueRow kSuitabilityAndTreatmentRows[] = {
    {.Row = 377, .CategoryID = 31, .Id = 314, .Name = "Added salt", .ShortName = "Added salt", .DisplayOrder = 320, .Flags = Edit, .DataType = YesNo},
    {.Row = 378, .CategoryID = 31, .Id = 315, .Name = "Added sugar", .ShortName = "Added sugar", .DisplayOrder = 330, .Flags = Edit, .DataType = YesNo},
    {.Row = 379, .CategoryID = 31, .Id = 316, .Name = "Animal & animal products", .ShortName = "Animal prod.", .DisplayOrder = 340, .Flags = Edit, .Description = "Animal & Animal products(e.g. animal flesh, organs, stock, gelatin, animal fat, tallow, milk, eggs, collagen from skin and / or hides etc)", .DataType = YesNo},
    {.Row = 380, .CategoryID = 31, .Id = 317, .Name = "Meat & meat products", .ShortName = "Meat prod.", .DisplayOrder = 350, .Flags = Edit, .Description = "Meat & Meat products (e.g. animal flesh, animal organs, meat extracts)", .DataType = YesNo},
    {.Row = 381, .CategoryID = 31, .Id = 198, .Name = "BSE free", .ShortName = "BSE free", .DisplayOrder = 351, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 382, .CategoryID = 31, .Id = 318, .Name = "Bird & bird products", .ShortName = "Bird prod.", .DisplayOrder = 360, .Flags = Edit, .Description = "Bird & Bird products (e.g. chicken meat, fat, stock, eggs, duck extracts, quail etc.)", .DataType = YesNo},
    {.Row = 383, .CategoryID = 31, .Id = 319, .Name = "Fish & fish products", .ShortName = "Fish prod.", .DisplayOrder = 370, .Flags = Edit, .Description = "Fish & Fish products (e.g. smoked salmon, pilchards, shark fin, fish roe, etc)", .DataType = YesNo},
    {.Row = 384, .CategoryID = 31, .Id = 320, .Name = "Honey & honey products", .ShortName = "Honey prod.", .DisplayOrder = 380, .Flags = Edit, .Description = "Honey & Honey products", .DataType = YesNo},
    {.Row = 385, .CategoryID = 31, .Id = 321, .Name = "Vegan suitable", .ShortName = "Vegan", .DisplayOrder = 390, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 386, .CategoryID = 31, .Id = 322, .Name = "Lacto vegetarian suitable", .ShortName = "Lacto veg.", .DisplayOrder = 400, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 387, .CategoryID = 31, .Id = 323, .Name = "Ovo lacto vegetarian suitable", .ShortName = "Ovo lacto veg.", .DisplayOrder = 410, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 388, .CategoryID = 31, .Id = 157, .Name = "Halal Suitable", .ShortName = "Halal", .DisplayOrder = 420, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 389, .CategoryID = 31, .Id = 355, .Name = "Halal certified product", .ShortName = "Halal certified product", .DisplayOrder = 421, .ParentNutID = 324, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 390, .CategoryID = 31, .Id = 158, .Name = "Kosher Suitable", .ShortName = "Kosher", .DisplayOrder = 430, .Flags = Edit, .LabelDisplayOrder = 150020, .DataType = SuitabilityClaim},
    {.Row = 391, .CategoryID = 31, .Id = 354, .Name = "Kosher certified product", .ShortName = "Kosher certified product", .DisplayOrder = 431, .ParentNutID = 325, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 392, .CategoryID = 31, .Id = 326, .Name = "Organic", .ShortName = "Organic", .DisplayOrder = 440, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 393, .CategoryID = 31, .Id = 356, .Name = "Organic certified product", .ShortName = "Organic certified product", .DisplayOrder = 441, .ParentNutID = 326, .Flags = Edit, .DataType = SuitabilityClaim},
    {.Row = 394, .CategoryID = 31, .Id = 327, .Name = "Novel foods", .ShortName = "Novel foods", .DisplayOrder = 450, .Flags = Edit, .DataType = YesNo},
    {.Row = 395, .CategoryID = 31, .Id = 332, .Name = "Fumigants/sterilants", .ShortName = "Fumi/sterilants", .DisplayOrder = 460, .Flags = Edit, .DataType = YesNo},
    {.Row = 396, .CategoryID = 31, .Id = 328, .Name = "Steam sterilisation", .ShortName = "Steam sterilisation", .DisplayOrder = 461, .ParentNutID = 332, .Flags = Edit, .DataType = YesNo},
    {.Row = 397, .CategoryID = 31, .Id = 249, .Name = "Ionising Radiation", .ShortName = "Ionising Radiation", .DisplayOrder = 462, .Flags = Edit, .LabelDisplayOrder = 150060, .DataType = YesNo},
    {.Row = 398, .CategoryID = 31, .Id = 330, .Name = "Ethylene oxide", .ShortName = "Ethylene oxide", .DisplayOrder = 463, .ParentNutID = 332, .Flags = Edit, .DataType = YesNo},
    {.Row = 399, .CategoryID = 31, .Id = 331, .Name = "Fumigants/sterilants not steam,ion,ethylene", .ShortName = "Fumig. Notsteam", .DisplayOrder = 464, .ParentNutID = 332, .Flags = Edit, .DataType = YesNo},
    {.Row = 400, .CategoryID = 31, .Id = 325, .Name = "** reserved Kosher suitable **", .ShortName = "Kosher", .DisplayOrder = 999, .DataType = AllergenPresence},
    {.Row = 401, .CategoryID = 31, .Id = 329, .Name = "** reserved ** Ionising radiation", .ShortName = "** reserved ** Ionising radiation", .DisplayOrder = 999, .ParentNutID = 332, .DataType = AllergenPresence},
    {.Row = 402, .CategoryID = 31, .Id = 324, .Name = "** reserved ** Halal suitable **", .ShortName = "Halal", .DisplayOrder = 999, .DataType = AllergenPresence},
};
// clang-format on
} // namespace

// Hands out the rows as one named table. DataType sets what kind of answer a row holds: YesNo for
// plain facts such as added salt or steam sterilisation, SuitabilityClaim for suitability,
// organic, BSE and certification rows. The three reserved rows at the end have AllergenPresence,
// no flags and DisplayOrder 999. Two of them are still referred to: id 355 (Halal certified) has
// parent 324 and id 354 (Kosher certified) has parent 325, so dropping rows 400 or 402 would leave
// a ParentNutID without its row. Organic differs, as 356 points to the ordinary row 326.
CatalogueTable SuitabilityAndTreatmentRows()
{
    // A parent may stand after its child: row 389 names id 324, which comes in row 402, so code
    // that links parents in one forward pass would miss it. Short names are no key either, since
    // "Halal" belongs to ids 157 and 324 and "Kosher" to 158 and 325. Ids 328, 330, 331 and the
    // reserved 329 hang under 332, whereas 249 (Ionising Radiation) has no parent and is placed
    // among them by DisplayOrder 462 alone. LabelDisplayOrder is set for ids 158 and 249 and left
    // at its default in the other rows.
    return {"Salt, sugar, animal products, suitability, certification and treatments", kSuitabilityAndTreatmentRows};
}
