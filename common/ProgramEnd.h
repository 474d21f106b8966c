// The immediate end of the program: the few places that end the process at once
// (a window left loaded after a failed start, a failed schema upgrade, the close
// box of the first-use dialog) end it through here, so no unload handler runs.
// Tests install a hook that records the end instead; the caller then returns.
#pragma once

#include <functional>

namespace MainModule {

// Ends the process with the exit status, unless a hook is installed: then the
// hook gets the status and the call returns.
void EndProgramNow(int exitStatus);

using ProgramEndHook = std::function<void(int exitStatus)>;
// Installs the hook (an empty one restores the real end) and returns the previous one.
ProgramEndHook SetProgramEndHook(ProgramEndHook hook);

} // namespace MainModule
