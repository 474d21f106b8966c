// Fixed facts about the program's windows that several areas share: which
// columns of the food-items grid are fixed (their widths and formats are not
// the user's to keep).
#pragma once

#include <cstdint>

namespace GlobalConstants {

constexpr bool IsFixedFoodGridColumn(int16_t column)
{
    return (column >= 1 && column <= 6) || column == 10 || column == 14;
}

} // namespace GlobalConstants
