// A rectangle in twips, as the window-less layouts hand their places to the
// widgets that convert them to pixels at the edge.
#pragma once

#include <cstdint>

struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};
