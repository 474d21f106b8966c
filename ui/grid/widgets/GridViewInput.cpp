// The grid's mouse and keys: presses and drags that move the model's cursor and
// selection, the keys that walk over shown rows and visible columns, dragging
// the lines between the fixed cells to resize, starting a drag of the selection,
// and sizing columns to their texts. Every event runs as an entry point, so that
// an error in a handler of the grid's events is reported and never reaches Qt.
#include "ui/grid/widgets/GridViewParts.h"

#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Turns mouse and key events into moves of the model's cursor and selection, and into the grid's
// own signals. A press is sorted once in pressAt, which records its kind in mInput->press; the
// move, release and auto-scroll code act on that kind until the release clears it. Key presses
// pass KeyDown, moveByKey and KeyPress in that order before a character reaches a check box or the
// editor, and a handler can stop them by zeroing the code. initInput must have run before the
// first press, because pressAt uses the timer it creates.
const QString kGridViewInputModule = QStringLiteral("GridView");

// How near a line between fixed cells the mouse must be to drag it, in pixels.
constexpr int kResizeReach = 3;
// Space beside a cell's text, in pixels, that a column sized to its texts keeps.
constexpr int kTextMargin = 8;
// How often a selection dragged past the edge scrolls the grid a row or column.
constexpr int kAutoScrollMs = 50;

} // namespace

