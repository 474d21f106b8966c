// Developer aids that every layer may call without a window: the debugger stop
// that assertions and the procedure frame's stack checks make in development runs.
#pragma once

namespace Publics {
// With IdeMode set, stops at a debugger break (SIGTRAP; a run without a debugger
// ends there); otherwise does nothing.
void BreakInIDE();
} // namespace Publics
