// The stored position's checks: the left edge beyond the screen is mirrored
// from the screen's width as the position has always been, not moved by the
// window's width, so a window left there keeps the place users know.
#include "wordpublisher/widgets/ToolWindowPlacement.h"

namespace WordPublisher {

TwipsPoint PlaceToolWindow(TwipsPoint stored, int32_t windowWidth, int32_t screenWidth, int32_t screenHeight)
{
    TwipsPoint p = stored;
    if (p.top > screenHeight - kPlacementMargin)
        p.top = 0;
    if (p.left + windowWidth < kPlacementMargin)
        p.left = 0;
    if (p.top < 0)
        p.top = 0;
    if (p.left > screenWidth - kPlacementMargin) {
        p.left = screenWidth - p.left;
        if (p.left < 0)
            p.left = 0;
    }
    return p;
}

} // namespace WordPublisher
