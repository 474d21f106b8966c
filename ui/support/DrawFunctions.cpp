// Owner-drawn cell graphics on a painter. Filling a rectangle in a colour sets the
// painter's background to that colour first, as later steps of the bars rely on
// the colour left behind; the triangles and lines keep the painter's own pen and
// brush.
#include "ui/support/DrawFunctions.h"

#include "common/Colours.h"
#include "common/CxError.h"
#include "common/TextConversions.h"
#include "ui/support/Monitor.h"

#include <QBrush>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRgba64>
#include <cmath>
#include <limits>

namespace DrawFunctions {

namespace {

// A computed position in whole pixels, halves to the even neighbour; one that
// does not fit raises an overflow for the caller's handler.
int toPixel(double position)
{
    const double rounded = std::nearbyint(position);
    // The range test is negated so that NaN, which fails both comparisons, raises the overflow too
    // instead of reaching the cast.
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw CxError(CxErr::Overflow);
    return static_cast<int>(rounded);
}

// Adding as doubles lets a total beyond the int range reach toPixel and raise its overflow; adding
// the ints directly would be undefined there.
int sum(int a, int b)
{
    return toPixel(double(a) + double(b));
}

void fillIn(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour)
{
    // Set before the size test, so even an empty rectangle leaves its colour behind.
    dc.setBackground(colour);
    // right and bottom are exclusive, while a QRect built from two points includes both, hence the
    // -1: left 10 and right 11 fill one column.
    if (right > left && bottom > top)
        dc.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), colour);
}

// Status colour 1 of the painter's device, darkened by 40 in every channel.
QColor darkenedCaution(const QPainter &dc)
{
    const QColor caution = Monitor::StatusColour(1, dc);
    const int32_t shifted =
        GlobalX::ShiftColour(GlobalX::RgbClamped(caution.red(), caution.green(), caution.blue()), -40);
    return QColor(GlobalX::RedOf(shifted), GlobalX::GreenOf(shifted), GlobalX::BlueOf(shifted));
}

void fillPolygon(QPainter &dc, const QPolygon &points, const QColor &colour)
{
    // The save and restore keep the pen, brush and antialiasing hint set here from reaching the
    // caller's later drawing.
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setPen(QPen(colour, 1));
    dc.setBrush(colour);
    dc.drawPolygon(points);
    dc.restore();
}

Qt::PenStyle penStyleOf(int style)
{
    // Style 0 and any number not listed draw a solid line.
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// ToColour16 returns a signed value and the cast back to unsigned restores it: 255 gives 65025,
// then -511, then 65025 again.
quint16 channel16(int channel)
{
    // 8-bit channels scale by 255, so 255 stays just below the 16-bit top.
    return static_cast<quint16>(ToColour16(GlobalX::ClampColourComponent(channel) * 255));
}

} // namespace

QColor GreyColour(int n)
{
    const int level = GlobalX::ClampColourComponent(n);
    return QColor(level, level, level);
}

void DrawScaleTicks(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom,
                    const QColor &colour, int32_t count, int32_t marked, bool done)
{
    (void)row;
    (void)col;
    (void)done;
    (void)colour;
    // The tick at index 0 covers this white column; it stays in view only when ticks is negative
    // and the loop does not run.
    fillIn(dc, left, top, sum(left, 1), bottom, Qt::white);
    const QColor tick = darkenedCaution(dc);
    // Leaves the tick colour as the background even when no tick is drawn.
    dc.setBackground(tick);
    const int ticks = static_cast<int16_t>(count);
    const double width = double(right) - double(left);
    for (int i = 0; i <= ticks; ++i) {
        // The width is split into ticks + 1 parts, so the right edge gets no tick: left 0, right
        // 100 and 4 ticks give 0, 20, 40, 60 and 80.
        const int x = toPixel(width * i / (ticks + 1) + left);
        // The marked tick is two pixels wide; marked counts from 0 at the left edge, and a number
        // outside the loop's range marks none.
        fillIn(dc, x, top, sum(x, i == marked ? 2 : 1), bottom, tick);
    }
}

void DrawRangeBar(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom, bool done,
                  float low, float high, float value)
{
    (void)row;
    (void)col;
    (void)done;
    const double width = double(right) - double(left);
    // Fractions run from 0 at left to 1 at right: with left 10 and right 110, 0.25 lands on 35.
    const auto at = [&](float fraction) { return toPixel(double(fraction) * width + left); };
    const QColor band = Monitor::StatusColour(0, dc);
    const QColor outside = Monitor::StatusColour(1, dc);
    if (value != 0)
        fillIn(dc, left, top, at(value), bottom, darkenedCaution(dc));
    // Empty when value is at or past low, as fillIn then paints nothing.
    fillIn(dc, at(value), top, at(low), bottom, outside);
    fillIn(dc, at(high), top, right, bottom, outside);
    // Painted last, so it covers the darkened bar from low onwards and leaves the band colour as
    // the background. With low 0.3, high 0.8 and value 0.6, the dark part shows only up to 0.3.
    fillIn(dc, at(low), top, at(high), bottom, band);
}

