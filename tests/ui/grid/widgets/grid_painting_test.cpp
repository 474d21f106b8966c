// What the grid paints, read back as pixels of an offscreen image: the owner's
// DrawCell over the cell's own painting, grid-line styles, the alternate-row,
// header and beyond-the-cells colours, the selection highlight, long texts that
// run on over the empty cells of the columns that take part, and the model's
// redraw switch holding painting back until it is switched on again.
#include "tests/common/CommonTestSupport.h"
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include "common/CxError.h"
#include "ui/grid/widgets/GridView.h"

#include <QMessageBox>
#include <QPainter>
#include <QTest>

namespace GridPaintingTest {

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 160, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// A shown grid of 6 rows and 4 columns of 60 by 20 pixels, without texts.
struct PaintedGrid {
    PaintedGrid()
    {
        grid.resize(360, 200);
        GridModel &m = *grid.Model();
        m.SetCols(4);
        m.SetRows(6);
        for (int32_t c = 0; c < m.Cols(); ++c)
            m.SetColWidth(c, 900);
        for (int32_t r = 0; r < m.Rows(); ++r)
            m.SetRowHeight(r, 300);
        grid.SetBackColor(White);
        grid.SetGridColor(Black);
        grid.SetGridLines(1);
        grid.SetHighLight(0);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    QColor At(int x, int y) const { return grid.viewport()->grab().toImage().pixelColor(x, y); }
    QColor CellCentre(int32_t row, int32_t col) const { return At(col * 60 + 30, row * 20 + 10); }
    GridView grid;
};

} // namespace

TEST(GridPainting, DrawCellPaintsOverTheCellsOwnPaintingInsideItsRectangle)
{
    PaintedGrid s;
    s.grid.Model()->SetCellBackColor(2, 2, Red);
    s.grid.Model()->SetTextMatrix(2, 2, QStringLiteral("WWWWWWWW"));
    ASSERT_EQ(s.At(2 * 60 + 2, 2 * 20 + 2), Red);

    QRect given;
    int calls = 0;
    QObject::connect(&s.grid, &GridView::DrawCell,
                     [&](QPainter *p, int32_t row, int32_t col, int left, int top, int right, int bottom, bool &) {
                         ++calls;
                         if (row != 2 || col != 2)
                             return;
                         given = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
                         // Far beyond the cell: the grid keeps the painting inside it.
                         p->fillRect(QRect(-1000, -1000, 3000, 3000), Blue);
                     });
    s.grid.SetOwnerDraw(true);
    const QImage image = s.grid.viewport()->grab().toImage();
    EXPECT_GT(calls, 0);
    EXPECT_EQ(given, s.grid.CellRectPixels(2, 2));
    EXPECT_EQ(given, QRect(120, 40, 60, 20));
    EXPECT_EQ(image.pixelColor(150, 50), Blue);
    EXPECT_EQ(image.pixelColor(122, 42), Blue);
    // Neighbours keep the grid's own painting; the grid line stays over the cell.
    EXPECT_EQ(image.pixelColor(150, 70), White);
    EXPECT_EQ(image.pixelColor(210, 50), White);
    EXPECT_EQ(image.pixelColor(150, 59), Black);

    calls = 0;
    s.grid.SetOwnerDraw(false);
    EXPECT_EQ(s.At(122, 42), Red);
    EXPECT_EQ(calls, 0);
}

TEST(GridPainting, GridLineStylesDrawTheirLines)
{
    struct Case {
        int16_t style;
        int16_t width;
        bool horizontal;
        bool vertical;
    };
    const Case cases[] = {
        {0, 1, false, false},
        {1, 1, true, true},
        {1, 2, true, true},
        {4, 1, true, false},
        {4, 3, true, false},
    };
    PaintedGrid s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style * 10 + c.width);
        s.grid.SetGridLines(c.style);
        s.grid.SetGridLineWidth(c.width);
        const QImage image = s.grid.viewport()->grab().toImage();
        // Cell (2, 1) spans x 60-119, y 40-59; its lines lie at its bottom and right.
        for (int w = 0; w < 3; ++w) {
            const bool lineRow = w < c.width;
            EXPECT_EQ(image.pixelColor(90, 59 - w), lineRow && c.horizontal ? Black : White) << w;
            EXPECT_EQ(image.pixelColor(119 - w, 50), lineRow && c.vertical ? Black : White) << w;
        }
        EXPECT_EQ(image.pixelColor(90, 50), White);
    }
    // Dotted lines: some pixels of the bottom edge in the line's colour, some not.
    s.grid.SetGridLines(8);
    s.grid.SetGridLineWidth(1);
    const QImage dotted = s.grid.viewport()->grab().toImage();
    int dark = 0;
    for (int x = 62; x < 118; ++x)
        dark += dotted.pixelColor(x, 59) != White ? 1 : 0;
    EXPECT_GT(dark, 10);
    EXPECT_LT(dark, 50);
}

