// The glyphs of the toolbar pictures, drawn on a 24-unit grid and scaled to the
// picture's size, and the disabled and hot versions made from them.
#include "ui/support/widgets/ImageHolderFormsArtwork.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

namespace HolderArtwork {

namespace {

const QColor kOutline(60, 60, 60);
const QColor kGreen(40, 150, 60);
const QColor kBlue(40, 90, 180);
const QColor kRed(200, 40, 40);
const QColor kYellow(240, 200, 70);
const QColor kGrey(150, 150, 150);
// The alpha byte is full, so ground pixels are opaque in the flat picture.
constexpr QRgb kMagenta = 0xFFFF00FF;

// A sheet with its top right corner folded over by 5 units. The outline skips that corner and the
// second line draws the flap. Pen and brush stay set for whatever is drawn next.
void page(QPainter &p, const QRectF &r)
{
    const qreal fold = 5;
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(),
                            r.bottomLeft()});
    p.drawPolyline(
        QPolygonF{{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}});
}

// Uses the left, right and top of the rectangle; the height is ignored and count decides how far
// down the lines go. Three lines from a top of 12 lie at 12, 15 and 18.
void textLines(QPainter &p, const QRectF &r, int count)
{
    p.setPen(QPen(kGrey, 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(r.left(), r.top() + 3 * i), QPointF(r.right(), r.top() + 3 * i));
}

// A block arrow pointing at the angle (0 to the right), centred on the point.
void arrow(QPainter &p, QPointF centre, qreal angle, const QColor &colour, qreal scale = 1)
{
    p.save();
    // Painter transforms act on a point in reverse order: the arrow is scaled, then turned about
    // its own middle, then moved to the centre. Moving these calls about would swing it round the
    // corner of the picture. As y grows downwards, 90 points down and 180 left.
    p.translate(centre);
    p.rotate(angle);
    p.scale(scale, scale);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    // Drawn round the origin, 18 units long with its tip at (9, 0). Centred on x = 12 at scale 1
    // it spans 3 to 21.
    p.drawPolygon(QPolygonF{{-9, -3}, {1, -3}, {1, -8}, {9, 0}, {1, 8}, {1, 3}, {-9, 3}});
    p.restore();
}

// A curved arrow turning clockwise (or, mirrored, anticlockwise).
void turningArrow(QPainter &p, bool clockwise, const QColor &colour)
{
    p.save();
    if (!clockwise) {
        // Mirrors the grid about its middle, so x becomes 24 - x and the head at 22 lands at 2.
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The negative
    // span runs clockwise from 200 degrees over the top to 0, ending at (18, 13), where the head
    // is put on.
    p.drawArc(QRectF(4, 6, 14, 14), 200 * 16, -200 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{13, 13}, {22, 13}, {17.5, 19}});
    p.restore();
}

// A table row with one column line; the two row deletions and the insertion paint their mark over
// it.
void row(QPainter &p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 8, 20, 8));
    p.drawLine(QPointF(9, 8), QPointF(9, 16));
}

// The round caps reach half the pen's width beyond the rectangle, so it must be set in from the
// picture's edge.
void cross(QPainter &p, const QRectF &r, const QColor &colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void letterInCircle(QPainter &p, const QString &letter, const QColor &colour)
{
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    QFont font;
    // Measured in grid units, as the painter's scale applies to text too: at a 16-pixel glyph size
    // the letter comes out at 10 pixels.
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, letter);
}

using Glyph = std::function<void(QPainter &)>;

