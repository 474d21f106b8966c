// Catalogue rows 430 to 460: flavonols, flavones, flavanones, flavan-3-ols and
// anthocyanidins, in milligrams. Fisetin and morin have no USDA Standard Reference
// nutrient number, so they carry none.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kFlavonoidRows[] = {
    {.Row = 430, .CategoryID = 28, .Id = 183, .Name = "Fisetin", .ShortName = "Fisetin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 774, .Flags = Edit | Enable, .LabelDisplayOrder = 104774},
    {.Row = 431, .CategoryID = 28, .Id = 184, .Name = "Morin", .ShortName = "Morin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 775, .Flags = Edit | Enable, .LabelDisplayOrder = 104775},
    {.Row = 432, .CategoryID = 28, .Id = 240, .Name = "Isorhamnetin", .ShortName = "Isorhamnetin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 785, .USDANutrientNumber = 785, .Flags = Edit | Enable, .LabelDisplayOrder = 104785},
    {.Row = 433, .CategoryID = 28, .Id = 241, .Name = "Kaempferol", .ShortName = "Kaempferol", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 786, .USDANutrientNumber = 786, .Flags = Edit | Enable, .LabelDisplayOrder = 104786},
    {.Row = 434, .CategoryID = 28, .Id = 242, .Name = "Myricetin", .ShortName = "Myricetin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 788, .USDANutrientNumber = 788, .Flags = Edit | Enable, .LabelDisplayOrder = 104788},
    {.Row = 435, .CategoryID = 28, .Id = 243, .Name = "Quercetin", .ShortName = "Quercetin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 789, .USDANutrientNumber = 789, .Flags = Edit | Enable, .LabelDisplayOrder = 104789},
    {.Row = 436, .CategoryID = 23, .Id = 238, .Name = "Apigenin", .ShortName = "Apigenin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 770, .USDANutrientNumber = 770, .Flags = Edit | Enable, .LabelDisplayOrder = 105770},
    {.Row = 437, .CategoryID = 23, .Id = 239, .Name = "Luteolin", .ShortName = "Luteolin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 773, .USDANutrientNumber = 773, .Flags = Edit | Enable, .LabelDisplayOrder = 105773},
    {.Row = 438, .CategoryID = 22, .Id = 235, .Name = "Eriodictyol", .ShortName = "Eriodictyol", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 758, .USDANutrientNumber = 758, .Flags = Edit | Enable, .LabelDisplayOrder = 106758},
    {.Row = 439, .CategoryID = 22, .Id = 236, .Name = "Hesperetin", .ShortName = "Hesperetin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 759, .USDANutrientNumber = 759, .Flags = Edit | Enable, .LabelDisplayOrder = 106759},
    {.Row = 440, .CategoryID = 22, .Id = 237, .Name = "Naringenin", .ShortName = "Naringenin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 762, .USDANutrientNumber = 762, .Flags = Edit | Enable, .LabelDisplayOrder = 106762},
    {.Row = 441, .CategoryID = 21, .Id = 137, .Name = "(+)-catechin", .ShortName = "Catechin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 749, .USDANutrientNumber = 749, .Flags = Edit | Enable, .LabelDisplayOrder = 107749},
    {.Row = 442, .CategoryID = 21, .Id = 138, .Name = "(-)-epigallocatechin", .ShortName = "Epigallocatechi", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 750, .USDANutrientNumber = 750, .Flags = Edit | Enable, .LabelDisplayOrder = 107750},
    {.Row = 443, .CategoryID = 21, .Id = 59, .Name = "(+)-catechin 3-gallate", .ShortName = "Catechin 3-gall", .Units = "mg", .DisplayOrder = 750, .USDANutrientNumber = 795, .Flags = Edit | Enable, .LabelDisplayOrder = 107750},
    {.Row = 444, .CategoryID = 21, .Id = 139, .Name = "(-)-epicatechin", .ShortName = "Epicatechin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 751, .USDANutrientNumber = 751, .Flags = Edit | Enable, .LabelDisplayOrder = 107751},
    {.Row = 445, .CategoryID = 21, .Id = 231, .Name = "(-)-epicatechin 3-gallate", .ShortName = "Epicatechin 3-g", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 752, .USDANutrientNumber = 752, .Flags = Edit | Enable, .LabelDisplayOrder = 107752},
    {.Row = 446, .CategoryID = 21, .Id = 232, .Name = "(-)-epigallocatechin 3-gallate", .ShortName = "Epigallocate.", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 753, .USDANutrientNumber = 753, .Flags = Edit | Enable, .LabelDisplayOrder = 107753},
    {.Row = 447, .CategoryID = 21, .Id = 233, .Name = "Theaflavin", .ShortName = "Theaflavin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 755, .USDANutrientNumber = 755, .Flags = Edit | Enable, .LabelDisplayOrder = 107755},
    {.Row = 448, .CategoryID = 21, .Id = 234, .Name = "Thearubigins", .ShortName = "Thearubigins", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 756, .USDANutrientNumber = 756, .Flags = Edit | Enable, .LabelDisplayOrder = 107756},
    {.Row = 449, .CategoryID = 21, .Id = 244, .Name = "Theaflavin-3,3'-digallate", .ShortName = "Theaflavin-3,3'-digallate", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 791, .USDANutrientNumber = 791, .Flags = Edit | Enable, .LabelDisplayOrder = 107791},
    {.Row = 450, .CategoryID = 21, .Id = 245, .Name = "Theaflavin-3'-gallate", .ShortName = "Theaflavin-3'-gallate", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 792, .USDANutrientNumber = 792, .Flags = Edit | Enable, .LabelDisplayOrder = 107792},
    {.Row = 451, .CategoryID = 21, .Id = 246, .Name = "Theaflavin-3-gallate", .ShortName = "Theaflavin-3-gallate", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 793, .USDANutrientNumber = 793, .Flags = Edit | Enable, .LabelDisplayOrder = 107793},
    {.Row = 452, .CategoryID = 21, .Id = 247, .Name = "(+)-gallocatechin", .ShortName = "Gallocatechin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 794, .USDANutrientNumber = 794, .Flags = Edit | Enable, .LabelDisplayOrder = 107794},
    {.Row = 453, .CategoryID = 20, .Id = 257, .Name = "Total anthocyanins", .ShortName = "Anthocyanins", .Units = "mg", .DisplayOrder = 165, .Flags = Edit | Enable, .LabelDisplayOrder = 108165},
    {.Row = 454, .CategoryID = 20, .Id = 155, .Name = "Astaxanthin", .ShortName = "Astaxanthin", .Units = "mg", .DisplayOrder = 167, .Flags = Edit | Enable, .LabelDisplayOrder = 108167},
    {.Row = 455, .CategoryID = 20, .Id = 130, .Name = "Cyanidin", .ShortName = "Cyanidin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 731, .USDANutrientNumber = 731, .Flags = Edit | Enable, .LabelDisplayOrder = 108731},
    {.Row = 456, .CategoryID = 20, .Id = 131, .Name = "Delphinidin", .ShortName = "Delphinidin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 741, .USDANutrientNumber = 741, .Flags = Edit | Enable, .LabelDisplayOrder = 108741},
    {.Row = 457, .CategoryID = 20, .Id = 132, .Name = "Malvidin ", .ShortName = "Malvidin ", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 742, .USDANutrientNumber = 742, .Flags = Edit | Enable, .LabelDisplayOrder = 108742},
    {.Row = 458, .CategoryID = 20, .Id = 133, .Name = "Pelargonidin", .ShortName = "Pelargonidin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 743, .USDANutrientNumber = 743, .Flags = Edit | Enable, .LabelDisplayOrder = 108743},
    {.Row = 459, .CategoryID = 20, .Id = 134, .Name = "Peonidin", .ShortName = "Peonidin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 745, .USDANutrientNumber = 745, .Flags = Edit | Enable, .LabelDisplayOrder = 108745},
    {.Row = 460, .CategoryID = 20, .Id = 136, .Name = "Petunidin", .ShortName = "Petunidin", .Units = "mg", .DecimalPlaces = 2, .DisplayOrder = 746, .USDANutrientNumber = 746, .Flags = Edit | Enable, .LabelDisplayOrder = 108746},
};
// clang-format on
} // namespace

// Each LabelDisplayOrder here is a block start for the category plus the row's DisplayOrder:
// 104000 for category 28, 105000 for 23, 106000 for 22, 107000 for 21 and 108000 for 20. Quercetin
// therefore gets 104000 + 789 = 104789, and a moved row must change both numbers together. Where a
// row has a USDA number, DisplayOrder equals it, except for (+)-catechin 3-gallate, which has
// number 795 but sorts at 750 with (-)-epigallocatechin. Those two tie on both order fields, so a
// sort needs a further key such as Row to keep them in a fixed order.
CatalogueTable FlavonoidRows()
{
    // A field left out of a row takes its default, which is how total anthocyanins and
    // astaxanthin, like fisetin and morin, come to have no USDA number. Short names can't be
    // relied on to fit a fixed width: "Epigallocatechi" stops at 15 characters, while
    // "Theaflavin-3,3'-digallate" is stored whole. "Malvidin " ends in a space in both texts, so
    // an exact comparison has to include it. None of these ids stands in the list that
    // LoadLabelNutList builds, so having a LabelDisplayOrder does not by itself put a row there.
    return {"Flavonoids", kFlavonoidRows};
}
