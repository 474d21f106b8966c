// The value cells drawn from what the refresh left in each row: bands, ticks
// and bars against the row's reference, the value's text and its colour.
#include "analysis/widgets/Summaries2.h"

#include <QPainter>

void Summaries2::setUpDrawing() {}

Variant Summaries2::DrawBar(QPainter &dc, int32_t row, int32_t col, int32_t left, int32_t top, int32_t right,
                            int32_t bottom, bool done, float value, bool warning)
{
    (void)dc;
    (void)row;
    (void)col;
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
    (void)done;
    (void)value;
    (void)warning;
    return Variant();
}

void Summaries2::Analyses_DrawCell(QPainter &dc, int32_t row, int32_t col, int left, int top, int right,
                                   int bottom, bool &done)
{
    DrawAnalysisCell(dc, row, col, left, top, right, bottom, done);
}

void Summaries2::DrawAnalysisCell(QPainter &dc, int32_t row, int32_t col, int left, int top, int right,
                                  int bottom, bool &done)
{
    (void)dc;
    (void)row;
    (void)col;
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
    (void)done;
}
