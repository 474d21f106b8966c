// Catalogue rows 0 to 6: general rows.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kGeneralRows[] = {
    {.Row = 0, .CategoryID = 33, .Id = 0, .Name = "Weight", .ShortName = "Weight", .Units = "g", .DisplayOrder = 10, .Flags = Edit | Enable, .LabelDisplayOrder = 10010, .CalcNutID = 1000},
    {.Row = 1, .CategoryID = 33, .Id = 1000, .Name = "Weight of proximates", .ShortName = "Wt-Prox", .Units = "g", .DisplayOrder = 11, .Flags = Enable | Calc, .LabelDisplayOrder = 10011, .Description = "Weight calculated from sum of proximates"},
    {.Row = 2, .CategoryID = 33, .Id = 1045, .Name = "Dry weight", .ShortName = "Dry Weight", .Units = "g", .DisplayOrder = 20, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 10012, .Description = "Weight after excluding water"},
    {.Row = 3, .CategoryID = 33, .Id = 190, .Name = "Cost ($)", .ShortName = "Cost$", .DecimalPlaces = 3, .DisplayOrder = 30, .Flags = Edit | Enable, .LabelDisplayOrder = 10012, .Description = "Simple ingredient cost"},
    {.Row = 4, .CategoryID = 33, .Id = 267, .Name = "Percent imported (to Australia)", .ShortName = "AusImported", .Units = "%", .DecimalPlaces = 3, .DisplayOrder = 40, .Flags = Edit | Goal},
    {.Row = 5, .CategoryID = 33, .Id = 268, .Name = "Percent imported (to NZ)", .ShortName = "NZImported", .Units = "%", .DecimalPlaces = 3, .DisplayOrder = 50, .Flags = Goal},
    {.Row = 6, .CategoryID = 33, .Id = 64, .Name = "SG", .ShortName = "Density", .DisplayOrder = 60, .InFoodsId = "DEN", .Flags = Edit, .LabelDisplayOrder = 10999, .Description = "Specific Gravity"},
};
// clang-format on
} // namespace

// Weight has Id 0, so a zero Id is a real row here and can't serve as a mark for "no nutrient".
// Its CalcNutID of 1000 is the Id of the next row, "Weight of proximates", so those two numbers
// must change together.
CatalogueTable GeneralRows()
{
    // Dry weight and Cost ($) share LabelDisplayOrder 10012, though their DisplayOrder values are
    // 20 and 30, so ordering by the label field alone leaves them tied. The two rows for percent
    // imported set no LabelDisplayOrder and take the default.
    return {"General rows", kGeneralRows};
}
