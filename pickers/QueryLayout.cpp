// The Query view's panes and nutrient button in twips, and its stored pane widths.
#include "pickers/QueryLayout.h"

#include "common/SettingsStore.h"
#include "common/Variant.h"

#include <cmath>

namespace {
// Computes the rectangles of the view from its size, the two pane widths and the metrics of its
// controls, without touching a widget. ArrangePanes works from the outside in: resizers, food
// frame and its contents, analysis pane, options pane, and last the nutrient button, which depends
// on earlier results. Sizes are worked out in double and pass through NonNegativeTwips, so a view
// that is too small gives zero sizes and not negative ones. The pane widths are read from and
// saved to the settings separately.
const QString QuerySection = QStringLiteral("Query");
constexpr int32_t DefaultPaneWidth = 3000;
} // namespace

int32_t NonNegativeTwips(double v)
{
    // The negated test sends NaN to 0 as well, and the bound below keeps the cast within int32_t.
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (!(v > 0))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    return int32_t(std::rint(v)); // half to even, as the runtime rounds
}

TwipRect ArrangeNutrientButton(const NutrientButtonInput &in)
{
    const int32_t tpx = in.twipsPerPixelX;
    const int32_t listWidth = in.foodList.width;
    // Offset and width are relative to the food list. With 15 twips per pixel and columns from
    // 4000 to 5000, d is 3970 and g is 45 + 1000 = 1045.
    int32_t d = NonNegativeTwips(double(in.nutrientColLeft) - 2.0 * tpx);
    int32_t g = 3 * tpx + NonNegativeTwips(double(in.nutrientColRight) - in.nutrientColLeft);
    // A span that passes the list's edge is cut there, the width first. With the columns above, a
    // list 4500 wide gives g = 530; one 3900 wide gives g = 0 and d = 3900, which does not reach
    // 4000, so the button is hidden.
    if (int64_t(listWidth) < int64_t(d) + g) {
        g = NonNegativeTwips(double(listWidth) - d);
        d = NonNegativeTwips(double(listWidth) - g);
    }
    // Whether the value columns begin within the list is judged on the span the
    // columns give, before the caption widens it: widened, the span would reach
    // past the columns' left edge for any caption and the button would show
    // beyond the list's right edge.
    const bool columnsWithinList = int64_t(d) + g > in.nutrientColLeft;
    if (g < in.captionWidth)
        g = in.captionWidth;
    TwipRect button;
    button.left = in.foodList.left + d;
    button.top = in.optionsCmdTop;
    button.width = g;
    button.height = NonNegativeTwips(double(in.foodList.top) - in.optionsCmdTop + 3.0 * tpx);
    // The button also gives way when the name box reaches its left edge.
    button.visible = in.nameBox.Right() < button.left && columnsWithinList;
    return button;
}

