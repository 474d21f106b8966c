// Catalogue rows 252 to 278: the characterising components, the warning statement and the
// advisory statements, with the label statement that each advisory row prints. The short
// name of "Added phytosterol esters" is cut to 15 characters like that of its neighbour.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;
using namespace NutrientDataType;

// The statements printed for the warning and advisory rows; several rows share one.
constexpr const char *kRoyalJellyWarning =
    "This product contains royal jelly which has been reported to cause severe allergic reactions and in rare cases, fatalities, especially in asthma and allergy sufferers.";
// Used by the Bee pollen row only. Like the royal jelly and propolis rows, that row has the
// Allergen flag as well as Warning, which no other row of this table has.
constexpr const char *kBeePollenWarning =
    "This product contains bee pollen which can cause severe allergic reactions.";
// Shared by rows 256 and 257, the cereal beverages and the evaporated or dried cereal products.
// Their Description texts turn on protein below 3% m/m, with or without fat of at most 2.5%, so a
// change of wording here reaches both.
constexpr const char *kNotMilkReplacementUnderFive =
    "This product is not suitable as a complete milk replacement for children under the age of five years.";
// Shared by rows 258 and 266, whose Description texts depend on fat alone. A product with exactly
// 2.5% m/m fat is covered, since the text says no more than 2.5%. The age here is two years, not
// five as in the statement above, so the two cannot be merged.
constexpr const char *kNotMilkFoodUnderTwo =
    "This product is not suitable as a complete milk food for children under the age of two years.";
// Belongs to row 259. The statement names phenylalanine, which aspartame contains, and not the
// sweetener that the row asks about.
constexpr const char *kContainsPhenylalanine =
    "Contains Phenylalanine.";
// Used by row 260 only. It differs from the bee pollen statement just in the substance named, but
// each is kept as a full text so that either can change alone.
constexpr const char *kPropolisWarning =
    "This product contains propolis which can cause severe allergic reactions.";
// Used by row 261 only, where the statement names the same substance as the row.
constexpr const char *kContainsQuinine =
    "Contains Quinine.";
// Shared by three rows: guarana at row 262, kola beverages at row 265 and the reserved guarana row
// 274. The statement names caffeine and not the ingredient, so it fits each of these sources.
constexpr const char *kContainsCaffeine =
    "Contains Caffeine.";
// Shared by rows 263 and 264, so phytosterol esters and tall oil phytosterols carry the same
// advice. It is one literal of several sentences and reaches the rows as a single LabelStatement.
constexpr const char *kPlantSterolAdvice =
    "When consuming this product, it should be consumed as part of a healthy diet. This product may not be suitable for children under the age of five years and pregnant or lactating women. Plant sterols do not provide additional benefits when consumed in excess of three grams per day.";
// Shared by row 267, which is flagged Edit, and its reserved counterpart at row 273, which is
// flagged Calc. One constant keeps both rows on the same wording.
constexpr const char *kContainsUnpasteurisedEgg =
    "Contains unpasteurised egg.";
// Shared by row 268 and the reserved row 278, in the same pairing of an Edit row with a Calc row
// as for egg.
constexpr const char *kContainsUnpasteurisedMilk =
    "Contains unpasteurised milk.";
// Shared by six rows: 269 to 271 and the rows 275 to 277 that repeat them with DisplayOrder 9999.
// The limits of 10 g or 25 g per 100 g appear only in the row names, so this text stays the same
// whichever limit applies.
constexpr const char *kLaxativeEffect =
    "Excessive consumption of this product may have a laxative effect.";