namespace GridInput {

// The virtual-key code the program's key handlers compare against (0 for a key
// that has none). Shifted symbols give the code of their key on a US keyboard.
int VirtualKeyOf(const QKeyEvent *event)
{
    // Qt's codes for digits and letters are their ASCII codes, which virtual keys share, so they
    // go through unchanged. The keypad has codes of its own: 5 there gives 96 + 5 = 101. Function
    // keys are counted from F1, so F5 gives 112 + 4 = 116.
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    // Qt reports Shift+Tab as Backtab. Both give the same code, and the Shift shows in the shift
    // state instead.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VirtualKey::Tab;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return VirtualKey::PageUp;
    case Qt::Key_PageDown: return VirtualKey::PageDown;
    case Qt::Key_End: return VirtualKey::End;
    case Qt::Key_Home: return VirtualKey::Home;
    case Qt::Key_Left: return VirtualKey::Left;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Right: return VirtualKey::Right;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Qt names the symbol typed rather than the key pressed, so a shifted digit has to be led back
    // to its digit.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    // The same symbol can come from two keys, and only the keypad modifier tells them apart.
    case Qt::Key_Asterisk: return keypad ? 106 : '8';
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // The values add up, so Shift with Ctrl gives 3; the code below tests the bits one by one.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// 1 left, 2 right, 4 middle.
int MouseButtonsOf(Qt::MouseButtons buttons)
{
    // Works for a single button as well as for a set of held ones: left and middle together give
    // 5.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// The character a key types (Ctrl with a letter gives its control code), 0 for
// a key that types none. The desktop's text commands (select all, cut, copy,
// paste, undo, redo: Ctrl+A, X, C, V, Z here) type nothing either: they are the
// box's own, so no box's key rule (the numeric boxes take digits only) may drop
// them as characters.
int CharacterOf(const QKeyEvent *event)
{
    // These keys are answered before the modifiers are looked at, so Enter gives 13 with Ctrl or
    // Alt held too.
    const int key = event->key();
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ControlModifier) {
        // Qt compares with the key bindings of the platform. This test must come before the
        // control codes, or copying would count as a typed character 3.
        for (const QKeySequence::StandardKey command : {QKeySequence::SelectAll, QKeySequence::Cut,
                                                         QKeySequence::Copy, QKeySequence::Paste,
                                                         QKeySequence::Undo, QKeySequence::Redo})
            if (event->matches(command))
                return 0;
        // Ctrl+B gives 2, for example. With Alt held as well, or with a key that is no letter,
        // nothing is typed.
        return !(modifiers & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    }
    if ((modifiers & Qt::AltModifier) || event->text().isEmpty())
        return 0;
    // Only the first character of the event's text is used, and one that cannot be printed counts
    // as none.
    const QChar first = event->text().at(0);
    return first.isPrint() ? first.unicode() : 0;
}

} // namespace GridInput

namespace {

// The nearest shown row from the given one in the direction of step (the row
// itself when there is none), over the scrollable rows.
int32_t shownRowFrom(const GridModel &model, int32_t row, int step, int count = 1)
{
    // The starting row is not counted. With count 3 from row 5 downwards and row 7 hidden, the
    // walk meets 6, 8 and 9 and returns 9; if the grid ends after 8, it returns 8. Paging relies
    // on this to stop at the last shown row instead of failing.
    int32_t found = row;
    for (int32_t r = row + step; count > 0 && r >= model.FixedRows() && r < model.Rows(); r += step)
        if (model.IsRowShown(r)) {
            found = r;
            --count;
        }
    return found;
}

// Gives -1 when no scrollable row is shown, unlike shownRowFrom, which falls back to its start;
// callers have to test for it.
int32_t firstShownRow(const GridModel &model)
{
    for (int32_t r = model.FixedRows(); r < model.Rows(); ++r)
        if (model.IsRowShown(r))
            return r;
    return -1;
}

int32_t lastShownRow(const GridModel &model)
{
    for (int32_t r = model.Rows() - 1; r >= model.FixedRows(); --r)
        if (model.IsRowShown(r))
            return r;
    return -1;
}

// Moves by one visible column and stays on the given one at the edge of the grid, so the result
// can be used without a test.
int32_t visibleColFrom(const GridModel &model, int32_t col, int step)
{
    for (int32_t c = col + step; c >= model.FixedCols() && c < model.Cols(); c += step)
        if (model.IsColVisible(c))
            return c;
    return col;
}

int32_t firstShownCol(const GridModel &model)
{
    for (int32_t c = model.FixedCols(); c < model.Cols(); ++c)
        if (model.IsColVisible(c))
            return c;
    return -1;
}

// Like the other first and last searches, -1 means that there is nothing to go to.
int32_t lastShownCol(const GridModel &model)
{
    for (int32_t c = model.Cols() - 1; c >= model.FixedCols(); --c)
        if (model.IsColVisible(c))
            return c;
    return -1;
}

} // namespace

void GridView::initInput()
{
    // Without tracking, Qt sends moves only while a button is held; the resize cursor, MouseMove
    // and the mouse's cell need them at other times too.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Qt's own ways of opening an editor are off, because the grid opens its editor itself from F2
    // and from typed characters.
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    // The filter lets eventFilter see the mouse leave the viewport.
    viewport()->installEventFilter(this);
    // The timer is a child of the grid and is deleted with it. It stays stopped until a selection
    // drag goes past an edge.
    mInput->autoScrollTimer = new QTimer(this);
    mInput->autoScrollTimer->setInterval(kAutoScrollMs);
    connect(mInput->autoScrollTimer, &QTimer::timeout, this,
            [this] { DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("Scroll"), [this] { autoScrollStep(); }); });
}

// Worked out at each call from the last mouse point, so after a scroll under a resting mouse it
// gives the row that is there now. It is -1 outside the grid, but can be a real row beside the
// last column, where MouseCol gives -1.
int32_t GridView::MouseRow() const
{
    int32_t row = -1;
    int32_t col = -1;
    if (mInput->mouseInside)
        HitTest(mInput->mousePoint, row, col);
    return row;
}

int32_t GridView::MouseCol() const
{
    int32_t row = -1;
    int32_t col = -1;
    if (mInput->mouseInside)
        HitTest(mInput->mousePoint, row, col);
    return col;
}

// A set of bits in resizeZoneAt: 1 lets columns be resized, 2 lets rows, 3 both.
int16_t GridView::AllowUserResizing() const { return mInput->allowUserResizing; }

void GridView::SetAllowUserResizing(int16_t mode) { mInput->allowUserResizing = mode; }

// With 1, a press inside the selection may turn into a drag of it; pressAt treats the other values
// as ordinary selecting.
int16_t GridView::OLEDragMode() const { return mInput->oleDragMode; }

void GridView::SetOLEDragMode(int16_t mode) { mInput->oleDragMode = mode; }

void GridView::AutoSize(int32_t col1, int32_t col2)
{
    // A negative second column means the first one alone, and the two may come in either order.
    if (col2 < 0)
        col2 = col1;
    if (col1 > col2)
        std::swap(col1, col2);
    mModel->ColWidth(col1); // an index outside the grid raises its error here
    mModel->ColWidth(col2);
    for (int32_t col = col1; col <= col2; ++col) {
        // Stays -1 until some shown cell has content, which tells an empty column from one whose
        // widest text measures 0.
        int widest = -1;
        // Starts at row 0, so the headers in the fixed rows count towards the width as well.
        // Hidden rows do not, and a column may therefore be too narrow for a row shown later.
        for (int32_t row = 0; row < mModel->Rows(); ++row) {
            if (!mModel->IsRowShown(row))
                continue;
            const QString text = mModel->TextMatrix(row, col);
            const QImage picture = mModel->CellPicture(row, col);
            const bool checkBox = mModel->CellChecked(row, col) != GridCodes::NoCheckbox;
            if (text.isEmpty() && picture.isNull() && !checkBox)
                continue;
            // The grid's font is the base, and the cell's name and size replace it only where they
            // are set. Measuring with the grid's font alone would misjudge cells with a font of
            // their own.
            QFont cellFont = font();
            if (!mModel->CellFontName(row, col).isEmpty())
                cellFont.setFamily(mModel->CellFontName(row, col));
            if (mModel->CellFontSize(row, col) > 0)
                cellFont.setPointSizeF(mModel->CellFontSize(row, col));
            cellFont.setBold(mModel->CellFontBold(row, col));
            const QFontMetrics metrics(cellFont);
            // The widest line of the text counts, and the picture and the check box stand beside
            // it. A line of 50, a picture of 16 and a text height of 15 make 50 + 18 + 17 = 85
            // pixels; with the margin that is 93, or 1395 twips at 15 to the pixel.
            int width = 0;
            for (const QString &line : text.split(QLatin1Char('\n')))
                width = std::max(width, metrics.horizontalAdvance(line));
            if (!picture.isNull())
                width += picture.width() + 2;
            if (checkBox)
                width += metrics.height() + 2;
            widest = std::max(widest, width);
        }
        // A column without any text keeps its width rather than shrinking to nothing.
        if (widest >= 0)
            mModel->SetColWidth(col, int32_t(std::lround(PixelsToTwipsX(widest + kTextMargin))));
    }
}

// ---- The mouse

bool GridView::resizeZoneAt(const QPoint &point, bool &column, int32_t &index) const
{
    // Just beyond the last column or row the point hits no cell, although the line is still within
    // reach, so a point 4 pixels to the left and then one 4 pixels up are tried. For a last column
    // ending at 200, x = 202 misses but 198 finds it. The row and column used below come from the
    // first try that hits.
    int32_t row = -1;
    int32_t col = -1;
    if (!HitTest(point, row, col) && !HitTest(point - QPoint(kResizeReach + 1, 0), row, col) &&
        !HitTest(point - QPoint(0, kResizeReach + 1), row, col))
        return false;
    // A column's right edge in a fixed row: the nearest visible column at or left
    // of the point whose edge is within reach.
    if ((mInput->allowUserResizing & 1) && row >= 0 && row < mModel->FixedRows()) {
        // The search begins one column to the right, so that a very narrow column beside the point
        // can still be caught. Columns that do not show are skipped without counting, and three
        // shown ones are enough, which keeps this cheap on every mouse move.
        for (int32_t c = std::min(col + 1, mModel->Cols() - 1), seen = 0; c >= 0 && seen < 3; --c) {
            const QRect rect = CellRectPixels(row, c);
            if (rect.isEmpty())
                continue;
            ++seen;
            // The edge is the first pixel after the column, with the reach to both sides: an edge
            // at 200 answers to 197 through 203.
            if (std::abs(point.x() - (rect.x() + rect.width())) <= kResizeReach) {
                column = true;
                index = c;
                return true;
            }
        }
    }
    // Row lines are looked for in the fixed columns, and only after the column lines, so a column
    // line wins where both are near in the corner.
    if ((mInput->allowUserResizing & 2) && col >= 0 && col < mModel->FixedCols()) {
        for (int32_t r = std::min(row + 1, mModel->Rows() - 1), seen = 0; r >= 0 && seen < 3; --r) {
            const QRect rect = CellRectPixels(r, col);
            if (rect.isEmpty())
                continue;
            ++seen;
            if (std::abs(point.y() - (rect.y() + rect.height())) <= kResizeReach) {
                column = false;
                index = r;
                return true;
            }
        }
    }
    return false;
}

// Moves the cursor for clicks and keys alike. In selection mode 3 rows carry their own selected
// marks, which are brought up to date here; in the other modes the selection is a block, and
// extending it keeps the cursor and moves the opposite corner.
void GridView::moveCursorTo(int32_t row, int32_t col, bool extend, bool toggle)
{
    GridModel &model = *mModel;
    if (model.SelectionMode() == 3) {
        // Read before Select moves the cursor, because an extension without a usable anchor starts
        // from the old cursor row.
        const int32_t anchor = model.Row();
        model.Select(row, col, row, col);
        if (model.Row() != row || model.Col() != col)
            return; // a handler kept the cursor where it was
        if (toggle) {
            // Only this row's mark changes. It also becomes the anchor, so a later extension runs
            // from here.
            model.SetIsRowSelected(row, !model.IsRowSelected(row));
            mInput->listAnchor = row;
            return;
        }
        // A plain move sets the anchor to the new row; an extension keeps it as long as it is
        // still a scrollable row. After a click on row 5, Shift with row 9 selects 5 to 9, and
        // then Shift with row 3 selects 3 to 5.
        if (!extend || mInput->listAnchor < model.FixedRows() || mInput->listAnchor >= model.Rows())
            mInput->listAnchor = extend && anchor >= 0 ? anchor : row;
        const int32_t from = std::min(mInput->listAnchor, row);
        const int32_t to = std::max(mInput->listAnchor, row);
        // Rows outside the range are visited too, since their marks must go. Hidden rows inside it
        // are left unselected, and a row whose mark is already right is not touched.
        for (int32_t r = model.FixedRows(); r < model.Rows(); ++r) {
            const bool wanted = r >= from && r <= to && model.IsRowShown(r);
            if (model.IsRowSelected(r) != wanted)
                model.SetIsRowSelected(r, wanted);
        }
    } else if (extend && model.Row() >= 0 && model.Col() >= 0) {
        model.Select(model.Row(), model.Col(), row, col);
    } else {
        model.Select(row, col, row, col);
    }
    // While extending, this shows the corner that moves, not the cursor.
    ShowCell(row, col);
}

// Handles the first press and the second press of a double click. The order is fixed: close the
// editor, ask BeforeMouseDown, take the focus, act on the place pressed, and then report
// MouseDown.
void GridView::pressAt(QMouseEvent *event)
{
    InputState &in = *mInput;
    const QPoint point = event->position().toPoint();
    in.mousePoint = point;
    in.mouseInside = true;
    // Counts as refused until the checks below have passed. An early return, or an error in a
    // handler, leaves it so, and the release then sends neither MouseUp nor Click.
    in.press = InputState::Press::Cancelled;
    in.selectWhole = 0;
    in.autoScrollTimer->stop();
    if (IsEditing()) {
        // Ends the edit and keeps its text before the cursor can move, so the text belongs to the
        // cell it was typed in.
        FinishEditing(true);
        if (IsEditing())
            return; // the editor's text was refused: it stays, and the press goes nowhere
    }
    const int button = GridInput::MouseButtonsOf(event->button());
    const int shift = GridInput::ShiftStateOf(event->modifiers());
    const double x = PixelsToTwipsX(point.x());
    const double y = PixelsToTwipsY(point.y());
    bool cancel = false;
    emit BeforeMouseDown(button, shift, x, y, cancel);
    if (cancel)
        return;
    // From here the press is accepted, with nothing begun yet.
    in.press = InputState::Press::None;
    // A grid that must not take the focus (a list under another control's text
    // box) leaves it where it is.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        GridModel &model = *mModel;
        bool column = false;
        int32_t index = -1;
        int32_t row = -1;
        int32_t col = -1;
        // The lines come first because their reach overlaps the cells on both sides. The outline
        // button comes next, as it lies inside a cell that would otherwise be selected.
        if (resizeZoneAt(point, column, index)) {
            bool refused = false;
            // Whichever of row and column is not being resized is passed as -1. A refusal leaves
            // the press without effect instead of selecting the header.
            emit BeforeUserResize(column ? -1 : index, column ? index : -1, refused);
            if (!refused) {
                in.press = column ? InputState::Press::ResizingCol : InputState::Press::ResizingRow;
                in.resizeIndex = index;
                // The size at the press is kept, and each move adds the whole distance to it, so
                // rounding to twips does not pile up during the drag.
                in.resizeStartSize = column ? ColWidthPixels(index) : RowHeightPixels(index);
                in.resized = false;
                in.pressPoint = point;
            }
        } else if (OutlineButtonAt(point, row)) {
            in.press = InputState::Press::OnButton;
            // A state other than collapsed becomes collapsed; a collapsed row is expanded.
            model.SetIsCollapsed(row, model.IsCollapsed(row) == GridCodes::OutlineCollapsed
                                          ? GridCodes::OutlineExpanded
                                          : GridCodes::OutlineCollapsed);
        } else if (HitTest(point, row, col)) {
            in.pressRow = row;
            in.pressCol = col;
            in.pressPoint = point;
            const bool fixedRow = row < model.FixedRows();
            const bool fixedCol = col < model.FixedCols();
            const int32_t lastRow = model.Rows() - 1;
            const int32_t lastCol = model.Cols() - 1;
            if (fixedRow && fixedCol) {
                // The corner selects nothing.
            } else if (fixedCol) {
                // A row header selects whole rows.
                const int32_t first = firstShownCol(model);
                // With no visible scrollable column there is nothing to select, and the press
                // stays without effect.
                if (first >= 0) {
                    // With Shift the cursor's row stays as one end and the pressed row becomes the
                    // other; without it, both ends are the pressed row.
                    if ((shift & 1) && model.Row() >= 0)
                        model.Select(model.Row(), first, row, lastCol);
                    else
                        model.Select(row, first, row, lastCol);
                    // Makes the drag that follows keep whole rows selected; 2 does the same for
                    // columns. The value is reset at the next press.
                    in.selectWhole = 1;
                    in.press = InputState::Press::Selecting;
                }
            } else if (fixedRow) {
                // A column header selects whole columns.
                const int32_t first = firstShownRow(model);
                if (first >= 0) {
                    if ((shift & 1) && model.Col() >= 0)
                        model.Select(first, model.Col(), lastRow, col);
                    else
                        model.Select(first, col, lastRow, col);
                    in.selectWhole = 2;
                    in.press = InputState::Press::Selecting;
                }
            } else if (in.oleDragMode == 1 && !(shift & 3) && model.IsSelected(row, col)) {
                // The cursor does not move yet, since that would lose the selection about to be
                // dragged. Either the mouse moves far enough and a drag starts, or the release
                // makes it a click.
                in.press = InputState::Press::PendingDrag;
            } else {
                moveCursorTo(row, col, shift & 1, shift & 2);
                // A handler may have kept the cursor elsewhere. A drag must then not extend a
                // selection from a cell the user did not press.
                if (model.Row() == row || model.RowSel() == row)
                    in.press = InputState::Press::Selecting;
                // A check box changes only on a plain press whose cell really became the cursor.
                if (!shift && model.Row() == row && model.Col() == col)
                    toggleCheck(row, col);
            }
        }
    }
    // Sent last, so its handlers find the cursor and selection already changed. It is sent for an
    // accepted press even when no cell was hit.
    emit MouseDown(button, shift, x, y);
}

