// The view's private state, shared by the files that implement it: the look of
// the whole grid, and what the mouse and keys are in the middle of.
#pragma once

#include "ui/grid/widgets/GridView.h"

#include <QHash>
#include <QStaticText>

// Colours, grid lines and modes of the whole grid. BackColor, ForeColor, the
// alternate colour and the selection colours live in the palette, where
// GlobalX::RowBackColour and the in-cell editor read them.
struct GridView::Look {
    QColor backColorAlternate;
    QColor backColorFixed;
    QColor foreColorFixed;
    QColor backColorBkg;
    QColor gridColor;
    QColor gridColorFixed;
    int16_t gridLines = 1;
    int16_t gridLinesFixed = 2;
    int16_t gridLineWidth = 1;
    int16_t appearance = 1;
    int16_t borderStyle = 1;
    int16_t highLight = 1;
    int16_t focusRect = 1;
    bool extendLastCol = false;
    bool ownerDraw = false;
    // Texts laid out for painting, by font and text.
    QHash<QString, QStaticText> laidOutTexts;
};

// A press, drag, resize or hover in progress.
struct GridView::InputState {
};
