// Catalogue rows 45 to 68: macro-nutrients: oligosaccharides, water, alcohol, fibres and other components.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kOtherMacroNutrientRows[] = {
    {.Row = 45, .CategoryID = 2, .Id = 115, .Name = "Oligosaccharides", .ShortName = "Oligosaccharides", .Units = "g", .DisplayOrder = 90, .NuttabID = "OLIGOSACCH", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10090, .ANZFALabelMinValue = 1},
    {.Row = 46, .CategoryID = 2, .Id = 118, .Name = "Fructo-oligosaccharides DP3 - 9", .ShortName = "FOS", .Units = "g", .DisplayOrder = 91, .ParentNutID = 115, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10091, .LabelName = "Fructo-Oligosaccharides", .LabelParentNutID = 115, .ANZFALabelMinValue = 1},
    {.Row = 47, .CategoryID = 2, .Id = 116, .Name = "Raffinose DP3", .ShortName = "Raffinose DP3", .Units = "g", .DisplayOrder = 92, .NuttabID = "RAFFINOSE", .ParentNutID = 115, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10091, .LabelName = "Raffinose", .LabelParentNutID = 115, .ANZFALabelMinValue = 1},
    {.Row = 48, .CategoryID = 2, .Id = 117, .Name = "Stachyose DP4", .ShortName = "Stachyose DP4", .Units = "g", .DisplayOrder = 93, .NuttabID = "STACHYOSE", .ParentNutID = 115, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10091, .LabelName = "Stachyose", .LabelParentNutID = 115, .ANZFALabelMinValue = 1},
    {.Row = 49, .CategoryID = 2, .Id = 119, .Name = "Inulin DP10-60", .ShortName = "Inulin DP10-60", .Units = "g", .DisplayOrder = 95, .NuttabID = "INULIN", .InFoodsId = "INULN", .ParentNutID = 110, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10093, .LabelName = "Inulin", .LabelParentNutID = 26, .ANZFALabelMinValue = 1},
    {.Row = 50, .CategoryID = 2, .Id = 120, .Name = "Maltodextrins", .ShortName = "Maltodextrins", .Units = "g", .DisplayOrder = 100, .NuttabID = "MALTODEXTRIN", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10100, .ANZFALabelMinValue = 1},
    {.Row = 51, .CategoryID = 2, .Id = 152, .Name = "Glycogen", .ShortName = "Glycogen", .Units = "g", .DisplayOrder = 110, .NuttabID = "GLYCOGEN", .InFoodsId = "GLYC", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10110, .ANZFALabelMinValue = 1},
    {.Row = 52, .CategoryID = 2, .Id = 7, .Name = "Water", .ShortName = "Water", .Units = "g", .DisplayOrder = 120, .USDANutrientNumber = 255, .NuttabID = "MOIS", .InFoodsId = "WATER", .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 10120, .ANZFALabelMinValue = 1, .ANZFALabelDecimalPlaces = 1, .Description = "Synonyms: moisture"},
    {.Row = 53, .CategoryID = 2, .Id = 6, .Name = "Alcohol", .ShortName = "Alcohol", .Units = "g", .DisplayOrder = 130, .USDANutrientNumber = 221, .NuttabID = "ETOHM", .InFoodsId = "ALC", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 10130, .ANZFALabelMinValue = 1, .ANZFALabelDecimalPlaces = 1, .Description = "Synonyms: ethanol; ethyl alcohol"},
    {.Row = 54, .CategoryID = 2, .Id = 26, .Name = "Dietary fibre", .ShortName = "Fibre", .Units = "g", .DisplayOrder = 140, .NuttabID = "AOACDFTOTW", .InFoodsId = "FIBTG", .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 10140, .ANZFALabelMinValue = 1, .AnzfaDI = 30, .Description = "Sum of the water-soluble components and the water-insoluble components of dietary fibre; can be calculated by adding the values of FIBSOL and FIBINS; includes all non-starch polysaccharides and lignin."},
    {.Row = 55, .CategoryID = 2, .Id = 147, .Name = "Resistant starch", .ShortName = "Res.Starch", .Units = "g", .DisplayOrder = 141, .Flags = Edit | Enable, .LabelDisplayOrder = 10141, .LabelParentNutID = 26, .ANZFALabelMinValue = 1},
    {.Row = 56, .CategoryID = 2, .Id = 60, .Name = "Total dietary fibre - Prosky,1984", .ShortName = "Fibre-Prosky", .Units = "g", .DisplayOrder = 141, .USDANutrientNumber = 291, .Flags = Edit | Enable, .LabelDisplayOrder = 10141, .Description = "** INFOODS tagname FIBTG now assigned to ID 26 **"},
    {.Row = 57, .CategoryID = 2, .Id = 49, .Name = "Fibre (Southgate)", .ShortName = "Fibre (Southgate)", .Units = "g", .DisplayOrder = 142, .InFoodsId = "FIBTS", .LabelDisplayOrder = 10142, .ANZFALabelMinValue = 1, .Description = "Sum of the polysaccharide components of dietary fibre measured sequentially on the same sample (for example, by using the Southgate colorimetric procedure) plus lignin measured gravimetrically."},
    {.Row = 58, .CategoryID = 2, .Id = 146, .Name = "Lignin", .ShortName = "Lignin", .Units = "g", .DisplayOrder = 142, .Flags = Edit | Enable, .LabelDisplayOrder = 10142, .LabelParentNutID = 26, .ANZFALabelMinValue = 1},
    {.Row = 59, .CategoryID = 2, .Id = 145, .Name = "Non starch polysaccharides", .ShortName = "NSPolySacc.", .Units = "g", .DisplayOrder = 143, .Flags = Edit | Enable, .LabelDisplayOrder = 10143, .LabelParentNutID = 26, .ANZFALabelMinValue = 1},
    {.Row = 60, .CategoryID = 2, .Id = 148, .Name = "Soluble non starch polysaccharides", .ShortName = "Sol.NSPolysacc", .Units = "g", .DisplayOrder = 143, .InFoodsId = "PSACNSS", .ParentNutID = 145, .Flags = Edit | Enable, .LabelDisplayOrder = 10143},
    {.Row = 61, .CategoryID = 2, .Id = 149, .Name = "Insoluble non starch polysaccharides", .ShortName = "Insol.NSPolysac", .Units = "g", .DisplayOrder = 143, .InFoodsId = "PSACNSI", .ParentNutID = 145, .Flags = Edit | Enable, .LabelDisplayOrder = 10143},
    {.Row = 62, .CategoryID = 2, .Id = 50, .Name = "Fibre-Englest", .ShortName = "Fibre-Englest", .Units = "g", .DisplayOrder = 145, .InFoodsId = "PSACNS", .Flags = Edit | Enable, .LabelDisplayOrder = 10145, .ANZFALabelMinValue = 1, .Description = "ONLY FOR NZ FOODFILES.  Includes non-cellulosic polysaccharides and cellulose."},
    {.Row = 63, .CategoryID = 2, .Id = 150, .Name = "Organic acids", .ShortName = "Organic acids", .Units = "g", .DisplayOrder = 150, .InFoodsId = "OA", .Flags = Edit | Enable, .LabelDisplayOrder = 10150, .ANZFALabelMinValue = 1},
    {.Row = 64, .CategoryID = 2, .Id = 135, .Name = "Polydextrose", .ShortName = "Polydextrose", .Units = "g", .DisplayOrder = 175, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 10115, .ANZFALabelMinValue = 1},
    {.Row = 65, .CategoryID = 2, .Id = 54, .Name = "Ash", .ShortName = "Ash", .Units = "g", .DisplayOrder = 250, .USDANutrientNumber = 207, .NuttabID = "ASH", .InFoodsId = "ASH", .Flags = Edit | Enable, .LabelDisplayOrder = 10250, .Description = "Synonym: minerals"},
    {.Row = 66, .CategoryID = 2, .Id = 1046, .Name = "E-Score", .ShortName = "E-Score", .DisplayOrder = 910, .Flags = Calc, .LabelDisplayOrder = 10910, .ANZFALabelMinValue = 0},
    {.Row = 67, .CategoryID = 2, .Id = 66, .Name = "Edible portion", .ShortName = "Edible portion", .Units = "%", .DisplayOrder = 999, .InFoodsId = "EDIBLE", .LabelDisplayOrder = 10999, .Description = "**RESERVED - DO NOT USE**"},
    {.Row = 68, .CategoryID = 2, .Id = 65, .Name = "Dry matter", .ShortName = "DryMatter", .Units = "g", .DisplayOrder = 999, .InFoodsId = "DRYMAT", .LabelDisplayOrder = 10999, .Description = "**RESERVED - DO NOT USE**"},
};
// clang-format on
} // namespace

