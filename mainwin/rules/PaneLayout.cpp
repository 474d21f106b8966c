// The pane layout in twips: the toolbar band's height by mode, the least
// content size, four-pixel gaps, the navigation pane left of the splitter, and
// the status bar's first panel taking what the others leave.
#include "mainwin/rules/PaneLayout.h"

#include <cmath>

namespace PaneLayoutRules {

namespace {

int32_t nonNegative(int32_t value)
{
    return value < 0 ? 0 : value;
}

} // namespace

int32_t RoundTwips(double value)
{
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The value must fit in 32 bits, since the cast does not check it.
    return static_cast<int32_t>(std::nearbyint(value));
}

PaneLayout LayOutPanes(const PaneLayoutInput &in)
{
    PaneLayout out;
    if (!in.hasSession)
        return out;
    out.laidOut = true;
    const bool otherView = in.printPreview || in.queryView;
    // Set before the minimised return, so that a minimised window still reports its child windows
    // as hidden while panesPlaced and the rectangles keep their defaults.
    out.childWindowsVisible = !in.minimised && !otherView;
    if (in.minimised)
        return out;
    out.panesPlaced = true;

    out.gapX = RoundTwips(4 * in.twipsPerPixelX);
    out.gapY = RoundTwips(4 * in.twipsPerPixelY);
    const int32_t gapX = out.gapX;

    // The order decides which band counts: interview mode wins over print preview, and both ignore
    // whether the toolbar is checked.
    double bandHeight = 0;
    if (in.interviewMode)
        bandHeight = in.interviewToolbarHeight;
    else if (in.printPreview)
        bandHeight = in.printPreviewToolbarHeight;
    else if (in.toolBarChecked)
        bandHeight = in.toolbarHeight;
    int32_t width = RoundTwips(in.scaleWidth);
    if (width < LeastContentWidth)
        width = LeastContentWidth;
    const int32_t top = RoundTwips(in.scaleTop + bandHeight + out.gapY);
    const double statusHeight = in.statusBarChecked ? in.statusBarHeight : 0;
    // top already holds scaleTop, the band and the upper gap. With scaleTop 0, band 600, gap 60,
    // status bar 300 and scaleHeight 6000, top is 660 and the height 6000 - 300 - 660 - 60 = 4980.
    int32_t height = RoundTwips(in.scaleHeight - statusHeight - top - out.gapY);
    if (height < LeastContentHeight)
        height = LeastContentHeight;

    const bool shown = !otherView;
    int32_t docLeft = gapX;
    int32_t docWidth = nonNegative(width - 2 * gapX);
    if (in.navigationPaneChecked && !in.interviewMode) {
        const int32_t barLeft = RoundTwips(in.resizerLeft);
        const int32_t barWidth = RoundTwips(in.resizerWidth);
        out.resizer = {barLeft, top, barWidth, height};
        out.resizerVisible = shown;
        out.navigationPane = {gapX, top, nonNegative(RoundTwips(in.resizerLeft - gapX)), height};
        out.navigationPaneVisible = shown;
        // Measured from the pane's clamped width, not from the bar. With gap 60, bar at 3000 and
        // 60 wide, and width 12000, the pane is 2940 wide, the editor starts at 3060 and is 8880
        // wide, ending one gap short of the right edge.
        docLeft = out.navigationPane.width + gapX + barWidth;
        docWidth = nonNegative(width - out.navigationPane.width - barWidth - 2 * gapX);
    } else {
        out.resizer = {RoundTwips(in.resizerLeft), top, RoundTwips(in.resizerWidth), height};
    }
    out.editor = {docLeft, top, docWidth, height};
    out.editorVisible = shown;
    // Spans the full width whether or not the navigation pane is shown, because the pane and
    // editor are hidden in these views.
    out.reportSurface = {gapX, top, nonNegative(width - 2 * gapX), height};
    out.queryView = out.reportSurface;
    out.queryViewVisible = in.queryView;

    double others = 0;
    // Rounds after each panel, not once at the end: two panels of 100.5 give 100, then 200, where
    // a single rounding would give 201.
    for (double panel : in.statusPanelWidths)
        others = RoundTwips(others + panel);
    const int32_t panel1 = RoundTwips(in.scaleWidth - StatusBarReserve - others);
    // Only a negative remainder is replaced by the least width; a small positive one or zero
    // stands.
    out.statusPanel1Width = panel1 < 0 ? LeastStatusPanelWidth : panel1;
    return out;
}

int32_t DraggedSplitterLeft(double barLeft, double mouseX, double dragStartX, double clientWidth,
                            double barWidth)
{
    int32_t left = RoundTwips(barLeft + (mouseX - dragStartX));
    if (left < SplitterMargin)
        return SplitterMargin;
    const double rightLimit = clientWidth - barWidth - SplitterMargin;
    // In a very narrow window this limit can lie below SplitterMargin or even below zero; the
    // limit then wins over the margin, and the bar stops at 0.
    if (left > rightLimit) {
        left = RoundTwips(rightLimit);
        if (left < 0)
            left = 0;
    }
    return left;
}

} // namespace PaneLayoutRules
