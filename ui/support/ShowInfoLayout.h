// The information window's layout when it is resized: the text box fills the
// width above the bottom band, and the band's button panel keeps to the right
// edge. Any unit will do as long as every argument uses the same one.
#pragma once

#include <cstdint>

namespace ShowInfoLayout {

struct Placement {
    int32_t infoWidth = 0;
    int32_t infoHeight = 0; // never negative
    int32_t buttonPanelLeft = 0; // never negative
};

Placement Arrange(int32_t scaleWidth, int32_t scaleHeight, int32_t bottomPaneHeight, int32_t infoTop,
                  int32_t buttonPanelWidth);

} // namespace ShowInfoLayout