// The table is built on the first call and kept. Keys must be written in capitals, because
// ToolbarPicture() looks them up in capitals; "NextPage" finds "NEXTPAGE". Each glyph gets a fresh
// painter, so it may leave pen and brush changed.
const QHash<QString, Glyph> &glyphs()
{
    static const QHash<QString, Glyph> table = {
        {QStringLiteral("BACK"), [](QPainter &p) { arrow(p, {12, 12}, 180, kGreen); }},
        {QStringLiteral("NEXT"), [](QPainter &p) { arrow(p, {12, 12}, 0, kGreen); }},
        {QStringLiteral("NEW"),
         [](QPainter &p) {
             page(p, QRectF(4, 2, 16, 20));
             // page() leaves its outline pen set; without this the disc would get a grey rim.
             p.setPen(Qt::NoPen);
             p.setBrush(kYellow);
             p.drawEllipse(QRectF(2, 1, 7, 7));
         }},
        {QStringLiteral("OPEN"),
         [](QPainter &p) {
             p.setPen(QPen(kYellow.darker(160), 1));
             p.setBrush(kYellow.darker(115));
             // The darker back goes first and the slanted front is painted over it, sharing the
             // bottom edge at y = 19.
             p.drawPolygon(QPolygonF{{2, 5}, {9, 5}, {11, 7}, {20, 7}, {20, 19}, {2, 19}});
             p.setBrush(kYellow);
             p.drawPolygon(QPolygonF{{5, 10}, {23, 10}, {20, 19}, {2, 19}});
         }},
        {QStringLiteral("SAVE"),
         [](QPainter &p) {
             p.setPen(QPen(kBlue.darker(150), 1));
             p.setBrush(kBlue);
             p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6, 4, 12, 7));
             p.setBrush(kGrey);
             p.drawRect(QRectF(8, 15, 8, 6));
         }},
        {QStringLiteral("PRINT"),
         [](QPainter &p) {
             p.setPen(QPen(kOutline, 1));
             p.setBrush(Qt::white);
             // Painted from back to front: the body covers the foot of this sheet, and the printed
             // sheet then covers the body.
             p.drawRect(QRectF(7, 2, 10, 8));
             p.setBrush(kGrey);
             p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6, 14, 12, 8));
             textLines(p, QRectF(8, 17, 8, 3), 2);
         }},
        {QStringLiteral("GRAPHS"),
         [](QPainter &p) {
             p.setPen(QPen(kOutline, 1));
             p.setBrush(kRed);
             // Top and height of each bar add up to 21, the base line: 12 + 9, 5 + 16 and 9 + 12.
             p.drawRect(QRectF(4, 12, 4, 9));
             p.setBrush(kGreen);
             p.drawRect(QRectF(10, 5, 4, 16));
             p.setBrush(kBlue);
             p.drawRect(QRectF(16, 9, 4, 12));
             p.drawLine(QPointF(2, 21), QPointF(22, 21));
         }},
        {QStringLiteral("EDIT"),
         [](QPainter &p) {
             p.save();
             p.translate(12, 12);
             // The pencil is laid out flat round the origin and turned here, which brings its tip
             // to the upper right.
             p.rotate(-45);
             p.setPen(QPen(kOutline, 1));
             p.setBrush(kYellow);
             p.drawRect(QRectF(-10, -3, 14, 6));
             p.setBrush(QColor(240, 210, 170));
             p.drawPolygon(QPolygonF{{4, -3}, {10, 0}, {4, 3}});
             p.setBrush(kRed);
             p.drawRect(QRectF(-12, -3, 2, 6));
             p.restore();
         }},
        {QStringLiteral("COPY"),
         [](QPainter &p) {
             page(p, QRectF(2, 2, 12, 15));
             // Drawn second, so the front sheet hides the corner of the one behind.
             page(p, QRectF(9, 7, 12, 15));
             textLines(p, QRectF(11, 12, 7, 6), 3);
         }},
        {QStringLiteral("SETUP"),
         [](QPainter &p) {
             page(p, QRectF(3, 2, 14, 19));
             p.setPen(QPen(kOutline, 1));
             p.setBrush(kGrey);
             for (int i = 0; i < 8; ++i) {
                 // Saving for each tooth keeps the turns from adding up; every tooth is placed at
                 // its own multiple of 45 degrees.
                 p.save();
                 p.translate(16, 16);
                 p.rotate(45 * i);
                 p.drawRect(QRectF(-1.5, -7, 3, 3));
                 p.restore();
             }
             // The teeth reach from 7 to 4 units off the centre, so this disc of radius 5, painted
             // after them, hides their inner ends.
             p.drawEllipse(QPointF(16, 16), 5, 5);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(16, 16), 2, 2);
         }},
        {QStringLiteral("SCREENVIEW"),
         [](QPainter &p) {
             p.setPen(QPen(kOutline, 1));
             p.setBrush(kOutline);
             p.drawRoundedRect(QRectF(2, 3, 20, 14), 1, 1);
             p.setBrush(QColor(120, 170, 230));
             p.drawRect(QRectF(4, 5, 16, 10));
             p.setBrush(kGrey);
             p.drawRect(QRectF(10, 17, 4, 2));
             p.drawRect(QRectF(6, 19, 12, 2));
         }},
        {QStringLiteral("QUERY"),
         [](QPainter &p) {
             p.setPen(QPen(QColor(140, 90, 40), 4, Qt::SolidLine, Qt::RoundCap));
             // The handle comes first so that the lens covers its rounded inner end.
             p.drawLine(QPointF(15, 15), QPointF(21, 21));
             p.setPen(QPen(kOutline, 2));
             p.setBrush(QColor(200, 225, 250));
             p.drawEllipse(QPointF(10, 10), 7, 7);
         }},
        {QStringLiteral("LABEL"),
         [](QPainter &p) {
             p.setPen(QPen(kOutline, 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(5, 2, 14, 20));
             p.setPen(QPen(Qt::black, 2));
             p.drawLine(QPointF(7, 5), QPointF(17, 5));
             p.drawLine(QPointF(7, 9), QPointF(17, 9));
             textLines(p, QRectF(7, 12, 10, 9), 4);
         }},
        {QStringLiteral("CLOSE"), [](QPainter &p) { cross(p, QRectF(5, 5, 14, 14), kRed, 4); }},
        {QStringLiteral("NEXTPAGE"),
         [](QPainter &p) {
             page(p, QRectF(2, 2, 14, 19));
             // At 0.6 the arrow is 10.8 units long and spans x from 10.6 to 21.4, over the page's
             // right edge. "PREVIOUSPAGE" is the mirror image: 16 becomes 8 and the angle 180.
             arrow(p, {16, 16}, 0, kGreen, 0.6);
         }},
        {QStringLiteral("PREVIOUSPAGE"),
         [](QPainter &p) {
             page(p, QRectF(8, 2, 14, 19));
             arrow(p, {8, 16}, 180, kGreen, 0.6);
         }},
        {QStringLiteral("CUT"),
         [](QPainter &p) {
             p.setPen(QPen(kGrey.darker(130), 2));
             p.drawLine(QPointF(9, 15), QPointF(17, 2));
             p.drawLine(QPointF(15, 15), QPointF(7, 2));
             p.setPen(QPen(kRed, 2));
             // Keeps the finger rings open, so what lies behind shows through them.
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(7, 18), 3.5, 3.5);
             p.drawEllipse(QPointF(17, 18), 3.5, 3.5);
         }},
        {QStringLiteral("PASTE"),
         [](QPainter &p) {
             p.setPen(QPen(QColor(110, 70, 30), 1));
             p.setBrush(QColor(180, 120, 60));
             p.drawRoundedRect(QRectF(3, 4, 14, 18), 2, 2);
             p.setBrush(kGrey);
             p.drawRect(QRectF(7, 2, 6, 4));
             page(p, QRectF(10, 9, 11, 13));
         }},
        {QStringLiteral("ANALYSISPANE"),
         [](QPainter &p) {
             p.setPen(QPen(kOutline, 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2, 3, 20, 18));
             p.setBrush(kBlue);
             p.drawRect(QRectF(2, 3, 20, 4));
             p.setBrush(QColor(210, 240, 210));
             // Starts at y = 7, where the title bar ends, and runs to the frame's lower edge at
             // 21.
             p.drawRect(QRectF(14, 7, 8, 14));
             textLines(p, QRectF(15.5, 10, 5, 9), 4);
         }},
        {QStringLiteral("ANALYSES"),
         [](QPainter &p) {
             const QRectF circle(3, 3, 18, 18);
             p.setPen(QPen(kOutline, 1));
             p.setBrush(kRed);
             // Start and span are in sixteenths of a degree. Each slice starts where the one
             // before ends: 90 + 140 = 230, 230 + 80 = 310, 310 + 90 = 400, which is 40, and 40 +
             // 50 = 90. A changed span must be made up in another slice, or a gap or overlap
             // shows.
             p.drawPie(circle, 90 * 16, 140 * 16);
             p.setBrush(kGreen);
             p.drawPie(circle, 230 * 16, 80 * 16);
             p.setBrush(kBlue);
             p.drawPie(circle, 310 * 16, 90 * 16);
             p.setBrush(kYellow);
             p.drawPie(circle, 40 * 16, 50 * 16);
         }},
        {QStringLiteral("HELP"), [](QPainter &p) { letterInCircle(p, QStringLiteral("?"), kBlue); }},
        {QStringLiteral("SORT"),
         [](QPainter &p) {
             p.setPen(QPen(kBlue, 2));
             // Four bars, each 2.5 units shorter than the one above: they end at 13, 10.5, 8 and
             // 5.5.
             for (int i = 0; i < 4; ++i)
                 p.drawLine(QPointF(2, 5 + 4 * i), QPointF(13 - 2.5 * i, 5 + 4 * i));
             arrow(p, {18, 12}, 90, kGreen, 0.9);
         }},
        {QStringLiteral("DELETE"),
         [](QPainter &p) {
             p.setPen(QPen(kOutline, 1));
             p.setBrush(kGrey);
             p.drawRect(QRectF(4, 4, 16, 3));
             p.drawRect(QRectF(10, 2, 4, 2));
             p.setBrush(QColor(200, 200, 200));
             p.drawPolygon(QPolygonF{{5, 7}, {19, 7}, {17, 22}, {7, 22}});
             p.drawLine(QPointF(10, 10), QPointF(10, 19));
             p.drawLine(QPointF(14, 10), QPointF(14, 19));
         }},
        {QStringLiteral("DELETE2"),
         [](QPainter &p) {
             row(p);
             // Hangs over the row's lower right, leaving the column line at x = 9 visible.
             cross(p, QRectF(12, 12, 9, 9), kRed, 3);
         }},
        {QStringLiteral("DELETE3"),
         [](QPainter &p) {
             row(p);
             p.setPen(QPen(kRed, 3));
             p.drawLine(QPointF(12, 19), QPointF(21, 19));
         }},
        {QStringLiteral("INSERT"),
         [](QPainter &p) {
             row(p);
             p.setPen(QPen(kGreen, 3));
             p.drawLine(QPointF(17, 13), QPointF(17, 22));
             // Crosses the upright at its middle, y = 17.5, to make a plus sign.
             p.drawLine(QPointF(12.5, 17.5), QPointF(21.5, 17.5));
         }},
        {QStringLiteral("REDO"), [](QPainter &p) { turningArrow(p, true, kBlue); }},
        {QStringLiteral("UNDO"), [](QPainter &p) { turningArrow(p, false, kBlue); }},
        {QStringLiteral("REFRESH"),
         [](QPainter &p) {
             p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             // Two arcs of 150 degrees, half a turn apart: 100 to 250 and 280 to 430, which is 70.
             // The gaps of 30 degrees at top and bottom take the arrowheads.
             p.drawArc(QRectF(4, 4, 16, 16), 100 * 16, 150 * 16);
             p.drawArc(QRectF(4, 4, 16, 16), 280 * 16, 150 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawPolygon(QPolygonF{{12, 0}, {17, 4}, {12, 8}});
             // The first head turned half round about (12, 12), so both point clockwise.
             p.drawPolygon(QPolygonF{{12, 16}, {7, 20}, {12, 24}});
         }},
        {QStringLiteral("TOOLS"),
         [](QPainter &p) {
             p.save();
             p.translate(12, 12);
             // The spanner is drawn upright with its head at the top; the turn brings the head to
             // the upper right.
             p.rotate(45);
             p.setPen(QPen(kOutline, 1));
             p.setBrush(kGrey);
             p.drawRect(QRectF(-2, -2, 4, 12));
             p.drawEllipse(QPointF(0, -6), 6, 6);
             p.setBrush(Qt::white);
             // The jaw is painted white over the head and not cut out, so it stays opaque on any
             // background.
             p.drawRect(QRectF(-2, -13, 4, 7));
             p.restore();
         }},
        {QStringLiteral("EXCEL"),
         [](QPainter &p) {
             p.setPen(QPen(kGreen.darker(140), 1));
             p.setBrush(kGreen);
             p.drawRect(QRectF(3, 3, 18, 18));
             p.setPen(QPen(QColor(200, 240, 200), 1));
             for (int i = 1; i < 4; ++i) {
                 p.drawLine(QPointF(3 + 4.5 * i, 3), QPointF(3 + 4.5 * i, 21));
                 p.drawLine(QPointF(3, 3 + 4.5 * i), QPointF(21, 3 + 4.5 * i));
             }
             cross(p, QRectF(8, 8, 8, 8), Qt::white, 2.5);
         }},
        {QStringLiteral("TIVEN"), [](QPainter &p) { letterInCircle(p, QStringLiteral("T"), QColor(130, 60, 160)); }},
    };
    return table;
}