// Past the edge of the scrolling cells (over the fixed cells or outside the
// viewport) the selection reaches the first or last cell shown on that side. A
// drag along the row or column headers selects whole rows or columns, and
// scrolls only along them.
QPoint GridView::autoScrollDirection(const QPoint &point) const
{
    // Mode 3 has no block to extend by dragging, so it does not scroll either.
    if (mModel->SelectionMode() == 3)
        return {};
    QPoint direction;
    if (mInput->selectWhole != 1) {
        // With 40 pixels of fixed columns and a viewport of 300, x = 30 gives -1, 299 gives 0 and
        // 300 gives 1. Both directions can be set at once, and the grid then scrolls diagonally.
        if (point.x() < fixedColsWidth())
            direction.setX(-1);
        else if (point.x() >= viewport()->width())
            direction.setX(1);
    }
    if (mInput->selectWhole != 2) {
        if (point.y() < fixedRowsHeight())
            direction.setY(-1);
        else if (point.y() >= viewport()->height())
            direction.setY(1);
    }
    return direction;
}

void GridView::autoScrollStep()
{
    InputState &in = *mInput;
    // Once the drag is over or the mouse is back among the scrolling cells, the direction is null
    // and the timer stops itself.
    const QPoint direction = in.press == InputState::Press::Selecting ? autoScrollDirection(in.mousePoint) : QPoint();
    if (direction.isNull()) {
        in.autoScrollTimer->stop();
        return;
    }
    // Hidden rows are stepped over, so each tick moves by something the user can see. At the edge
    // the helpers return the present row or column.
    const int32_t top = direction.y() == 0 ? TopRow() : shownRowFrom(*mModel, TopRow(), direction.y());
    const int32_t left = direction.x() == 0 ? LeftCol() : visibleColFrom(*mModel, LeftCol(), direction.x());
    scrollTopLeft(top, left);
    // A mouse held still sends no moves, so the selection is extended from its last point, and
    // after the scroll, so that it takes in the newly shown row or column.
    extendSelectionTo(in.mousePoint);
}

