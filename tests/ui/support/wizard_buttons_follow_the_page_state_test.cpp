// What each state a wizard page sets does to the frame's buttons, pointer and
// window, and where the page lies in the frame.
#include "ui/support/WizardStates.h"

#include <gtest/gtest.h>

namespace UiSupportTest {
namespace {

TEST(WizardStates, EachStateSetsButtonsCaptionsPointerAndWindow)
{
    struct Case {
        int state;
        bool back, next;
        const char *nextCaption;
        bool cancel;
        const char *cancelCaption;
        bool hourglass, hidden;
    };
    const Case cases[] = {
        {1, false, true, "&Next", true, "&Cancel", false, false},
        {2, true, true, "&Next", true, "&Cancel", false, false},
        {3, false, false, "&Next", true, "&Stop", true, false},
        {4, false, false, "&Next", true, "&Cancel", true, false},
        {5, false, true, "&Close", false, "&Cancel", false, false},
        {6, false, false, "&Next", true, "&Cancel", false, true},
        {7, false, true, "&Next", true, "&Cancel", false, true},
        {0, false, true, "&Next", true, "&Cancel", false, false},
        {9, false, true, "&Next", true, "&Cancel", false, false},
        {-3, false, true, "&Next", true, "&Cancel", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        const WizardStates::Look look = WizardStates::LookOfState(c.state);
        EXPECT_EQ(look.backEnabled, c.back);
        EXPECT_EQ(look.nextEnabled, c.next);
        EXPECT_EQ(look.nextCaption, QString::fromLatin1(c.nextCaption));
        EXPECT_EQ(look.cancelEnabled, c.cancel);
        EXPECT_EQ(look.cancelCaption, QString::fromLatin1(c.cancelCaption));
        EXPECT_EQ(look.hourglass, c.hourglass);
        EXPECT_EQ(look.hidden, c.hidden);
    }
}

TEST(WizardStates, PageLiesFivePixelsInsideBetweenBannerAndButtonBand)
{
    // The frame's design size, banner 645 and button band 465 twips high.
    EXPECT_EQ(WizardStates::PageArea(QRect(0, 0, 7980, 5070), 645, 465, 15), QRect(75, 720, 7830, 3810));
    // At 12 twips a pixel (120 dpi) the margin is 60 twips.
    EXPECT_EQ(WizardStates::PageArea(QRect(0, 0, 7980, 5070), 645, 465, 12), QRect(60, 705, 7860, 3840));
}

} // namespace
} // namespace UiSupportTest
