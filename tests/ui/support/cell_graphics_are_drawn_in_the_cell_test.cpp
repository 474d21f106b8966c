// The graphics owner-drawn grids put into their cells, checked pixel by pixel on
// images: ticks, range and value bars, triangles, bands, lines and the gradient.
// Right and bottom edges are exclusive; the ticks and bars take their colours
// from the status colours of the image's depth.
#include "ui/support/DrawFunctions.h"

#include "common/CxError.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>

namespace UiSupportTest {
namespace {

// The ground differs from every colour the tests look for, so a pixel that still has it was left
// unpainted.
const QColor kCellGround(0, 0, 200);
// Each channel of status colour 1 loses 40: 255, 220, 220 becomes 215, 180, 180.
const QColor kTickColour(215, 180, 180); // status colour 1 darkened by 40
const QColor kBandColour(235, 235, 255); // status colour 0
const QColor kOutsideColour(255, 220, 220); // status colour 1

QImage CellCanvas(int width, int height)
{
    // RGB32 keeps eight bits a channel and is opaque, so pixelColor returns exactly the colour
    // painted and the tests can compare with ==.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kCellGround);
    return image;
}

// The columns of row y whose pixel has the colour.
std::set<int> ColumnsIn(const QImage &image, int y, const QColor &colour)
{
    // The whole row is scanned, so comparing the set with the expected one finds stray columns as
    // well as missing ones.
    std::set<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour)
            columns.insert(x);
    return columns;
}

// Every pixel of the rectangle {left, top, right, bottom} has the colour, and
// no other pixel of the image does.
void ExpectOnlyRectangle(const QImage &image, int left, int top, int right, int bottom, const QColor &colour)
{
    // Every wrong pixel is counted but only the first three are reported, which keeps a badly
    // misplaced shape from flooding the log. An empty rectangle such as 0, 0, 0, 0 has no inside,
    // so the check then demands that the colour appears nowhere.
    int misplaced = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if ((image.pixelColor(x, y) == colour) != inside && ++misplaced < 4)
                ADD_FAILURE() << "pixel " << x << ", " << y << (inside ? " not filled" : " filled");
        }
}

struct TickCase {
    const char *what;
    int32_t count;
    // Counted from zero, with -1 for no mark: 2 is the third tick, the one at column 40.
    int32_t marked;
    std::set<int> ticks;
};