QueryLayout ArrangePanes(const QueryLayoutInput &in)
{
    QueryLayout out;
    const int32_t bx = in.frameBorderWidth * in.twipsPerPixelX;
    const int32_t by = in.frameBorderWidth * in.twipsPerPixelY;
    // Clamped once here, so a negative stored width acts as 0 in every rectangle below.
    const int32_t R = NonNegativeTwips(in.rightPaneWidth);
    const int32_t L = NonNegativeTwips(in.leftPaneWidth);
    const bool shown = in.optionsShown;

    out.leftResizer = {L, in.top, in.leftResizerWidth, in.height, shown};
    out.rightResizer = {NonNegativeTwips(double(in.width) - R - in.rightResizerWidth), in.top, in.rightResizerWidth,
                        in.height, true};

    const double leftOfFood = shown ? double(L) + in.leftResizerWidth : 0.0;
    out.foodFrame.left = shown ? L + in.leftResizerWidth : in.left;
    out.foodFrame.top = in.top;
    // For a width of 12000, panes of 3000 and resizers of 60, the right resizer starts at 8940 and
    // the food frame gets 8940 - 3060 = 5880. With the options hidden it gets the full 8940.
    out.foodFrame.width = NonNegativeTwips((double(in.width) - R - in.rightResizerWidth) - leftOfFood);
    out.foodFrame.height = in.height;
    const int32_t innerLeft = out.foodFrame.left + bx;
    const int32_t innerWidth = NonNegativeTwips(double(out.foodFrame.width) - 2.0 * bx);
    const int32_t innerHeight = NonNegativeTwips(double(out.foodFrame.height) - 2.0 * by);

    const int32_t m = 4 * in.twipsPerPixelX;
    out.foodList = {innerLeft + m, in.foodListTop, NonNegativeTwips(double(innerWidth) - 2.0 * m),
                    NonNegativeTwips(double(innerHeight) - in.foodListTop), true};
    // Centres the box in the space above the list: a list top of 600 and a box height of 300 give
    // 150. A box taller than that space starts at 0.
    out.nameBox = {innerLeft + m, NonNegativeTwips(double(in.foodListTop) - in.nameBoxHeight) / 2, in.nameColWidth,
                   in.nameBoxHeight, true};
    out.optionsCmd = {out.nameBox.Right() + 20, out.nameBox.top, in.optionsCmdWidth, out.nameBox.height, true};

    out.analysis = {out.rightResizer.Right(), out.foodFrame.top + in.analysisLabelHeight, R,
                    NonNegativeTwips(double(out.foodFrame.height) - in.analysisLabelHeight), true};
    out.analysisLabel = {out.analysis.left, out.foodFrame.top, out.analysis.width, in.analysisLabelHeight, true};

    // The options rectangles are computed even when hidden; only their visible flag changes.
    out.optionsFrame = {in.left, out.foodFrame.top, L, out.foodFrame.height, shown};
    const int32_t paneLeft = out.optionsFrame.left + bx;
    int32_t paneTop = out.optionsFrame.top + by;
    const int32_t paneWidth = NonNegativeTwips(double(out.optionsFrame.width) - 2.0 * bx);
    int32_t paneHeight = NonNegativeTwips(double(out.optionsFrame.height) - 2.0 * by);
    out.optionsTitle = {paneLeft, paneTop, paneWidth, in.optionsTitleHeight, shown};
    paneTop += in.optionsTitleHeight;
    paneHeight = NonNegativeTwips(double(paneHeight) - in.optionsTitleHeight);
    // The data sources take the height that the title and the bottom frame leave. When nothing is
    // left their height is 0 and the bottom frame follows directly under the title.
    out.dataSources = {paneLeft + m, paneTop, NonNegativeTwips(double(paneWidth) - 2.0 * m),
                       NonNegativeTwips(double(paneHeight) - in.bottomFrameHeight), shown};
    out.bottomFrame = {paneLeft, out.dataSources.top + out.dataSources.height, paneWidth, in.bottomFrameHeight,
                       shown};

    // Comes last because it needs the finished food list, name box and options button.
    NutrientButtonInput button;
    button.captionWidth = in.nutrientCaptionWidth;
    button.foodList = out.foodList;
    button.nutrientColLeft = in.nutrientColLeft;
    button.nutrientColRight = in.nutrientColRight;
    button.optionsCmdTop = out.optionsCmd.top;
    button.nameBox = out.nameBox;
    button.twipsPerPixelX = in.twipsPerPixelX;
    out.nutrientBtn = ArrangeNutrientButton(button);
    return out;
}

namespace QueryPaneWidths {

int32_t RightPaneWidth()
{
    // Returned as stored, without a range check; ArrangePanes does the clamping.
    return Win32API::ReadSettingLong(QuerySection, QStringLiteral("RightPaneWidth"), DefaultPaneWidth);
}

int32_t LeftPaneWidth()
{
    return Win32API::ReadSettingLong(QuerySection, QStringLiteral("LeftPaneWidth"), DefaultPaneWidth);
}

void SaveRightPaneWidth(int32_t viewWidth, int32_t resizerRight)
{
    // Inverse of the layout: the pane begins at the resizer's right edge, so a view of 12000 with
    // that edge at 9000 stores 3000.
    Win32API::WriteSetting(QuerySection, QStringLiteral("RightPaneWidth"),
                           Variant(NonNegativeTwips(double(viewWidth) - resizerRight)));
}

void SaveLeftPaneWidth(double resizerLeft)
{
    // The layout puts the left resizer's left edge at the pane width, so the position is itself
    // the width to store.
    Win32API::WriteSetting(QuerySection, QStringLiteral("LeftPaneWidth"), Variant(resizerLeft));
}

} // namespace QueryPaneWidths