// clang-format off
constexpr CatalogueRow kStatementRows[] = {
    {.Row = 252, .CategoryID = 16, .Id = 191, .Name = "Cocoa solids", .ShortName = "Cocoa solids", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 990, .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 80990, .LabelName = "Cocoa Solids", .ANZFALabelDecimalPlaces = 2},
    {.Row = 253, .CategoryID = 16, .Id = 192, .Name = "Milk fat", .ShortName = "MilkFat", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 991, .Flags = Edit | Enable | Goal, .LabelDisplayOrder = 80991, .LabelName = "Milk Fat", .ANZFALabelDecimalPlaces = 2},
    {.Row = 254, .CategoryID = 34, .Id = 201, .Name = "Royal jelly", .ShortName = "Royal jelly", .DisplayOrder = 10, .Flags = Edit | Enable | Warning | Allergen, .LabelDisplayOrder = 100010, .LabelName = "Royal Jelly", .Description = "Royal jelly presented as a food or ingredient", .DataType = YesNo, .LabelStatement = kRoyalJellyWarning},
    {.Row = 255, .CategoryID = 17, .Id = 202, .Name = "Bee pollen", .ShortName = "Bee pollen", .DisplayOrder = 10, .Flags = Edit | Enable | Warning | Allergen, .LabelDisplayOrder = 100012, .LabelName = "Bee Pollen", .Description = "Bee pollen presented as a food or ingredient", .DataType = YesNo, .LabelStatement = kBeePollenWarning},
    {.Row = 256, .CategoryID = 17, .Id = 395, .Name = "Cereal-based beverages with fat/ptn mins", .ShortName = "Cer.Bev F/Pmins", .DisplayOrder = 11, .Flags = Edit | Warning, .LabelDisplayOrder = 90090, .Description = "Cereal-based beverages, where these foods contain no more than 2.5% m/m fat and less than 3% m/m protein, or less than 3% m/m protein only.", .DataType = YesNo, .LabelStatement = kNotMilkReplacementUnderFive},
    {.Row = 257, .CategoryID = 17, .Id = 396, .Name = "Evap/dried cereals with fat mins", .ShortName = "EvapCer. FatMin", .DisplayOrder = 12, .Flags = Edit | Warning, .LabelDisplayOrder = 90090, .Description = "Evaporated and dried products made from cereals, where these foods contain no more than 2.5% m/m fat and less than 3% m/m protein, or less than 3% m/m protein only, as reconstituted according to directions for direct consumption.", .DataType = YesNo, .LabelStatement = kNotMilkReplacementUnderFive},
    {.Row = 258, .CategoryID = 17, .Id = 385, .Name = "Evap milk/soy/cereal where fat<2.5%", .ShortName = "Evap Cer. <2.5%", .DisplayOrder = 13, .Flags = Edit | Warning, .LabelDisplayOrder = 90031, .Description = "Evaporated milks, dried milks and equivalent products made from soy or cereals, where these foods contain no more than 2.5% m/m fat as reconstituted according to directions for direct consumption.", .DataType = YesNo, .LabelStatement = kNotMilkFoodUnderTwo},
    {.Row = 259, .CategoryID = 17, .Id = 386, .Name = "Aspartamine", .ShortName = "Aspartamin", .DisplayOrder = 20, .Flags = Edit | Warning, .LabelDisplayOrder = 90040, .Description = "Aspartame or aspartame-acesulphame salt", .DataType = YesNo, .LabelStatement = kContainsPhenylalanine},
    {.Row = 260, .CategoryID = 17, .Id = 203, .Name = "Propolis", .ShortName = "Propolis", .DisplayOrder = 20, .Flags = Edit | Enable | Warning | Allergen, .LabelDisplayOrder = 100011, .Description = "Propolis presented as a food or ingredient", .DataType = YesNo, .LabelStatement = kPropolisWarning},
    {.Row = 261, .CategoryID = 17, .Id = 387, .Name = "Quinine", .ShortName = "Quinine", .DisplayOrder = 30, .Flags = Edit | Warning, .LabelDisplayOrder = 90050, .Description = "Quinine", .DataType = YesNo, .LabelStatement = kContainsQuinine},
    {.Row = 262, .CategoryID = 17, .Id = 388, .Name = "Guarana/guarana extracts", .ShortName = "Guarana", .DisplayOrder = 40, .Flags = Edit | Warning, .LabelDisplayOrder = 90060, .Description = "Guarana or extracts of guarana", .DataType = YesNo, .LabelStatement = kContainsCaffeine},
    {.Row = 263, .CategoryID = 17, .Id = 389, .Name = "Added phytosterol esters", .ShortName = "Phytost. Esters", .DisplayOrder = 50, .Flags = Edit | Warning, .LabelDisplayOrder = 90080, .Description = "Phytosterol esters", .DataType = YesNo, .LabelStatement = kPlantSterolAdvice},
    {.Row = 264, .CategoryID = 17, .Id = 390, .Name = "Added tall oil phytosterols", .ShortName = "TallOil Phytost", .DisplayOrder = 60, .Flags = Edit | Warning, .LabelDisplayOrder = 90090, .Description = "Tall oil phytosterols", .DataType = YesNo, .LabelStatement = kPlantSterolAdvice},
    {.Row = 265, .CategoryID = 17, .Id = 391, .Name = "Kola beverages containing added caffeine", .ShortName = "Kola Beverages", .DisplayOrder = 70, .Flags = Edit | Warning, .LabelDisplayOrder = 90065, .Description = "Kola beverages containing added caffeine", .DataType = YesNo, .LabelStatement = kContainsCaffeine},
    {.Row = 266, .CategoryID = 17, .Id = 394, .Name = "Milk/soy/cereal beverages where fat<2.5%", .ShortName = "MilkBev.fat<2.5", .DisplayOrder = 80, .Flags = Edit | Warning, .LabelDisplayOrder = 90030, .Description = "Milk, and beverages made from soy or cereals, where these foods contain no more than 2.5% m/m fat.", .DataType = YesNo, .LabelStatement = kNotMilkFoodUnderTwo},
    {.Row = 267, .CategoryID = 17, .Id = 392, .Name = "Unpasteurised egg products", .ShortName = "Unpast. Eggprod", .DisplayOrder = 100, .Flags = Edit | Warning, .LabelDisplayOrder = 90120, .Description = "Unpasteurised egg products", .DataType = YesNo, .LabelStatement = kContainsUnpasteurisedEgg},
    {.Row = 268, .CategoryID = 17, .Id = 393, .Name = "Unpasteurised milk & liquid milk products", .ShortName = "Unpast. Milkpro", .DisplayOrder = 110, .Flags = Edit | Warning, .LabelDisplayOrder = 90140, .Description = "Unpasteurised milk and unpasteurised liquid milk products", .DataType = YesNo, .LabelStatement = kContainsUnpasteurisedMilk},
    {.Row = 269, .CategoryID = 17, .Id = 1078, .Name = "Lactitol,maltitol,mannitol,xylitol>=10g/100g", .ShortName = "LMMX>10", .Units = "g", .DisplayOrder = 205, .Flags = Calc | Goal | Warning, .LabelDisplayOrder = 90170, .DataType = YesNo, .LabelStatement = kLaxativeEffect},
    {.Row = 270, .CategoryID = 17, .Id = 1077, .Name = "Erythritol,isomalt,polydextrose,sorbitol>=25g/100g", .ShortName = "EIPS>25", .Units = "g", .DisplayOrder = 210, .Flags = Calc | Goal | Warning, .LabelDisplayOrder = 90160, .DataType = YesNo, .LabelStatement = kLaxativeEffect},
    {.Row = 271, .CategoryID = 17, .Id = 1079, .Name = "Polyols&polydextrose>=10g/100g", .ShortName = "Polyols&polydextrose>=10g/100g", .Units = "g", .DisplayOrder = 215, .Flags = Calc | Goal | Warning, .LabelDisplayOrder = 90180, .DataType = YesNo, .LabelStatement = kLaxativeEffect},
    {.Row = 272, .CategoryID = 17, .Id = 399, .Name = "Polyols,isomalts,polydextrose", .ShortName = "PIP", .DisplayOrder = 220, .Flags = Edit | Warning, .LabelDisplayOrder = 90090, .DataType = YesNo},
    {.Row = 273, .CategoryID = 17, .Id = 2223, .Name = "** reserved ** unpasteurised egg products **", .ShortName = "** reserved ** unpasteurised egg products **", .DisplayOrder = 9999, .Flags = Calc | Warning, .LabelDisplayOrder = 90130, .DataType = YesNo, .LabelStatement = kContainsUnpasteurisedEgg},
    {.Row = 274, .CategoryID = 17, .Id = 2217, .Name = "** reserved gaurana extracts - reserved **", .ShortName = "** reserved gaurana extracts - reserved **", .DisplayOrder = 9999, .Flags = Calc | Warning, .LabelDisplayOrder = 90070, .DataType = YesNo, .LabelStatement = kContainsCaffeine},
    {.Row = 275, .CategoryID = 17, .Id = 2227, .Name = "**lactitol,maltitol,mannitol,xylitol>=10g/100g", .ShortName = "**lactitol,maltitol,mannitol,xylitol>=10g/100g", .DisplayOrder = 9999, .Flags = Calc | Goal | Warning, .LabelDisplayOrder = 90170, .DataType = YesNo, .LabelStatement = kLaxativeEffect},
    {.Row = 276, .CategoryID = 17, .Id = 2226, .Name = "***erythritol,isomalt,polydextrose,sorbitol>=25g/", .ShortName = "***erythritol,isomalt,polydextrose,sorbitol>=25g/", .DisplayOrder = 9999, .Flags = Calc | Goal | Warning, .LabelDisplayOrder = 90160, .DataType = YesNo, .LabelStatement = kLaxativeEffect},
    {.Row = 277, .CategoryID = 17, .Id = 2280, .Name = "*** laxative effect-polyols&polydextrose ***", .ShortName = "*** laxative effect-polyols&polydextrose ***", .DisplayOrder = 9999, .Flags = Calc | Goal | Warning, .LabelDisplayOrder = 90180, .DataType = YesNo, .LabelStatement = kLaxativeEffect},
    {.Row = 278, .CategoryID = 17, .Id = 2225, .Name = "** reserved ** unpasteurised milk products **", .ShortName = "** reserved ** unpasteurised milk products **", .DisplayOrder = 9999, .Flags = Calc | Warning, .LabelDisplayOrder = 90150, .DataType = YesNo, .LabelStatement = kContainsUnpasteurisedMilk},
};
// clang-format on
} // namespace

// Returns 27 constant rows of two kinds. Cocoa solids and Milk fat, in category 16, are amounts in
// g with two decimal places and no statement. From row 254 on, each row has DataType YesNo and the
// Warning flag, and all but row 272 have a LabelStatement, so code that reads statements has to
// allow for a row without one. Royal jelly alone is in category 34; the other yes or no rows are
// in category 17. Rows 269 to 271 are YesNo although they set the unit g, so Units does not show
// that a row holds an amount.
CatalogueTable StatementRows()
{
    // LabelDisplayOrder cannot be derived from DisplayOrder for the statement rows. Bee pollen
    // comes before propolis by DisplayOrder, 10 against 20, but after it on the label, 100012
    // against 100011. Nor is the label value unique: rows 256, 257, 264 and 272 all have 90090,
    // and the Calc rows 269 and 275 share 90170. Rows 273 to 278 have DisplayOrder 9999, which
    // places them after the rest. The limit in a name such as LMMX>10 is held in no numeric field
    // of the row, so changing the name changes only text.
    return {"Characterising components, warning and advisory statements", kStatementRows};
}
