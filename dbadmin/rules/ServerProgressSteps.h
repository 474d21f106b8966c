// The web database window's progress bar shows time spent, not the client's
// percentage: each tick adds 100/35 and the bar stops at its maximum, so it is
// full after 34 ticks.
#pragma once

#include <cstdint>

namespace ServerProgress {

inline constexpr int32_t TickMilliseconds = 200;

// The bar's value after one tick from value.
int32_t NextValue(int32_t value, int32_t maximum);

} // namespace ServerProgress
