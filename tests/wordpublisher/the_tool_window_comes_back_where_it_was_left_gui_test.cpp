// Where the tool window comes up: the position it was closed at, pulled back
// onto the screen when it lies too far right, too low or too far left; the
// position the user leaves it at is the one the next publishing uses.
#include "ToolWindowFixture.h"

#include "common/widgets/WindowPlacementUi.h"

namespace the_tool_window_comes_back_where_it_was_left_gui_test {
namespace {

using namespace ToolWindowTest;
using WordPublisher::PlaceToolWindow;
using WordPublisher::TwipsPoint;

TEST(ToolWindowPlacement, AStoredPositionOffTheScreenIsPulledBack)
{
    // Positions are pulled back in different ways. Too far right gives the screen's width less the
    // left, 19200 - 19000 = 200, and 0 when that is negative, as with 12000 - 19000. Too low goes
    // to the top; 14360 still passes, 1000 above the bottom of 15360. At the left only a window
    // wholly outside moves: -3000 with a width of 2000 becomes 0, while -900 stays.
    struct Case {
        const char *name;
        TwipsPoint stored;
        int32_t width, screenWidth, screenHeight;
        TwipsPoint placed;
    } cases[] = {
        {"on the screen", {3000, 2000}, 2000, 19200, 15360, {3000, 2000}},
        {"too far right: the screen's width less the left", {19000, 0}, 2000, 19200, 15360, {200, 0}},
        {"too far right of a narrow screen: 0", {19000, 0}, 2000, 12000, 9000, {0, 0}},
        {"below the screen", {500, 30000}, 2000, 19200, 15360, {500, 0}},
        {"just inside the margin at the bottom", {500, 14360}, 2000, 19200, 15360, {500, 14360}},
        {"left of the screen", {-3000, 100}, 2000, 19200, 15360, {0, 100}},
        {"partly left of the screen", {-900, 100}, 2000, 19200, 15360, {-900, 100}},
        {"above the screen", {400, -50}, 2000, 19200, 15360, {400, 0}},
    };
    for (const Case &c : cases) {
        const TwipsPoint placed = PlaceToolWindow(c.stored, c.width, c.screenWidth, c.screenHeight);
        EXPECT_EQ(placed.left, c.placed.left) << c.name;
        EXPECT_EQ(placed.top, c.placed.top) << c.name;
    }
}

class ToolWindowPosition : public ToolWindowFixture {};

TEST_F(ToolWindowPosition, TheNextPublishingOpensWhereTheUserLeftTheWindow)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;
    ToolWindow()->move(150, 90);
    // The wait lets the move be carried out; the position is then read from the window itself and
    // not assumed to be 150, 90.
    QTest::qWait(20);
    const QPoint left = ToolWindow()->frameGeometry().topLeft();
    {
        // The question is answered with Yes only inside these braces, so the answer is not in
        // force for the second publishing.
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        ClickCloseBox(ToolWindow());
    }
    ASSERT_FALSE(ToolWindow());
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // The settings hold twips, so pixels are multiplied by the twips in a pixel: at 15, a left of
    // 150 is stored as 2250. The default of -1 makes a setting that was not written fail.
    EXPECT_EQ(Win32API::ReadSettingLong(QStringLiteral("WordPublisher"), QStringLiteral("ToolWindowLeft"), -1),
              left.x() * tx);
    EXPECT_EQ(Win32API::ReadSettingLong(QStringLiteral("WordPublisher"), QStringLiteral("ToolWindowTop"), -1),
              left.y() * ty);

    answers_.savedAs = files_.filePath(QStringLiteral("Second.docx"));
    window_->showNormal();
    Publish();
    ASSERT_TRUE(ToolWindow());
    // For a window pos() includes the frame, so it can be compared with the frame's corner taken
    // above.
    EXPECT_EQ(ToolWindow()->pos(), left);
}

} // namespace
} // namespace the_tool_window_comes_back_where_it_was_left_gui_test
