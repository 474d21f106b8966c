// Catalogue rows 178 to 192: the calculated fatty-acid sums and ratios and the stored
// Omega 3, 6 and 9 totals that open the category "Fatty Acids".
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kFattyAcidSummaryRows[] = {
    {.Row = 178, .CategoryID = 10, .Id = 1031, .Name = "SFA", .ShortName = "SFA", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 1, .Flags = Calc | Goal, .LabelDisplayOrder = 50001, .Description = "Sum of saturated fatty acids"},
    {.Row = 179, .CategoryID = 10, .Id = 1032, .Name = "MUFA", .ShortName = "MUFA", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 2, .Flags = Calc | Goal, .LabelDisplayOrder = 50002, .Description = "Sum of monounsaturated fatty acids"},
    {.Row = 180, .CategoryID = 10, .Id = 1033, .Name = "PUFA", .ShortName = "PUFA", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 3, .Flags = Calc | Goal, .LabelDisplayOrder = 50003, .Description = "Sum of polyunsaturated fatty acids"},
    {.Row = 181, .CategoryID = 10, .Id = 1034, .Name = "Trans Fatty Acids", .ShortName = "TransFA", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 4, .Flags = Calc | Goal, .LabelDisplayOrder = 50004, .Description = "Sum of trans fatty acids"},
    {.Row = 182, .CategoryID = 10, .Id = 1035, .Name = "N6 Fatty Acids", .ShortName = "N6", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 5, .Flags = Calc | Goal, .LabelDisplayOrder = 50005, .Description = "Sum of N6 fatty acids"},
    {.Row = 183, .CategoryID = 10, .Id = 1036, .Name = "N3 Fatty Acids", .ShortName = "N3", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 6, .Flags = Calc | Goal, .LabelDisplayOrder = 50006, .Description = "Sum of N3 fatty acids"},
    {.Row = 184, .CategoryID = 10, .Id = 1037, .Name = "Very Long Chain N3 Fatty Acids", .ShortName = "VLCN3", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 7, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 50007, .Description = "Sum of very long chain N3 fatty acids"},
    {.Row = 185, .CategoryID = 10, .Id = 1038, .Name = "VLCN3EQ", .ShortName = "VLCN3EQ", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 8, .Flags = Calc, .LabelDisplayOrder = 50008, .Description = "Very long chain N3 equivalents"},
    {.Row = 186, .CategoryID = 10, .Id = 1039, .Name = "FARN6N3", .ShortName = "FARN6N3", .Units = "%", .DecimalPlaces = 1, .DisplayOrder = 9, .Flags = Calc, .LabelDisplayOrder = 50009, .Description = "Ratio N6 / N3 fatty acids"},
    {.Row = 187, .CategoryID = 10, .Id = 1040, .Name = "FAPPOLY", .ShortName = "FAPPOLY", .Units = "%", .DisplayOrder = 10, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 50010, .Description = "Ratio of poly to total fatty acids - calculated from fatty acids"},
    {.Row = 188, .CategoryID = 10, .Id = 1041, .Name = "FAPMONO", .ShortName = "FAPMONO", .Units = "%", .DisplayOrder = 11, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 50011, .Description = "Ratio of mono to total fatty acids - calculated from fatty acids"},
    {.Row = 189, .CategoryID = 10, .Id = 1042, .Name = "FAPSAT", .ShortName = "FAPSAT", .Units = "%", .DisplayOrder = 12, .Flags = Enable | Calc | Goal, .LabelDisplayOrder = 50012, .Description = "Ratio of saturated to total fatty acids - calculated from fatty acids"},
    {.Row = 190, .CategoryID = 10, .Id = 264, .Name = "Omega 3", .ShortName = "Omega3", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 15, .ParentNutID = 10, .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 50200, .LabelParentNutID = 10},
    {.Row = 191, .CategoryID = 10, .Id = 265, .Name = "Omega 6", .ShortName = "Omega6", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 16, .ParentNutID = 10, .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 50250, .LabelParentNutID = 10},
    {.Row = 192, .CategoryID = 10, .Id = 266, .Name = "Omega 9", .ShortName = "Omega9", .Units = "g", .DecimalPlaces = 2, .DisplayOrder = 17, .ParentNutID = 10, .Flags = Edit | Enable | Goal | Nip, .LabelDisplayOrder = 50270, .LabelParentNutID = 10},
};
// clang-format on
} // namespace

// Supplies the opening rows of category 10 in two parts. Rows 178 to 189 are calculated sums and
// ratios with the consecutive ids 1031 to 1042, and carry Calc. Rows 190 to 192 are the Omega
// totals with ids 264 to 266; they carry Edit instead, along with Nip, and so hold values of their
// own. CatalogueTables() lists this table before the saturated and unsaturated fatty acids, which
// keeps the row numbers running on from one table to the next.
CatalogueTable FattyAcidSummaryRows()
{
    // The array's 15 elements fix the span's length, so a row added above is picked up without a
    // change here. The three Omega rows name Id 10 as parent both for display and for the label;
    // no row of this table has that Id, so the link reaches into another table. Precision differs
    // by row: the amounts in g have 2 decimal places, row 186 has 1, and rows 187 to 189 leave the
    // member out and get 0. The initializers must name members in the order CatalogueRow declares
    // them, or the table does not compile.
    return {"Fatty acid summaries", kFattyAcidSummaryRows};
}