void GridView::extendSelectionTo(const QPoint &point)
{
    GridModel &model = *mModel;
    if (model.SelectionMode() == 3 || model.Row() < 0 || model.Col() < 0)
        return;
    int32_t row = -1;
    int32_t col = -1;
    // The point is pulled into the viewport so that a drag past one edge still finds the cell
    // along the other direction. The inner max keeps the bounds in order for a viewport without
    // size.
    const QPoint inside(std::clamp(point.x(), 0, std::max(0, viewport()->width() - 1)),
                        std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
    HitTest(inside, row, col);
    const QPoint edge = autoScrollDirection(point);
    // Past an edge the last cell shown on that side is taken instead of the one hit, which may be
    // a fixed one.
    if (edge.y() != 0)
        row = edge.y() > 0 ? BottomRow() : TopRow();
    if (edge.x() != 0)
        col = edge.x() > 0 ? RightCol() : LeftCol();
    if (mInput->selectWhole == 1)
        col = model.Cols() - 1;
    else if (mInput->selectWhole == 2)
        row = model.Rows() - 1;
    // Over blank space there is no cell, and the selection stays as it is.
    if (row < 0 || col < 0)
        return;
    // The block must not grow into the fixed cells. The end that belongs to whole rows or columns
    // is then set to the last one again.
    row = std::max(row, model.FixedRows());
    col = std::max(col, model.FixedCols());
    if (mInput->selectWhole == 1)
        col = model.Cols() - 1;
    else if (mInput->selectWhole == 2)
        row = model.Rows() - 1;
    // Most moves stay inside one cell; without this test Select would run for each of them.
    if (row == model.RowSel() && col == model.ColSel())
        return;
    model.Select(model.Row(), model.Col(), row, col);
}

void GridView::startOleDrag()
{
    // Held here until the drag takes it over, so that returning early frees it.
    auto data = std::make_unique<QMimeData>();
    int allowed = Qt::CopyAction;
    // The handler fills in the data. The actions it allows are then cut down to copy, move and
    // link.
    emit OLEStartDrag(data.get(), allowed);
    const Qt::DropActions actions = Qt::DropActions(allowed) & (Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    // A handler that offers nothing starts no drag.
    if (data->formats().isEmpty() || !actions)
        return;
    auto *drag = new QDrag(this);
    // The drag object owns the data from here on, and Qt deletes the drag itself when it is done.
    drag->setMimeData(data.release());
    drag->exec(actions);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("MouseDown"), [&] {
        // Clears a mark left by a double click whose release never came, which would otherwise
        // swallow this press's Click.
        mInput->afterDoubleClick = false;
        pressAt(event);
    });
    event->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("DblClick"), [&] {
        // Qt sends the second press of a double click as this event instead of a press, so the
        // press has to be handled here as well.
        pressAt(event);
        if (mInput->press == InputState::Press::Cancelled || event->button() != Qt::LeftButton)
            return;
        // The second release follows this event and must not report another Click.
        mInput->afterDoubleClick = true;
        emit DblClick();
    });
    event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("MouseMove"), [&] {
        InputState &in = *mInput;
        const QPoint point = event->position().toPoint();
        in.mousePoint = point;
        in.mouseInside = true;
        const bool leftHeld = event->buttons() & Qt::LeftButton;
        // A drag counts only while the left button is held, so a press whose release was lost does
        // not go on resizing or selecting.
        switch (leftHeld ? in.press : InputState::Press::None) {
        case InputState::Press::ResizingCol: {
            // Starting at 80 pixels and moved from x = 200 to 230, the column becomes 110 wide, or
            // 1650 twips at 15 to the pixel. The width may go down to 0, while a row keeps at
            // least 1 pixel.
            const int pixels = std::max(0, in.resizeStartSize + point.x() - in.pressPoint.x());
            if (pixels != ColWidthPixels(in.resizeIndex)) {
                mModel->SetColWidth(in.resizeIndex, int32_t(std::lround(PixelsToTwipsX(pixels))));
                // Set only for a real change, so a press on a line without movement reports no
                // AfterUserResize.
                in.resized = true;
            }
            break;
        }
        case InputState::Press::ResizingRow: {
            const int pixels = std::max(1, in.resizeStartSize + point.y() - in.pressPoint.y());
            if (pixels != RowHeightPixels(in.resizeIndex)) {
                mModel->SetRowHeight(in.resizeIndex, int32_t(std::lround(PixelsToTwipsY(pixels))));
                in.resized = true;
            }
            break;
        }
        case InputState::Press::Selecting:
            extendSelectionTo(point);
            // The timer runs only while the point is past an edge. It is not started when already
            // active, since that would begin its interval anew, and steady movement would hold off
            // the scrolling.
            if (autoScrollDirection(point).isNull())
                in.autoScrollTimer->stop();
            else if (!in.autoScrollTimer->isActive())
                in.autoScrollTimer->start();
            break;
        case InputState::Press::PendingDrag:
            // The system's drag distance keeps a slightly shaken click from becoming a drag.
            if ((point - in.pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared first, because the drag runs its own event loop until the drop, and
                // nothing after it may find a press still pending.
                in.press = InputState::Press::None;
                startOleDrag();
            }
            break;
        default: {
            bool column = false;
            int32_t index = -1;
            // The split cursor appears only while no button is held and is taken back as soon as
            // the mouse is away from a line.
            if (event->buttons() == Qt::NoButton && mInput->allowUserResizing && resizeZoneAt(point, column, index))
                viewport()->setCursor(column ? Qt::SplitHCursor : Qt::SplitVCursor);
            else
                viewport()->unsetCursor();
            break;
        }
        }
        // Sent after the move has taken effect, so handlers see the new size or selection.
        emit MouseMove(GridInput::MouseButtonsOf(event->buttons()), GridInput::ShiftStateOf(event->modifiers()),
                       PixelsToTwipsX(point.x()), PixelsToTwipsY(point.y()));
    });
    event->accept();
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("MouseUp"), [&] {
        InputState &in = *mInput;
        const QPoint point = event->position().toPoint();
        in.mousePoint = point;
        // The state is copied and cleared before a signal goes out, so a handler that opens a
        // window or causes new mouse events does not meet the old press.
        const InputState::Press press = in.press;
        const bool afterDoubleClick = in.afterDoubleClick;
        in.press = InputState::Press::None;
        in.autoScrollTimer->stop();
        in.afterDoubleClick = false;
        if (press == InputState::Press::Cancelled)
            return; // the press was refused, and everything that belonged to it
        // Only the left button clicks, and not on the release that ends a double click.
        bool clicked = event->button() == Qt::LeftButton && !afterDoubleClick;
        switch (press) {
        case InputState::Press::ResizingCol:
        case InputState::Press::ResizingRow:
            clicked = false;
            if (in.resized) {
                const bool column = press == InputState::Press::ResizingCol;
                emit AfterUserResize(column ? -1 : in.resizeIndex, column ? in.resizeIndex : -1);
            }
            break;
        case InputState::Press::PendingDrag:
            // A press inside the selection that never became a drag is a click on the cell.
            moveCursorTo(in.pressRow, in.pressCol, false);
            break;
        default:
            break;
        }
        // MouseUp comes before Click, and it is sent after a resize as well, where Click is left
        // out.
        emit MouseUp(GridInput::MouseButtonsOf(event->button()), GridInput::ShiftStateOf(event->modifiers()),
                     PixelsToTwipsX(point.x()), PixelsToTwipsY(point.y()));
        if (clicked)
            emit Click();
    });
    event->accept();
}

