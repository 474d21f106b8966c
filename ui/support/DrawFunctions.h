// The small graphics that owner-drawn grids put into their cells: scale ticks,
// range and value bars, triangles, bands, lines, a two-colour gradient and a hint
// text, all on the painter the grid hands over, in its pixels. Rectangles take
// left and top inclusive, right and bottom exclusive; an empty one draws nothing.
#pragma once

#include "values/NutVal.h"

#include <QColor>
#include <QString>
#include <cstdint>

class QPainter;

namespace DrawFunctions {

// The grey RGB(n, n, n); n is kept within 0 to 255.
QColor GreyColour(int n);

// The grid-cell helpers take the grid's DrawCell arguments as they come; row,
// column and the done flag do not change the drawing.

// A white first column, then count + 1 ticks (count taken as a 16-bit number) from
// the left edge on, none on the right edge; the tick at index marked is 2 pixels
// wide. The ticks are darkened status colour 1 whatever colour is passed, and the
// painter keeps that colour as its background.
void DrawScaleTicks(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom,
                    const QColor &colour, int32_t count, int32_t marked, bool done);
// The band from low to high (fractions of the width) in status colour 0, the rest
// in status colour 1, and the part left of both value and low darkened. The
// painter keeps status colour 0 as its background.
void DrawRangeBar(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom, bool done,
                  float low, float high, float value);
// A bar 4 pixels high above the cell's last row, from the left edge to the
// value's numeric part of the width. A status code (a negative numeric part)
// fills nothing.
void DrawValueBar(QPainter &dc, int32_t row, int32_t col, int left, int top, int right, int bottom, bool done,
                  NutVal value, const QColor &colour);
// A filled triangle with legs of 8 pixels in the cell's bottom-left corner (or its
// bottom-right one when atRight); its corner point is (left, bottom).
void DrawCornerTriangle(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour, bool atRight);
// Fills {left, top, left + width, bottom} and keeps the painter's background.
void FillBand(QPainter &dc, int left, int top, int bottom, int width, const QColor &colour);
// Fills the rectangle and keeps the painter's background.
void FillRectangle(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour);
// A triangle pointing right, 6 pixels wide and about 6 high, at the cell's left
// edge and centred in its height.
void DrawRightTriangle(QPainter &dc, int left, int top, int right, int bottom, const QColor &colour);
// A horizontal line from x1 to x2, both ends included, with a pen of the width
// and style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none).
void DrawLine(QPainter &dc, int x1, int y, int x2, int width, const QColor &colour, int penStyle);
// A horizontal gradient from the left-edge colour to the right-edge colour; the
// channels are 0 to 255.
void GradientFillRect(QPainter &dc, int left, int top, int right, int bottom, int redRight, int greenRight,
                      int blueRight, int redLeft, int greenLeft, int blueLeft);
// The low 16 bits of value (0 to 65535) as a signed 16-bit number.
int16_t ToColour16(int32_t value);
// A note in the painter's font with its top-left corner at (left, top): dark grey
// on a light grey ground, whatever the colour asked for; right and bottom are not
// used.
void DrawHintText(QPainter &dc, int left, int top, int right, int bottom, const QString &text, const QColor &colour);

} // namespace DrawFunctions