// Stands in for a key that has no glyph, among them the pictured elements without a key in the
// 16-pixel form.
void plainDiamond(QPainter &p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kGrey);
    p.drawPolygon(QPolygonF{{12, 3}, {21, 12}, {12, 21}, {3, 12}});
}

// Disabled: a light grey picture keeping the glyph's shading; hot: brighter.
QRgb restyled(QRgb pixel, PictureState state)
{
    if (state == PictureState::Normal || qAlpha(pixel) == 0)
        return pixel;
    const QColor colour = QColor::fromRgba(pixel);
    if (state == PictureState::Hot) {
        // 135 means 35 percent brighter; white has no room to rise and stays white.
        const QColor hot = colour.lighter(135);
        return qRgba(hot.red(), hot.green(), hot.blue(), qAlpha(pixel));
    }
    // Maps brightness 0 to 255 onto 140 to 240: black becomes 140, white 240 and a mid grey of 150
    // becomes 198. The alpha is kept, so smoothed edges stay smooth.
    const int grey = 140 + qGray(pixel) * 100 / 255;
    return qRgba(grey, grey, grey, qAlpha(pixel));
}

} // namespace

// Draws the glyph with alpha, restyles it for the state, then flattens it if the format has no
// alpha. Restyling must come before flattening, or the magenta ground would be greyed or
// brightened as well.
QImage ToolbarPicture(const QString &key, PictureState state, int glyphSize, int canvas, QImage::Format format)
{
    QImage art(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the glyph does not cover the whole canvas.
    art.fill(Qt::transparent);
    {
        // The inner block ends the painter before art is converted and replaced; an image should
        // not be changed with a painter still active on it.
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        // Fits the 24-unit grid to the glyph size, not the canvas: at size 16, grid point 21 falls
        // on pixel 14, and the rest of a 24-pixel canvas stays empty.
        p.scale(glyphSize / 24.0, glyphSize / 24.0);
        // The key lists mix capitals and small letters, while the table has capitals alone.
        const auto glyph = glyphs().constFind(key.toUpper());
        if (glyph != glyphs().constEnd())
            glyph.value()(p);
        else
            plainDiamond(p);
    }
    // Plain ARGB32 is what restyled() produces and what the early return below hands out.
    art = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < canvas; ++y)
        for (int x = 0; x < canvas; ++x)
            art.setPixel(x, y, restyled(art.pixel(x, y), state));
    if (format == QImage::Format_ARGB32)
        return art;

    // Without an alpha channel: a pixel mostly covered takes the glyph's colour,
    // the rest the magenta ground that the image lists make transparent.
    QImage flat(canvas, canvas, QImage::Format_RGB888);
    for (int y = 0; y < canvas; ++y)
        for (int x = 0; x < canvas; ++x) {
            const QRgb p = art.pixel(x, y);
            // Half coverage is the limit: alpha 128 becomes a fully opaque glyph pixel, 127
            // becomes ground. Smoothed edges therefore turn hard, and no blend of glyph and
            // magenta arises.
            flat.setPixel(x, y, qAlpha(p) >= 128 ? (p | 0xFF000000u) : kMagenta);
        }
    // Dithering is turned off so that each pixel takes its nearest palette colour; otherwise the
    // even magenta ground could break up into specks of other colours.
    if (format == QImage::Format_Indexed8)
        return flat.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return flat.convertToFormat(format);
}

} // namespace HolderArtwork
