// Where the publisher's tool window comes up: the position it had when it last
// closed, pulled back when it would lie off the screen. Worked in twips, as the
// position is stored.
#pragma once

#include <cstdint>

namespace WordPublisher {

struct TwipsPoint {
    int32_t left = 0;
    int32_t top = 0;
    friend bool operator==(const TwipsPoint &, const TwipsPoint &) = default;
};

// The stored left and top checked against the screen, in this order: a top
// below the screen's height less the margin goes to 0; a window whose right
// edge lies left of the margin goes to 0; a negative top goes to 0; a left
// beyond the screen's width less the margin becomes the screen's width less
// that left (0 when negative).
TwipsPoint PlaceToolWindow(TwipsPoint stored, int32_t windowWidth, int32_t screenWidth, int32_t screenHeight);

// The margin the stored position keeps from the screen's edges.
inline constexpr int32_t kPlacementMargin = 1000;

} // namespace WordPublisher
