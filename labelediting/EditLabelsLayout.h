// Where the label editing pane puts its tab strip, button bar, tab frames and
// the lists on them, in twips. The frames lie over the strip's client area;
// the lists of the NIP and Ingredients tabs share the frame's height; controls
// marked "W" stretch to the frame's right edge.
#pragma once

#include "common/TwipsRect.h"

#include <cstdint>

namespace EditLabelsLayout {

// The designed sizes that the layout keeps.
inline constexpr int32_t StripMargin = 20;
inline constexpr int32_t FrameMargin = 75;
inline constexpr int32_t Gap = 50;
inline constexpr int32_t ButtonPaneHeight = 420;
inline constexpr int32_t NutrientsBottomPaneHeight = 465;
inline constexpr int32_t NutrientsListTop = 315;
inline constexpr int32_t GroupsListTop = 315;
inline constexpr int32_t GroupsListHeight = 825;
inline constexpr int32_t ComponentsListHeight = 960;
inline constexpr int32_t CaptionHeight = 195;

struct Input {
    int32_t scaleLeft = 0;
    int32_t scaleTop = 0;
    int32_t scaleWidth = 0;
    int32_t scaleHeight = 0;
    int32_t buttonPaneHeight = ButtonPaneHeight;
    // The height of the strip's tabs: its client area starts below them.
    int32_t tabsHeight = 0;
    int32_t nutrientsBottomPaneHeight = NutrientsBottomPaneHeight;
    int32_t nutrientsListTop = NutrientsListTop;
    int32_t groupsListTop = GroupsListTop;
    int32_t groupsListHeight = GroupsListHeight;
    int32_t componentsListHeight = ComponentsListHeight;
    int32_t componentsCaptionHeight = CaptionHeight;
    int32_t ingredientsCaptionHeight = CaptionHeight;
};

struct Layout {
    TwipsRect strip;
    TwipsRect buttonPane;
    // Every tab frame (in the pane).
    TwipsRect frame;
    // In the frames.
    TwipsRect nutrientsBottomPane;
    int32_t nutrientsListHeight = 0;
    int32_t componentsListTop = 0;
    int32_t componentsCaptionTop = 0;
    int32_t ingredientsCaptionTop = 0;
    int32_t ingredientsListTop = 0;
    int32_t ingredientsListHeight = 0;
    int32_t propertiesFrameWidth = 0;
    // A "W" control at left L gets the width wideRight - L, at least 0.
    int32_t wideRight = 0;
};

Layout ArrangeControls(const Input &input);

// The width of a "W" control whose left edge is at `left` in its container.
int32_t WideWidth(const Layout &layout, int32_t left);

} // namespace EditLabelsLayout
