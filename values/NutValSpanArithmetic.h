// Addition and multiplication over whole runs of encoded values, as recipe and diet
// totals use them: every element gives exactly what AddNutVal or MultNutVal gives
// for it, but runs of known amounts and of statuses that stay as they are go four
// values at a time.
#pragma once

#include "values/NutValArithmetic.h"

#include <span>

namespace CalcFunctions {

// For each i below on.size(): values[i] := AddNutVal(values[i], addends[i]) where
// on[i], unknown where not. Both value runs must hold at least on.size() elements;
// values and addends may be the very same run.
void AddNutValsWhereOn(std::span<NutVal> values, std::span<const NutVal> addends, std::span<const bool> on);

// For each i below on.size(): values[i] := MultNutVal(values[i], factor) where on[i],
// unknown where not.
void MultNutValsWhereOn(std::span<NutVal> values, NutVal factor, std::span<const bool> on);

} // namespace CalcFunctions
