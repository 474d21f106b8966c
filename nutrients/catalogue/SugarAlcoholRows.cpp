// Catalogue rows 69 to 80: sugar alcohols.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kSugarAlcoholRows[] = {
    {.Row = 69, .CategoryID = 29, .Id = 121, .Name = "Sugar alcohols", .ShortName = "Sug.Alcohol", .Units = "g", .DisplayOrder = 160, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30000, .ANZFALabelMinValue = 1},
    {.Row = 70, .CategoryID = 29, .Id = 128, .Name = "Sorbitol", .ShortName = "Sorbitol", .Units = "g", .DisplayOrder = 161, .NuttabID = "SORB", .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30001, .ANZFALabelMinValue = 1},
    {.Row = 71, .CategoryID = 29, .Id = 125, .Name = "Lactitol", .ShortName = "Lactitol", .Units = "g", .DisplayOrder = 162, .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30002, .ANZFALabelMinValue = 1},
    {.Row = 72, .CategoryID = 29, .Id = 129, .Name = "Xylitol", .ShortName = "Xylitol", .Units = "g", .DisplayOrder = 163, .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30003, .ANZFALabelMinValue = 1},
    {.Row = 73, .CategoryID = 29, .Id = 127, .Name = "Mannitol", .ShortName = "Mannitol", .Units = "g", .DisplayOrder = 164, .NuttabID = "MANNITOL", .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30004, .ANZFALabelMinValue = 1},
    {.Row = 74, .CategoryID = 29, .Id = 126, .Name = "Maltitol", .ShortName = "Maltitol", .Units = "g", .DisplayOrder = 165, .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30005, .ANZFALabelMinValue = 1},
    {.Row = 75, .CategoryID = 29, .Id = 123, .Name = "Glycerol", .ShortName = "Glycerol", .Units = "g", .DisplayOrder = 166, .NuttabID = "GLYCEROL", .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30006, .ANZFALabelMinValue = 1},
    {.Row = 76, .CategoryID = 29, .Id = 124, .Name = "Isomalt", .ShortName = "Isomalt", .Units = "g", .DisplayOrder = 167, .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30007, .ANZFALabelMinValue = 1},
    {.Row = 77, .CategoryID = 29, .Id = 250, .Name = "D-Tagalose", .ShortName = "D-Tagalose", .Units = "g", .DisplayOrder = 168, .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30008, .ANZFALabelMinValue = 1},
    {.Row = 78, .CategoryID = 29, .Id = 122, .Name = "Erythritol", .ShortName = "Erythritol", .Units = "g", .DisplayOrder = 168, .ParentNutID = 121, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 30009, .ANZFALabelMinValue = 1},
    {.Row = 79, .CategoryID = 29, .Id = 1075, .Name = "Erthritol+isomalt+polydextrose+sorbitol", .ShortName = "EIPS", .Units = "g", .DisplayOrder = 169, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 15169},
    {.Row = 80, .CategoryID = 29, .Id = 1076, .Name = "Lactitol+maltitol+mannitol+xylitol", .ShortName = "LMMX", .Units = "g", .DisplayOrder = 170, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 15170},
};
// clang-format on
} // namespace

// Hands out the sugar alcohol rows as one named table. Row 69 (id 121) heads the group: rows 70 to
// 78 name it in ParentNutID, so its id cannot change without changing those nine. Rows 79 and 80
// have no parent and carry Calc instead of Edit, because CalcNutrient works them out: 1075 from
// ids 122, 124, 135 and 128, and 1076 from 125, 126, 127 and 129. CalcNutrient also lists the nine
// children by id for 1059, so a child added here stays out of that sum until its id is added
// there.
CatalogueTable SugarAlcoholRows()
{
    // Position, Id and DisplayOrder are independent of one another: id 122 stands last among the
    // children and shares DisplayOrder 168 with id 250, while LabelDisplayOrder still tells the
    // two apart (30009 and 30008). The designated initialisers must follow the order in which
    // CatalogueRow declares its members, and a member left out of a row takes its default.
    return {"Sugar alcohols", kSugarAlcoholRows};
}
