// The developer's debugger stop.
#include "common/Publics.h"

#include "common/diagnostics/DebugMod.h"

#include <csignal>

namespace Publics {

void BreakInIDE()
{
    if (DebugMod::IdeMode)
        std::raise(SIGTRAP);
}

} // namespace Publics
