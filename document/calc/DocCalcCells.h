// How the document calculator reads the session's cached document tables: a
// cell as text, as an encoded value or as a whole number, with Null and Empty
// read as nothing; and the calculation status codes it reports.
#pragma once

#include "data/access/RSCache.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "values/NutValText.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>

namespace CalcStatus {
constexpr int32_t Calculated = 0;
constexpr int32_t NotInstalled = 1;
constexpr int32_t FoodNotFound = 2;
constexpr int32_t EmptyQuantity = 3;
constexpr int32_t NoMeasure = 4;
constexpr int32_t InvalidMeasure = 9;
constexpr int32_t UnknownMeasureWeight = 10;
constexpr int32_t UnknownDensity = 11;
constexpr int32_t CircularReference = 19;
constexpr int32_t NestedTooDeeply = 30;
constexpr int32_t Cancelled = 96;
constexpr int32_t IngredientFailed = 98;

// The codes of a measure the food has no weight for: the stored word may name
// one of its measures by the typed rule.
inline bool IsMeasureUnweighed(int32_t status)
{
    return status == InvalidMeasure || status == UnknownMeasureWeight || status == UnknownDensity;
}

// The codes a nested document's failure passes up unchanged: the nesting limit
// (a cycle or too deep) and a cancelled calculation.
inline bool PassesUp(int32_t status)
{
    return status == CircularReference || status == NestedTooDeeply || status == Cancelled;
}
} // namespace CalcStatus

namespace DocCalcCells {

// Texts the calculator writes and reads for itself are locale-independent.
inline const QLocale &Plain()
{
    static const QLocale c = QLocale::c();
    return c;
}

inline QString Text(RSCache &cache, int32_t row, const QString &column)
{
    const Variant v = cache.value(row, column);
    return v.IsEmpty() ? QString() : GlobalX::NullToText(v);
}

inline NutVal Value(RSCache &cache, int32_t row, const QString &column)
{
    return CalcFunctions::NutValFromVariant(cache.value(row, column));
}

// A whole number of a numeric column; Null, Empty and anything unreadable give 0.
inline int32_t Whole(RSCache &cache, int32_t row, const QString &column)
{
    const Variant v = cache.value(row, column);
    if (v.IsNull() || v.IsEmpty() || !v.IsNumeric())
        return 0;
    double d = 0;
    try {
        d = v.ToDouble();
    } catch (const CxError &) {
        return 0;
    }
    if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0)
        return 0;
    return static_cast<int32_t>(std::nearbyint(d));
}

inline bool Flag(RSCache &cache, int32_t row, const QString &column)
{
    const Variant v = cache.value(row, column);
    if (v.IsNull() || v.IsEmpty())
        return false;
    if (v.IsNumeric())
        return Whole(cache, row, column) != 0;
    return v.ToString().trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

// Texts compared the way the calculator compares keys, measures and row texts.
inline bool Same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace DocCalcCells
