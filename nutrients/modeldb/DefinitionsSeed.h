// Writing a nutrient definitions database from catalogue rows: the tables
// Nutrients and NutrientGroups with their rows, the standard units in Measures,
// and the tables RetentionFactorProfiles and RetentionFactors that other parts
// of the program read from the same file, empty until rows are given for them.
// The build writes the shipped "Nutrients.MDB" from the whole catalogue this way.
#pragma once

#include "nutrients/catalogue/CatalogueRow.h"

#include <QString>
#include <cstdint>
#include <span>

namespace NutrientsDB {

struct SeedOptions {
    // Store the rows last first: the loading order must not depend on how the
    // rows happen to be stored.
    bool reverseRowOrder = false;
    // Give the table Nutrients its optional columns DataType and DecimalPlaces.
    bool optionalColumns = true;
    // Keep the catalogue's row numbers in the column RowOrderColumn.
    bool rowOrderColumn = true;
};

// One standard unit: a row of the table Measures. Empty texts are stored as no value.
struct MeasureDefinition {
    int32_t measureid;
    const char *Name;
    const char *FmbName; // the client studies the unit belongs to
    float ConvFactor;    // grams, or millilitres for a volume unit, per unit
    bool isvolume;
    bool IsWeight;
    const char *FullName;
    const char *altname;
    bool Enabled;
    int32_t SeqNo;
};

// The standard units the program ships: the metric weights and volumes and the
// kitchen measures, each under the id older databases' unit names stand for.
std::span<const MeasureDefinition> ShippedMeasures();

// Writes a new definitions database at path from the categories, rows and
// standard units, every value bound as a parameter. The file at path is
// replaced only once the new one is complete. A row whose category is not among
// the categories is stored all the same (the loading join then leaves it out).
void WriteDefinitionsDatabase(const QString &path, std::span<const CatalogueCategory> categories,
                              std::span<const CatalogueRow> rows, const SeedOptions &options = {},
                              std::span<const MeasureDefinition> measures = {});

// The same from the whole built-in catalogue: 26 categories, 475 rows and the
// shipped standard units.
void WriteCatalogueDatabase(const QString &path, const SeedOptions &options = {});

} // namespace NutrientsDB
