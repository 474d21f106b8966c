// The scroll bars a grid may show (each only when needed, and the keys scroll
// all the same without them), the least height rows are painted with, and a
// repaint on demand that waits while the model's redraw is off.
#include "tests/common/CommonTestSupport.h"
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include "common/CxError.h"

#include <QScrollBar>
#include <functional>

namespace GridScrollBarsLeastRowHeightAndRefreshTest {

using GridInputTest::ShownGrid;

namespace {

int16_t errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const CxError &e) {
        return int16_t(e.Number());
    }
    return 0;
}

} // namespace

TEST(GridScrollBars, EachBarAllowedIsShownWhenNeededAndKeysScrollWithoutThem)
{
    struct Case {
        int16_t bars;
        bool horizontal;
        bool vertical;
    };
    for (const Case &c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.bars);
        ShownGrid s;
        EXPECT_EQ(s.grid.ScrollBars(), 3);
        s.grid.SetScrollBars(c.bars);
        EXPECT_EQ(s.grid.ScrollBars(), c.bars);
        QApplication::processEvents();
        EXPECT_EQ(s.grid.horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(s.grid.verticalScrollBar()->isVisible(), c.vertical);
        s.model().Select(1, 1, 1, 1);
        s.key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_GT(s.grid.TopRow(), 1);
        EXPECT_GT(s.grid.LeftCol(), 1);
    }

    // A grid that fits shows no bar.
    ShownGrid small;
    small.model().SetRows(3);
    small.model().SetCols(2);
    QApplication::processEvents();
    EXPECT_FALSE(small.grid.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(small.grid.verticalScrollBar()->isVisible());

    for (const int16_t wrong : {int16_t(-1), int16_t(4)})
        EXPECT_EQ(errorOf([&] { small.grid.SetScrollBars(wrong); }), 380) << wrong;
    EXPECT_EQ(small.grid.ScrollBars(), 3);
}

TEST(GridRowHeightMin, NoShownRowIsPaintedLowerThanTheLeastHeight)
{
    ShownGrid s;
    GridModel &m = s.model();
    m.SetRowHeight(4, 900);                        // 60 pixels
    m.SetRowHeight(5, GridCodes::DefaultRowHeight); // the font's
    m.SetRowHeight(6, 0);
    m.SetRowHidden(7, true);
    EXPECT_EQ(s.grid.RowHeightMin(), 0);
    const int fontRow = s.grid.RowHeightPixels(5);

    s.grid.SetRowHeightMin(600); // 40 pixels
    EXPECT_EQ(s.grid.RowHeightMin(), 600);
    struct Case {
        int32_t row;
        int pixels;
    };
    for (const Case &c : {Case{2, 40}, Case{4, 60}, Case{5, std::max(40, fontRow)}, Case{6, 40}, Case{7, 0}}) {
        EXPECT_EQ(s.grid.RowHeightPixels(c.row), c.pixels) << "row " << c.row;
        if (c.pixels > 0 && s.grid.RowIsVisible(c.row)) {
            EXPECT_EQ(s.grid.CellRectPixels(c.row, 1).height(), c.pixels) << "row " << c.row;
        }
    }
    // The model keeps the heights it was given.
    EXPECT_EQ(m.RowHeight(2), 300);
    // The fixed row too, and the rows below move down.
    EXPECT_EQ(s.grid.CellRectPixels(3, 1).top(), 3 * 40);

    s.grid.SetRowHeightMin(0);
    EXPECT_EQ(s.grid.RowHeightPixels(2), 20);
    EXPECT_EQ(s.grid.RowHeightPixels(6), 0);
    EXPECT_EQ(errorOf([&] { s.grid.SetRowHeightMin(-1); }), 380);
    EXPECT_EQ(s.grid.RowHeightMin(), 0);
}

TEST(GridRefresh, RepaintsAtOnceUnlessTheModelsRedrawIsOff)
{
    ShownGrid s;
    GridInputTest::PaintCounter paints(s.viewport());
    QApplication::processEvents();
    const int before = paints.count;
    s.grid.Refresh();
    EXPECT_EQ(paints.count, before + 1); // now, not at the next turn of the event loop

    s.model().SetRedraw(GridCodes::RedrawOff);
    QApplication::processEvents();
    const int off = paints.count;
    s.grid.Refresh();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, off);

    s.model().SetRedraw(GridCodes::RedrawBuffered);
    QApplication::processEvents();
    const int on = paints.count;
    s.grid.Refresh();
    EXPECT_EQ(paints.count, on + 1);
}

} // namespace GridScrollBarsLeastRowHeightAndRefreshTest
