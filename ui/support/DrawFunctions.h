// Drawing helpers of the UI support library: grey shades and the small marks
// grids paint over their cells, written inline so that a caller needs no
// library of its own for them. Coordinates are the painter's pixels; right and
// bottom are exclusive.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QString>

namespace DrawFunctions {

// The grey RGB(n, n, n); n is kept within 0 to 255.
inline QColor GreyColour(int n)
{
    const int level = n < 0 ? 0 : n > 255 ? 255 : n;
    return QColor(level, level, level);
}

// A filled triangle with legs of 8 pixels in the cell's bottom-left corner (or
// its bottom-right one when atRight), in the colour.
inline void DrawCornerTriangle(QPainter &painter, int left, int top, int right, int bottom, const QColor &colour,
                               bool atRight)
{
    (void)top;
    constexpr int leg = 8;
    QPolygon corner;
    if (atRight)
        corner << QPoint(right - leg, bottom) << QPoint(right, bottom) << QPoint(right, bottom - leg);
    else
        corner << QPoint(left, bottom - leg) << QPoint(left, bottom) << QPoint(left + leg, bottom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawPolygon(corner);
    painter.restore();
}

// A note in the painter's font with its top-left corner at (left, top): dark
// grey on a light grey ground, whatever the colour asked for; right and bottom
// are not used.
inline void DrawHintText(QPainter &painter, int left, int top, int right, int bottom, const QString &text,
                         const QColor &colour)
{
    (void)right;
    (void)bottom;
    (void)colour;
    const QFontMetrics metrics(painter.font());
    const QRect box(left, top, metrics.horizontalAdvance(text), metrics.height());
    painter.save();
    painter.fillRect(box, QColor(240, 240, 240));
    painter.setPen(QColor(100, 100, 100));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace DrawFunctions