// ---- The keys

bool GridView::moveByKey(int keyCode, int shift)
{
    // True means the key is used up. That holds for an arrow at the edge of the grid too, so it
    // does not go on to the window.
    GridModel &model = *mModel;
    if (keyCode == VirtualKey::F2) {
        if (!model.Editable() || (shift & 7))
            return false;
        EditCell();
        return true;
    }
    // One range test serves for all the movement keys, which counts on their codes lying between
    // PageUp and Down; the switch turns away what it does not know. Without a cursor there is
    // nothing to move.
    if (keyCode < VirtualKey::PageUp || keyCode > VirtualKey::Down || model.Row() < 0 || model.Col() < 0)
        return false;
    // In list-box mode Shift extends the selected rows from the cursor, which moves.
    const bool extend = (shift & 1) && model.SelectionMode() != 3;
    const bool ctrl = shift & 2;
    // An extension goes on from the corner moved last, not from the cursor, so repeated Shift+Down
    // grows the block row by row.
    int32_t row = extend ? model.RowSel() : model.Row();
    int32_t col = extend ? model.ColSel() : model.Col();
    auto pageRows = [&] {
        int shown = 0;
        for (int32_t r = TopRow(); r <= BottomRow() && r < model.Rows(); ++r)
            shown += model.IsRowShown(r) ? 1 : 0;
        // One row less than is shown, so the page keeps a row in common with the last: 10 shown
        // rows move by 9. A very low grid still moves by 1.
        return std::max(1, shown - 1);
    };
    // The first and last searches give -1 when nothing is shown; the cursor then stays put.
    auto orStay = [](int32_t found, int32_t here) { return found >= 0 ? found : here; };
    switch (keyCode) {
    case VirtualKey::Up:
        // With Ctrl the key jumps to the end of the grid, without it to the next shown cell.
        row = ctrl ? orStay(firstShownRow(model), row) : shownRowFrom(model, row, -1);
        break;
    case VirtualKey::Down:
        row = ctrl ? orStay(lastShownRow(model), row) : shownRowFrom(model, row, 1);
        break;
    case VirtualKey::Left:
        col = ctrl ? orStay(firstShownCol(model), col) : visibleColFrom(model, col, -1);
        break;
    case VirtualKey::Right:
        col = ctrl ? orStay(lastShownCol(model), col) : visibleColFrom(model, col, 1);
        break;
    case VirtualKey::Home:
        col = orStay(firstShownCol(model), col);
        if (ctrl)
            row = orStay(firstShownRow(model), row);
        break;
    case VirtualKey::End:
        col = orStay(lastShownCol(model), col);
        if (ctrl)
            row = orStay(lastShownRow(model), row);
        break;
    case VirtualKey::PageUp:
        row = shownRowFrom(model, row, -1, pageRows());
        break;
    case VirtualKey::PageDown:
        row = shownRowFrom(model, row, 1, pageRows());
        break;
    default:
        return false;
    }
    // Shift is passed on as it is and not as extend, because mode 3 extends its row marks inside
    // moveCursorTo.
    moveCursorTo(row, col, shift & 1);
    return true;
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    // Starts as used, so a key whose handler failed with an error does not also act on the window.
    bool used = true;
    DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("KeyDown"), [&] {
        int keyCode = GridInput::VirtualKeyOf(event);
        const int shift = GridInput::ShiftStateOf(event->modifiers());
        if (keyCode != 0) {
            // The handler can change the code or set it to 0. The movement below goes by the
            // changed code, and 0 ends the key here.
            emit KeyDown(keyCode, shift);
            if (keyCode == 0)
                return;
            if (moveByKey(keyCode, shift))
                return;
        }
        // The character comes from the event itself, so a code changed in KeyDown does not alter
        // what is typed.
        int keyAscii = GridInput::CharacterOf(event);
        // Keys without a character that moved nothing, such as most function keys, are left to the
        // window.
        if (keyAscii == 0) {
            used = false;
            return;
        }
        emit KeyPress(keyAscii);
        if (keyAscii == 0)
            return;
        // Space changes a check box if the cell has one to change; otherwise it goes on as an
        // ordinary character and opens the editor.
        if (keyAscii == ' ' && mModel->Editable() && toggleCheck(mModel->Row(), mModel->Col()))
            return;
        // Control codes such as 13 and 27 do not open the editor. The typed character is handed to
        // it, or the first key of the edit would be lost.
        if (keyAscii >= 32 && mModel->Editable()) {
            const QString typed{QChar(char16_t(keyAscii))};
            openEditor(&typed);
            return;
        }
        used = false;
    });
    // Keys the grid has no use for go on to its window (Enter, Escape, shortcuts).
    event->setAccepted(used);
}

