// The ordered list of the catalogue's row tables and the loader that walks it.
// A table of later rows is added by appending it here, after the tables of the
// rows before it.
#include "nutrients/catalogue/CatalogueTables.h"

#include "common/CxError.h"

// Joins the separate row tables into one numbered sequence and loads it into a dictionary. The
// other functions here all walk the list that CatalogueTables returns, so its order alone decides
// row numbers and load order. Position counts, not the Row field, which this code does not read.
const std::vector<CatalogueTable> &CatalogueTables()
{
    // Built once, on the first call; later calls return the same vector.
    static const std::vector<CatalogueTable> tables = {
        GeneralRows(),
        EnergyAndProteinRows(),
        FatsCarbohydratesAndSugarsRows(),
        OtherMacroNutrientRows(),
        SugarAlcoholRows(),
        BVitaminsToFolateRows(),
        VitaminAAndCarotenoidRows(),
        MineralRows(),
        EnergyRatioAndFatRatioRows(),
        GlycaemicIndexRows(),
        FattyAcidSummaryRows(),
        SaturatedFattyAcidRows(),
        UnsaturatedFattyAcidRows(),
        AminoAcidRows(),
        StatementRows(),
        AllergenRows(),
        VitalAllergenProteinRows(),
        FurtherAllergenicFoodRows(),
        AdditiveAndIngredientClassRows(),
        SuitabilityAndTreatmentRows(),
        GeneticModificationRows(),
        FlavonoidRows(),
        MiscellaneousAndDeclarationRows(),
    };
    return tables;
}

int CatalogueRowCount()
{
    int count = 0;
    for (const CatalogueTable &table : CatalogueTables())
        count += int(table.Rows.size());
    return count;
}

const CatalogueRow &CatalogueRowAt(int row)
{
    // Without this test, -1 would pass the comparison below in the first table and index far
    // outside it.
    if (row >= 0) {
        int first = 0;
        for (const CatalogueTable &table : CatalogueTables()) {
            // Row 25 with tables of 7, 16 and 22 rows: 25 is not below 7 or 23, but is below 45,
            // so the third table gives its element 25 - 23 = 2.
            if (row < first + int(table.Rows.size()))
                return table.Rows[size_t(row - first)];
            first += int(table.Rows.size());
        }
    }
    throw CxError(CxErr::SubscriptOutOfRange);
}

void LoadNutrients(NutrientDictionary &NutCollection)
{
    // Add is called straight after each build, so an error stops both loops and leaves the earlier
    // rows in NutCollection.
    for (const CatalogueTable &table : CatalogueTables())
        for (const CatalogueRow &row : table.Rows)
            NutCollection.Add(NutrientKey(row.Id), BuildCatalogueNutrient(row));
}
