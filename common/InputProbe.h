// The cheap test that long loops poll to give way to the user: has a key or a
// mouse button been pressed since the last look?
#pragma once

#include <functional>

namespace Win32API {
// True when key or mouse-button input reached the program since the last call;
// always false in developer mode. The first call starts watching.
bool IsInputPending();
// Starts watching the application's input (called at start-up; harmless twice).
void WatchInput();
// Puts a probe of its own in place of the watched input (tests script pending
// input this way); null goes back to the watched input.
void SetInputProbe(std::function<bool()> probe);
} // namespace Win32API
