// The export's naming and value rules as pure functions: the column name of a
// nutrient, the key of a food, the export nutrients, and the two forms a
// nutrient value takes in the export file (one column per nutrient, or one row
// per nutrient with an unknown flag).
#pragma once

#include "common/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class Nutrients;

namespace ExportValues {

// The name with each "." and then each " " made "-", "_", the units; lower case.
QString NutrientColumnName(const QString &name, const QString &units);
// The same for the nutrient at that position of the collection.
QString NutrientColumnName(const Nutrients &nutrients, int16_t position);

// "dsid:foodid" for a food of a data source; the bare food id when the
// data-source id is Null (a food or recipe of the program database).
QString ExportFoodKey(const Variant &foodId, const Variant &dataSourceId);
// The name of a food that has none anywhere: "Unknown Food 12:3456", or
// "Unknown Food :3456" for a food without data source.
QString UnknownFoodName(const Variant &foodId, const Variant &dataSourceId);

// The positions of the nutrients that are enabled both for the database and
// for view, in collection order: the order of the columns and deep rows.
QList<int16_t> ExportNutrientPositions(const Nutrients &nutrients);

// A nutrient column's value: the value when known (0 or more), else Null.
std::optional<float> WideValue(float encoded);

struct DeepValue {
    bool isUnknown = false;
    std::optional<double> value; // Null when unset
};
// A deep row's flag and value: known values and partial sums' known parts
// rounded to 3 decimals (halves to even), status codes as themselves, a wholly
// unknown value Null.
DeepValue DeepForm(float encoded);
// Rounds to 3 decimal places, halves to the even digit.
double RoundTo3(double value);

// The largest number of fields a table may reach; columns past it are not made.
constexpr int MaxTableFields = 255;

} // namespace ExportValues
