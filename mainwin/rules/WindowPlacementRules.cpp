// The main window's restored placement. The clamps work relative to the chosen
// screen, so a window saved on a monitor that is no longer attached comes back
// on the primary one instead of off every screen.
#include "mainwin/rules/WindowPlacementRules.h"

#include <algorithm>

namespace MainWinRules {

namespace {

int32_t nonNegative(int32_t value)
{
    return std::max<int32_t>(value, 0);
}

} // namespace

int ScreenHolding(const QList<QRect> &screens, int32_t x, int32_t y)
{
    for (int i = 0; i < screens.size(); ++i)
        if (screens[i].contains(x, y))
            return i;
    return 0;
}

int32_t DefaultWindowState(int32_t screenWidthTwips, int32_t twipsPerPixelX)
{
    return static_cast<int64_t>(twipsPerPixelX) * 1280 > screenWidthTwips ? 2 : 0;
}

RestoredPlacement RestorePlacement(const StoredPlacement &stored, const PlacementScreens &in)
{
    int32_t width = nonNegative(stored.width.value_or(kDefaultWidth));
    int32_t height = nonNegative(stored.height.value_or(kDefaultHeight));
    int32_t left = nonNegative(stored.left.value_or(kDefaultLeft));
    int32_t top = nonNegative(stored.top.value_or(kDefaultTop));
    if (static_cast<int64_t>(width) + left < 0)
        left = 0;
    if (static_cast<int64_t>(height) + top < 0)
        top = 0;

    RestoredPlacement out;
    const QList<QRect> screens = in.screens.isEmpty() ? QList<QRect>{QRect()} : in.screens;
    out.screenIndex = ScreenHolding(screens, left, top);
    const QRect screen = screens[out.screenIndex];
    // Within the screen, as offsets from its corner.
    int32_t x = left - screen.x();
    int32_t y = top - screen.y();
    if (!in.developerMode) {
        if (screen.width() < static_cast<int64_t>(x) + width)
            x = nonNegative(screen.width() - width);
        if (screen.width() < static_cast<int64_t>(x) + width)
            width = nonNegative(screen.width() - x);
    }
    if (screen.height() < static_cast<int64_t>(y) + height)
        y = nonNegative(screen.height() - height);
    if (screen.height() < static_cast<int64_t>(y) + height)
        height = nonNegative(screen.height() - y);
    // A window stored left of or above a vanished screen still comes back on this one.
    if (!in.developerMode && x < 0)
        x = 0;
    if (y < 0)
        y = 0;

    out.normal = QRect(screen.x() + x, screen.y() + y, width, height + 10);
    const int32_t fallback = DefaultWindowState(screen.width(), in.twipsPerPixelX);
    const int32_t state = stored.windowState.value_or(fallback);
    out.windowState = (state == 0 || state == 2) ? state : fallback;
    return out;
}

} // namespace MainWinRules
