// Where the main window opens: the placement stored at the last close, kept
// within the screen that holds its stored position (else the primary screen),
// and the window state that goes with it. Everything is in twips; the window
// converts to pixels.
#pragma once

#include <QList>
#include <QRect>
#include <cstdint>
#include <optional>

namespace MainWinRules {

// The values of the "Window" section; a missing value takes its default.
struct StoredPlacement {
    std::optional<int32_t> width;
    std::optional<int32_t> height;
    std::optional<int32_t> left;
    std::optional<int32_t> top;
    std::optional<int32_t> windowState;
};

struct PlacementScreens {
    // Each screen's full area in twips on the desktop; the first is the primary one.
    QList<QRect> screens;
    int32_t twipsPerPixelX = 15;
    // "-devenv": the horizontal placement is taken as stored.
    bool developerMode = false;
};

struct RestoredPlacement {
    // The normal-state rectangle; its height is 10 twips more than the stored one.
    QRect normal;
    // 0 normal or 2 maximised; never minimised.
    int32_t windowState = 0;
    // The screen the window was placed on (index into the screens).
    int screenIndex = 0;
};

constexpr int32_t kDefaultWidth = 14400;
constexpr int32_t kDefaultHeight = 10080;
constexpr int32_t kDefaultLeft = 1440 / 4;
constexpr int32_t kDefaultTop = 1440 / 4;

// The screen that holds the point, else the primary one (0).
int ScreenHolding(const QList<QRect> &screens, int32_t x, int32_t y);
// 2 (maximised) on a screen narrower than 1280 pixels, else 0.
int32_t DefaultWindowState(int32_t screenWidthTwips, int32_t twipsPerPixelX);
RestoredPlacement RestorePlacement(const StoredPlacement &stored, const PlacementScreens &screens);

} // namespace MainWinRules
