// The rules of the analyses and graphs window that need no window: its ten
// reference tabs and the graph mode each stands for, the stored tab, and where
// the window goes from its stored placement on a screen of a given size.
#pragma once

#include <QString>
#include <cstdint>

namespace AnalysesWindow {

// The per-user settings section the window shares with the program's graphs window.
QString SettingsSection();

// The tabs, numbered from 1 as the stored "CurrentTab" counts them.
constexpr int32_t TabCount = 10;
struct TabEntry {
    const char *caption;
    const char *key; // the graph mode
    const char *toolTip;
};
// Tab 1 to 10; outside that range tab 1.
const TabEntry &Tab(int32_t index);
// The stored "CurrentTab" text as a tab number: not a whole number, or outside 1
// to 10, reads as 1.
int32_t StoredTab(const QString &text);

// The window's place in twips.
struct Placement {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};
// The first opening's placement: 5760 x 4320 twips, its left edge at half the
// screen's width and its top at a tenth of its height.
Placement DefaultPlacement(int32_t screenWidth, int32_t screenHeight);
// Moves a placement back onto the screen: first the left (top) edge, down to 0,
// then, when it still does not fit, the width (height).
Placement KeepOnScreen(Placement placement, int32_t screenWidth, int32_t screenHeight);
// The stored "Width", "Height", "Left" and "Top" (each made non-negative, the
// defaults where nothing is stored) kept on the screen. Nothing is written.
Placement PlaceWindow(int32_t screenWidth, int32_t screenHeight);

} // namespace AnalysesWindow
