// Catalogue rows 7 to 22: macro-nutrients: energy and protein.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kEnergyAndProteinRows[] = {
    {.Row = 7, .CategoryID = 2, .Id = 1, .Name = "EnergyNoDF", .ShortName = "EnergyNoDF", .Units = "kJ", .DisplayOrder = 20, .USDANutrientNumber = 268, .NuttabID = "ENERGY-04", .InFoodsId = "ENERC", .Flags = Edit | Enable | Energy | Goal, .LabelDisplayOrder = 10020, .AnzfaDI = 8700, .Description = "Food energy. Formula: Protein*17 + Fat*37 + Sugar*16 + Starch*17 + Alcohol*29 + Fibre*8 + Erythritol*1 + Glycerol*18 + Isomalt*11 + Lactitol*11 + Maltitol*13 + Mannitol*9 + Sorbitol*14 + Xylitol*14 + OrganicAcids*13 + Polydextrose*5"},
    {.Row = 8, .CategoryID = 2, .Id = 1068, .Name = "EnergyNoDF", .ShortName = "EnergyNoDF", .Units = "Cals", .DisplayOrder = 21, .Flags = Enable | Calc | Energy | Goal, .LabelDisplayOrder = 10021, .Description = "Food Energy (kcals)"},
    {.Row = 9, .CategoryID = 2, .Id = 111, .Name = "EnergyDF", .ShortName = "EnergyDF", .Units = "kJ", .DisplayOrder = 22, .NuttabID = "ENERGY-04DF", .InFoodsId = "ENERGYDF", .Flags = Edit | Enable | Energy | Goal, .LabelDisplayOrder = 10022, .Description = "Food Energy. Formula: EnergyNoDF + Fibre * 8 (kJ)"},
    {.Row = 10, .CategoryID = 2, .Id = 1069, .Name = "EnergyDF", .ShortName = "EnergyDF", .Units = "Cals", .DisplayOrder = 23, .Flags = Enable | Calc | Energy | Goal, .LabelDisplayOrder = 10023, .Description = "Food Energy (kcals)"},
    {.Row = 11, .CategoryID = 2, .Id = 112, .Name = "EnergySE", .ShortName = "EnergySE", .Units = "kJ", .DisplayOrder = 24, .InFoodsId = "ENERGY(SE)", .Flags = Edit | Enable | Energy | Goal | Mand | Nip, .LabelDisplayOrder = 10024, .LabelName = "Energy", .ANZFALabelMinValue = 40, .ANZFALabelDecimalPlaces = 0, .AnzfaDI = 8700, .CalcNutID = 1047, .Description = "Food energy. Complies Food Standards Code for Australia and NZ. Formula: Protein*17 + Fat*37 + Carb_SE*17 + Fibre*8 + Alcohol*29 + (Erythritol*1 + Glycerol*18 + Isomalt*11 + Lactitol*11 + Maltitol*13 + Mannitol*9 + Sorbitol*14 + Xylitol*14 + OrganicAcids*13 + Polydextrose*5)"},
    {.Row = 12, .CategoryID = 2, .Id = 1067, .Name = "EnergySE", .ShortName = "EnergySE", .Units = "Cals", .DisplayOrder = 25, .Flags = Enable | Calc | Energy | Goal, .LabelDisplayOrder = 10025, .Description = "Food energy (kcals)"},
    {.Row = 13, .CategoryID = 2, .Id = 1047, .Name = "EnergySE(calculated)", .ShortName = "EnergySE", .Units = "kJ", .DisplayOrder = 26, .Flags = Calc | Energy | Goal, .LabelDisplayOrder = 10026, .LabelName = "Energy", .ANZFALabelMinValue = 40, .AnzfaDI = 8700, .Description = "Calculation using FSANZ FSC formula"},
    {.Row = 14, .CategoryID = 2, .Id = 1048, .Name = "EnergySE (calculated)", .ShortName = "EnergySE", .Units = "Cals", .DisplayOrder = 27, .AltNameWhenParentIsVisible = "-", .Flags = Calc | Energy | Goal, .LabelDisplayOrder = 10027, .LabelName = "Energy", .ANZFALabelMinValue = 4, .Description = "Calculated from FSANZ FSC for Cals"},
    {.Row = 15, .CategoryID = 2, .Id = 2, .Name = "Energy", .ShortName = "Energy", .Units = "Cals", .DisplayOrder = 30, .USDANutrientNumber = 208, .InFoodsId = "ENERC_KCAL", .Flags = Energy, .LabelDisplayOrder = 10030},
    {.Row = 16, .CategoryID = 2, .Id = 1005, .Name = "Energy", .ShortName = "Kcals", .Units = "Cals", .DisplayOrder = 35, .Flags = Calc | Energy, .LabelDisplayOrder = 10035, .Description = "Calculated from Energy(excluding dietary fiber)"},
    {.Row = 17, .CategoryID = 2, .Id = 1024, .Name = "Energy", .ShortName = "kJ", .Units = "kJ", .DisplayOrder = 36, .Flags = Calc | Energy, .LabelDisplayOrder = 10036, .Description = "reserved"},
    {.Row = 18, .CategoryID = 2, .Id = 1025, .Name = "** Energy(from kcals) **", .ShortName = "kcals", .Units = "kJ", .DisplayOrder = 37, .Flags = Calc | Energy, .LabelDisplayOrder = 10037, .Description = "Calculated from energy (kilo-calories)"},
    {.Row = 19, .CategoryID = 2, .Id = 3, .Name = "Protein", .ShortName = "Protein", .Units = "g", .DisplayOrder = 40, .USDANutrientNumber = 203, .NuttabID = "PROT", .InFoodsId = "PROCNT", .Flags = Edit | Enable | Goal | Mand | Nip, .LabelDisplayOrder = 10040, .ANZFALabelMinValue = 1, .ANZFALabelDecimalPlaces = 1, .AnzfaDI = 50},
    {.Row = 20, .CategoryID = 2, .Id = 151, .Name = "Nitrogen conversion factor", .ShortName = "NCF", .DecimalPlaces = 2, .DisplayOrder = 41, .Flags = Edit | Enable, .LabelDisplayOrder = 10041, .ANZFALabelMinValue = 1, .Description = "Factor used to calculate protein from nitrogen"},
    {.Row = 21, .CategoryID = 2, .Id = 1026, .Name = "Protein(from N)", .ShortName = "Protein(from N)", .Units = "g", .DisplayOrder = 41, .Flags = Calc, .LabelDisplayOrder = 10041, .Description = "caclulated from Nitrogen"},
    {.Row = 22, .CategoryID = 2, .Id = 55, .Name = "Nitrogen conversion factor", .ShortName = "NCF", .DisplayOrder = 42, .LabelDisplayOrder = 10042, .Description = "superceded -- do not use"},
};
// clang-format on
} // namespace

// Supplies the energy and protein definitions, all in category 2, as one entry of the catalogue's
// table list. Several definitions share a name and differ in unit or origin: EnergyNoDF is Id 1 in
// kJ and Id 1068 in Cals. Loading therefore keys on the Id, which has to be unique across the
// whole catalogue. In this table the ids from 1000 up carry the Calc flag and the lower ones do
// not. CatalogueRowAt finds a row by position, so adding, dropping or moving a row here shifts the
// numbers of what follows, and the Row values would no longer match.
CatalogueTable EnergyAndProteinRows()
{
    // The span refers to the constant array above, which lives as long as the program, so the
    // returned table stays valid; its length, 16, comes from the array itself. Rows refer to each
    // other by Id, not by row number: row 11 (Id 112) has CalcNutID 1047, which is the Id of row
    // 13, so a changed Id has to be changed in both places. LabelDisplayOrder is DisplayOrder plus
    // 10000 throughout this table, as in 24 and 10024. Members a row leaves out take the struct's
    // defaults: row 22 names no Flags, so its flag word is 0.
    return {"Macro-nutrients: energy and protein", kEnergyAndProteinRows};
}
