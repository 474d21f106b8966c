// The view's private state, shared by the files that implement it: the look of
// the whole grid, and what the mouse and keys are in the middle of.
#pragma once

#include "ui/grid/widgets/GridKeys.h"
#include "ui/grid/widgets/GridView.h"

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QStaticText>

class QKeyEvent;
class QTimer;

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
    bool spillText = false;
    QList<int32_t> spillCols;
    bool spills(int32_t col) const { return spillCols.isEmpty() || spillCols.contains(col); }
    int16_t scrollBars = 3;
    int32_t rowHeightMin = 0;
    // Cells are being painted onto a printer's page: no selection, no focus
    // frame, and fonts sized for the page's scale.
    bool printing = false;
    // Texts laid out for painting, by font and text.
    QHash<QString, QStaticText> laidOutTexts;
    // Cut texts as shortened to their room, by font, room and text.
    QHash<QString, QString> elidedTexts;
    // Texts of the row being painted that are wider than their cells: painted
    // again over the empty cells to their right once the row is painted.
    struct SpilledText {
        int32_t col = 0;
        QRect box;
        QFont font;
        QColor colour;
        int alignment = 0;
        QString text;
    };
    std::vector<SpilledText> spilled;
};

// A press, drag, resize or hover in progress.
struct GridView::InputState {
    // What the mouse button held down is doing.
    enum class Press { None, Cancelled, Selecting, ResizingCol, ResizingRow, PendingDrag, OnButton };
    Press press = Press::None;
    QPoint pressPoint;
    int32_t pressRow = -1;
    int32_t pressCol = -1;
    // A press on a row header (1) or column header (2) selects whole rows or columns.
    int selectWhole = 0;
    // List-box mode: the row a shift-click extends the selected rows from.
    int32_t listAnchor = -1;
    // The column or row being resized, its size in pixels when the drag began and
    // whether it has changed since.
    int32_t resizeIndex = -1;
    int resizeStartSize = 0;
    bool resized = false;
    // The release after a double-click raises no Click.
    bool afterDoubleClick = false;
    // The last mouse position over the viewport (none once the mouse has left).
    QPoint mousePoint;
    bool mouseInside = false;
    int16_t allowUserResizing = 0;
    int16_t oleDragMode = 0;
    // Ticks while a selection is dragged past the edge of the scrolling cells.
    QTimer *autoScrollTimer = nullptr;
    // The editor is closing: its focus loss and the model's notices are not
    // another reason to close it.
    bool editorClosing = false;
};
