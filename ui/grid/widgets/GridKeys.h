// Keys and mouse buttons as the grid's events give them: the virtual-key code
// (0 for a key that has none), the shift state (1 Shift, 2 Ctrl, 4 Alt), the
// character typed (Ctrl with a letter gives its control code; 0 for a key that
// types none, the desktop's text commands Ctrl+A, X, C, V and Z among them) and
// the buttons (1 left, 2 right, 4 middle).
// The program's other controls read their own keys and buttons the same way.
#pragma once

#include <Qt>

class QKeyEvent;

namespace GridInput {
int VirtualKeyOf(const QKeyEvent *event);
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
int CharacterOf(const QKeyEvent *event);
int MouseButtonsOf(Qt::MouseButtons buttons);
} // namespace GridInput
