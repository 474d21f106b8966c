// Keys as the grid's events give them: the virtual-key code (0 for a key that
// has none), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the character typed
// (Ctrl with a letter gives its control code; 0 for a key that types none).
// Controls that hold a grid read their own keys the same way.
#pragma once

#include <Qt>

class QKeyEvent;

namespace GridInput {
int VirtualKeyOf(const QKeyEvent *event);
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
int CharacterOf(const QKeyEvent *event);
} // namespace GridInput