void GridView::keyReleaseEvent(QKeyEvent *event)
{
    bool used = false;
    DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("KeyUp"), [&] {
        // A held key sends repeated releases; handlers get KeyUp only for the real one.
        if (event->isAutoRepeat())
            return;
        int keyCode = GridInput::VirtualKeyOf(event);
        if (keyCode == 0)
            return;
        emit KeyUp(keyCode, GridInput::ShiftStateOf(event->modifiers()));
        // The release goes on to the window unless a handler set the code to 0.
        used = keyCode == 0;
    });
    event->setAccepted(used);
}

// The grid does not use Qt's current index: focus only repaints the selection.
void GridView::focusInEvent(QFocusEvent *event)
{
    // Calls the scroll area's handler and passes over QAbstractItemView's own, which would choose
    // a current index on gaining focus.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool GridView::eventFilter(QObject *watched, QEvent *event)
{
    // The editor may be gone while events are still delivered, so the pointer is tested as well as
    // compared.
    if (watched == mEditor && mEditor) {
        if (event->type() == QEvent::KeyPress) {
            // If editorKey fails with an error, the key counts as consumed and does not reach the
            // editor.
            bool consumed = true;
            DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("KeyDownEdit"),
                                    [&] { consumed = editorKey(static_cast<QKeyEvent *>(event)); });
            return consumed;
        }
        // Closing the editor takes its focus away too; the flag keeps that from finishing the same
        // edit a second time.
        if (event->type() == QEvent::FocusOut && !mInput->editorClosing) {
            // Focus lost to a menu or another program leaves the edit open.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                DebugMod::RunEntryPoint(-1, kGridViewInputModule, QStringLiteral("ValidateEdit"), [&] { FinishEditing(true); });
        }
        return false;
    }
    // Only the mark is cleared, so MouseRow and MouseCol give -1 until the next move or press. The
    // event still goes on to the base class.
    if (watched == viewport() && event->type() == QEvent::Leave)
        mInput->mouseInside = false;
    return QAbstractItemView::eventFilter(watched, event);
}