TEST(GridPainting, RowsHeaderAndTheAreaBeyondTheCellsTakeTheirColours)
{
    PaintedGrid s;
    const QColor alternate(247, 247, 255);
    const QColor header(240, 240, 250);
    const QColor beyond(245, 245, 245);
    EXPECT_EQ(s.CellCentre(1, 1), White);
    EXPECT_EQ(s.CellCentre(2, 1), White);

    s.grid.SetBackColorAlternate(alternate);
    s.grid.SetBackColorFixed(header);
    s.grid.SetBackColorBkg(beyond);
    EXPECT_EQ(s.CellCentre(1, 1), alternate);
    EXPECT_EQ(s.CellCentre(2, 1), White);
    EXPECT_EQ(s.CellCentre(3, 2), alternate);
    EXPECT_EQ(s.CellCentre(0, 1), header);
    EXPECT_EQ(s.CellCentre(3, 0), header);
    EXPECT_EQ(s.At(300, 50), beyond);
    EXPECT_EQ(s.At(30, 150), beyond);
    // A cell's own colour wins over the alternate colour.
    s.grid.Model()->SetCellBackColor(3, 2, Green);
    EXPECT_EQ(s.CellCentre(3, 2), Green);

    // Code reading a grid's row colours sees the same.
    EXPECT_EQ(s.grid.palette().color(QPalette::AlternateBase), alternate);
    EXPECT_EQ(s.grid.palette().color(QPalette::Base), White);
    s.grid.SetBackColorAlternate(QColor());
    EXPECT_EQ(s.CellCentre(1, 1), White);
    EXPECT_EQ(s.grid.palette().color(QPalette::AlternateBase), White);
}

TEST(GridPainting, TheSelectionIsHighlightedAsItsModeSays)
{
    PaintedGrid s;
    GridModel &m = *s.grid.Model();
    s.grid.SetBackColorSel(Blue);
    m.Select(1, 1, 3, 2);
    EXPECT_EQ(s.CellCentre(2, 2), White);

    s.grid.SetHighLight(1);
    EXPECT_EQ(s.CellCentre(2, 2), Blue);
    EXPECT_EQ(s.CellCentre(3, 1), Blue);
    EXPECT_EQ(s.CellCentre(4, 1), White);
    // The cursor cell of a free selection shows by its frame, not the highlight.
    EXPECT_EQ(s.CellCentre(1, 1), White);
    // By rows: the whole bar, the cursor cell too, never the header column.
    m.SetSelectionMode(1);
    m.Select(2, 1, 2, 1);
    EXPECT_EQ(s.CellCentre(2, 1), Blue);
    EXPECT_EQ(s.CellCentre(2, 3), Blue);
    EXPECT_NE(s.CellCentre(2, 0), Blue);
    EXPECT_EQ(s.CellCentre(3, 1), White);
    // Only while focused.
    s.grid.SetHighLight(2);
    s.grid.setFocus();
    ASSERT_TRUE(s.grid.hasFocus());
    EXPECT_EQ(s.CellCentre(2, 3), Blue);
    s.grid.clearFocus();
    ASSERT_FALSE(s.grid.hasFocus());
    EXPECT_EQ(s.CellCentre(2, 3), White);
}

TEST(GridPainting, RedrawOffCollectsChangesAndRepaintsOnceWhenSwitchedOn)
{
    PaintedGrid s;
    GridModel &m = *s.grid.Model();
    GridInputTest::PaintCounter paints(s.grid.viewport());
    QCoreApplication::processEvents();
    paints.count = 0;

    m.SetRedraw(GridCodes::RedrawOff);
    m.SetTextMatrix(1, 1, QStringLiteral("12"));
    m.SetCellBackColor(2, 2, Red);
    m.AddItem(QStringLiteral("a\tb"));
    m.SetColWidth(3, 1200);
    m.Select(2, 2, 3, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);

    m.SetRedraw(GridCodes::RedrawBuffered);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(s.CellCentre(2, 2), Red);

    // Switching it on again when it is on changes nothing.
    paints.count = 0;
    m.SetRedraw(GridCodes::RedrawBuffered);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
}

TEST(GridPainting, ADrawCellHandlersErrorIsReportedAndThePaintEnds)
{
    PaintedGrid s;
    DebugMod::ErrorHandlersOn = true;
    CommonTest::AnswerBoxes answer(QMessageBox::Ok);
    CommonTest::ExpectReports reports;
    int calls = 0;
    QObject::connect(&s.grid, &GridView::DrawCell, [&](QPainter *, int32_t, int32_t, int, int, int, int, bool &) {
        ++calls;
        throw CxError(5, QStringLiteral("draw"));
    });
    s.grid.SetOwnerDraw(true);
    s.grid.viewport()->grab();
    DebugMod::ErrorHandlersOn = false;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reports.Signatures().size(), 1);
}

