// A cell text cut at the end of the room it has as painted (its own cell, or
// the empty cells it runs on over) ends in an ellipsis, so that nobody takes
// what shows for the whole; a text with room enough shows as it is. Read back as
// pixels: the cut cell paints exactly what a cell holding the shortened text
// with its ellipsis paints.
#include "tests/common/CommonTestSupport.h"

#include "ui/grid/widgets/GridView.h"

#include <QFontMetrics>
#include <QTest>

namespace a_cut_cell_text_ends_in_an_ellipsis_test {
namespace {

constexpr int kCellWidth = 60;  // pixels, 900 twips
constexpr int kCellHeight = 20; // pixels, 300 twips
constexpr int kPadding = 2;     // between the text and its cell's edges

// A shown grid of 3 rows and 4 columns, the text of row 1 running on over the
// empty cells beside it.
struct TwoGrids {
    TwoGrids()
    {
        for (GridView *grid : {&cut, &expected}) {
            grid->resize(4 * kCellWidth + 40, 3 * kCellHeight + 40);
            GridModel &m = *grid->Model();
            m.SetCols(4);
            m.SetRows(3);
            for (int32_t c = 0; c < m.Cols(); ++c)
                m.SetColWidth(c, kCellWidth * 15);
            for (int32_t r = 0; r < m.Rows(); ++r)
                m.SetRowHeight(r, kCellHeight * 15);
            grid->SetGridLines(0);
            grid->SetHighLight(0);
            grid->SetFocusRect(0);
            grid->SetSpillText(true);
            grid->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(grid));
        }
    }
    QImage Row(GridView &grid, int32_t row)
    {
        return grid.viewport()->grab().toImage().copy(0, row * kCellHeight, 4 * kCellWidth, kCellHeight);
    }
    GridView cut;
    GridView expected;
};

TEST(ACutCellText, EndsInAnEllipsisWhereItsRoomEnds)
{
    const QString text = QStringLiteral("1 1/2 cup (8 fl oz), diced");
    const struct {
        const char *what;
        const char *neighbour; // the text of the cell to its right
        int cellsOfRoom;       // the cells the text has as painted
    } cases[] = {
        {"a neighbour with a text of its own stops it at its own cell", "x", 1},
        {"it runs on over one empty cell, then a neighbour stops it", nullptr, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TwoGrids s;
        const int32_t stop = 1 + c.cellsOfRoom;
        for (GridView *grid : {&s.cut, &s.expected})
            grid->Model()->SetTextMatrix(1, stop, QString::fromLatin1(c.neighbour ? c.neighbour : "x"));
        const QFontMetrics metrics(s.cut.font());
        const int room = c.cellsOfRoom * kCellWidth - 2 * kPadding;
        ASSERT_GT(metrics.horizontalAdvance(text), room) << "the text does not fit";
        const QString shortened = metrics.elidedText(text, Qt::ElideRight, room);
        ASSERT_TRUE(shortened.endsWith(QChar(0x2026))) << shortened.toStdString();
        s.cut.Model()->SetTextMatrix(1, 1, text);
        s.expected.Model()->SetTextMatrix(1, 1, shortened);
        EXPECT_TRUE(s.cut.CellTextIsCut(1, 1));
        EXPECT_FALSE(s.expected.CellTextIsCut(1, 1));
        EXPECT_EQ(s.Row(s.cut, 1), s.Row(s.expected, 1)) << "the cut text paints as its shortened form";
    }
}

TEST(ACutCellText, WithRoomEnoughShowsAsItIs)
{
    TwoGrids s;
    const QString text = QStringLiteral("1.5 cup, halves");
    s.cut.Model()->SetTextMatrix(1, 1, text);
    s.expected.Model()->SetColWidth(1, 4 * kCellWidth * 15);
    s.expected.Model()->SetColHidden(2, true);
    s.expected.Model()->SetColHidden(3, true);
    s.expected.Model()->SetTextMatrix(1, 1, text);
    ASSERT_FALSE(s.cut.CellTextIsCut(1, 1)) << "it runs on over the empty cells beside it";
    EXPECT_EQ(s.Row(s.cut, 1), s.Row(s.expected, 1)) << "no ellipsis: the text shows whole";
}

// A last column stretched to the grid's edge is as wide as it shows: a text
// that runs on over it has the room up to that edge, however narrow the
// column is set, and is cut only where even that is too narrow (as a heading
// of the analysis pane runs on over its row's empty value cell).
TEST(ACutCellText, RunsOnOverAStretchedLastColumnToTheGridsEdge)
{
    const struct {
        const char *what;
        const char *text;
    } cases[] = {
        {"a text that fits the row shows whole", "Macro-Nutrients and their ratios"},
        {"a text wider than the row is cut at the grid's edge",
         "Macro-Nutrients and their ratios, fibres and sugar alcohols of every kind"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TwoGrids s;
        const int viewWidth = s.cut.viewport()->width();
        for (GridView *grid : {&s.cut, &s.expected})
            grid->Model()->SetColHidden(3, true);
        // The cut grid: the text's column as before and the last one set to 1
        // pixel, stretched; the expected one: the text's column alone, to the edge.
        s.cut.Model()->SetColWidth(2, 15);
        s.cut.SetExtendLastCol(true);
        s.expected.Model()->SetColHidden(2, true);
        s.expected.Model()->SetColWidth(1, viewWidth * 15);
        const QString text = QLatin1String(c.text);
        const QFontMetrics metrics(s.cut.font());
        ASSERT_GT(metrics.horizontalAdvance(text), kCellWidth - 2 * kPadding) << "wider than its own cell";
        const int room = viewWidth - kCellWidth - 2 * kPadding;
        const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
        s.cut.Model()->SetTextMatrix(1, 1, text);
        s.expected.Model()->SetTextMatrix(1, 1, shown);
        EXPECT_EQ(s.cut.CellTextIsCut(1, 1), shown != text);
        EXPECT_EQ(s.cut.viewport()->grab().toImage().copy(0, kCellHeight, viewWidth, kCellHeight),
                  s.expected.viewport()->grab().toImage().copy(0, kCellHeight, viewWidth, kCellHeight))
            << "painted as the text that fits up to the edge";
    }
}

} // namespace
} // namespace a_cut_cell_text_ends_in_an_ellipsis_test
