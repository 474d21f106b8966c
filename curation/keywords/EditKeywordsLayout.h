// Where the Edit Keywords window puts its four panes, in twips: the keyword
// list down the left edge and the reference list down the right keep their own
// widths, the tree keeps its own height below the grid, and the grid takes
// what is left. No width or height comes out negative, however small the window.
#pragma once

#include "common/TwipsRect.h"

#include <cstdint>

namespace EditKeywordsLayout {

// The panes' widths and the tree's height as the window is designed.
inline constexpr int32_t KeyWordListWidth = 2148;
inline constexpr int32_t RefListWidth = 3420;
inline constexpr int32_t FDDTreeviewHeight = 3228;
// The client area as designed.
inline constexpr int32_t DesignWidth = 14295;
inline constexpr int32_t DesignHeight = 8085;

struct Input {
    // The window's client area.
    int32_t clientWidth = DesignWidth;
    int32_t clientHeight = DesignHeight;
    // The panes' own sizes, which the arrangement keeps.
    int32_t keyWordListWidth = KeyWordListWidth;
    int32_t refListWidth = RefListWidth;
    int32_t fddTreeviewHeight = FDDTreeviewHeight;
};

struct Layout {
    TwipsRect keyWordList;
    TwipsRect keyWordGrid;
    TwipsRect refList;
    TwipsRect fddTreeview;
};

Layout ArrangeControls(const Input &input);

} // namespace EditKeywordsLayout
