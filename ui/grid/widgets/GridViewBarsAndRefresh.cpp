// Which scroll bars the grid may show, the least height a row is painted with,
// and repainting on demand. The bars stay in place while hidden: the keys and
// the wheel scroll the grid through them all the same.
#include "ui/grid/widgets/GridViewParts.h"

#include "common/CxError.h"

int16_t GridView::ScrollBars() const { return mLook->scrollBars; }

void GridView::SetScrollBars(int16_t bars)
{
    if (bars < 0 || bars > 3)
        throw CxError(CxErr::InvalidPropertyValue);
    mLook->scrollBars = bars;
    setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    relayout();
}

int32_t GridView::RowHeightMin() const { return mLook->rowHeightMin; }

void GridView::SetRowHeightMin(int32_t twips)
{
    if (twips < 0)
        throw CxError(CxErr::InvalidPropertyValue);
    mLook->rowHeightMin = twips;
    relayout();
    placeEditor();
}

void GridView::Refresh()
{
    syncRedraw();
    if (!viewport()->updatesEnabled())
        return;
    relayout();
    viewport()->repaint();
}
