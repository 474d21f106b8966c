// Shows the composed message boxes of the helper library as QMessageBox windows;
// the program installs it at start-up. The stress test's self-closing notice is
// a box that hides itself when its timer fires.
#pragma once

#include "common/MessageBoxes.h"

class QWidget;

namespace GlobalX {
// Shows one composed box modally and returns the button's code (0 for a
// self-closing box).
int PresentWithMessageBox(const ComposedMessage &box);
// The width a window's title bar needs to show the title whole beside the
// window manager's icon and buttons; every box is at least that wide.
int TitleBarWidth(const QWidget &window, const QString &title);
// Makes PresentWithMessageBox the presenter of every box.
void InstallMessageBoxPresenter();
} // namespace GlobalX
