// The editing pane's layout. The strip is as wide as the pane although it
// starts 20 twips in, so its right-hand margin lies beyond the pane's edge.
#include "labelediting/EditLabelsLayout.h"

#include <algorithm>

namespace EditLabelsLayout {

namespace {

int32_t atLeast0(int32_t value) { return std::max<int32_t>(0, value); }

} // namespace

Layout ArrangeControls(const Input &in)
{
    Layout out;
    // The height leaves room for a margin above and below and for the button bar: a pane of 6000
    // with a bar of 420 gives 5540. The bar then starts at 5560.
    out.strip = {in.scaleLeft + StripMargin, in.scaleTop + StripMargin, atLeast0(in.scaleWidth),
                 atLeast0(in.scaleHeight - 2 * StripMargin - in.buttonPaneHeight)};
    out.buttonPane = {in.scaleLeft, out.strip.top + out.strip.height, in.scaleWidth, in.buttonPaneHeight};

    // Tabs taller than the strip are cut to its height, so the client area shrinks to 0 and not
    // below.
    const int32_t tabs = std::min(in.tabsHeight, out.strip.height);
    const TwipsRect client{out.strip.left, out.strip.top + tabs, out.strip.width, out.strip.height - tabs};
    out.frame = {client.left + FrameMargin, client.top + FrameMargin, atLeast0(client.width - 2 * FrameMargin),
                 atLeast0(client.height - 2 * FrameMargin)};
    const int32_t H = out.frame.height;
    const int32_t W = out.frame.width;

    // From here on, places count from the frame's own corner. A frame 5090 high puts the bottom
    // pane at 4625 and leaves the list 4625 - 315 - 50 = 4260.
    out.nutrientsBottomPane = {0, atLeast0(H - in.nutrientsBottomPaneHeight), W, in.nutrientsBottomPaneHeight};
    out.nutrientsListHeight = atLeast0(out.nutrientsBottomPane.top - in.nutrientsListTop - Gap);

    out.componentsListTop = atLeast0(H - in.componentsListHeight);
    out.componentsCaptionTop = atLeast0(out.componentsListTop - in.componentsCaptionHeight);
    out.ingredientsCaptionTop = in.groupsListTop + in.groupsListHeight + Gap;
    out.ingredientsListTop = out.ingredientsCaptionTop + in.ingredientsCaptionHeight;
    // The components are stacked up from the bottom and the groups down from the top; this list
    // gets the rest. In the same frame that is 3935 - 1190 - 195 - 50 = 2500.
    out.ingredientsListHeight =
        atLeast0(out.componentsCaptionTop - out.ingredientsCaptionTop - in.ingredientsCaptionHeight - Gap);

    out.propertiesFrameWidth = atLeast0(client.width);
    // This equals the frame's width, as wide controls are placed from the frame's left edge.
    out.wideRight = atLeast0(client.width - 2 * FrameMargin);
    return out;
}

int32_t WideWidth(const Layout &layout, int32_t left)
{
    return atLeast0(layout.wideRight - left);
}

} // namespace EditLabelsLayout
