// The label window's layout in twips: its first place on the screen, the pane
// width as stored (and at least 100 when laid out), what a dropped splitter
// stores, sizes that never go negative, and the caption's case rule.
#include "labelediting/LabelWindowLayout.h"

#include <gtest/gtest.h>

namespace {


// Checks the window's arithmetic on plain numbers in twips: where it first stands, how its width
// is shared out, what a dropped splitter stores and when a caption is replaced. ArrangePanes gets
// the stored pane width and lays it out with a lower limit of 100, while StoredPaneWidth, which
// supplies the value to keep, has 0 as its lower limit. A stored width can therefore differ from
// the one on the screen.
TEST(TheLabelWindowsFirstPlace, IsHalfAcrossATenthDownAndFiveThousandSevenHundredSixtyByFourThousandThreeHundredTwenty)
{
    EXPECT_EQ(LabelWindowLayout::DefaultPlacement(24000, 15000), (TwipsRect{12000, 1500, 5760, 4320}));
    EXPECT_EQ(LabelWindowLayout::DefaultPlacement(19201, 10805), (TwipsRect{9601, 1081, 5760, 4320})) << "each to the nearest twip";
}

// stored is the width from the settings, paneWidth the one really used. The two rectangles give
// left, top, width and height.
struct PaneCase {
    const char *what;
    int32_t stored;
    int32_t scaleWidth;
    int32_t scaleHeight;
    int32_t paneWidth;
    TwipsRect pane;
    TwipsRect preview;
};

class ThePanesOfTheLabelWindow : public testing::TestWithParam<PaneCase> {};

TEST_P(ThePanesOfTheLabelWindow, FollowTheStoredPaneWidth)
{
    const PaneCase &c = GetParam();
    LabelWindowLayout::Input in;
    in.scaleWidth = c.scaleWidth;
    in.scaleHeight = c.scaleHeight;
    in.storedPaneWidth = c.stored;
    // The preview starts behind the bar: a pane of 3000 and a bar of 75 put it at 3075, leaving
    // 5640 - 3075 = 2565.
    in.splitterWidth = 75;
    const LabelWindowLayout::Layout out = LabelWindowLayout::ArrangePanes(in);
    EXPECT_EQ(out.paneWidth, c.paneWidth) << c.what;
    EXPECT_EQ(out.pane, c.pane) << c.what;
    EXPECT_EQ(out.preview, c.preview) << c.what;
    // The bar stands at the used width, not the stored one, and runs the full height of the
    // window.
    EXPECT_EQ(out.splitter, (TwipsRect{c.paneWidth, 0, 75, c.scaleHeight})) << c.what;
}

// The pane keeps 20 twips free on every side, so a used width of 100 leaves 60 and a height of
// 3900 leaves 3860. The preview has no such margin. Where a subtraction would go below 0, as 2000
// - 3075 or 30 - 40, the size is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThePanesOfTheLabelWindow,
    testing::Values(
        PaneCase{"the default width", LabelWindowLayout::DefaultLeftPaneWidth, 5640, 3900, 3000, {20, 20, 2960, 3860}, {3075, 0, 2565, 3900}},
        PaneCase{"50 is laid out as 100", 50, 5640, 3900, 100, {20, 20, 60, 3860}, {175, 0, 5465, 3900}},
        PaneCase{"a negative width counts as 0, then 100", -400, 5640, 3900, 100, {20, 20, 60, 3860}, {175, 0, 5465, 3900}},
        PaneCase{"a window narrower than the pane: the preview is 0 wide", 3000, 2000, 3900, 3000, {20, 20, 2960, 3860},
                 {3075, 0, 0, 3900}},
        PaneCase{"lower than 40 inside: the pane is 0 high", 3000, 5640, 30, 3000, {20, 20, 2960, 0}, {3075, 0, 2565, 30}}));

TEST(ADroppedSplitter, StoresItsLeftEdgeInWholeTwipsAndNeverBelowZero)
{
    // Rounds to the nearest twip, so 50.4 gives 50 and 2999.6 gives 3000. The lower limit of 100
    // is left to the layout.
    EXPECT_EQ(LabelWindowLayout::StoredPaneWidth(50.4), 50) << "stays 50 although laid out at 100";
    EXPECT_EQ(LabelWindowLayout::StoredPaneWidth(2999.6), 3000);
    EXPECT_EQ(LabelWindowLayout::StoredPaneWidth(-120), 0) << "dropped left of the window's edge";
}

TEST(TheLabelWindowsCaption, IsTheNameAndLabelAndIgnoresACaseOnlyRename)
{
    EXPECT_EQ(LabelWindowLayout::Caption(QStringLiteral("Fruit salad")), QStringLiteral("Fruit salad label"));
    EXPECT_EQ(LabelWindowLayout::Caption(QString()), QStringLiteral(" label")) << "an empty name keeps the blank";
    // The two captions are compared without regard to case, so this one is not taken over, while a
    // single added letter below is enough.
    EXPECT_FALSE(LabelWindowLayout::TakesCaption(QStringLiteral("Fruit salad label"), QStringLiteral("FRUIT SALAD label")));
    EXPECT_TRUE(LabelWindowLayout::TakesCaption(QStringLiteral("Fruit salad label"), QStringLiteral("Fruit salads label")));
    EXPECT_TRUE(LabelWindowLayout::TakesCaption(QStringLiteral("Form1"), QStringLiteral(" label")));
}

} // namespace
