// The program-wide disabling of a form or user control, shared by the UI support
// library's windows: the widget itself, then every control on it, each first
// asked for its own DisableUI.
#pragma once

class QWidget;

namespace UiSupport {
void DisableFormAndControls(QWidget *form);
} // namespace UiSupport
