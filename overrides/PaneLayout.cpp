// The overrides pane's layout. The category list shows only while the grid
// cannot show its whole tree, and the grid narrows by the list's width; the
// areas below the grid keep their heights even when the pane is too small.
#include "overrides/PaneLayout.h"

#include "common/TextConversions.h"

#include <algorithm>

namespace OverridesLayout {

// The room is applied last and so wins over the minimum: a text of 4500 wants 5200 and one of 1000
// wants 5000, but with a room of 3000 both get 3000.
int32_t CalcMethodsWidth(int32_t textWidth, int32_t room)
{
    const int32_t wanted = std::max(textWidth + 700, 5000);
    return std::min(wanted, GlobalX::NonNegative(room));
}

PaneLayout Resize(const PaneLayoutInput &in)
{
    PaneLayout out;
    out.calcMethods = {in.labelWidth + 100, 45, in.calcMethodsWidth, in.calcMethodsHeight, true};
    out.browse = {out.calcMethods.Right(), 45, in.browseWidth, in.calcMethodsHeight, true};
    // The remaining rectangles keep their defaults, zero-sized but marked visible, so a caller has
    // to look at arranged before using them.
    if (!in.hasDatabase)
        return out;
    out.arranged = true;

    const int32_t L = in.left;
    const int32_t W = in.width;
    const bool advanced = in.cibolux;
    int32_t y = in.top;

    out.topArea = {L, y, W, in.topAreaHeight, advanced};
    if (advanced)
        y += in.topAreaHeight;

    // The grid gets what the fixed parts leave. With top 0, height 6000, a top area of 450 and a
    // moisture area of 510, y is 450 and h is 6000 - 450 - 510 = 5040; warnings take another 285 +
    // 50.
    int32_t h = in.top + in.height - y;
    if (advanced)
        h -= in.baseOnSetHeight + in.moistureAreaHeight;
    if (in.warnings)
        h -= in.warningHeight + 50;
    h = GlobalX::NonNegative(h);

    // The grid is asked with the final h, so this has to follow all the deductions. Without a
    // callback the list is shown whenever there are rows.
    const bool listWanted = !in.menuvo && in.gridRows >= 1 && !(in.showsAllRows && in.showsAllRows(h));
    const int32_t gridLeft = listWanted ? L + in.categoryListWidth : L;
    const int32_t gridWidth = listWanted ? GlobalX::NonNegative(W - in.categoryListWidth) : W;
    out.categoryList = {L, y, in.categoryListWidth, h, listWanted};
    out.grid = {gridLeft, y, gridWidth, h, true};
    y += h;

    out.baseOnSet = {L, y, W, in.baseOnSetHeight, advanced};
    if (advanced)
        y += in.baseOnSetHeight;
    out.moistureArea = {L, y, W, in.moistureAreaHeight, advanced};
    if (advanced)
        y += in.moistureAreaHeight;
    out.warningStrip = {20, y, GlobalX::NonNegative(W - 40), in.warningHeight, in.warnings};

    // The room runs from the list's left edge to the pane's, less the button and 50. The button's
    // left is set again afterwards because it hangs on the list's new right edge.
    const int32_t room = W - out.calcMethods.left - in.browseWidth - 50;
    out.calcMethods.width = CalcMethodsWidth(in.calcMethodsTextWidth, room);
    out.browse.left = out.calcMethods.Right();
    return out;
}

CategoryJump JumpToCategory(const std::vector<int32_t> &rowData, const std::vector<QString> &names,
                            const QString &selected)
{
    CategoryJump jump;
    if (selected.isEmpty())
        return jump;
    const auto last = int32_t(std::min(rowData.size(), names.size())) - 1;
    for (int32_t row = 1; row <= last; ++row) {
        // Row data -1 marks a category row, so a nutrient that shares the category's name is
        // passed over.
        if (rowData[size_t(row)] != -1 || names[size_t(row)].compare(selected, Qt::CaseInsensitive) != 0)
            continue;
        jump.found = true;
        jump.categoryRow = row;
        jump.cursorRow = row < last ? row + 1 : row;
        return jump;
    }
    return jump;
}

} // namespace OverridesLayout
