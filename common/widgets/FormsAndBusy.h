// The hourglass with its program-wide nesting counter, lookups of loaded windows
// by name, and keystrokes sent to a control by the test routines.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace GlobalX {
// On: the window shows the busy pointer and the count goes up. Off: the count goes
// down (to 0 with force or below 0) and the window's own pointer returns at 0.
void SetBusy(QWidget *window, bool on, bool force = false);
// Accepted and ignored.
void SetAppBusy(bool on, bool force);
int16_t BusyCount();

bool IsFormLoaded(const QString &name);
QWidget *FindLoadedForm(const QString &name);
} // namespace GlobalX

namespace Publics {
// Focuses the control (when given) and posts the keystrokes, in the runtime's
// keystroke notation ("abc", "{ENTER}", "+{TAB}", "^a", "~"), to the focused
// widget; then pauses. A control that cannot take the focus gets the notice
// "Unable to set focus to: <name> in Sendkeys2" and nothing is sent.
void Sendkeys2(const QString &keys, QWidget *control);
} // namespace Publics
