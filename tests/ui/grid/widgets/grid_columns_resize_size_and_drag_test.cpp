// The user widens a column by dragging its line in the header row (the width
// goes to the model in twips, and a handler may refuse it), columns size to
// their widest text, and a drag that starts inside the selection offers the
// data its handler fills.
#include "tests/common/CommonTestSupport.h"
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>

namespace GridColumnsResizeSizeAndDragTest {

using GridInputTest::ShownGrid;

TEST(GridColumnsResize, DraggingAHeaderLineWritesTheWidthInTwips)
{
    struct Case {
        const char *what;
        int16_t allow;
        bool refuse;
        int dx;
        int32_t expectedTwips;
        int afterEvents;
    };
    const Case cases[] = {
        {"wider by 48 pixels", 1, false, 48, 1440 + 48 * 15, 1},
        {"narrower by 30 pixels", 3, false, -30, 1440 - 30 * 15, 1},
        {"never below nothing", 1, false, -200, 0, 1},
        {"refused by the before-event", 1, true, 48, 1440, 0},
        {"not allowed", 0, false, 48, 1440, 0},
        {"rows only", 2, false, 48, 1440, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShownGrid s;
        s.grid.SetAllowUserResizing(c.allow);
        std::vector<std::pair<int32_t, int32_t>> before;
        QObject::connect(&s.grid, &GridView::BeforeUserResize, [&](int32_t row, int32_t col, bool &cancel) {
            before.emplace_back(row, col);
            cancel = c.refuse;
        });
        QSignalSpy after(&s.grid, &GridView::AfterUserResize);
        const QRect header = s.grid.CellRectPixels(0, 2);
        const QPoint line(header.right() + 1, header.center().y());
        s.drag(line, line + QPoint(c.dx, 0));
        EXPECT_EQ(s.model().ColWidth(2), c.expectedTwips);
        ASSERT_EQ(after.count(), c.afterEvents);
        if (c.afterEvents) {
            EXPECT_EQ(after.at(0).at(0).toInt(), -1);
            EXPECT_EQ(after.at(0).at(1).toInt(), 2);
        }
        if (c.allow & 1) {
            ASSERT_EQ(before.size(), 1u);
            EXPECT_EQ(before[0], std::make_pair(int32_t(-1), int32_t(2)));
            EXPECT_EQ(s.model().Col(), 1) << "a resize, even a refused one, moves no cursor";
        } else {
            EXPECT_TRUE(before.empty());
        }
    }
}

TEST(GridColumnsResize, DraggingARowLineInTheRowHeadersSetsItsHeight)
{
    ShownGrid s;
    s.grid.SetAllowUserResizing(2);
    QSignalSpy after(&s.grid, &GridView::AfterUserResize);
    const QRect header = s.grid.CellRectPixels(3, 0);
    const QPoint line(header.center().x(), header.bottom() + 1);
    s.drag(line, line + QPoint(0, 10));
    EXPECT_EQ(s.model().RowHeight(3), 300 + 10 * 15);
    ASSERT_EQ(after.count(), 1);
    EXPECT_EQ(after.at(0).at(0).toInt(), 3);
    EXPECT_EQ(after.at(0).at(1).toInt(), -1);
}

TEST(GridColumnsResize, AutoSizeWidensColumnsToTheirWidestShownText)
{
    ShownGrid s;
    GridModel &m = s.model();
    const QString longest = QStringLiteral("a rather longer text than the others");
    m.SetTextMatrix(7, 2, longest);
    m.SetTextMatrix(8, 3, longest + longest);
    m.SetRowHidden(8, true);
    m.SetTextMatrix(9, 3, QStringLiteral("wide bold text"));
    m.SetCellFontBold(9, 3, true);
    for (int32_t r = 0; r < m.Rows(); ++r)
        m.SetTextMatrix(r, 4, QString());

    s.grid.AutoSize(2, 4);
    const QFontMetrics plain(s.grid.font());
    QFont boldFont = s.grid.font();
    boldFont.setBold(true);
    const int boldWidth = QFontMetrics(boldFont).horizontalAdvance(QStringLiteral("wide bold text"));
    const int textWidth = plain.horizontalAdvance(longest);
    EXPECT_EQ(m.ColWidth(2), textWidth * 15 + 8 * 15);
    EXPECT_EQ(m.ColWidth(3), std::max(boldWidth, plain.horizontalAdvance(QStringLiteral("r19c3"))) * 15 + 8 * 15)
        << "a hidden row's text does not count";
    EXPECT_EQ(m.ColWidth(4), 1440) << "a column without text keeps its width";
    EXPECT_EQ(s.grid.ColWidthPixels(2), textWidth + 8);
}

TEST(GridOleDrag, APressInsideTheSelectionDragsWhatTheHandlerOffers)
{
    ShownGrid s;
    GridModel &m = s.model();
    m.Select(2, 1, 4, 3);
    s.grid.SetOLEDragMode(1);
    int starts = 0;
    bool offer = false;
    QObject::connect(&s.grid, &GridView::OLEStartDrag, [&](QMimeData *data, int &allowed) {
        ++starts;
        EXPECT_EQ(allowed, int(Qt::CopyAction));
        if (offer) {
            data->setText(m.Clip());
            allowed = Qt::CopyAction | Qt::MoveAction;
        }
    });

    // Offering nothing starts no drag, and the selection stays.
    s.drag(s.centre(3, 2), s.centre(6, 2));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(m.Row(), 2);
    EXPECT_EQ(m.RowSel(), 4);

    // A press inside the selection that never moves is a click on its cell.
    s.click(3, 2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(m.Row(), 3);
    EXPECT_EQ(m.RowSel(), 3);

    // A press outside the selection selects as usual.
    m.Select(2, 1, 4, 3);
    s.drag(s.centre(6, 2), s.centre(8, 3));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(m.Row(), 6);
    EXPECT_EQ(m.RowSel(), 8);

    // An offer starts a drag of it, which the release ends.
    m.Select(2, 1, 4, 3);
    offer = true;
    // Tied to the grid, so that it cannot fire into a later test when the drag
    // ends without it.
    QTimer::singleShot(50, s.viewport(), [&] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(s.centre(7, 2)),
                            QPointF(s.viewport()->mapToGlobal(s.centre(7, 2))), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(s.viewport(), &release);
    });
    s.drag(s.centre(3, 2), s.centre(7, 2));
    EXPECT_EQ(starts, 2);
}

} // namespace GridColumnsResizeSizeAndDragTest
