// Catalogue rows 162 to 177: glycaemic index and glycaemic load, stored and calculated,
// with "Volume", a reserved row that nothing computes.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kGlycaemicIndexRows[] = {
    {.Row = 162, .CategoryID = 27, .Id = 2291, .Name = "Volume", .ShortName = "Vol", .Units = "ml", .DisplayOrder = 15, .USDANutrientNumber = 0, .Flags = Calc, .LabelDisplayOrder = 10015},
    {.Row = 163, .CategoryID = 27, .Id = 1097, .Name = "Glycemic index", .ShortName = "GI", .DisplayOrder = 50, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 45050, .Description = "Glycemic Index value after applying cutoffs for imcomplete data. The value is derived from GI of assigned carbohydrate. If unassigned carbohydrate > 20% this value is set to unknown. This approach is used to derive GI even with incomplete data."},
    {.Row = 164, .CategoryID = 27, .Id = 1101, .Name = "Glycemic index level (diet)", .ShortName = "GI-Diet", .DisplayOrder = 51, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 45051, .Description = "GI rating for diets based on statistical cutoffs for Low, Medium, High."},
    {.Row = 165, .CategoryID = 27, .Id = 1102, .Name = "Glycemic index level (food)", .ShortName = "GI-Food", .DisplayOrder = 52, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 45052, .Description = "GI rating for individual foods/recipes based on cutoffs for Low, Medium, High."},
    {.Row = 166, .CategoryID = 27, .Id = 1100, .Name = "Glycemic load", .ShortName = "GL", .DisplayOrder = 53, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 45053, .Description = "Glycemic Load calculated from GI and AssignedCHO with cutoffs applied for incomplete data."},
    {.Row = 167, .CategoryID = 27, .Id = 1094, .Name = "Unassigned carbohydrate", .ShortName = "Unassigned carbohydrate", .Units = "%", .DisplayOrder = 55, .Flags = Enable | Calc, .LabelDisplayOrder = 45055, .Description = "Percent of total carbohydrate which is unassigned with respect to GI"},
    {.Row = 168, .CategoryID = 27, .Id = 1093, .Name = "Unassigned carbohydrate", .ShortName = "Unassigned carbohydrate", .Units = "g", .DecimalPlaces = 1, .DisplayOrder = 56, .Flags = Enable | Calc, .LabelDisplayOrder = 45056, .Description = "Weight of unassigned carbohydrate. This is carbohydrate for which GI is not known. NOTE: If GI is not known then UnassignedCHO is 100% of carbohydrate."},
    {.Row = 169, .CategoryID = 27, .Id = 159, .Name = "Assigned carbohydrate", .ShortName = "AssignedCHO", .Units = "g", .DecimalPlaces = 1, .DisplayOrder = 57, .Flags = Enable, .LabelDisplayOrder = 45057, .Description = "Carbohydrate for which GI is known"},
    {.Row = 170, .CategoryID = 27, .Id = 70, .Name = "Glycemic index of assigned carbohydrate", .ShortName = "GI-Assigned", .DisplayOrder = 60, .Flags = Edit | Enable, .LabelDisplayOrder = 45060, .Description = "GI of assigned carbohydrate"},
    {.Row = 171, .CategoryID = 27, .Id = 160, .Name = "Glycemic load of assigned carbohydrate", .ShortName = "GL-Assigned", .DisplayOrder = 61, .Flags = Enable, .LabelDisplayOrder = 45061, .Description = "Glycemic Load of assigned carbohydrate. NOTE: GL of assigned CHO for a food with no GI is 0, not unknown, hence GL of assigned CHO is always known."},
    {.Row = 172, .CategoryID = 27, .Id = 163, .Name = "GI-min", .ShortName = "GI_Min", .DisplayOrder = 100, .LabelDisplayOrder = 45100, .Description = "Minimum estimated GI **DO NOT USE**"},
    {.Row = 173, .CategoryID = 27, .Id = 164, .Name = "GI-max", .ShortName = "GI_Max", .DisplayOrder = 110, .LabelDisplayOrder = 45110, .Description = "Maximum estimated GI **DO NOT USE**"},
    {.Row = 174, .CategoryID = 27, .Id = 161, .Name = "Gl min", .ShortName = "GL-Min", .DisplayOrder = 150, .LabelDisplayOrder = 45150, .Description = "Minimum estimated GL **DO NOT USE**"},
    {.Row = 175, .CategoryID = 27, .Id = 162, .Name = "Gl max", .ShortName = "GL-Max", .DisplayOrder = 160, .LabelDisplayOrder = 45160, .Description = "Maximum estimated GL **DO NOT USE**"},
    {.Row = 176, .CategoryID = 27, .Id = 1090, .Name = "GlycemicIndexCalc", .ShortName = "GI-Calculated", .DisplayOrder = 901, .Flags = Calc | Goal, .LabelDisplayOrder = 45901, .Description = "GI for assigned carbohydrate calculated from GL of assigned carbohydrate"},
    {.Row = 177, .CategoryID = 27, .Id = 1044, .Name = "Glycemic load calc", .ShortName = "GL", .DisplayOrder = 901, .Flags = Calc | Goal, .LabelDisplayOrder = 45901},
};
// clang-format on
} // namespace

// The descriptions set out a chain. Id 70 is the GI of the carbohydrate whose GI is known, and the
// one row here with Edit; Ids 159 and 160 are the weight and glycemic load of that same part. Id
// 1097 takes its value from the assigned GI but becomes unknown once more than 20% of the
// carbohydrate is unassigned. With 50 g of carbohydrate, 8 g unassigned is 16% and the GI stands,
// while 12 g is 24% and the GI is unknown; exactly 20% still passes. The assigned load stays known
// throughout, because a food without a GI counts as 0.
CatalogueTable GlycaemicIndexRows()
{
    // Texts don't identify a row in this table. Ids 1094 and 1093 are both "Unassigned
    // carbohydrate" in Name and ShortName and differ in Units, % against g, and Ids 1100 and 1044
    // both have the ShortName "GL". Look rows up by Id. LabelDisplayOrder is 45000 plus
    // DisplayOrder, as in 45000 + 57 = 45057 for assigned carbohydrate, except for Volume, which
    // has 10015 and so sorts ahead of the rest. Ids 1090 and 1044 tie at 901 in DisplayOrder and
    // so at 45901 too. The four minimum and maximum estimates set no Flags, in keeping with the DO
    // NOT USE in their descriptions.
    return {"Glycaemic index", kGlycaemicIndexRows};
}