TEST(CellGraphics, ScaleTicksDivideTheCellFromItsLeftEdge)
{
    // A count of n gives n + 1 ticks: 5 gives six, 20 columns apart in a cell of 120, while 0
    // gives one and -1 none. The marked tick is two columns wide, hence 40 and 41.
    const TickCase cases[] = {
        {"five", 5, -1, {0, 20, 40, 60, 80, 100}},
        {"five, the third marked", 5, 2, {0, 20, 40, 41, 60, 80, 100}},
        {"none", -1, -1, {}},
        {"one", 0, -1, {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = CellCanvas(120, 6);
        QPainter painter(&image);
        DrawFunctions::DrawScaleTicks(painter, 1, 2, 0, 1, 120, 5, Qt::green, c.count, c.marked, false);
        EXPECT_EQ(painter.background().color(), kTickColour) << "the painter keeps the tick colour";
        // The painter is ended before pixels are read, so that all drawing has reached the image.
        painter.end();
        // The cell spans rows 1 to 4, so these are its first and last rows; rows 0 and 5 must stay
        // free of ticks.
        for (int y : {1, 4})
            EXPECT_EQ(ColumnsIn(image, y, kTickColour), c.ticks) << y;
        EXPECT_EQ(image.pixelColor(0, 1), c.ticks.empty() ? QColor(Qt::white) : kTickColour)
            << "the white first column lies under the first tick";
        EXPECT_TRUE(ColumnsIn(image, 0, kTickColour).empty()) << "above the cell";
        EXPECT_TRUE(ColumnsIn(image, 5, kTickColour).empty()) << "the bottom edge is outside";
        EXPECT_TRUE(ColumnsIn(image, 2, Qt::green).empty()) << "the colour passed is not the ticks'";
        // What remains of the ground is the row less the ticks: 120 - 6 = 114 for five. Without
        // ticks the white first column is taken off instead, leaving 119.
        EXPECT_EQ(ColumnsIn(image, 2, kCellGround).size(), 120 - c.ticks.size() - (c.ticks.empty() ? 1 : 0));
    }
}

struct RangeCase {
    const char *what;
    float low, high, value;
    int darkEnd, lowAt, highAt; // x of value, low and high over a cell 0 to 100
};

TEST(CellGraphics, TheRangeBarBandsTheCellAndDarkensUpToTheValue)
{
    // The dark part ends at the lesser of value and low. In the last case the value 0.4 lies above
    // low 0.1, so columns 0 to 9 are dark, 10 to 49 have the band colour and 50 to 99 the outside
    // colour.
    const RangeCase cases[] = {
        {"value left of low", 0.3f, 1.0f, 0.2f, 20, 30, 100},
        {"no value", 0.3f, 0.6f, 0.0f, 0, 30, 60},
        {"value inside the band", 0.1f, 0.5f, 0.4f, 10, 10, 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = CellCanvas(100, 3);
        QPainter painter(&image);
        DrawFunctions::DrawRangeBar(painter, 1, 1, 0, 0, 100, 3, false, c.low, c.high, c.value);
        EXPECT_EQ(painter.background().color(), kBandColour);
        painter.end();
        for (int x = 0; x < 100; ++x) {
            const QColor expected = x < c.darkEnd ? kTickColour
                                  : (x >= c.lowAt && x < c.highAt) ? kBandColour
                                                                    : kOutsideColour;
            EXPECT_EQ(image.pixelColor(x, 1), expected) << x;
        }
    }
}

struct ValueBarCase {
    const char *what;
    // Holds either a fraction of the cell's width or one of the NV codes, for which no bar is
    // expected.
    NutVal value;
    int end; // exclusive
};

TEST(CellGraphics, TheValueBarRunsFromTheLeftAboveTheLastRow)
{
    const QColor bar(10, 120, 10);
    // The cell runs from 10 to 110, so a half ends at 10 + 50 = 60. For -32.25 the part after the
    // point counts, giving 10 + 25 = 35. An end of 10 equals the left edge and means that nothing
    // is painted.
    const ValueBarCase cases[] = {
        {"half", 0.5f, 60},
        {"whole", 1.0f, 110},
        {"unknown", NV::Unknown, 10},
        {"partial, a quarter at least", -32.25f, 35},
        {"status code", NV::Yes, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = CellCanvas(120, 20);
        QPainter painter(&image);
        DrawFunctions::DrawValueBar(painter, 1, 1, 10, 0, 110, 20, false, c.value, bar);
        painter.end();
        // In a cell of 20 rows the bar fills rows 15 to 18 and leaves row 19 free.
        ExpectOnlyRectangle(image, 10, 15, c.end, 19, bar);
    }
}

TEST(CellGraphics, TheCornerTriangleSitsOnTheCellsBottomEdge)
{
    const QColor red(150, 0, 0);
    QImage image = CellCanvas(60, 50);
    QPainter painter(&image);
    // Here the bottom coordinate is itself painted: the corner lies at row 40, and the legs reach
    // to row 40 - 8 = 32 and column 5 + 8 = 13.
    DrawFunctions::DrawCornerTriangle(painter, 5, 10, 45, 40, red, false);
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 40), red) << "the corner point";
    EXPECT_EQ(image.pixelColor(5, 32), red) << "the upright leg ends 8 pixels up";
    EXPECT_EQ(image.pixelColor(13, 40), red) << "the flat leg ends 8 pixels right";
    EXPECT_EQ(image.pixelColor(5, 31), kCellGround);
    EXPECT_EQ(image.pixelColor(14, 40), kCellGround);
    EXPECT_EQ(image.pixelColor(4, 40), kCellGround);
    EXPECT_EQ(image.pixelColor(5, 41), kCellGround);
}

TEST(CellGraphics, BandsAndRectanglesKeepThePaintersBackground)
{
    const QColor fill(250, 100, 0);
    const QColor before(1, 2, 3);
    const struct {
        const char *what;
        std::function<void(QPainter &)> draw;
        // FillBand takes left, top, bottom and width, so 10, 2, 8, 5 ends before column 10 + 5 =
        // 15. A rectangle whose right edge lies left of its left edge paints nothing; the edges
        // are not swapped.
        int left, top, right, bottom;
    } cases[] = {
        {"band", [&](QPainter &p) { DrawFunctions::FillBand(p, 10, 2, 8, 5, fill); }, 10, 2, 15, 8},
        {"rectangle", [&](QPainter &p) { DrawFunctions::FillRectangle(p, 3, 1, 7, 9, fill); }, 3, 1, 7, 9},
        {"empty rectangle", [&](QPainter &p) { DrawFunctions::FillRectangle(p, 7, 1, 3, 9, fill); }, 0, 0, 0, 0},
        {"band of no width", [&](QPainter &p) { DrawFunctions::FillBand(p, 10, 2, 8, 0, fill); }, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = CellCanvas(20, 10);
        QPainter painter(&image);
        // A background used nowhere else, so that any change a fill makes to it shows.
        painter.setBackground(before);
        c.draw(painter);
        EXPECT_EQ(painter.background().color(), before);
        painter.end();
        ExpectOnlyRectangle(image, c.left, c.top, c.right, c.bottom, fill);
    }
}

TEST(CellGraphics, TheRightTriangleIsSixPixelsWideAndCentredInHeight)
{
    const QColor ink(0, 160, 0);
    const struct {
        const char *what;
        int left, top, bottom;
        // Between rows 0 and 20 the middle is 10, so the upright side runs from 7 to 13 and the
        // tip is at 20 + 6 = 26. With left at -3 that side stands at column 0 in full height while
        // the tip stays at -3 + 6 = 3. In the low cell the side is cut to rows 4 to 8.
        QPoint firstTop, firstBottom, tip;
    } cases[] = {
        {"tall cell", 20, 0, 20, {20, 7}, {20, 13}, {26, 10}},
        {"left of the image", -3, 0, 20, {0, 7}, {0, 13}, {3, 10}},
        {"cell lower than the triangle", 20, 4, 8, {20, 4}, {20, 8}, {26, 6}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = CellCanvas(40, 24);
        QPainter painter(&image);
        const QPen pen(Qt::magenta);
        painter.setPen(pen);
        DrawFunctions::DrawRightTriangle(painter, c.left, c.top, 40, c.bottom, ink);
        EXPECT_EQ(painter.pen(), pen) << "the painter's pen is put back";
        painter.end();
        EXPECT_EQ(image.pixelColor(c.firstTop), ink);
        EXPECT_EQ(image.pixelColor(c.firstBottom), ink);
        EXPECT_EQ(image.pixelColor(c.tip), ink);
        EXPECT_EQ(image.pixelColor(c.firstTop - QPoint(0, 1)), kCellGround);
        EXPECT_EQ(image.pixelColor(c.firstBottom + QPoint(0, 1)), kCellGround);
        EXPECT_EQ(image.pixelColor(c.tip + QPoint(1, 0)), kCellGround);
    }
}

TEST(CellGraphics, ALineRunsBetweenItsEndsInclusive)
{
    const QColor ink(90, 90, 90);
    // Style 0 paints the eleven columns 5 to 15, both ends included; style 5 paints nothing.
    for (const auto &[style, drawn] : {std::pair{0, true}, std::pair{5, false}}) {
        SCOPED_TRACE(style);
        QImage image = CellCanvas(20, 7);
        QPainter painter(&image);
        DrawFunctions::DrawLine(painter, 5, 3, 15, 1, ink, style);
        painter.end();
        std::set<int> expected;
        if (drawn)
            for (int x = 5; x <= 15; ++x)
                expected.insert(x);
        EXPECT_EQ(ColumnsIn(image, 3, ink), expected);
        EXPECT_TRUE(ColumnsIn(image, 2, ink).empty());
        EXPECT_TRUE(ColumnsIn(image, 4, ink).empty());
    }
}

TEST(CellGraphics, TheGradientRunsFromTheLeftColourToTheRightColour)
{
    QImage image = CellCanvas(110, 12);
    QPainter painter(&image);
    // The right colour is passed before the left one.
    DrawFunctions::GradientFillRect(painter, 5, 1, 105, 11, 230, 240, 255, 180, 190, 210);
    painter.end();
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
               std::abs(a.blue() - b.blue()) <= 3;
    };
    EXPECT_TRUE(near(image.pixelColor(5, 5), QColor(180, 190, 210))) << image.pixelColor(5, 5).name().toStdString();
    EXPECT_TRUE(near(image.pixelColor(104, 5), QColor(230, 240, 255)))
        << image.pixelColor(104, 5).name().toStdString();
    // Red climbs 50 levels over 100 columns, so neighbours may share a level; it must only never
    // fall.
    for (int x = 6; x < 105; ++x)
        EXPECT_GE(image.pixelColor(x, 5).red(), image.pixelColor(x - 1, 5).red()) << x;
    EXPECT_EQ(image.pixelColor(4, 5), kCellGround);
    EXPECT_EQ(image.pixelColor(105, 5), kCellGround);
    EXPECT_EQ(image.pixelColor(50, 0), kCellGround);
    EXPECT_EQ(image.pixelColor(50, 11), kCellGround);
}

TEST(CellGraphics, ColourNumbersAndGreys)
{
    // Values above 32767 wrap round by 65536: 58650 - 65536 = -6886.
    for (const auto &[value, signed16] :
         {std::pair{0, 0}, {32767, 32767}, {32768, -32768}, {58650, -6886}, {65535, -1}})
        EXPECT_EQ(DrawFunctions::ToColour16(value), signed16) << value;
    // Levels outside 0 to 255 are held at the nearer end.
    for (const auto &[n, level] : {std::pair{245, 245}, {0, 0}, {-5, 0}, {300, 255}})
        EXPECT_EQ(DrawFunctions::GreyColour(n), QColor(level, level, level)) << n;
}

TEST(CellGraphics, APositionBeyondTheNumberRangeIsAnOverflow)
{
    QImage image = CellCanvas(10, 10);
    // Declared after the image, the painter is destroyed before it, also when the exception leaves
    // the block without a call to end.
    QPainter painter(&image);
    try {
        // In a cell ten wide the bar would end near 3e10, far beyond a 32-bit integer.
        DrawFunctions::DrawValueBar(painter, 1, 1, 0, 0, 10, 10, false, 3e9f, Qt::red);
        ADD_FAILURE() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::Overflow);
    }
}

} // namespace
} // namespace UiSupportTest
