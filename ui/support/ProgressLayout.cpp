// The progress controls' places.
#include "ui/support/ProgressLayout.h"

namespace ProgressLayout {

namespace {
// Fixed twip measures combined by plain arithmetic, with no state; mark and label of a task share
// one row pitch, so they stay level. Rows count from 0: row 2 starts at 450.
constexpr int kRowPitchTwips = 225;
}

int BarHeight(int controlHeight, int statusHeight, bool showStatus)
{
    const int height = controlHeight - (showStatus ? statusHeight : 0);
    return height < 0 ? 0 : height;
}

int DialogWidthTwips(bool withCancelButton)
{
    // 96 + 3696 + 1095 = 4887 twips with the button, 3432 + 2 * 96 = 3624 without.
    if (withCancelButton)
        return DialogBarTwips.left() + DialogCancelTwips.left() + DialogCancelTwips.width();
    return DialogBarTwips.width() + 2 * DialogBarTwips.left();
}

QRect TaskMarkTwips(int row)
{
    return QRect(0, kRowPitchTwips * row, 240, 195);
}

QRect TaskLabelTwips(int row)
{
    return QRect(315, kRowPitchTwips * row, 3795, 240);
}

} // namespace ProgressLayout
