// The keys that the food picker's filter box (and the Query view's name box)
// passes to the food list: Down and Up move the selected row by one, Page Down
// and Page Up by ten, and each is then consumed so the caret stays; the list
// keeps the index within its rows. Every other key, and Shift, is the box's own.
#pragma once

#include <cstdint>

// The step of the list's selected row for a Qt key code; 0 for a key the box keeps.
int32_t ListIndexStepForKey(int qtKey);
