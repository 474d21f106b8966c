// The five nutrient groups that carry a calculation method and a mapped food
// of their own, by group code, with their store keys.
#pragma once

#include <cstdint>

namespace NutrientGroups {

struct Group {
    int16_t code;
    const char *methodKey;
    const char *mapKey;
};

// In the order the documents writer stores them.
inline constexpr Group kGroups[] = {
    {2, "GICalcMethod", "MapGIToId"},     {4, "AACalcMethod", "MapAAToId"},   {32, "FACalcMethod", "MapFAToId"},
    {16, "FlavCalcMethod", "MapFlavToId"}, {8, "CarCalcMethod", "MapCarToId"},
};

} // namespace NutrientGroups
