// The table of USDA unit corrections.
#include "nutrients/catalogue/UsdaUnitFactors.h"

#include <array>
#include <utility>

namespace {
// Retinol activity equivalents (320) come in ug, as their row keeps them.
constexpr std::array<std::pair<int16_t, double>, 2> kFactors = {{
    {UsdaManganeseNumber, 1000.0}, // mg to ug
    {UsdaVitaminDNumber, 0.025},   // IU to ug: 40 IU are 1 ug
}};
} // namespace

double UsdaUnitFactor(int16_t usdaNutrientNumber)
{
    for (const auto &[number, factor] : kFactors)
        if (number == usdaNutrientNumber)
            return factor;
    return 1.0;
}
