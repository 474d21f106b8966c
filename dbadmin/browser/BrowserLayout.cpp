// The navigation pane's layout in twips: search area, tree, folder splitter held
// between its two limits, list, and the where-used pane kept at its height at
// the bottom. Every size that would go negative on a short pane is 0.
#include "dbadmin/browser/BrowserLayout.h"

#include <algorithm>
#include <cmath>

namespace BrowserLayoutRules {

namespace {

double nonNegative(double value)
{
    return value < 0 ? 0 : value;
}

int32_t nonNegative(int32_t value)
{
    return value < 0 ? 0 : value;
}

} // namespace

int32_t RoundTwips(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

BrowserLayout LayOutBrowser(const BrowserLayoutInput &in)
{
    BrowserLayout out;
    const int32_t left = RoundTwips(nonNegative(in.scaleLeft));
    const double top = nonNegative(in.scaleTop);
    const int32_t width = RoundTwips(nonNegative(in.scaleWidth));
    double bottom = nonNegative(in.scaleHeight);
    const int32_t paneLeft = RoundTwips(in.scaleLeft);
    const int32_t paneWidth = RoundTwips(in.scaleWidth);

    // The where-used pane keeps its height and sits at the bottom, its splitter
    // right above it; the list ends at that splitter when the pane shows.
    out.whereUsedVisible = in.whereUsedShown;
    const double underTop = nonNegative(in.scaleHeight - (in.whereUsedHeight + WhereUsedSplitterHeight));
    if (in.whereUsedShown)
        bottom = RoundTwips(underTop);

    double first = top;
    out.searchContainerVisible = in.searchShown;
    out.searchContainer = {left, RoundTwips(first), width, SearchContainerHeight};
    if (in.searchShown)
        first = out.searchContainer.top + SearchContainerHeight;
    out.searchBox = {0, 0, nonNegative(width), SearchBoxHeight};

    double splitter = in.splitterBarTop;
    if (splitter < first + LeastFolderTreeHeight)
        splitter = first + LeastFolderTreeHeight;
    if (splitter > bottom - LeastDocumentsHeight)
        splitter = nonNegative(bottom - LeastDocumentsHeight);

    const int32_t firstTop = RoundTwips(first);
    const int32_t bottomEdge = RoundTwips(bottom);
    if (in.showFolders) {
        if (splitter < top)
            splitter = top;
        const int32_t split = RoundTwips(splitter);
        out.foldersPlaced = true;
        out.folders = {paneLeft, firstTop, paneWidth, nonNegative(split - firstTop)};
        out.documents = {paneLeft, split + SplitterBarHeight, paneWidth,
                         nonNegative(bottomEdge - split - SplitterBarHeight)};
        out.splitterBar = {left, split, width, SplitterBarHeight};
    } else {
        out.documents = {paneLeft, firstTop, paneWidth, nonNegative(bottomEdge - firstTop)};
        out.documentsOnTop = true;
    }
    out.splitterBarTop = splitter;

    const int32_t under = RoundTwips(underTop);
    out.whereUsedSplitter = {left, under, width, WhereUsedSplitterHeight};
    const int32_t whereUsedTop = under + WhereUsedSplitterHeight;
    out.whereUsed = {paneLeft, whereUsedTop, paneWidth, nonNegative(RoundTwips(in.scaleHeight) - whereUsedTop)};
    return out;
}

int32_t DraggedSplitterTop(double barTop, double pointerY, double grabOffset)
{
    return std::max(0, RoundTwips(barTop + pointerY - grabOffset));
}

int32_t DraggedWhereUsedSplitterTop(double barTop, double pointerY, double grabOffset)
{
    return std::max(HighestWhereUsedSplitterTop, DraggedSplitterTop(barTop, pointerY, grabOffset));
}

int32_t WhereUsedHeightBelow(double scaleHeight, double splitterTop)
{
    return nonNegative(RoundTwips(scaleHeight - (splitterTop + WhereUsedSplitterHeight)));
}

} // namespace BrowserLayoutRules
