// Where the progress controls put their parts: the bar above its status line,
// the shared progress dialog's controls and its width with and without the
// Cancel button, and the rows of the task pane. Places are in twips.
#pragma once

#include <QRect>

namespace ProgressLayout {

// The bar's height above the status line: the rest of the control, never below 0.
int BarHeight(int controlHeight, int statusHeight, bool showStatus);

// The shared progress dialog.
constexpr QRect DialogMessageTwips{96, 96, 3435, 276};
constexpr QRect DialogBarTwips{96, 432, 3432, 468};
constexpr QRect DialogCancelTwips{3696, 90, 1095, 375};
constexpr int DialogInnerWidthTwips = 3675;
constexpr int DialogInnerHeightTwips = 1065;
// With the button: up to its right edge and the bar's margin beyond it; without:
// the bar with equal margins on both sides.
int DialogWidthTwips(bool withCancelButton);

// The task pane: eight rows, each a check mark (or the arrow) and a task name.
constexpr int TaskRows = 8;
QRect TaskMarkTwips(int row);
QRect TaskLabelTwips(int row);

} // namespace ProgressLayout
