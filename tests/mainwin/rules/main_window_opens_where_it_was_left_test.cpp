// Where the main window opens: the stored placement kept on the screen that
// holds it, the default state for the screen width, and the 10 extra twips.
#include "mainwin/rules/WindowPlacementRules.h"

#include <gtest/gtest.h>

namespace MainWindowOpensWhereItWasLeftTest {
namespace {

using MainWinRules::PlacementScreens;
using MainWinRules::RestorePlacement;
using MainWinRules::StoredPlacement;

// A screen of w x h pixels at 15 twips a pixel, at the pixel position x, y.
QRect Screen(int w, int h, int x = 0, int y = 0)
{
    // Screen(1024, 768) is 15360 x 11520 twips, the numbers the expected rectangles below are
    // worked out from.
    return QRect(x * 15, y * 15, w * 15, h * 15);
}

// The stored values a case sets; the rest are missing.
struct Stored : StoredPlacement {
    // Returns Stored and not the base type, so that calls can be chained. The result is copied
    // into a plain StoredPlacement later; nothing is lost, as Stored adds no fields.
    Stored &Width(int32_t v) { width = v; return *this; }
    Stored &Height(int32_t v) { height = v; return *this; }
    Stored &Left(int32_t v) { left = v; return *this; }
    Stored &Top(int32_t v) { top = v; return *this; }
    Stored &State(int32_t v) { windowState = v; return *this; }
};

// The normal rectangle is in twips as left, top, width and height. State 0 is normal, 1 minimised
// and 2 maximised.
struct Case {
    const char *name;
    StoredPlacement stored;
    QList<QRect> screens;
    bool developerMode;
    QRect normal;
    int32_t state;
};

TEST(MainWindowPlacement, RestoresAsTheTableSays)
{
    // The two widths lie on either side of the default state: without a usable stored state the
    // window opens maximised on 1024 pixels and normal on 1280.
    const QRect small = Screen(1024, 768);
    const QRect wide = Screen(1280, 1024);
    // Missing values read as left 360, top 360, width 14400 and height 10080, and the 10 extra
    // twips make the height 10090. A negative height reads 0 and so ends as 10.
    const Case cases[] = {
        {"no stored placement on 1024 x 768", Stored(), {small}, false, QRect(360, 360, 14400, 10090), 2},
        {"no stored placement on a 1280-pixel screen", Stored(), {wide}, false, QRect(360, 360, 14400, 10090), 0},
        {"a minimised state gives the default", Stored().State(1), {small}, false, QRect(360, 360, 14400, 10090), 2},
        {"a damaged state gives the default", Stored().State(7), {wide}, false, QRect(360, 360, 14400, 10090), 0},
        {"a stored maximised state", Stored().State(2), {wide}, false, QRect(360, 360, 14400, 10090), 2},
        {"a stored normal state", Stored().State(0), {small}, false, QRect(360, 360, 14400, 10090), 0},
        {"Left -500 reads 0", Stored().Left(-500), {wide}, false, QRect(0, 360, 14400, 10090), 0},
        {"a negative size reads 0", Stored().Width(-20).Height(-30), {wide}, false, QRect(360, 360, 0, 10), 0},
        {"too wide: Left 0 and the screen width", Stored().Width(20000), {small}, false,
         QRect(0, 360, 15360, 10090), 2},
        {"too wide under -devenv stays as stored", Stored().Width(20000), {small}, true,
         QRect(360, 360, 20000, 10090), 2},
        {"too far right moves left", Stored().Width(9000).Left(12000), {small}, false,
         QRect(6360, 360, 9000, 10090), 2},
        {"too low moves up, then 10 twips past the bottom",
         Stored().Height(11000).Top(3000), {small}, false, QRect(360, 520, 14400, 11010), 2},
        {"too tall: Top 0 and the screen height", Stored().Height(20000), {small}, false,
         QRect(360, 0, 14400, 11530), 2},
        {"a second screen keeps the window on it",
         Stored().Left(20000).Top(1000), {small, Screen(1920, 1080, 1024, 0)}, false,
         QRect(20000, 1000, 14400, 10090), 0},
        {"a gone screen restores on the primary one",
         Stored().Left(20000).Top(1000), {small}, false, QRect(960, 1000, 14400, 10090), 2},
        {"a gone screen below restores on the primary one",
         Stored().Left(400).Top(16000), {wide}, false, QRect(400, 5280, 14400, 10090), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementScreens screens;
        screens.screens = c.screens;
        screens.developerMode = c.developerMode;
        const MainWinRules::RestoredPlacement placed = RestorePlacement(c.stored, screens);
        // A window that reaches past its screen is moved back before the 10 twips are added. Left
        // 12000 with width 9000 becomes 15360 - 9000 = 6360; top 3000 with height 11000 becomes
        // 11520 - 11000 = 520, and the height then grows to 11010. On a gone screen the same rule
        // gives 15360 - 14400 = 960.
        EXPECT_EQ(placed.normal, c.normal);
        // A stored 0 or 2 is kept whatever the screen; a stored 1 or 7 falls back to the default
        // for the screen's width.
        EXPECT_EQ(placed.windowState, c.state);
    }
}

TEST(MainWindowPlacement, TheWindowStateFollowsTheChosenScreen)
{
    // A window left on a wide second screen opens normal there, though the primary one is small.
    PlacementScreens screens;
    // The second screen starts where the first ends, at 1024 x 15 = 15360 twips.
    screens.screens = {Screen(1024, 768), Screen(1920, 1080, 1024, 0)};
    StoredPlacement stored;
    // 16000 lies beyond 15360 and therefore on the second screen, index 1, whose 1920 pixels give
    // the normal state.
    stored.left = 16000;
    stored.top = 300;
    const MainWinRules::RestoredPlacement placed = RestorePlacement(stored, screens);
    EXPECT_EQ(placed.screenIndex, 1);
    EXPECT_EQ(placed.windowState, 0);
    // Moving the left edge alone back to the primary screen changes the default state to
    // maximised, since no state is stored.
    stored.left = 300;
    EXPECT_EQ(RestorePlacement(stored, screens).windowState, 2);
}

} // namespace
} // namespace MainWindowOpensWhereItWasLeftTest
