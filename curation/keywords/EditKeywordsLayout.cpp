// The Edit Keywords window's arrangement, from the client area's top left corner.
#include "curation/keywords/EditKeywordsLayout.h"

#include "common/TextConversions.h"

namespace EditKeywordsLayout {

// At the design size the grid gets 14295 - 2148 - 3420 = 8727 by 8085 - 3228 = 4857, and the tree
// starts at 4857.
Layout ArrangeControls(const Input &in)
{
    using GlobalX::NonNegative;
    Layout out;
    out.keyWordList = {0, 0, NonNegative(in.keyWordListWidth), NonNegative(in.clientHeight)};
    const int32_t x = out.keyWordList.left + out.keyWordList.width;
    out.keyWordGrid = {x, 0, NonNegative(in.clientWidth - x - in.refListWidth),
                       NonNegative(in.clientHeight - in.fddTreeviewHeight)};
    // Placed from the grid's right edge, not the client's: at a client width of 5000 the grid
    // shrinks to 0 and this list starts at 2148.
    out.refList = {out.keyWordGrid.left + out.keyWordGrid.width, 0, NonNegative(in.refListWidth),
                   NonNegative(in.clientHeight)};
    out.fddTreeview = {x, out.keyWordGrid.height, out.keyWordGrid.width, NonNegative(in.fddTreeviewHeight)};
    return out;
}

} // namespace EditKeywordsLayout
