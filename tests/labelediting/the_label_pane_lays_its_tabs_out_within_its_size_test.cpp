// The editing pane's layout in twips: the strip, the button bar under it, the
// frames over the strip's client area, the lists that share a frame's height,
// and sizes that stay at 0 in a pane too small to hold them.
#include "labelediting/EditLabelsLayout.h"

#include <gtest/gtest.h>

namespace {


// Feeds pane sizes to EditLabelsLayout::ArrangeControls and compares the returned places, all in
// twips and without any window. This helper fills the input with a tab strip 360 high, so that a
// test states just the width and height. The first test follows one roomy pane through the whole
// layout, the second checks that small panes give 0 where a subtraction would go below it.
EditLabelsLayout::Input pane(int32_t width, int32_t height)
{
    EditLabelsLayout::Input in;
    in.scaleWidth = width;
    in.scaleHeight = height;
    in.tabsHeight = 360;
    return in;
}

TEST(TheLabelPane, PutsTheFramesInsideTheStripsClientAreaAndTheButtonBarBelow)
{
    const EditLabelsLayout::Layout out = EditLabelsLayout::ArrangeControls(pane(2960, 7000));
    EXPECT_EQ(out.strip, (TwipsRect{20, 20, 2960, 7000 - 40 - 420})) << "as wide as the pane, 20 twips in";
    EXPECT_EQ(out.buttonPane, (TwipsRect{0, 20 + 6540, 2960, 420}));
    EXPECT_EQ(out.frame, (TwipsRect{95, 20 + 360 + 75, 2960 - 150, 6540 - 360 - 150}));
    // H is 6540 - 360 - 150 = 6030 here. The tops and heights below count from the frame's own
    // top, so the list of nutrients gets 6030 - 465 - 315 - 50 = 5200.
    const int32_t H = out.frame.height;
    EXPECT_EQ(out.nutrientsBottomPane, (TwipsRect{0, H - 465, 2960 - 150, 465}));
    EXPECT_EQ(out.nutrientsListHeight, H - 465 - 315 - 50);
    EXPECT_EQ(out.componentsListTop, H - 960);
    EXPECT_EQ(out.componentsCaptionTop, H - 960 - 195);
    EXPECT_EQ(out.ingredientsCaptionTop, 315 + 825 + 50);
    EXPECT_EQ(out.ingredientsListTop, 315 + 825 + 50 + 195);
    // The ingredients list fills what is left above the components caption: 4875 - 1190 - 195 - 50
    // = 3440.
    EXPECT_EQ(out.ingredientsListHeight, (H - 960 - 195) - (315 + 825 + 50) - 195 - 50);
    EXPECT_EQ(EditLabelsLayout::WideWidth(out, 0), 2960 - 150) << "a wide control ends at the frame's right edge";
    EXPECT_EQ(EditLabelsLayout::WideWidth(out, 300), 2960 - 150 - 300);
}

TEST(TheLabelPane, UnderOneHundredFiftyTwipsLaysItsFramesOutAtZero)
{
    // One pane too narrow, one too low and one empty, so that each direction is tried alone and
    // both together.
    for (const auto &[w, h] : {std::pair{140, 2000}, std::pair{2000, 140}, std::pair{0, 0}}) {
        const EditLabelsLayout::Layout out = EditLabelsLayout::ArrangeControls(pane(w, h));
        EXPECT_GE(out.strip.width, 0);
        EXPECT_GE(out.strip.height, 0);
        EXPECT_GE(out.frame.width, 0);
        EXPECT_GE(out.frame.height, 0);
        // 140 - 150 would be -10, which must come out as 0.
        if (w < 150) {
            EXPECT_EQ(out.frame.width, 0) << w;
        }
        if (h < 150) {
            EXPECT_EQ(out.frame.height, 0) << h;
        }
        EXPECT_GE(out.nutrientsListHeight, 0);
        EXPECT_GE(out.componentsListTop, 0);
        EXPECT_GE(out.componentsCaptionTop, 0);
        EXPECT_GE(out.ingredientsListHeight, 0);
        // With the frame at 0 wide, a control starting at 500 would get -500; it gets 0 as well.
        EXPECT_GE(EditLabelsLayout::WideWidth(out, 500), 0);
    }
}

} // namespace