// Returns the category 2 rows as constant data, so repeated calls describe the same content.
// ParentNutID and LabelParentNutID hold the Id of another row, not its Row number: raffinose has
// parent 115, which is Oligosaccharides at row 45. The two links are independent. Inulin has
// ParentNutID 110 but LabelParentNutID 26, Dietary fibre; resistant starch, lignin and non starch
// polysaccharides set only the label parent; the soluble and insoluble polysaccharides set only
// ParentNutID, 145. A parent can also come later than its child, as Inulin is row 49 and Dietary
// fibre row 54, so links cannot be resolved by looking only at earlier rows.
CatalogueTable OtherMacroNutrientRows()
{
    // LabelDisplayOrder is mostly 10000 plus DisplayOrder, as for Water with 120 and 10120, but it
    // must not be recalculated that way. Raffinose and stachyose, with 92 and 93, share 10091 with
    // the fructo-oligosaccharides; Inulin has 95 and 10093; Polydextrose has 175 and 10115, which
    // puts it between Glycogen and Water in label order but after Organic acids in display order.
    // Flags differ too: E-Score is the one row with Calc, while Fibre (Southgate), Edible portion
    // and Dry matter set no flags. The INFOODS tag FIBTG sits on Id 26, not on the Prosky row,
    // whose Description records this.
    return {"Macro-nutrients: oligosaccharides, water, alcohol, fibres and other components", kOtherMacroNutrientRows};
}
