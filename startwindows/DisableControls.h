// Disabling a start-up window with everything on it: the window first, then each
// control, calling the control's own DisableUI where it has one. A control that
// refuses is passed over, so one stubborn control never stops the rest.
#pragma once

class QWidget;

namespace StartWindows {
void DisableWindowAndControls(QWidget *window);
} // namespace StartWindows
