// Value arrays: a flat array of encoded values indexed by nutrient id (0 to 300 in
// compositions, element 0 the weight in grams). Lookups by id go through the current
// database's enabled ids (stored ids) or the formulas of the calculated nutrients
// (1000 and up); whole arrays scale to an amount on a basis and a frequency.
#pragma once

#include "values/NutValArithmetic.h"

#include "common/Variant.h"

#include <QString>
#include <array>
#include <span>

class NutList;

// The arrays of compositions.
constexpr int32_t NutArrayUpperBound = 300;
constexpr size_t NutArraySize = NutArrayUpperBound + 1;
using NutValArray = std::array<NutVal, NutArraySize>;

// Bases of an amount.
namespace AmountBasis {
constexpr int16_t Grams = -1;     // amount / weight (element 0)
constexpr int16_t Percent = -3;   // amount / 100
constexpr int16_t PerEnergy = -4; // amount / the value of the energy id (1, 111 or 112)
} // namespace AmountBasis

// The days in a month that every amount calculation passes to the frequency factor.
constexpr float DaysPerMonth = 28.0f;

namespace CalcFunctions {

// The value of an id: a calculated id (1000 and up) computed from the array; a stored
// id (0 to 299) read from it when the current collection enables it, and recorded in
// the tracking list when one is given; anything else, and every id while no
// collection is current, unknown.
NutVal GetNutValById(std::span<const NutVal> values, int32_t id, NutList *tracking);
inline NutVal GetNutVal(std::span<const NutVal> values, int32_t id) { return GetNutValById(values, id, nullptr); }
// The same on a copy of an array of numbers held in a Variant.
NutVal GetNutValFromVariant(const Variant &array, int32_t id);

// Writes one element; an index outside the array changes nothing.
void SetNutArrayValue(std::span<NutVal> values, int32_t index, NutVal value);
// Stored ids 0 to 299 become unknown; element 300 keeps its value.
void SetNutArrayUnknown(std::span<NutVal> values);
// Copies as many elements as both arrays hold.
void CopyNutArray(std::span<NutVal> destination, std::span<const NutVal> source);

// Sum, from a known 0, of the values of the ids first to last.
void SumNutValRange(NutVal &sum, std::span<const NutVal> values, int32_t first, int32_t last, NutList *tracking);
// Sum of the listed ids, from the neutral value of the first one's data type (0 for
// amounts, Yes1 for claims, No for presence and yes/no). A listed id that is not
// enabled makes the sum unknown and empties the tracking list.
void SumNutValList(NutVal &sum, std::span<const NutVal> values, std::span<const int32_t> ids, NutList *tracking);

// The factor that takes the array's values to an amount on a basis, times the
// frequency factor of a non-empty frequency text. The weight and energy elements
// are read directly, without the enabled test.
NutVal AmountFactor(std::span<const NutVal> values, NutVal amount, int16_t basis, const QString &frequency,
                    float daysPerMonth, int32_t energyId);
// The amount itself on a gram basis (unknown on others), times the frequency factor.
NutVal WeightForAmount(NutVal amount, int16_t basis, const QString &frequency, float daysPerMonth);
// Fills the target with the source's values for the amount (basis grams or per
// cent): every element times the factor, except 70, 151, 163 and 164, which keep the
// source's values; on a gram basis element 0 becomes the amount. An unknown,
// partial or status amount makes every element unknown. Target and source may be
// the same array.
void CalcNutrientsForAmount(std::span<NutVal> target, std::span<const NutVal> source, NutVal amount, int16_t basis,
                            const QString &frequency, float daysPerMonth);
// One value for an amount: an unscaled id as it is, any other times the amount factor.
void GetNutValForAmount(std::span<const NutVal> values, int32_t id, NutVal &value, NutVal amount, int16_t basis,
                        NutList *tracking, int32_t energyId);

// Ids that describe the food rather than an amount of it: percentages, ratios,
// glycaemic index and its ratings, the nitrogen factor.
bool IsUnscaledNutrient(int32_t id);
bool IsUnscaledNutrient(const Variant &id);

// kJ to kcal (/ 4.186) and grams of alcohol to kJ (x 29).
NutVal KJToKcal(NutVal value);
NutVal AlcoholToKJ(NutVal value);

// The stored ids 0 to 299 that the current collection enables; false for every id
// while no collection is current.
bool IsEnabledStoredId(int32_t id);

} // namespace CalcFunctions
