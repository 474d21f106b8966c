// Where the licence window's text box and button panel go when the window is
// resized, in twips: the text fills the space between its top (kept in the
// acceptance layout, 50 in the reading layout) and the bottom panes, and the
// button panel keeps to the right edge. No length comes out negative.
#pragma once

#include <cstdint>

namespace LicenseAgreementLayout {

// The text box's top in the reading layout, and its gap above the panes below it.
constexpr int32_t kReadingInfoTop = 50;
constexpr int32_t kInfoBottomGap = 50;

struct Input {
    int32_t scaleWidth = 0;
    int32_t scaleHeight = 0;
    int32_t infoLeft = 0;
    int32_t infoTop = 0; // its top in the acceptance layout
    int32_t bottomPaneHeight = 0;
    int32_t noticePaneHeight = 0;
    int32_t buttonPanelWidth = 0;
    bool acceptanceLayout = true;
};

struct Placement {
    int32_t infoTop = 0;
    int32_t infoWidth = 0;
    int32_t infoHeight = 0;
    int32_t buttonPanelLeft = 0;
};

Placement Arrange(const Input &in);

} // namespace LicenseAgreementLayout