namespace {

// Dark pixels inside the rectangle: text painted there.
int InkIn(const QImage &image, const QRect &rect)
{
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

} // namespace

TEST(GridPainting, ALongTextRunsOnOverEmptyCellsToItsRightOnlyWhenAsked)
{
    PaintedGrid s;
    s.grid.SetGridLines(0);
    GridModel &m = *s.grid.Model();
    m.SetTextMatrix(1, 1, QStringLiteral("Breakfast on the terrace, late"));
    m.SetTextMatrix(3, 1, QStringLiteral("Breakfast on the terrace, late"));
    m.SetTextMatrix(3, 2, QStringLiteral("x"));
    // Column 2's cells of rows 1 and 3, away from its own short text.
    const QRect emptyNeighbour(60 + 60 + 20, 1 * 20 + 2, 38, 16);
    const QRect filledNeighbour(60 + 60 + 20, 3 * 20 + 2, 38, 16);

    QImage image = s.grid.viewport()->grab().toImage();
    EXPECT_EQ(InkIn(image, emptyNeighbour), 0) << "texts stay in their cells by default";

    s.grid.SetSpillText(true);
    image = s.grid.viewport()->grab().toImage();
    EXPECT_GT(InkIn(image, emptyNeighbour), 0) << "the text runs on over the empty cell";
    EXPECT_EQ(InkIn(image, filledNeighbour), 0) << "a cell with text of its own stops it";

    m.SetColAlignment(1, int(Qt::AlignRight | Qt::AlignVCenter));
    image = s.grid.viewport()->grab().toImage();
    EXPECT_EQ(InkIn(image, emptyNeighbour), 0) << "only left-aligned texts run on";
}

TEST(GridPainting, ALongTextRunsOnOnlyOverTheColumnsThatTakePart)
{
    PaintedGrid s;
    s.grid.SetGridLines(0);
    s.grid.SetSpillText(true);
    s.grid.Model()->SetTextMatrix(1, 1, QStringLiteral("Breakfast on the terrace, late in the morning"));
    // Row 1's cells, each one's inside.
    auto cell = [](int32_t col) { return QRect(col * 60 + 4, 20 + 2, 52, 16); };
    auto ink = [&](int32_t col) { return InkIn(s.grid.viewport()->grab().toImage(), cell(col)); };

    s.grid.SetSpillCols({1, 2});
    EXPECT_GT(ink(2), 0) << "column 2 takes part: the text runs on over it";
    EXPECT_EQ(ink(3), 0) << "column 3 does not: the text stops before it";

    s.grid.SetSpillCols({2, 3});
    EXPECT_EQ(ink(2), 0) << "a text of a column that does not take part stays in its cell";

    s.grid.SetSpillCols({});
    EXPECT_GT(ink(3), 0) << "with none named every column takes part";
}

TEST(GridPainting, ATextIsCutAsItIsPaintedAndAHighlightedOneDoesNotRunOn)
{
    PaintedGrid s;
    s.grid.SetGridLines(0);
    s.grid.SetSpillText(true);
    GridModel &m = *s.grid.Model();
    m.SetTextMatrix(1, 1, QStringLiteral("Breakfast on the terrace"));
    m.SetTextMatrix(2, 1, QStringLiteral("Egg"));
    EXPECT_FALSE(s.grid.CellTextIsCut(1, 1)) << "it runs on over the empty cells beside it";
    EXPECT_FALSE(s.grid.CellTextIsCut(2, 1));
    m.SetTextMatrix(1, 2, QStringLiteral("x"));
    EXPECT_TRUE(s.grid.CellTextIsCut(1, 1)) << "a neighbour with text of its own stops it";
    m.SetTextMatrix(1, 2, QString());
    // A highlighted bar keeps each text inside its own cell.
    s.grid.SetHighLight(1);
    m.SetSelectionMode(1);
    m.Select(1, 1, 1, 1);
    EXPECT_TRUE(s.grid.CellTextIsCut(1, 1));
}

TEST(GridPainting, ATextThatRunsOnShowsWholeAcrossTheEdgeOfItsOwnCell)
{
    const QString text = QStringLiteral("Breakfast on the terrace, late");
    // Row 1 of column 1 runs on over the empty columns 2 and 3 ...
    PaintedGrid spilled;
    spilled.grid.SetGridLines(0);
    spilled.grid.SetSpillText(true);
    spilled.grid.Model()->SetTextMatrix(1, 1, text);
    // ... and is painted as the same text in one cell as wide as the three.
    PaintedGrid wide;
    wide.grid.SetGridLines(0);
    wide.grid.Model()->SetColWidth(1, 3 * 900);
    wide.grid.Model()->SetTextMatrix(1, 1, text);

    const QRect row(60, 20, 180, 20);
    const QImage a = spilled.grid.viewport()->grab().toImage().copy(row);
    const QImage b = wide.grid.viewport()->grab().toImage().copy(row);
    ASSERT_GT(InkIn(a, QRect(0, 0, 60, 20)), 0);
    int differing = -1;
    for (int x = 0; x < row.width() && differing < 0; ++x)
        for (int y = 0; y < row.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differing = x;
                break;
            }
    EXPECT_EQ(differing, -1) << "the run-on text differs " << differing << " px into column 1";
}

} // namespace GridPaintingTest
