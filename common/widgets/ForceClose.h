// The forced close that ends a stress test: every window is hidden and closed,
// a window that refuses is tried again in turn (with short pauses) for a limited
// time, and the process then ends.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace DebugMod {

// The script started after a forced close while a stress test runs (the stress
// test fills it from its settings); empty starts nothing.
inline QString ReinstallScriptPath;

// The windows that count as loaded: every top-level window but pop-ups, tool
// tips and windows already closed here.
QList<QWidget *> LoadedWindows();

// Sets ReportingOrClosing, pumps once, then hides and closes every loaded window,
// trying a refusing one again in turn until the limit. In developer mode each
// refusal shows "Unable to close <name>". Gives the windows still loaded.
QList<QWidget *> CloseAllWindows(double limitSeconds = 10.0);

// CloseAllWindows, then: windows still loaded are named in "Forcing close of open
// windows: <name>"; otherwise, during a stress test, the reinstall script starts.
// The process ends with exit code 1.
[[noreturn]] void ForceClose(double limitSeconds = 10.0);

} // namespace DebugMod
