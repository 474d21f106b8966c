// Catalogue rows 142 to 161: energy ratios, energy from components and fat ratios.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kEnergyRatioAndFatRatioRows[] = {
    {.Row = 142, .CategoryID = 13, .Id = 1011, .Name = "Kj from protein", .ShortName = "Protein", .Units = "%", .DisplayOrder = 10, .AltDisplayName = "Protein", .Flags = Enable | Calc | Goal | ERatio, .LabelDisplayOrder = 35010, .Description = "Percent of total energy derived from protein"},
    {.Row = 143, .CategoryID = 13, .Id = 1012, .Name = "Kj from fat", .ShortName = "Fat", .Units = "%", .DisplayOrder = 11, .AltDisplayName = "Fat", .Flags = Enable | Calc | Goal | ERatio, .LabelDisplayOrder = 35011, .Description = "Percent of total energy derived from fat"},
    {.Row = 144, .CategoryID = 13, .Id = 1106, .Name = "Kj from saturated fat", .ShortName = "Sat Fat", .Units = "%", .DisplayOrder = 12, .ParentNutID = 1012, .AltDisplayName = "Sat Fat", .Flags = Enable | Calc | Goal | ERatio, .LabelDisplayOrder = 35012, .Description = "Percent of total energy derived from saturated fat"},
    {.Row = 145, .CategoryID = 13, .Id = 1128, .Name = "Kj from trans fat", .ShortName = "Trans Fat", .Units = "%", .DisplayOrder = 13, .Flags = Enable | Calc | Goal | ERatio, .Description = "Percent of total energy derived from trans fatty acids"},
    {.Row = 146, .CategoryID = 13, .Id = 1013, .Name = "Kj from carbohydrate", .ShortName = "Carb", .Units = "%", .DisplayOrder = 14, .AltDisplayName = "CHO", .Flags = Enable | Calc | Goal | ERatio, .LabelDisplayOrder = 35013, .Description = "Percent of total energy derived from carbohydrate"},
    {.Row = 147, .CategoryID = 13, .Id = 1014, .Name = "Kj from alcohol", .ShortName = "Alcohol", .Units = "%", .DisplayOrder = 15, .AltDisplayName = "Alcohol", .Flags = Enable | Calc | Goal | ERatio, .LabelDisplayOrder = 35014, .Description = "Percent of total energy derived from alcohol"},
    {.Row = 148, .CategoryID = 13, .Id = 1126, .Name = "Kj from fibre", .ShortName = "Fibre", .Units = "%", .DisplayOrder = 16, .AltDisplayName = "Fiber", .Flags = Enable | Calc | Goal | ERatio, .LabelDisplayOrder = 35014, .Description = "Percent of total energy derived from fibre"},
    {.Row = 149, .CategoryID = 13, .Id = 1015, .Name = "Kj from others", .ShortName = "Others", .Units = "%", .DisplayOrder = 17, .AltDisplayName = "Other", .Flags = Enable | Calc | ERatio, .LabelDisplayOrder = 35015, .Description = "Percent of total energy derived from other sources"},
    {.Row = 150, .CategoryID = 1, .Id = 1029, .Name = "** Energy-calculated from components **", .ShortName = "kJ-Sum", .Units = "Kcals", .Flags = Calc, .LabelDisplayOrder = 36000, .Description = "Calulated as sum energy from P,F,C,A"},
    {.Row = 151, .CategoryID = 1, .Id = 1006, .Name = "Energy from protein", .ShortName = "kJ-Protein", .Units = "kJ", .DisplayOrder = 10, .Flags = Calc, .LabelDisplayOrder = 36010, .Description = "kJ calculated from Protein"},
    {.Row = 152, .CategoryID = 1, .Id = 1007, .Name = "Energy from fat", .ShortName = "kJ-Fat", .Units = "kJ", .DisplayOrder = 11, .Flags = Calc, .LabelDisplayOrder = 36011, .Description = "kJ calculated from Fat"},
    {.Row = 153, .CategoryID = 1, .Id = 1105, .Name = "Energy from saturated fat", .ShortName = "kJ-SatFat", .Units = "kJ", .DisplayOrder = 12, .AltDisplayName = "Protein", .Flags = Calc | Goal | ERatio, .LabelDisplayOrder = 36012, .Description = "kJ calculated from saturated fat"},
    {.Row = 154, .CategoryID = 1, .Id = 1127, .Name = "Energy from trans fats", .ShortName = "kJ-TransFat", .Units = "kJ", .DisplayOrder = 13, .Flags = Calc, .LabelDisplayOrder = 36011, .Description = "kJ calculated from trans fats"},
    {.Row = 155, .CategoryID = 1, .Id = 1008, .Name = "Energy from carbohydrate", .ShortName = "kJ-CHO", .Units = "kJ", .DisplayOrder = 14, .Flags = Calc, .LabelDisplayOrder = 36013, .Description = "kJ calculated from Cacrbohydrate"},
    {.Row = 156, .CategoryID = 1, .Id = 1009, .Name = "Energy from alcohol", .ShortName = "kJ-Alcohol", .Units = "kJ", .DisplayOrder = 15, .Flags = Calc, .LabelDisplayOrder = 36014, .Description = "kJ calculated from Alcohol"},
    {.Row = 157, .CategoryID = 1, .Id = 1010, .Name = "Energy from others", .ShortName = "kJ-Others", .Units = "kJ", .DisplayOrder = 15, .Flags = Calc, .LabelDisplayOrder = 36015, .Description = "kJ from other components; calculated as difference"},
    {.Row = 158, .CategoryID = 14, .Id = 1016, .Name = "Fat as mono", .ShortName = "Mono(%)", .Units = "%", .DisplayOrder = 60, .AltDisplayName = "Mono", .Flags = Enable | Calc | Goal | Pms, .LabelDisplayOrder = 36060, .Description = "Percent of total fat as monounsaturated. Glycerol backbone means sum fatty acids < total fat"},
    {.Row = 159, .CategoryID = 14, .Id = 1017, .Name = "Fat as poly", .ShortName = "Poly(%)", .Units = "%", .DisplayOrder = 65, .AltDisplayName = "Poly", .Flags = Enable | Calc | Goal | Pms, .LabelDisplayOrder = 36060, .Description = "Percent of total fat as polyunsaturated. Glycerol backbone means sum fatty acids < total fat"},
    {.Row = 160, .CategoryID = 14, .Id = 1018, .Name = "Fat as saturated", .ShortName = "Sat(%)", .Units = "%", .DisplayOrder = 70, .AltDisplayName = "Saturated", .Flags = Enable | Calc | Goal | Pms, .LabelDisplayOrder = 36070, .Description = "Percent of total fat as saturated. Glycerol backbone means sum fatty acids < total fat"},
    {.Row = 161, .CategoryID = 14, .Id = 1019, .Name = "PS ratio", .ShortName = "PS(%)", .Units = "%", .DisplayOrder = 80, .Flags = Calc, .LabelDisplayOrder = 36080, .Description = "Ratio polyunsaturated to saturated fat"},
};
// clang-format on
} // namespace

// Supplies three groups of calculated definitions as one table: shares of energy in category 13,
// energy amounts by source in category 1, and fat ratios in category 14. Every row has an Id above
// 1000 and carries Calc, and none carries Edit. The first group is marked with ERatio, while Pms
// marks the mono, poly and saturated shares of the third. The groups follow one another without a
// gap in row numbers, so the loader meets category 13 first, then 1, then 14. A row's category is
// held in the row itself, and the table as a whole has none.
CatalogueTable EnergyRatioAndFatRatioRows()
{
    // Returns a view of the 20 constant rows, not a copy. As the table starts at row 142,
    // CatalogueRowAt(150) gives element 150 - 142 = 8, the first row of category 1. DisplayOrder
    // starts afresh in each category, so it cannot order the table as a whole: 10 belongs to both
    // row 142 and row 151. Row 150 names no DisplayOrder and gets 0, ahead of the others in its
    // category. Row 144 has ParentNutID 1012, the Id of row 143, which ties saturated fat to fat.
    // Enable | Calc | Goal | ERatio is 2 + 4 + 32 + 64 = 102.
    return {"Energy ratios, energy from components and fat ratios", kEnergyRatioAndFatRatioRows};
}
