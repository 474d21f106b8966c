// Catalogue rows 343 to 376: yes-or-no attributes for additives, flavours, colours and
// ingredient classes in the category "Extended Info".
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;
using namespace NutrientDataType;

// clang-format off
constexpr CatalogueRow kAdditiveAndIngredientClassRows[] = {
    {.Row = 343, .CategoryID = 31, .Id = 286, .Name = "Antioxidants", .ShortName = "Antioxidants", .DisplayOrder = 180, .Flags = Edit, .DataType = YesNo},
    {.Row = 344, .CategoryID = 31, .Id = 287, .Name = "BHA", .ShortName = "BHA", .DisplayOrder = 181, .ParentNutID = 286, .Flags = Edit, .DataType = YesNo},
    {.Row = 345, .CategoryID = 31, .Id = 288, .Name = "BHT", .ShortName = "BHT", .DisplayOrder = 182, .ParentNutID = 286, .Flags = Edit, .DataType = YesNo},
    {.Row = 346, .CategoryID = 31, .Id = 289, .Name = "Antioxidant not BHA/BHT", .ShortName = "Non-BHA/BHT Ant", .DisplayOrder = 183, .ParentNutID = 286, .Flags = Edit, .DataType = YesNo},
    {.Row = 347, .CategoryID = 31, .Id = 290, .Name = "Added caffeine", .ShortName = "Added caffeine", .DisplayOrder = 190, .Flags = Edit, .DataType = YesNo},
    {.Row = 348, .CategoryID = 31, .Id = 376, .Name = "Added flavour enhancers", .ShortName = "Add Flav.Enhanc", .DisplayOrder = 195, .Flags = Edit, .DataType = YesNo},
    {.Row = 349, .CategoryID = 31, .Id = 291, .Name = "Residual alcohol", .ShortName = "Residual alcohol", .DisplayOrder = 200, .Flags = Edit, .DataType = YesNo},
    {.Row = 350, .CategoryID = 31, .Id = 292, .Name = "Added fats & oils", .ShortName = "Added fats & oils", .DisplayOrder = 210, .Flags = Edit, .DataType = YesNo},
    {.Row = 351, .CategoryID = 31, .Id = 293, .Name = "Animal fat", .ShortName = "Animal fat", .DisplayOrder = 211, .ParentNutID = 292, .Flags = Edit, .DataType = YesNo},
    {.Row = 352, .CategoryID = 31, .Id = 294, .Name = "Vegetable fat", .ShortName = "Vegetable fat", .DisplayOrder = 212, .ParentNutID = 292, .Flags = Edit, .DataType = YesNo},
    {.Row = 353, .CategoryID = 31, .Id = 295, .Name = "Allium genus", .ShortName = "Allium genus", .DisplayOrder = 220, .Flags = Edit, .DataType = YesNo},
    {.Row = 354, .CategoryID = 31, .Id = 296, .Name = "Intense sweeteners", .ShortName = "Intense sweeteners", .DisplayOrder = 230, .Flags = Edit, .DataType = YesNo},
    {.Row = 355, .CategoryID = 31, .Id = 297, .Name = "Preservatives", .ShortName = "Preservatives", .DisplayOrder = 240, .Flags = Edit, .DataType = YesNo},
    {.Row = 356, .CategoryID = 31, .Id = 298, .Name = "Seeds (sunflower, poppy, cottonseed etc)", .ShortName = "Seeds", .DisplayOrder = 250, .Flags = Edit, .DataType = YesNo},
    {.Row = 357, .CategoryID = 31, .Id = 299, .Name = "Yeast & yeast products incl extracts", .ShortName = "Yeast", .DisplayOrder = 260, .Flags = Edit, .DataType = YesNo},
    {.Row = 358, .CategoryID = 31, .Id = 300, .Name = "Herbs & herb extracts", .ShortName = "Herbs & extract", .DisplayOrder = 270, .Flags = Edit, .DataType = YesNo},
    {.Row = 359, .CategoryID = 31, .Id = 301, .Name = "Herb", .ShortName = "Herb", .DisplayOrder = 271, .ParentNutID = 300, .Flags = Edit, .DataType = YesNo},
    {.Row = 360, .CategoryID = 31, .Id = 302, .Name = "Herb extract", .ShortName = "Herb extract", .DisplayOrder = 272, .ParentNutID = 300, .Flags = Edit, .DataType = YesNo},
    {.Row = 361, .CategoryID = 31, .Id = 303, .Name = "Spice & spice extracts", .ShortName = "Spice & extract", .DisplayOrder = 280, .Flags = Edit, .DataType = YesNo},
    {.Row = 362, .CategoryID = 31, .Id = 304, .Name = "Spice", .ShortName = "Spice", .DisplayOrder = 281, .ParentNutID = 303, .Flags = Edit, .DataType = YesNo},
    {.Row = 363, .CategoryID = 31, .Id = 305, .Name = "Spice extract", .ShortName = "Spice extract", .DisplayOrder = 282, .ParentNutID = 303, .Flags = Edit, .DataType = YesNo},
    {.Row = 364, .CategoryID = 31, .Id = 306, .Name = "Hydrolysed vegetable protein", .ShortName = "HVP", .DisplayOrder = 290, .Flags = Edit, .DataType = YesNo},
    {.Row = 365, .CategoryID = 31, .Id = 307, .Name = "HVP (acid hydrolysed)", .ShortName = "HVPAcid Hydro.", .DisplayOrder = 291, .ParentNutID = 306, .Flags = Edit, .DataType = YesNo},
    {.Row = 366, .CategoryID = 31, .Id = 358, .Name = "100% enzyme hydrolysed", .ShortName = "100%Enzy.Hyd", .DisplayOrder = 292, .Flags = Edit, .DataType = YesNo},
    {.Row = 367, .CategoryID = 31, .Id = 357, .Name = "100% acid hydrolysed", .ShortName = "100%AcidHyd", .DisplayOrder = 292, .Flags = Edit, .DataType = YesNo},
    {.Row = 368, .CategoryID = 31, .Id = 308, .Name = "HVP (enzyme hydrolysed)", .ShortName = "HVPEnzyme Hydro", .DisplayOrder = 292, .ParentNutID = 306, .Flags = Edit, .DataType = YesNo},
    {.Row = 369, .CategoryID = 31, .Id = 309, .Name = "Added flavours", .ShortName = "Added flavours", .DisplayOrder = 300, .Flags = Edit, .DataType = YesNo},
    {.Row = 370, .CategoryID = 31, .Id = 377, .Name = "Natural flavour", .ShortName = "Natural flavour", .DisplayOrder = 301, .ParentNutID = 376, .Flags = Edit, .DataType = YesNo},
    {.Row = 371, .CategoryID = 31, .Id = 378, .Name = "Nature identical flavour", .ShortName = "Natre.Ident.Fla", .DisplayOrder = 302, .ParentNutID = 376, .Flags = Edit, .DataType = YesNo},
    {.Row = 372, .CategoryID = 31, .Id = 379, .Name = "Artificial flavour", .ShortName = "Artificial flavour", .DisplayOrder = 302, .ParentNutID = 376, .Flags = Edit, .DataType = YesNo},
    {.Row = 373, .CategoryID = 31, .Id = 310, .Name = "Added colours", .ShortName = "Added colours", .DisplayOrder = 310, .Flags = Edit, .DataType = YesNo},
    {.Row = 374, .CategoryID = 31, .Id = 311, .Name = "Natural colour", .ShortName = "Natural colour", .DisplayOrder = 311, .ParentNutID = 310, .Flags = Edit, .DataType = YesNo},
    {.Row = 375, .CategoryID = 31, .Id = 313, .Name = "Not defined colour", .ShortName = "Not defined colour", .DisplayOrder = 312, .ParentNutID = 310, .Flags = Edit, .DataType = YesNo},
    {.Row = 376, .CategoryID = 31, .Id = 312, .Name = "Artificial colour", .ShortName = "Artificial colour", .DisplayOrder = 312, .ParentNutID = 310, .Flags = Edit, .DataType = YesNo},
};
// clang-format on
} // namespace

// Hands out the table above under a heading text. Within it, ParentNutID names a parent by its Id
// and not by its Row: BHA carries 286, the Id of Antioxidants, whose Row is 343. Ids do not follow
// row order, as Row 348 has Id 376 while Row 349 has Id 291, so neither number can be worked out
// from the other. A row without ParentNutID gets that member's default. DisplayOrder is not
// unique: 292 occurs three times, 302 and 312 twice each, so sorting by it alone leaves the order
// of those rows open.
CatalogueTable AdditiveAndIngredientClassRows()
{
    // The array has static storage duration, so a view of it stays valid after this call returns.
    // Its size comes from its initialiser, so a row added there needs no count changed here. The
    // designated initialisers must keep the order in which CatalogueRow declares its members, or
    // the table does not compile; a field may be left out but not moved. Row climbs by one from
    // entry to entry, giving 376 - 343 + 1 = 34 entries, and the entry at index i has Row 343 + i:
    // index 5 is Row 348. A row inserted in the middle would break that relation unless the later
    // ones are renumbered.
    return {"Additives, flavours, colours and ingredient classes", kAdditiveAndIngredientClassRows};
}
