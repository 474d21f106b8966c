// Catalogue rows 403 to 429: the category "Genetically Modified"; each description holds
// the question the row answers.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;
using namespace NutrientDataType;

// clang-format off
constexpr CatalogueRow kGeneticModificationRows[] = {
    {.Row = 403, .CategoryID = 32, .Id = 341, .Name = "** GM food, additive, processing aid, enzyme **", .ShortName = "GMFodAdd.Pro.En", .DisplayOrder = 10, .Description = "PIF 5.4.1 Are there any ingredients in this product which contain or have been derived from GM material or have been produced using, either directly or indirectly, of GM substrates or GM organisms", .DataType = AllergenPresence},
    {.Row = 404, .CategoryID = 32, .Id = 200, .Name = "GM food, additive, processing aid, enzyme", .ShortName = "GM", .DisplayOrder = 10, .Flags = Edit, .LabelDisplayOrder = 150030, .DataType = YesNo},
    {.Row = 405, .CategoryID = 32, .Id = 342, .Name = "No GM variety available", .ShortName = "NoGM Avail.", .DisplayOrder = 20, .ParentNutID = 348, .Flags = Edit, .Description = "PIF 5.4.1 Verified by no GM varieties of this food / ingredient available", .DataType = YesNo},
    {.Row = 406, .CategoryID = 32, .Id = 343, .Name = "Non GM variety used", .ShortName = "No GM used", .DisplayOrder = 30, .ParentNutID = 348, .Flags = Edit, .Description = "PIF 5.4.1 Verified by non GM variety used", .DataType = YesNo},
    {.Row = 407, .CategoryID = 32, .Id = 344, .Name = "Identity preservation program in place", .ShortName = "IPP in place", .DisplayOrder = 40, .ParentNutID = 348, .Flags = Edit, .Description = "PIF 5.4.1 Verified by identity preservation program in place", .DataType = YesNo},
    {.Row = 408, .CategoryID = 32, .Id = 345, .Name = "Analytical testing confirm absence", .ShortName = "Analytic. Test", .DisplayOrder = 50, .ParentNutID = 348, .Flags = Edit, .Description = "PIF 5.4.1 Verified by analytical testing confirming absence", .DataType = YesNo},
    {.Row = 409, .CategoryID = 32, .Id = 346, .Name = "Verifiable documentation", .ShortName = "Verif. Doc.", .DisplayOrder = 60, .ParentNutID = 348, .Flags = Edit, .Description = "PIF 5.4.1 Verified by verifiable documentation", .DataType = YesNo},
    {.Row = 410, .CategoryID = 32, .Id = 347, .Name = "Other verification", .ShortName = "Other Verif.", .DisplayOrder = 70, .ParentNutID = 348, .Flags = Edit, .Description = "PIF 5.4.1 Verified by other specified method", .DataType = YesNo},
    {.Row = 411, .CategoryID = 32, .Id = 348, .Name = "Contains GM novel DNA/protein", .ShortName = "Contains GM DNA", .DisplayOrder = 80, .Flags = Edit, .Description = "Does this product contain genetically modified novel DNA or novel protein - Yes/No", .DataType = YesNo},
    {.Row = 412, .CategoryID = 32, .Id = 333, .Name = "GM food - novel DNA/protein", .ShortName = "GM Food DNA", .DisplayOrder = 90, .ParentNutID = 341, .Flags = Edit, .Description = "GM food – containing novel DNA & /or novel protein", .DataType = YesNo},
    {.Row = 413, .CategoryID = 32, .Id = 334, .Name = "GM food - no novel DNA/protein", .ShortName = "GM Food NoDNA", .DisplayOrder = 91, .ParentNutID = 341, .Flags = Edit, .Description = "GM food – containing DNA & or protein which is not novel", .DataType = YesNo},
    {.Row = 414, .CategoryID = 32, .Id = 335, .Name = "GM food - highly refined", .ShortName = "GM Food Refined", .DisplayOrder = 92, .ParentNutID = 341, .Flags = Edit, .Description = "GM food - highly refined to remove novel DNA & or novel protein", .DataType = YesNo},
    {.Row = 415, .CategoryID = 32, .Id = 336, .Name = "GM food additive - novel DNA/protein", .ShortName = "GM Addit. DNA", .DisplayOrder = 100, .ParentNutID = 341, .Flags = Edit, .Description = "GM food additives where novel DNA & or novel protein is present", .DataType = YesNo},
    {.Row = 416, .CategoryID = 32, .Id = 337, .Name = "GM food additive - no novel DNA/protein", .ShortName = "GM Addit. NoDNA", .DisplayOrder = 101, .ParentNutID = 341, .Flags = Edit, .Description = "GM food additives where novel DNA & or novel protein is not present", .DataType = YesNo},
    {.Row = 417, .CategoryID = 32, .Id = 338, .Name = "GM processing aid - novel DNA/protein", .ShortName = "GM Proces. DNA", .DisplayOrder = 110, .ParentNutID = 341, .Flags = Edit, .Description = "GM processing aids where novel DNA & or novel protein is present", .DataType = YesNo},
    {.Row = 418, .CategoryID = 32, .Id = 339, .Name = "GM processing aid - no novel DNA/protein", .ShortName = "GM Proces NoDNA", .DisplayOrder = 111, .ParentNutID = 341, .Flags = Edit, .Description = "GM processing aids where novel DNA & or novel protein is not present", .DataType = YesNo},
    {.Row = 419, .CategoryID = 32, .Id = 340, .Name = "GM flavour with novel DNA/protein <1g/kg", .ShortName = "GM Flav. DNA<1", .DisplayOrder = 115, .ParentNutID = 341, .Flags = Edit, .Description = "Flavours used at no more than 1g/kg where GM novel DNA & or novel protein present", .DataType = YesNo},
    {.Row = 420, .CategoryID = 32, .Id = 384, .Name = "GM flavour with novel DNA/protein >1g/kg", .ShortName = "GM Flav.DNA >1", .DisplayOrder = 116, .ParentNutID = 341, .Flags = Edit, .Description = "Flavours used at greater than 1g/kg where GM novel DNA & or novel protein is present", .DataType = YesNo},
    {.Row = 421, .CategoryID = 32, .Id = 380, .Name = "Enzyme from GM organism with no novel DNA/protein", .ShortName = "Enz. GM NoDNA", .DisplayOrder = 121, .ParentNutID = 341, .Flags = Edit, .Description = "Enzymes originating from GM organisms where no novel DNA & or novel protein is present", .DataType = YesNo},
    {.Row = 422, .CategoryID = 32, .Id = 353, .Name = "GM food unintentionally present", .ShortName = "GM Unintent.", .DisplayOrder = 122, .ParentNutID = 341, .Flags = Edit, .Description = "GM food unintentionally present at less than 10g/kg", .DataType = YesNo},
    {.Row = 423, .CategoryID = 32, .Id = 381, .Name = "Other GM type", .ShortName = "Other GM", .DisplayOrder = 123, .ParentNutID = 341, .Flags = Edit, .Description = "GM food - other specified", .DataType = YesNo},
    {.Row = 424, .CategoryID = 32, .Id = 382, .Name = "GM components in product approved for sale", .ShortName = "GM Approv.Sale", .DisplayOrder = 125, .Flags = Edit, .Description = "Are the GM components in this product approved for sale - Yes/No", .DataType = SuitabilityClaim},
    {.Row = 425, .CategoryID = 32, .Id = 383, .Name = "Any GM components with altered characteristics", .ShortName = "GM Alterd. Char", .DisplayOrder = 126, .Flags = Edit, .Description = "Do any of the GM components / derivatives of this product have altered characteristics - Yes/No", .DataType = YesNo},
    {.Row = 426, .CategoryID = 32, .Id = 352, .Name = "Requires GM labelling as per standard 1.5.2", .ShortName = "Requires GM Lab", .DisplayOrder = 126, .Flags = Edit, .Description = "Does this product require labelling in accordance with Standard 1.5.2 Food Produced Using Gene Technology - Yes/No", .DataType = YesNo},
    {.Row = 427, .CategoryID = 32, .Id = 349, .Name = "From animal/organism fed GM feedstock", .ShortName = "Animal Fed GM", .DisplayOrder = 130, .Flags = Edit, .Description = "Product contain any ingredient derived from an animal or other organism, which has been fed GM feedstock - Yes/No", .DataType = YesNo},
    {.Row = 428, .CategoryID = 32, .Id = 350, .Name = "Manufactured/stored at site with GM products", .ShortName = "Site with GM", .DisplayOrder = 140, .Flags = Edit, .Description = "Is this product manufactured or stored in a production site where genetically modified proteins or DNA are used for the manufacture of other products - Yes/No", .DataType = YesNo},
    {.Row = 429, .CategoryID = 32, .Id = 351, .Name = "Identity preservation system ensures absence of GM", .ShortName = "Id Pres.System", .DisplayOrder = 150, .Flags = Edit, .Description = "Identity preservation system separating non GM and GM components to ensure the absence of GM material in this product - Yes/No", .DataType = SuitabilityClaim},
};
// clang-format on
} // namespace

// ParentNutID holds the Id of another row in this table, not its Row number, and builds two
// groups. Rows 405 to 410, the ways of verifying, point to 348, which is row 411 and so comes
// after its children. Rows 412 to 423, the kinds of GM material, point to 341, which is row 403
// and comes before them. Code that links children to parents in a single pass over the rows would
// miss the first group, so the parent has to be looked up once all the rows are known. Changing Id
// 341 or 348 means changing every row that points to it.
CatalogueTable GeneticModificationRows()
{
    // DataType differs between rows and can't be assumed from the category: row 403 uses
    // AllergenPresence, rows 424 and 429 use SuitabilityClaim, and the others use YesNo. Row 403
    // also sets no Flags, so unlike the rest it lacks Edit. By their descriptions the two flavour
    // rows split at 1 g/kg with the limit in the lower one: 1 g/kg belongs to row 419 and 1.2 g/kg
    // to row 420. DisplayOrder repeats, with 10 on rows 403 and 404 and 126 on rows 425 and 426,
    // so it is no unique key. Rows 412 and 413 hold a non-ASCII dash, which a change of file
    // encoding would alter.
    return {"Genetic modification status", kGeneticModificationRows};
}
