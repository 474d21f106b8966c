// Dragging a selection past the edge of the scrolling cells: while the button is
// held there the grid scrolls a row or column at a time and the selection follows
// to the last cell shown on that side; it stops when the mouse comes back over
// the cells or the button is let go. A drag along the row headers scrolls only
// up and down.
#include "tests/common/CommonTestSupport.h"
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include <functional>

namespace GridDragPastTheEdgeScrollsTest {

using GridInputTest::ShownGrid;

TEST(GridDragPastTheEdge, HoldingTheButtonPastAnEdgeScrollsAndTheSelectionFollows)
{
    struct Case {
        const char *what;
        int32_t topRow;
        int32_t pressRow, pressCol;
        std::function<QPoint(ShownGrid &)> past;
        int rowsMove;   // -1 up, 0 none, 1 down
        int colsMove;   // -1 left, 0 none, 1 right
    };
    const Case cases[] = {
        {"below the grid", 1, 3, 2,
         [](ShownGrid &s) { return QPoint(s.centre(3, 2).x(), s.viewport()->height() + 20); }, 1, 0},
        {"over the fixed row", 10, 12, 2, [](ShownGrid &s) { return QPoint(s.centre(12, 2).x(), 5); }, -1, 0},
        {"right of the grid", 1, 3, 2,
         [](ShownGrid &s) { return QPoint(s.viewport()->width() + 10, s.centre(3, 2).y()); }, 0, 1},
        {"below and right", 1, 3, 2,
         [](ShownGrid &s) { return QPoint(s.viewport()->width() + 10, s.viewport()->height() + 10); }, 1, 1},
        {"down the row headers", 1, 3, 0, [](ShownGrid &s) { return QPoint(10, s.viewport()->height() + 20); }, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShownGrid s;
        GridModel &m = s.model();
        s.grid.SetTopRow(c.topRow);
        const int32_t top = s.grid.TopRow();
        const int32_t left = s.grid.LeftCol();
        const QPoint pressed = s.centre(c.pressRow, c.pressCol);
        const QPoint past = c.past(s);
        s.send(QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton, {});
        s.send(QEvent::MouseMove, past, Qt::NoButton, Qt::LeftButton, {});
        QTest::qWait(300);

        const int32_t topNow = s.grid.TopRow();
        const int32_t leftNow = s.grid.LeftCol();
        EXPECT_EQ(c.rowsMove > 0, topNow > top) << topNow;
        EXPECT_EQ(c.rowsMove < 0, topNow < top) << topNow;
        EXPECT_EQ(c.colsMove > 0, leftNow > left) << leftNow;
        EXPECT_EQ(c.colsMove < 0, leftNow < left) << leftNow;
        EXPECT_EQ(m.Row(), c.pressRow);
        if (c.rowsMove != 0) {
            EXPECT_EQ(m.RowSel(), c.rowsMove > 0 ? s.grid.BottomRow() : s.grid.TopRow());
        }
        if (c.pressCol == 0)
            EXPECT_EQ(m.ColSel(), m.Cols() - 1); // whole rows
        else if (c.colsMove != 0)
            EXPECT_EQ(m.ColSel(), s.grid.RightCol());
        else
            EXPECT_EQ(m.ColSel(), c.pressCol);

        // Letting go stops it where it is.
        s.send(QEvent::MouseButtonRelease, past, Qt::LeftButton, Qt::NoButton, {});
        const int32_t rowSel = m.RowSel();
        QTest::qWait(150);
        EXPECT_EQ(s.grid.TopRow(), topNow);
        EXPECT_EQ(s.grid.LeftCol(), leftNow);
        EXPECT_EQ(m.RowSel(), rowSel);
    }
}

TEST(GridDragPastTheEdge, ComingBackOverTheCellsStopsTheScrolling)
{
    ShownGrid s;
    s.send(QEvent::MouseButtonPress, s.centre(3, 2), Qt::LeftButton, Qt::LeftButton, {});
    s.send(QEvent::MouseMove, QPoint(s.centre(3, 2).x(), s.viewport()->height() + 20), Qt::NoButton, Qt::LeftButton,
           {});
    QTest::qWait(150);
    ASSERT_GT(s.grid.TopRow(), 1);
    const int32_t back = s.grid.TopRow() + 1;
    s.send(QEvent::MouseMove, s.centre(back, 2), Qt::NoButton, Qt::LeftButton, {});
    const int32_t top = s.grid.TopRow();
    QTest::qWait(150);
    EXPECT_EQ(s.grid.TopRow(), top);
    EXPECT_EQ(s.model().RowSel(), back);
    s.send(QEvent::MouseButtonRelease, s.centre(back, 2), Qt::LeftButton, Qt::NoButton, {});
}

TEST(GridDragPastTheEdge, AScrollHandlerThatRefusesKeepsTheGridInPlace)
{
    ShownGrid s;
    QObject::connect(&s.grid, &GridView::BeforeScroll,
                     [](int32_t, int32_t, int32_t, int32_t, bool &cancel) { cancel = true; });
    s.send(QEvent::MouseButtonPress, s.centre(3, 2), Qt::LeftButton, Qt::LeftButton, {});
    s.send(QEvent::MouseMove, QPoint(s.centre(3, 2).x(), s.viewport()->height() + 20), Qt::NoButton, Qt::LeftButton,
           {});
    QTest::qWait(150);
    EXPECT_EQ(s.grid.TopRow(), 1);
    // The selection still reaches the last row shown.
    EXPECT_EQ(s.model().RowSel(), s.grid.BottomRow());
    s.send(QEvent::MouseButtonRelease, s.centre(3, 2), Qt::LeftButton, Qt::NoButton, {});
}

} // namespace GridDragPastTheEdgeScrollsTest
