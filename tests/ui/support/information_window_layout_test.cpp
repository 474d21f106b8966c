// The information window's text box and Close panel as the window is resized.
#include "ui/support/ShowInfoLayout.h"

#include <gtest/gtest.h>

namespace UiSupportTest {
namespace {

TEST(InformationWindowLayout, TextFillsAboveTheBandAndClosePanelKeepsRight)
{
    struct Case {
        const char *what;
        int width, height;
        int infoWidth, infoHeight, panelLeft;
    };
    // Band 504 high, text box top 270, panel 3276 wide (twips, as designed).
    const Case cases[] = {
        {"design size", 8445, 7125, 8445, 6351, 5169},
        {"as wide as the panel", 3276, 7125, 3276, 6351, 0},
        {"narrower than the panel", 2000, 7125, 2000, 6351, 0},
        {"just the band and the top", 8445, 774, 8445, 0, 5169},
        {"lower than the band and the top", 8445, 500, 8445, 0, 5169},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ShowInfoLayout::Placement p = ShowInfoLayout::Arrange(c.width, c.height, 504, 270, 3276);
        EXPECT_EQ(p.infoWidth, c.infoWidth);
        EXPECT_EQ(p.infoHeight, c.infoHeight);
        EXPECT_EQ(p.buttonPanelLeft, c.panelLeft);
    }
}

} // namespace
} // namespace UiSupportTest
