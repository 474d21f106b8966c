// The label viewer's rules without a window: both renderers under the toolbar
// at the control's width and never a negative height, the "ScreenView" button
// and the renderer a view shows, and the messages of publishing.
#include "reports/ReportViewerRules.h"

#include <gtest/gtest.h>

namespace {

namespace Rules = ReportViewerRules;

TEST(TheLabelViewerRules, TheRenderersFillTheControlUnderItsToolbarAndNeverGoBelowNothing)
{
    const struct {
        int32_t width, height, toolbar;
        Rules::Box box;
    } cases[] = {
        {9600, 7200, 540, {0, 540, 9600, 6660}},
        {9600, 540, 540, {0, 540, 9600, 0}},
        {9600, 300, 540, {0, 540, 9600, 0}},
        {0, 0, 540, {0, 540, 0, 0}},
        {4000, 4000, 0, {0, 0, 4000, 4000}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Rules::RenderersBox(c.width, c.height, c.toolbar), c.box) << c.width << "x" << c.height;
}

TEST(TheLabelViewerRules, ThePressedButtonIsTheScreenViewAndEachViewShowsItsOwnRenderer)
{
    EXPECT_EQ(Rules::ButtonValue(true), 1);
    EXPECT_EQ(Rules::ButtonValue(false), 0);
    EXPECT_TRUE(Rules::IsScreenViewValue(1));
    EXPECT_FALSE(Rules::IsScreenViewValue(0));
    EXPECT_EQ(Rules::VisibleRenderer(true), Rules::Renderer::Screen);
    EXPECT_EQ(Rules::VisibleRenderer(false), Rules::Renderer::Print);
    EXPECT_EQ(Rules::kViewSection, QStringLiteral("Label"));
    EXPECT_EQ(Rules::kViewSetting, QStringLiteral("ScreenView"));
    EXPECT_EQ(Rules::kRegKey, QStringLiteral("LABEL"));
}

TEST(TheLabelViewerRules, TheMessagesOfPublishingReadAsTheProgramSaysThem)
{
    EXPECT_EQ(Rules::CopyDataFailureMessage(QStringLiteral("Path not found"), 76),
              QStringLiteral("Unable to copy data: Path not found (76)"));
}

} // namespace
