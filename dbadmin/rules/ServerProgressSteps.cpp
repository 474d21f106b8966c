// One tick of the web database window's progress bar.
#include "dbadmin/rules/ServerProgressSteps.h"

#include <cmath>

namespace ServerProgress {

int32_t NextValue(int32_t value, int32_t maximum)
{
    // Halves to even, as the bar's own rounding does.
    const auto next = static_cast<int32_t>(std::nearbyint(value + 100.0 / 35.0));
    return next > maximum ? maximum : next;
}

} // namespace ServerProgress
