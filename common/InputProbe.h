// The cheap test that long loops poll to give way to the user: has a key or a
// mouse button been pressed since the last look?
#pragma once

namespace Win32API {
// True when key or mouse-button input reached the program since the last call;
// always false in developer mode. The first call starts watching.
bool IsInputPending();
// Starts watching the application's input (called at start-up; harmless twice).
void WatchInput();
} // namespace Win32API
