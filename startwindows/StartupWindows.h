// The start-up module's window services: the splash window shown and hidden
// around questions, and the start window shown again by the main window when the
// chosen database cannot be opened. None of them loads a window it does not find.
#pragma once

namespace MainModule {

// When the splash window ("Welcome") is loaded and hidden: shows and repaints it,
// and pumps events once when asked; otherwise nothing.
void ShowWelcome(bool pumpEvents);
// When the splash window is loaded: hides and repaints it.
void HideWelcome();

// Loads the start window, shows it modally, reads whether it was cancelled and
// unloads it. The database chosen there is in General\DatabasePath.
void ShowStartWindow(bool &cancelled);
// The same, also giving the window's 24-hour-recall answer (the loader's form).
void ShowStartWindow(bool &cancelled, bool &is24HourRecall);

// Fills the session's start-up hooks (splash hidden and shown around the
// session's questions, interview mode) and the debug window factory.
void InstallStartupWindowHooks();

} // namespace MainModule
