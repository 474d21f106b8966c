// Catalogue rows 231 to 251: the measured amino acids, the two estimates calculated from
// protein and the reserved id 56.
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr CatalogueRow kAminoAcidRows[] = {
    {.Row = 231, .CategoryID = 6, .Id = 165, .Name = "Lysine", .ShortName = "Lys", .Units = "g", .DisplayOrder = 10, .USDANutrientNumber = 505, .NuttabID = "LYSFD", .InFoodsId = "LYS_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60010, .Description = "Includes only L-lysine."},
    {.Row = 232, .CategoryID = 6, .Id = 166, .Name = "Alanine", .ShortName = "Ala", .Units = "g", .DisplayOrder = 20, .USDANutrientNumber = 513, .NuttabID = "ALAFD", .InFoodsId = "ALA_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60020, .Description = "Includes only L-alanine."},
    {.Row = 233, .CategoryID = 6, .Id = 167, .Name = "Glutamic acid", .ShortName = "Glu", .Units = "g", .DisplayOrder = 30, .USDANutrientNumber = 515, .NuttabID = "GLUFD", .InFoodsId = "GLU_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60030, .Description = "Includes only L-glutamic acid. Synonym: glutamate"},
    {.Row = 234, .CategoryID = 6, .Id = 168, .Name = "Glycine", .ShortName = "Gly", .Units = "g", .DisplayOrder = 40, .USDANutrientNumber = 516, .NuttabID = "GLYFD", .InFoodsId = "GLY_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60040, .Description = "Includes only L-glycine."},
    {.Row = 235, .CategoryID = 6, .Id = 169, .Name = "Histidine", .ShortName = "His", .Units = "g", .DisplayOrder = 50, .USDANutrientNumber = 512, .NuttabID = "HISFD", .InFoodsId = "HIS_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60050, .Description = "Includes only L-histidine."},
    {.Row = 236, .CategoryID = 6, .Id = 170, .Name = "Isoleucine", .ShortName = "Iso", .Units = "g", .DisplayOrder = 60, .USDANutrientNumber = 503, .NuttabID = "ILEUFD", .InFoodsId = "ILE_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60060, .Description = "Includes only L-isoleucine."},
    {.Row = 237, .CategoryID = 6, .Id = 171, .Name = "Leucine", .ShortName = "Leu", .Units = "g", .DisplayOrder = 70, .USDANutrientNumber = 504, .NuttabID = "LEUFD", .InFoodsId = "LEU_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60070, .Description = "Includes only L-leucine."},
    {.Row = 238, .CategoryID = 6, .Id = 172, .Name = "Methionine", .ShortName = "Met", .Units = "g", .DisplayOrder = 80, .USDANutrientNumber = 506, .NuttabID = "METFD", .InFoodsId = "MET_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60080, .Description = "Includes only L-methionine"},
    {.Row = 239, .CategoryID = 6, .Id = 173, .Name = "Phenylalanine", .ShortName = "Phe", .Units = "g", .DisplayOrder = 90, .USDANutrientNumber = 508, .NuttabID = "PHEFD", .InFoodsId = "PHE_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60090, .Description = "Includes only L-phenylalanine."},
    {.Row = 240, .CategoryID = 6, .Id = 1030, .Name = "Phenylalanine-calculated from protein", .ShortName = "PheC", .Units = "mg", .DisplayOrder = 91, .Flags = Calc, .LabelDisplayOrder = 60091, .Description = "Calculated from protein (do not use)"},
    {.Row = 241, .CategoryID = 6, .Id = 56, .Name = "Reserved 56", .ShortName = "Phe", .Units = "mg", .DisplayOrder = 91, .LabelDisplayOrder = 60091, .Description = "superceded -- do not use"},
    {.Row = 242, .CategoryID = 6, .Id = 174, .Name = "Proline", .ShortName = "Pro", .Units = "g", .DisplayOrder = 100, .USDANutrientNumber = 517, .NuttabID = "PROFD", .InFoodsId = "PRO_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60100, .Description = "Includes only L-proline."},
    {.Row = 243, .CategoryID = 6, .Id = 175, .Name = "Cystine", .ShortName = "Cys", .Units = "g", .DisplayOrder = 110, .USDANutrientNumber = 507, .NuttabID = "CYSFD", .InFoodsId = "CYS_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60110, .Description = "Cysteine is often the natural form, which is converted to cystine during chromatography; includes only the L-amino acid."},
    {.Row = 244, .CategoryID = 6, .Id = 176, .Name = "Tryptophan", .ShortName = "Tryp", .Units = "g", .DisplayOrder = 120, .USDANutrientNumber = 501, .NuttabID = "TRYPFD", .InFoodsId = "TRP_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60120, .Description = "Includes only L-tryptophan."},
    {.Row = 245, .CategoryID = 6, .Id = 1020, .Name = "Tryptophan-calculated from protein", .ShortName = "TrypC", .Units = "mg", .DisplayOrder = 121, .Flags = Calc, .LabelDisplayOrder = 60121, .Description = "Calculated from protein (do not use)"},
    {.Row = 246, .CategoryID = 6, .Id = 177, .Name = "Valine", .ShortName = "Val", .Units = "g", .DisplayOrder = 130, .USDANutrientNumber = 510, .NuttabID = "VALFD", .InFoodsId = "VAL_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60130, .Description = "Includes only L-valine."},
    {.Row = 247, .CategoryID = 6, .Id = 178, .Name = "Tyrosine", .ShortName = "Tyr", .Units = "g", .DisplayOrder = 140, .USDANutrientNumber = 509, .NuttabID = "TYRFD", .InFoodsId = "TYR_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60140, .Description = "Includes only L-tyrosine."},
    {.Row = 248, .CategoryID = 6, .Id = 179, .Name = "Arginine", .ShortName = "Arg", .Units = "g", .DisplayOrder = 150, .USDANutrientNumber = 511, .NuttabID = "ARGFD", .InFoodsId = "ARG_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60150, .Description = "Includes only L-arginine."},
    {.Row = 249, .CategoryID = 6, .Id = 180, .Name = "Threonine", .ShortName = "Thre", .Units = "g", .DisplayOrder = 160, .USDANutrientNumber = 502, .NuttabID = "THRFD", .InFoodsId = "THR_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60160, .Description = "Includes only L-threonine."},
    {.Row = 250, .CategoryID = 6, .Id = 181, .Name = "Serine", .ShortName = "Ser", .Units = "g", .DisplayOrder = 170, .USDANutrientNumber = 518, .NuttabID = "SERFD", .InFoodsId = "SER_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60170, .Description = "Includes only L-serine."},
    {.Row = 251, .CategoryID = 6, .Id = 182, .Name = "Aspartic acid", .ShortName = "Asp", .Units = "g", .DisplayOrder = 180, .USDANutrientNumber = 514, .NuttabID = "ASPFD", .InFoodsId = "ASP_G", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60180, .Description = "Includes only L-aspartic acid.  Synonym: aspartate"},
};
// clang-format on
} // namespace

// Hands out the 21 rows as one table. The 18 measured acids have the Ids 165 to 182, are held in g
// and have the flags Edit, Enable and Nip. The two estimates, 1030 and 1020, are in mg and have
// Calc alone, so comparing one with its measured acid needs a factor of 1000: 0.5 g in row 239
// corresponds to 500 mg in row 240. Row 241 keeps Id 56 occupied, with no flags at all. It repeats
// the short name "Phe" of row 239 and the DisplayOrder 91 of row 240, so neither of these is a
// key.
CatalogueTable AminoAcidRows()
{
    // Here LabelDisplayOrder is 60000 plus DisplayOrder in every row, for example 91 and 60091, so
    // a row that moves needs both numbers changed. The estimates sit one step after their acid,
    // 121 after 120 for Tryptophan, which keeps them next to it when sorted. They and row 241 have
    // no USDA, Nuttab or InFoods code, and the omitted USDA number stands for -1. The title is
    // spelled "Amino acids" while category 6 is named "Amino Acids", so link rows to their
    // category by CategoryID and not by comparing texts.
    return {"Amino acids", kAminoAcidRows};
}
