// The table of USDA unit corrections.
#include "nutrients/catalogue/UsdaUnitFactors.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<int16_t, double>, 1> kFactors = {{
    {UsdaManganeseNumber, 1000.0}, // mg to ug
}};
} // namespace

double UsdaUnitFactor(int16_t usdaNutrientNumber)
{
    for (const auto &[number, factor] : kFactors)
        if (number == usdaNutrientNumber)
            return factor;
    return 1.0;
}
