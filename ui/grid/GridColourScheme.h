// The colour scheme the program's grids are styled with (0 to 3). Start-up
// leaves it at 0 and nothing changes it; it lives apart from the styling itself
// so that window-free code can check it.
#pragma once

#include <cstdint>

namespace GridColourScheme {

namespace Detail {
inline uint32_t current = 0;
} // namespace Detail

inline uint32_t Current() { return Detail::current; }
inline void SetCurrent(uint32_t scheme) { Detail::current = scheme; }

} // namespace GridColourScheme
