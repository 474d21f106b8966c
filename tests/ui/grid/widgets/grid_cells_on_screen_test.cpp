// Where the grid puts its cells: twips turned into pixels, hidden rows and
// columns taking no room while keeping their sizes, the cell under a point, and
// scrolling (by the current cell's rectangle, by code and by the scroll bar) with
// the fixed rows and columns staying put.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "ui/grid/widgets/GridView.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace GridCellsOnScreenTest {

namespace {

// A shown grid of 100 rows and 6 columns of 1440 twips under one fixed row and column.
struct ShownGrid {
    // Sets every size explicitly so that the pixel numbers below do not depend on the font. At 15
    // twips to the pixel a column is 96 pixels wide and a row 20 high.
    ShownGrid()
    {
        grid.resize(400, 300);
        GridModel &m = *grid.Model();
        m.SetCols(6);
        m.SetRows(100);
        for (int32_t c = 0; c < m.Cols(); ++c)
            m.SetColWidth(c, 1440);
        for (int32_t r = 0; r < m.Rows(); ++r)
            m.SetRowHeight(r, 300);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    GridView grid;
};

} // namespace

TEST(GridCellsOnScreen, TwipsBecomePixelsAtTheScreensResolution)
{
    GridView grid;
    // The pixel numbers in these tests hold at 96 dots per inch only, where 1440 twips make 96
    // pixels. A screen of another resolution stops the test here rather than failing each number
    // below.
    ASSERT_EQ(grid.logicalDpiX(), 96);
    ASSERT_EQ(grid.logicalDpiY(), 96);
    EXPECT_EQ(grid.TwipsToPixelsX(1440), 96);
    EXPECT_EQ(grid.TwipsToPixelsY(1440), 96);
    EXPECT_DOUBLE_EQ(grid.PixelsToTwipsX(96), 1440.0);
    // 15 pixels of 15 twips each make 225 twips.
    EXPECT_DOUBLE_EQ(grid.PixelsToTwipsY(15), 225.0);

    grid.Model()->SetColWidth(1, 1440);
    grid.Model()->SetRowHeight(1, 720);
    EXPECT_EQ(grid.ColWidthPixels(1), 96);
    EXPECT_EQ(grid.RowHeightPixels(1), 48);
    // A row never given a height takes the font's.
    EXPECT_EQ(grid.RowHeightPixels(2), grid.fontMetrics().height() + 4);
}

TEST(GridCellsOnScreen, AHiddenColumnOrRowTakesNoRoomAndKeepsItsSize)
{
    ShownGrid s;
    GridModel &m = *s.grid.Model();
    // Columns 0 to 2 take 288 pixels and the fixed row takes 20, which puts cell 1,3 at 288,20.
    const QRect third = s.grid.CellRectPixels(1, 3);
    ASSERT_EQ(third, QRect(96 * 3, 20, 96, 20));

    // The model keeps the width of 1440 while the screen gives the column none, so column 3 slides
    // left from 288 to 192 and returns exactly when the column is shown again.
    m.SetColHidden(2, true);
    EXPECT_EQ(m.ColWidth(2), 1440);
    EXPECT_EQ(s.grid.ColWidthPixels(2), 0);
    EXPECT_TRUE(s.grid.CellRectPixels(1, 2).isEmpty());
    EXPECT_EQ(s.grid.CellRectPixels(1, 3).left(), 96 * 2);
    m.SetColHidden(2, false);
    EXPECT_EQ(s.grid.CellRectPixels(1, 3), third);

    m.SetRowHidden(1, true);
    EXPECT_EQ(m.RowHeight(1), 300);
    EXPECT_EQ(s.grid.RowHeightPixels(1), 0);
    // With row 1 hidden, row 2 takes its place directly under the fixed row.
    EXPECT_EQ(s.grid.CellRectPixels(2, 1).top(), 20);
}

TEST(GridCellsOnScreen, APointNamesTheCellUnderIt)
{
    ShownGrid s;
    struct Case {
        QPoint point;
        int32_t row;
        int32_t col;
    };
    // Points on both sides of a cell border: 287,119 is the last pixel of cell 5,2 and one pixel
    // further each way is 6,3. Row and column are found separately, so a point outside in one
    // direction still gets the other, with -1 for the one missed.
    const Case cases[] = {
        {{5, 5}, 0, 0},
        {{100, 25}, 1, 1},
        {{96 * 3 - 1, 20 * 5 + 19}, 5, 2},
        {{96 * 3, 20 * 5 + 20}, 6, 3},
        {{-1, 25}, 1, -1},
        {{100, 300}, -1, 1},
    };
    for (const Case &c : cases) {
        // Neither -1 nor a real index, so a result that HitTest failed to write would show, also
        // when it returns false.
        int32_t row = -2, col = -2;
        const bool hit = s.grid.HitTest(c.point, row, col);
        EXPECT_EQ(row, c.row) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(col, c.col) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(hit, c.row >= 0 && c.col >= 0);
        if (hit) {
            EXPECT_TRUE(s.grid.CellRectPixels(row, col).contains(c.point));
        }
    }
}

TEST(GridCellsOnScreen, ReadingTheCurrentCellsRectangleScrollsItIntoView)
{
    ShownGrid s;
    GridModel &m = *s.grid.Model();
    QSignalSpy scrolled(&s.grid, &GridView::AfterScroll);
    // Moving the cursor by code does not scroll; the checks before the first reading of CellTop
    // pin that down.
    m.SetRow(40);
    m.SetCol(5);
    ASSERT_FALSE(s.grid.RowIsVisible(40));
    EXPECT_EQ(s.grid.TopRow(), 1);

    const double top = s.grid.CellTop();
    EXPECT_TRUE(s.grid.RowIsVisible(40));
    // The grid scrolls no further than it must: coming from above, row 40 ends as the last visible
    // row, not the top one.
    EXPECT_EQ(s.grid.BottomRow(), 40);
    EXPECT_EQ(scrolled.count(), 1);
    // Taken after CellTop, because that reading scrolled the grid and an earlier rectangle would
    // be out of date.
    const QRect shown = s.grid.CellRectPixels(40, 5);
    EXPECT_EQ(top, s.grid.PixelsToTwipsY(shown.top()));
    EXPECT_LE(shown.bottom(), s.grid.viewport()->height() - 1);
    EXPECT_EQ(s.grid.CellHeight(), 300.0);
    EXPECT_EQ(s.grid.CellWidth(), 1440.0);
    EXPECT_EQ(s.grid.CellLeft(), s.grid.PixelsToTwipsX(shown.left()));
    // The fixed row and column stay where they were.
    EXPECT_EQ(s.grid.CellRectPixels(0, 0), QRect(0, 0, 96, 20));
    EXPECT_EQ(s.grid.CellRectPixels(40, 0).left(), 0);
    // The fixed column, then the columns from LeftCol up to 5: with a LeftCol of 3 this would be
    // 96 + 192 = 288.
    EXPECT_EQ(s.grid.CellRectPixels(40, 5).left(), 96 + 96 * (5 - s.grid.LeftCol()));
    // Reading again moves nothing.
    s.grid.CellTop();
    EXPECT_EQ(scrolled.count(), 1);

    // Row 2 now lies above the visible part, so this time the smallest scroll makes it the top
    // row.
    m.SetRow(2);
    s.grid.CellTop();
    EXPECT_EQ(s.grid.TopRow(), 2);
}

TEST(GridCellsOnScreen, ScrollingAsksFirstAndACancelLeavesTheGridWhereItWas)
{
    ShownGrid s;
    bool cancel = false;
    int asked = 0;
    // The old top is 1 on every call, because the first two attempts are cancelled and the third
    // starts from the same place.
    QObject::connect(&s.grid, &GridView::BeforeScroll,
                     [&](int32_t oldTop, int32_t, int32_t newTop, int32_t, bool &c) {
                         ++asked;
                         EXPECT_EQ(oldTop, 1);
                         EXPECT_EQ(newTop, 11);
                         c = cancel;
                     });
    QSignalSpy after(&s.grid, &GridView::AfterScroll);

    cancel = true;
    s.grid.SetTopRow(11);
    EXPECT_EQ(s.grid.TopRow(), 1);
    // The scroll bar counts from zero and the rows from the first one after the fixed row, so
    // value 10 stands for top row 11.
    s.grid.verticalScrollBar()->setValue(10);
    EXPECT_EQ(s.grid.TopRow(), 1);
    // The bar has already moved when the handler refuses, so the grid must set it back to match.
    // That correction must not ask again, or the count of three below would be higher.
    EXPECT_EQ(s.grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(after.count(), 0);

    cancel = false;
    s.grid.verticalScrollBar()->setValue(10);
    EXPECT_EQ(s.grid.TopRow(), 11);
    ASSERT_EQ(after.count(), 1);
    // The third argument is the new top row.
    EXPECT_EQ(after.at(0).at(2).toInt(), 11);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(s.grid.CellRectPixels(11, 1).top(), 20);
    // A row scrolled off the top has an empty rectangle, while row 11 sits right under the fixed
    // row.
    EXPECT_TRUE(s.grid.CellRectPixels(10, 1).isEmpty());
}

TEST(GridCellsOnScreen, TheLastColumnStretchesToTheRightEdgeWhenAsked)
{
    GridView grid;
    grid.resize(500, 200);
    grid.Model()->SetCols(3);
    grid.Model()->SetRows(3);
    // Three columns of 96 pixels fill 288 of about 500, which leaves room at the right for the
    // last one to stretch into.
    for (int32_t c = 0; c < 3; ++c)
        grid.Model()->SetColWidth(c, 1440);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.CellRectPixels(1, 2).width(), 96);
    grid.SetExtendLastCol(true);
    EXPECT_EQ(grid.CellRectPixels(1, 2).right(), grid.viewport()->width() - 1);
    int32_t row = -1, col = -1;
    // This point lies well past the 288 pixels the columns take unstretched, so hitting column 2
    // shows that the hit test uses the stretched width too.
    EXPECT_TRUE(grid.HitTest(QPoint(grid.viewport()->width() - 2, 30), row, col));
    EXPECT_EQ(col, 2);
}

TEST(GridCellsOnScreen, TheOutlineButtonOfANodeRowIsFoundUnderThePointer)
{
    ShownGrid s;
    GridModel &m = *s.grid.Model();
    m.SetOutlineCol(1);
    // Row 3 is a node and row 4 an ordinary row one level below it, so just the first can have a
    // button.
    m.SetIsSubtotal(3, true);
    m.SetRowOutlineLevel(3, 0);
    m.SetRowOutlineLevel(4, 1);
    const QRect cell = s.grid.CellRectPixels(3, 1);
    int32_t row = -1;
    // The node alone is not enough: without an outline bar there is no button to find.
    EXPECT_FALSE(s.grid.OutlineButtonAt(QPoint(cell.left() + 7, cell.center().y()), row));
    m.SetOutlineBar(1);
    EXPECT_TRUE(s.grid.OutlineButtonAt(QPoint(cell.left() + 7, cell.center().y()), row));
    EXPECT_EQ(row, 3);
    EXPECT_FALSE(s.grid.OutlineButtonAt(QPoint(cell.right() - 2, cell.center().y()), row));
    const QRect child = s.grid.CellRectPixels(4, 1);
    EXPECT_FALSE(s.grid.OutlineButtonAt(QPoint(child.left() + 7, child.center().y()), row));
    // The earlier hit had left 3 in this variable; a miss writes -1 over it.
    EXPECT_EQ(row, -1);
}

TEST(GridCellsOnScreen, AScrollHandlersErrorIsReportedAndNeverReachesQt)
{
    ShownGrid s;
    // A flag shared by the whole program, turned off again right after the scroll so that a
    // failing check cannot leave it on.
    DebugMod::ErrorHandlersOn = true;
    CommonTest::AnswerBoxes answer(QMessageBox::Ok);
    CommonTest::ExpectReports reports;
    QObject::connect(&s.grid, &GridView::BeforeScroll,
                     [](int32_t, int32_t, int32_t, int32_t, bool &) { throw CxError(5, QStringLiteral("scroll")); });
    s.grid.verticalScrollBar()->setValue(5);
    DebugMod::ErrorHandlersOn = false;
    EXPECT_EQ(reports.Signatures().size(), 1);
    // The error came from the event that asks first, so the scroll did not take place.
    EXPECT_EQ(s.grid.TopRow(), 1);
    // From code the error goes to the caller.
    EXPECT_THROW(s.grid.SetTopRow(7), CxError);
}

} // namespace GridCellsOnScreenTest
