// The recall interview's prompt as a value: what a rebuild decided the prompt
// bar shows for the current cell (the question, the instruction line, the two
// answer buttons with their action codes, whether and where the bar shows) and
// the Food and Quantity columns that go with the pass. The bar's position is
// worked out in twips from the cell, the grid and the bar's own size alone, so
// that the placement rules are tested without a window.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

struct InterviewPromptButton {
    // Empty leaves the caption the bar has.
    QString caption;
    bool visible = false;
    // What the answer carries out; empty does nothing.
    QString action;
};

// Beside the current cell, or out of the way in the grid's lower right corner.
enum class PromptPlacement { BesideCell, Corner };

struct InterviewPrompt {
    // Outside interview mode the rebuild leaves the bar as it is.
    bool interview = false;
    // The rebuild got as far as showing the bar; when not (the cursor on the
    // caption row, or a selection of rows) the bar stays hidden.
    bool reachedShow = false;
    QString message;
    QString info;
    InterviewPromptButton buttons[2];
    bool barVisible = true;
    PromptPlacement placement = PromptPlacement::BesideCell;
    // The final passes found a food or meal still to ask about: the interview
    // goes back to the detail pass.
    bool backToDetails = false;
    // Food and Quantity stay hidden while the foods are only being listed.
    bool foodColumnsHidden = false;
};

// What the bar's position is worked out from, in twips. The grid's rectangle is
// in the control's client area; the cell's top and the column's left edge are
// measured from the grid's corner.
struct PromptGeometry {
    int32_t gridLeft = 0;
    int32_t gridTop = 0;
    int32_t gridWidth = 0;
    // The height of the control the grid stands in.
    int32_t controlHeight = 0;
    // The current cell.
    int32_t cellTop = 0;
    int32_t cellHeight = 0;
    // The column the bar stands beside (BesideColumn).
    int32_t columnLeft = 0;
    int32_t columnWidth = 0;
    int32_t barWidth = 0;
    int32_t barHeight = 0;
};

namespace InterviewPrompts {

// The pass code a stored pass stands for: itself for one of the fifteen codes,
// otherwise the nearest lower code, 1 when there is none (3 is 2, 600 is 512).
int32_t KnownPass(int32_t pass);

// The bar stands to the right of the current column from the quick list on,
// and to the right of the quick list for the columns before it.
int32_t BesideColumn(int32_t col);

// The bar's left and top edges in the control's client area.
QPoint PromptPosition(PromptPlacement placement, const PromptGeometry &geometry);

} // namespace InterviewPrompts
