// The view's private state, shared by the files that implement it: the look of
// the whole grid, and what the mouse and keys are in the middle of.
#pragma once

#include "ui/grid/widgets/GridView.h"

// Colours, grid lines and modes of the whole grid.
struct GridView::Look {
};

// A press, drag, resize or hover in progress.
struct GridView::InputState {
};
