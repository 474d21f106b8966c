// Catalogue rows 193 to 205: the individual saturated fatty acids, F4D0 to F24D0, under
// Saturated fat. The F15D0 and F17D0 rows spell their alternative name like their
// neighbours from F6D0 on: the code with the letter O for the final zero.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kSaturatedFattyAcidRows[] = {
    {.Row = 193, .CategoryID = 10, .Id = 71, .Name = "F4D0 butyric", .ShortName = "F4D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 19, .USDANutrientNumber = 607, .NuttabID = "S4FD", .InFoodsId = "F4D0", .ParentNutID = 8, .AltDisplayName = "F4D0", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50019, .LabelName = "Butyric", .LabelParentNutID = 8, .Description = "Synonyms: butyric acid; tetranoic acid; butanoic acid"},
    {.Row = 194, .CategoryID = 10, .Id = 72, .Name = "F6D0 caprioc", .ShortName = "F6D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 20, .USDANutrientNumber = 608, .NuttabID = "S6FD", .InFoodsId = "F6D0", .ParentNutID = 8, .AltDisplayName = "F6DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50020, .LabelName = "Caprioc", .LabelParentNutID = 8, .Description = "Synonyms: caproic acid; hexanoic acid"},
    {.Row = 195, .CategoryID = 10, .Id = 73, .Name = "F8D0 caprylic", .ShortName = "F8D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 30, .USDANutrientNumber = 609, .NuttabID = "S8FD", .InFoodsId = "F8D0", .ParentNutID = 8, .AltDisplayName = "F8DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50030, .LabelName = "Caprylic", .LabelParentNutID = 8, .Description = "Synonyms: caprylic acid; octanoic acid"},
    {.Row = 196, .CategoryID = 10, .Id = 74, .Name = "F10D0 capric", .ShortName = "F10D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 40, .USDANutrientNumber = 610, .NuttabID = "S10FD", .InFoodsId = "F10D0", .ParentNutID = 8, .AltDisplayName = "F10DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50040, .LabelName = "Capric", .LabelParentNutID = 8, .Description = "Synonyms: capric acid; decanoic acid"},
    {.Row = 197, .CategoryID = 10, .Id = 75, .Name = "F12D0 lauric", .ShortName = "F12D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 50, .USDANutrientNumber = 611, .NuttabID = "S12FD", .InFoodsId = "F12D0", .ParentNutID = 8, .AltDisplayName = "F12DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50050, .LabelName = "Lauric", .LabelParentNutID = 8, .Description = "Synonyms: lauric acid; dodecanoic acid"},
    {.Row = 198, .CategoryID = 10, .Id = 76, .Name = "F14D0 myristic", .ShortName = "F14D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 60, .USDANutrientNumber = 612, .NuttabID = "S14FD", .InFoodsId = "F14D0", .ParentNutID = 8, .AltDisplayName = "F14DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50060, .LabelName = "Myristic", .LabelParentNutID = 8, .Description = "Synonyms: myristic acid; tetradecanoic acid"},
    {.Row = 199, .CategoryID = 10, .Id = 77, .Name = "F15D0 pentadecanoic", .ShortName = "F15D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 69, .USDANutrientNumber = 652, .NuttabID = "S15FD", .InFoodsId = "F15D0", .ParentNutID = 8, .AltDisplayName = "F15DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50069, .LabelName = "Pentadecanoic", .LabelParentNutID = 8, .Description = "Synonyms: pentadecylic acid; pentadecanoic acid"},
    {.Row = 200, .CategoryID = 10, .Id = 78, .Name = "F16D0 palmitic", .ShortName = "F16D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 70, .USDANutrientNumber = 613, .NuttabID = "S16FD", .InFoodsId = "F16D0", .ParentNutID = 8, .AltDisplayName = "F16DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50070, .LabelName = "Palmitic", .LabelParentNutID = 8, .Description = "Synonyms: palmitic acid; hexadecanoic acid"},
    {.Row = 201, .CategoryID = 10, .Id = 79, .Name = "F17D0 heptadecanoic", .ShortName = "F17D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 71, .USDANutrientNumber = 653, .NuttabID = "S17FD", .InFoodsId = "F17D0", .ParentNutID = 8, .AltDisplayName = "F17DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50071, .LabelName = "Heptadecanoic", .LabelParentNutID = 8, .Description = "Synonyms: margaric acid; heptadecanoic acid"},
    {.Row = 202, .CategoryID = 10, .Id = 80, .Name = "F18D0 stearic", .ShortName = "F18D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 80, .USDANutrientNumber = 614, .NuttabID = "S18FD", .InFoodsId = "F18D0", .ParentNutID = 8, .AltDisplayName = "F18DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50080, .LabelName = "Stearic", .LabelParentNutID = 8, .Description = "Synonyms: stearic acid; octadecoanoic acid"},
    {.Row = 203, .CategoryID = 10, .Id = 81, .Name = "F20D0 arachidic", .ShortName = "F20D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 90, .USDANutrientNumber = 615, .NuttabID = "S20FD", .InFoodsId = "F20D0", .ParentNutID = 8, .AltDisplayName = "F20DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50090, .LabelName = "Arachidic", .LabelParentNutID = 8, .Description = "Synonyms: arachidic acid; eicosanoic acid"},
    {.Row = 204, .CategoryID = 10, .Id = 82, .Name = "F22D0 bahenic", .ShortName = "F22D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 100, .USDANutrientNumber = 624, .NuttabID = "S22FD", .InFoodsId = "F22D0", .ParentNutID = 8, .AltDisplayName = "F22DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50100, .LabelName = "Bahenic", .LabelParentNutID = 8, .Description = "Synonyms: behenic acid; docosanoic acid"},
    {.Row = 205, .CategoryID = 10, .Id = 83, .Name = "F24D0 lignoceric", .ShortName = "F24D0", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 105, .USDANutrientNumber = 654, .NuttabID = "S24FD", .InFoodsId = "F24D0", .ParentNutID = 8, .AltDisplayName = "F24DO", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 50105, .LabelName = "Lignoceric", .LabelParentNutID = 8, .Description = "Synonyms: lignoceric acid; tetracosanoic acid"},
};
// clang-format on
} // namespace

// Returns thirteen rows that share category 10, the unit g, two decimal places and the flags Edit,
// Enable and Goal. Each names Id 8 as both ParentNutID and LabelParentNutID; no row here has that
// Id, so the parent cannot be found from this table alone. The Ids run from 71 to 83 in step with
// the rows, so Id is Row minus 122, as in 193 - 122 = 71. Moving or inserting a row must leave the
// Ids as they are, because parent links elsewhere in the catalogue are expressed as Ids and not as
// positions.
CatalogueTable SaturatedFattyAcidRows()
{
    // The rows run by increasing chain length, and DisplayOrder keeps that order with uneven
    // steps: F15D0, F16D0 and F17D0 have 69, 70 and 71, between 60 for F14D0 and 80 for F18D0.
    // LabelDisplayOrder is 50000 plus DisplayOrder in every row, so F15D0 has 50069, and a change
    // to one needs the same change to the other to keep both orders alike. USDANutrientNumber does
    // not follow chain length: F15D0 has 652 and F16D0 has 613, so sorting by it would mix up the
    // sequence. For matching codes, ShortName and InFoodsId agree in every row, while
    // AltDisplayName equals them only for F4D0.
    return {"Saturated fatty acids", kSaturatedFattyAcidRows};
}