void DrawValueBar(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom, bool done,
                  NutVal value, const QColor &colour)
{
    (void)row;
    (void)col;
    (void)top;
    (void)done;
    const float magnitude = CalcFunctions::NutValMagnitude(value);
    // A negative magnitude means no bar at all.
    if (magnitude < 0)
        return;
    const int x = toPixel(double(magnitude) * (double(right) - double(left)) + left);
    // The bar is four pixels high with one row free beneath it: bottom 20 fills rows 15 to 18.
    const int barTop = sum(bottom, -5);
    const int barBottom = sum(bottom, -1);
    // Filled directly rather than through fillIn, so the painter's background stays as it was.
    if (x > left && barBottom > barTop)
        dc.fillRect(QRect(QPoint(left, barTop), QPoint(x - 1, barBottom - 1)), colour);
}

void DrawCornerTriangle(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour, bool atRight)
{
    (void)top;
    // Both legs meet in the cell's bottom corner: right 100 and bottom 20 give (92, 20), (100, 20)
    // and (100, 12).
    constexpr int leg = 8;
    QPolygon corner;
    if (atRight)
        corner << QPoint(sum(right, -leg), bottom) << QPoint(right, bottom) << QPoint(right, sum(bottom, -leg));
    else
        corner << QPoint(left, sum(bottom, -leg)) << QPoint(left, bottom) << QPoint(sum(left, leg), bottom);
    fillPolygon(dc, corner, colour);
}

void FillBand(QPainter &dc, int left, int top, int bottom, int width, const QColor &colour)
{
    // fillIn changes the background, so it is put back afterwards and a band leaves no colour
    // behind for later steps.
    const QBrush previous = dc.background();
    fillIn(dc, left, top, sum(left, width), bottom, colour);
    dc.setBackground(previous);
}

void FillRectangle(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour)
{
    // Unlike a bare fillIn, this leaves the background unchanged for the caller, even for an empty
    // rectangle.
    const QBrush previous = dc.background();
    fillIn(dc, left, top, right, bottom, colour);
    dc.setBackground(previous);
}

void DrawRightTriangle(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour)
{
    (void)right;
    // Centres an arrow six pixels high: top 0 and bottom 20 give an inset of 7, a base from 7 to
    // 13 and a tip at 10.
    const int inset = GlobalX::NonNegative(toPixel((double(bottom) - double(top) - 6) / 2));
    const int y1 = sum(top, inset);
    const int y2 = sum(bottom, -inset);
    const int x0 = GlobalX::NonNegative(left);
    QPolygon arrow;
    // The tip is measured from left itself, not from x0.
    arrow << QPoint(x0, y1) << QPoint(x0, y2) << QPoint(sum(left, 6), toPixel((double(y2) - y1) / 2 + y1));
    fillPolygon(dc, arrow, colour);
}

void DrawLine(QPainter &dc, int x1, int y, int x2, int width, const QColor &colour, int penStyle)
{
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    // A width of 0 is Qt's cosmetic pen, one pixel wide whatever the painter's scale.
    dc.setPen(QPen(QBrush(colour), width, penStyleOf(penStyle)));
    dc.setBrush(colour);
    // Both ends are drawn: the outline runs there and back.
    dc.drawPolygon(QPolygon({QPoint(x1, y), QPoint(x2, y)}));
    dc.restore();
}

void GradientFillRect(QPainter &dc, int left, int top, int right, int bottom, int redRight, int greenRight,
                      int blueRight, int redLeft, int greenLeft, int blueLeft)
{
    if (right <= left || bottom <= top)
        return;
    // Opaque: the painted pixels take the colours, not a blend with what was there.
    const QColor atLeft = QColor::fromRgba64(channel16(redLeft), channel16(greenLeft), channel16(blueLeft));
    const QColor atRight = QColor::fromRgba64(channel16(redRight), channel16(greenRight), channel16(blueRight));
    // Only x varies, so the colours run straight across. The right colour belongs to the exclusive
    // edge, so the last painted column falls just short of it.
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0, atLeft);
    gradient.setColorAt(1, atRight);
    dc.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), gradient);
}

int16_t ToColour16(int32_t value)
{
    // Folds 0 to 65535 into a signed 16-bit value with the same bits: 32767 stays, 32768 becomes
    // -32768 and 65535 becomes -1.
    return static_cast<int16_t>(value < 32768 ? value : value - 65536);
}

void DrawHintText(QPainter &dc, int left, int top, int right, int bottom, const QString &text, const QColor &colour)
{
    (void)right;
    (void)bottom;
    (void)colour;
    const QFontMetrics metrics(dc.font());
    // The box is sized by the text in the painter's current font, so a long hint can reach past
    // the right edge passed in.
    const QRect box(left, top, metrics.horizontalAdvance(text), metrics.height());
    dc.save();
    dc.fillRect(box, QColor(240, 240, 240));
    dc.setPen(QColor(100, 100, 100));
    dc.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    dc.restore();
}

} // namespace DrawFunctions
