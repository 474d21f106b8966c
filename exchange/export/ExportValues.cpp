// The export's naming and value rules. The deep form reads the encoded value
// through the composition helpers so a partial sum keeps its known part.
#include "exchange/export/ExportValues.h"

#include "nutrients/model/Nutrients.h"
#include "values/NutVal.h"

#include <cfenv>
#include <cmath>

namespace ExportValues {

// Turns nutrient names, food ids and encoded nutrient values into the text and numbers that the
// table writers store. The functions keep no state and can be called in any order. WideValue and
// DeepForm part on partial sums: the wide form drops whatever is not wholly known, while the deep
// form keeps the known part and flags it.
QString NutrientColumnName(const QString &name, const QString &units)
{
    QString column = name;
    column.replace(QLatin1Char('.'), QLatin1Char('-'));
    column.replace(QLatin1Char(' '), QLatin1Char('-'));
    return (column + QLatin1Char('_') + units).toLower();
}

QString NutrientColumnName(const Nutrients &nutrients, int16_t position)
{
    const NutrientRef n = nutrients.items(position);
    return NutrientColumnName(n->Name, n->Units);
}

QString ExportFoodKey(const Variant &foodId, const Variant &dataSourceId)
{
    // An empty id counts as Null, so no key starts with a bare colon: food 3456 of source 12 gives
    // "12:3456", without a source just "3456".
    if (dataSourceId.IsNull() || dataSourceId.IsEmpty())
        return foodId.ToString();
    return dataSourceId.ToString() + QLatin1Char(':') + foodId.ToString();
}

QString UnknownFoodName(const Variant &foodId, const Variant &dataSourceId)
{
    const QString ds = dataSourceId.IsNull() || dataSourceId.IsEmpty() ? QString() : dataSourceId.ToString();
    return QStringLiteral("Unknown Food ") + ds + QLatin1Char(':') + foodId.ToString();
}

QList<int16_t> ExportNutrientPositions(const Nutrients &nutrients)
{
    QList<int16_t> positions;
    const int16_t count = nutrients.count();
    for (int16_t i = 0; i < count; ++i) {
        const NutrientRef n = nutrients.items(i);
        // Positions are collected, not ids, so a caller must look them up in the same, unchanged
        // collection.
        if (n && n->IsEnabledForDB && n->IsEnabledForView)
            positions.append(i);
    }
    return positions;
}

std::optional<float> WideValue(float encoded)
{
    if (CalcFunctions::IsKnownNutVal(encoded))
        return encoded;
    return std::nullopt;
}

// Halfway values go to the even digit: 1.0625 becomes 1062.5, then 1062, then 1.062.
double RoundTo3(double value)
{
    // The default rounding mode is to nearest, halves to even.
    return std::nearbyint(value * 1000.0) / 1000.0;
}

DeepValue DeepForm(float encoded)
{
    DeepValue d;
    d.isUnknown = CalcFunctions::IsUnknownNutVal(encoded);
    const float magnitude = CalcFunctions::NutValMagnitude(encoded);
    // No known part is left, so the value stays unset and is not mistaken for a measured 0.
    if (d.isUnknown && magnitude == 0)
        return d;
    if (CalcFunctions::IsStatusNutVal(encoded))
        d.value = magnitude;
    else
        d.value = RoundTo3(magnitude);
    return d;
}

} // namespace ExportValues
