// The catalogue as an ordered list of row tables and its loader. Each table is a
// run of consecutive rows in its own source file; the list below names them in row
// order, so a walk over the list meets rows 0, 1, 2 ... in turn.
#pragma once

#include "nutrients/catalogue/CatalogueRow.h"
#include "nutrients/model/Nutrients.h"

#include <span>
#include <vector>

struct CatalogueTable {
    const char *Title = "";
    std::span<const CatalogueRow> Rows; // consecutive rows, first row number = Rows.front().Row
};

// Every table, in row order. Tables of later rows are appended to the list in
// CatalogueTables.cpp, each declared here.
const std::vector<CatalogueTable> &CatalogueTables();
int CatalogueRowCount();
// The row with a row number; outside 0 to CatalogueRowCount() - 1 raises 9.
const CatalogueRow &CatalogueRowAt(int row);

// Adds a new Nutrient for every row, in row order, under its id as decimal text.
// A key already present raises 457 at that row: the rows before it stay added,
// it and the rows after it are not added.
void LoadNutrients(NutrientDictionary &NutCollection);

// The tables (one source file each).
CatalogueTable GeneralRows();                    // rows 0 to 6
CatalogueTable EnergyAndProteinRows();           // rows 7 to 22
CatalogueTable FatsCarbohydratesAndSugarsRows(); // rows 23 to 44
CatalogueTable OtherMacroNutrientRows();         // rows 45 to 68
CatalogueTable SugarAlcoholRows();               // rows 69 to 80
CatalogueTable BVitaminsToFolateRows();          // rows 81 to 102
CatalogueTable VitaminAAndCarotenoidRows();      // rows 103 to 121
CatalogueTable MineralRows();                    // rows 122 to 141
CatalogueTable EnergyRatioAndFatRatioRows();     // rows 142 to 161
CatalogueTable GlycaemicIndexRows();             // rows 162 to 177
CatalogueTable FattyAcidSummaryRows();           // rows 178 to 192
CatalogueTable SaturatedFattyAcidRows();         // rows 193 to 205
CatalogueTable UnsaturatedFattyAcidRows();       // rows 206 to 230
CatalogueTable AminoAcidRows();                  // rows 231 to 251
CatalogueTable StatementRows();                  // rows 252 to 278
CatalogueTable AllergenRows();                   // rows 279 to 312
CatalogueTable VitalAllergenProteinRows();       // rows 313 to 325
CatalogueTable FurtherAllergenicFoodRows();      // rows 326 to 342
CatalogueTable AdditiveAndIngredientClassRows(); // rows 343 to 376
CatalogueTable SuitabilityAndTreatmentRows();    // rows 377 to 402
CatalogueTable GeneticModificationRows();        // rows 403 to 429
CatalogueTable FlavonoidRows();                  // rows 430 to 460
CatalogueTable MiscellaneousAndDeclarationRows(); // rows 461 to 474
