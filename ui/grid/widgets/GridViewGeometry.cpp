// Where the grid's cells lie on screen: row heights and column widths in pixels,
// the first scrollable row and column shown, hit testing, scrolling a cell into
// view and the scroll bars (vertical by rows, horizontal by columns; the fixed
// rows and columns stay put). Positions are worked out from the first shown row
// and column each time, so a change in the model never leaves a stale layout.
#include "ui/grid/widgets/GridViewParts.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"

#include <QScrollBar>
#include <algorithm>

namespace {

// Turns the model's row heights and column widths into pixel positions in the viewport, and a
// mouse point back into a cell. The scroll state is two counts, mScrolledRows and mScrolledCols,
// taken from the end of the fixed rows and columns; TopRow and LeftCol clamp them to the model on
// each read, and the spans, the hit test and the scroll bars start from those two. A hidden row or
// column measures 0 pixels and so drops out of the sums. Scrolling by bar, by program or to a cell
// meets in scrollTopLeft, which can be cancelled, while updateGeometries changes the counts
// without a signal.
constexpr int32_t InvalidIndex = 381;
// Blank pixels above and below the text of a row of the font's height.
constexpr int RowPadding = 2;
// The largest side of the button in pixels; outlineButtonRect shrinks it where the row or the
// indent step is smaller.
constexpr int OutlineButtonSize = 9;

} // namespace

// ---- Sizes

int GridView::defaultRowHeightPixels() const { return fontMetrics().height() + 2 * RowPadding; }

// A result of 0 stands for a hidden row or one outside the model, and the walks below count on it.
// A negative height in the model means the default height. The minimum applies to stored and
// default heights alike: 150 twips with a minimum of 300, at 15 twips to the pixel, gives max(10,
// 20) = 20.
int GridView::RowHeightPixels(int32_t row) const
{
    if (row < 0 || row >= mModel->Rows() || !mModel->IsRowShown(row))
        return 0;
    const int32_t twips = mModel->RowHeight(row);
    const int height = twips < 0 ? defaultRowHeightPixels() : TwipsToPixelsY(twips);
    return std::max(height, TwipsToPixelsY(mLook->rowHeightMin));
}

// The plain width of the column. The extra width that extendLastCol gives the last visible column
// is not in it; colSpan and HitTest add that themselves, because it depends on where the column
// starts.
int GridView::ColWidthPixels(int32_t col) const
{
    if (col < 0 || col >= mModel->Cols() || !mModel->IsColVisible(col))
        return 0;
    return TwipsToPixelsX(mModel->ColWidth(col));
}

int GridView::fixedRowsHeight() const
{
    int height = 0;
    // The fixed count may be larger than the number of rows in a small model, so the walk ends at
    // whichever comes first.
    const int32_t fixed = std::min(mModel->FixedRows(), mModel->Rows());
    for (int32_t r = 0; r < fixed; ++r)
        height += RowHeightPixels(r);
    return height;
}

int GridView::fixedColsWidth() const
{
    int width = 0;
    const int32_t fixed = std::min(mModel->FixedCols(), mModel->Cols());
    for (int32_t c = 0; c < fixed; ++c)
        width += ColWidthPixels(c);
    return width;
}

// Fixed columns count here too. The result is -1 when no column is visible, which equals no real
// column where it is compared.
int32_t GridView::lastVisibleCol() const
{
    for (int32_t c = mModel->Cols() - 1; c >= 0; --c)
        if (mModel->IsColVisible(c))
            return c;
    return -1;
}

// ---- First and last shown row and column

int32_t GridView::TopRow() const
{
    // The stored count is clamped on reading, not when the model changes. With 2 fixed rows, 10
    // scrolled and a model shrunk to 8 rows, clamp(12, 2, 7) gives 7. The inner max keeps the
    // upper bound from falling below the lower, which std::clamp forbids. When all rows are fixed
    // the result equals the fixed count, which is no longer a row of the model, so callers must
    // still compare with Rows().
    const int32_t fixed = mModel->FixedRows();
    return std::clamp(fixed + mScrolledRows, fixed, std::max(fixed, mModel->Rows() - 1));
}

int32_t GridView::LeftCol() const
{
    // Same clamping as TopRow, with the same result one past the end when there are no scrollable
    // columns.
    const int32_t fixed = mModel->FixedCols();
    return std::clamp(fixed + mScrolledCols, fixed, std::max(fixed, mModel->Cols() - 1));
}

// The furthest the grid may scroll down while the last row still ends inside the viewport. It adds
// heights upwards from the last row: with 100 pixels of room, rows of 30 and last row 9, rows 9, 8
// and 7 take 90, row 6 would make 120, and the result is 7.
int32_t GridView::maxTopRow() const
{
    const int32_t fixed = mModel->FixedRows();
    const int32_t last = mModel->Rows() - 1;
    if (last < fixed)
        return fixed;
    const int room = viewport()->height() - fixedRowsHeight();
    int used = 0;
    // Starting at the last row keeps it reachable even when it alone is taller than the room.
    int32_t top = last;
    for (int32_t r = last; r >= fixed; --r) {
        used += RowHeightPixels(r);
        if (used > room)
            break;
        top = r;
    }
    return top;
}

// The same walk as maxTopRow, going left from the last column with the plain widths.
int32_t GridView::maxLeftCol() const
{
    const int32_t fixed = mModel->FixedCols();
    const int32_t last = mModel->Cols() - 1;
    if (last < fixed)
        return fixed;
    const int room = viewport()->width() - fixedColsWidth();
    int used = 0;
    int32_t left = last;
    for (int32_t c = last; c >= fixed; --c) {
        used += ColWidthPixels(c);
        if (used > room)
            break;
        left = c;
    }
    return left;
}

// The last row that fits whole below the fixed rows. With a viewport of 100, 20 pixels of fixed
// rows and rows of 30, the ends lie at 50, 80 and 110, so the answer is the second scrollable row.
// When not even the first fits, TopRow itself is returned, so the result is never above the top
// row.
int32_t GridView::BottomRow() const
{
    const int limit = viewport()->height();
    int y = fixedRowsHeight();
    const int32_t top = TopRow();
    int32_t bottom = top;
    for (int32_t r = top; r < mModel->Rows() && y < limit; ++r) {
        const int h = RowHeightPixels(r);
        if (h == 0)
            continue;
        y += h;
        // A row that ends exactly on the viewport's edge still counts as whole.
        if (y > limit)
            break;
        bottom = r;
    }
    return bottom;
}

// The column counterpart of BottomRow: a column cut by the right edge does not count, unless it is
// the first one shown.
int32_t GridView::RightCol() const
{
    const int limit = viewport()->width();
    int x = fixedColsWidth();
    const int32_t left = LeftCol();
    int32_t right = left;
    for (int32_t c = left; c < mModel->Cols() && x < limit; ++c) {
        const int w = ColWidthPixels(c);
        if (w == 0)
            continue;
        x += w;
        if (x > limit)
            break;
        right = c;
    }
    return right;
}

// ---- Spans and rectangles

bool GridView::rowSpan(int32_t row, int &top, int &height) const
{
    // True when at least the first pixel line of the row lies in the viewport; a row cut by the
    // bottom edge passes with its full height. On false, height may already be written while top
    // is not, so the outputs mean something only on true.
    if (row < 0 || row >= mModel->Rows())
        return false;
    height = RowHeightPixels(row);
    if (height == 0)
        return false;
    const int32_t fixed = mModel->FixedRows();
    int y = 0;
    if (row < fixed) {
        for (int32_t r = 0; r < row; ++r)
            y += RowHeightPixels(r);
    } else {
        // A scrollable row above TopRow has no position at all, since positions are summed
        // downwards from there.
        const int32_t first = TopRow();
        if (row < first)
            return false;
        y = fixedRowsHeight();
        const int limit = viewport()->height();
        for (int32_t r = first; r < row; ++r) {
            y += RowHeightPixels(r);
            // Leaving here means that asking for a row far below costs no more than the rows on
            // screen.
            if (y >= limit)
                return false;
        }
    }
    top = y;
    return y < viewport()->height();
}

// Works like rowSpan, with one addition at the end for the last visible column.
bool GridView::colSpan(int32_t col, int &left, int &width) const
{
    if (col < 0 || col >= mModel->Cols())
        return false;
    width = ColWidthPixels(col);
    if (width == 0)
        return false;
    const int32_t fixed = mModel->FixedCols();
    int x = 0;
    if (col < fixed) {
        for (int32_t c = 0; c < col; ++c)
            x += ColWidthPixels(c);
    } else {
        const int32_t first = LeftCol();
        if (col < first)
            return false;
        x = fixedColsWidth();
        const int limit = viewport()->width();
        for (int32_t c = first; c < col; ++c) {
            x += ColWidthPixels(c);
            if (x >= limit)
                return false;
        }
    }
    const int limit = viewport()->width();
    // This only ever widens the column. In a viewport of 500, a last column starting at 420 with a
    // width of 50 gets 80; one that already reaches the edge keeps its own width.
    if (mLook->extendLastCol && x + width < limit && col == lastVisibleCol())
        width = limit - x;
    left = x;
    return x < limit;
}

// The rectangle is empty when either the row or the column does not show. It is not clipped, so a
// cell cut by the edge reaches past the viewport.
QRect GridView::CellRectPixels(int32_t row, int32_t col) const
{
    int top = 0, height = 0, left = 0, width = 0;
    if (!rowSpan(row, top, height) || !colSpan(col, left, width))
        return {};
    return QRect(left, top, width, height);
}

// Row and column are looked for separately, so false can still leave one of them set: a point
// right of the last column has a row but no column. MouseRow, MouseCol and extendSelectionTo use
// such half results.
bool GridView::HitTest(const QPoint &viewportPoint, int32_t &row, int32_t &col) const
{
    row = col = -1;
    const int rows = mModel->Rows();
    const int cols = mModel->Cols();
    const int fixedRows = std::min(mModel->FixedRows(), rows);
    const int fixedCols = std::min(mModel->FixedCols(), cols);
    const int py = viewportPoint.y();
    const int px = viewportPoint.x();
    if (py >= 0 && py < viewport()->height()) {
        int y = 0;
        // Both calls of the walk share y, so the scrollable rows continue where the fixed ones
        // end. It stops at the first hit or once y has passed the point. With one fixed row of 20,
        // TopRow 5 and rows of 30, py = 50 misses row 5 (20 to 49) and finds row 6.
        auto find = [&](int32_t from, int32_t to) {
            for (int32_t r = from; r < to && row < 0 && y <= py; ++r) {
                const int h = RowHeightPixels(r);
                // The lower bound is included and the upper is not, so a pixel belongs to one row,
                // and a hidden row of height 0 can never match.
                if (py >= y && py < y + h)
                    row = r;
                y += h;
            }
        };
        find(0, fixedRows);
        find(TopRow(), rows);
    }
    if (px >= 0 && px < viewport()->width()) {
        int x = 0;
        const int32_t last = lastVisibleCol();
        auto find = [&](int32_t from, int32_t to) {
            for (int32_t c = from; c < to && col < 0 && x <= px; ++c) {
                int w = ColWidthPixels(c);
                // The same widening as in colSpan, so that a press on the stretched part finds the
                // last column.
                if (mLook->extendLastCol && c == last)
                    w = std::max(w, viewport()->width() - x);
                if (px >= x && px < x + w)
                    col = c;
                x += w;
            }
        };
        find(0, fixedCols);
        find(LeftCol(), cols);
    }
    return row >= 0 && col >= 0;
}

// A partly shown row counts as visible here but not for BottomRow; ShowCell needs both answers.
bool GridView::RowIsVisible(int32_t row) const
{
    int top = 0, height = 0;
    return rowSpan(row, top, height);
}

bool GridView::ColIsVisible(int32_t col) const
{
    int left = 0, width = 0;
    return colSpan(col, left, width);
}

// ---- Outline buttons

int GridView::outlineIndent(int32_t row) const
{
    // The indent is one step for each outline level and one more for the button when the outline
    // bar is on. At 15 twips to the pixel a step is 14 pixels, so level 2 with the bar gives 42.
    const int step = TwipsToPixelsX(210);
    const int level = std::max(0, mModel->RowOutlineLevel(row));
    return (level + (mModel->OutlineBar() != 0 ? 1 : 0)) * step;
}

QRect GridView::outlineButtonRect(int32_t row, const QRect &cell) const
{
    // Only subtotal rows below the fixed rows carry a button, and only with the outline bar on; an
    // empty rectangle tells callers there is none.
    if (mModel->OutlineBar() == 0 || !mModel->IsSubtotal(row) || row < mModel->FixedRows())
        return {};
    const int step = TwipsToPixelsX(210);
    const int level = std::max(0, mModel->RowOutlineLevel(row));
    // The box is centred in the step of its level and in the cell's height. With a step of 14,
    // level 1 and a cell at 100, 40 with height 17, the side is 9, x is 100 + 14 + 2 = 116 and y
    // is 40 + 4 = 44.
    const int size = std::min({OutlineButtonSize, step, cell.height()});
    const int x = cell.left() + level * step + (step - size) / 2;
    const int y = cell.top() + (cell.height() - size) / 2;
    // Clipping to the cell keeps the box out of the next column when this one is narrow; what
    // remains may be empty.
    return QRect(x, y, size, size) & cell;
}

bool GridView::OutlineButtonAt(const QPoint &viewportPoint, int32_t &row) const
{
    row = -1;
    int32_t r = -1, c = -1;
    // The hit test ties the point to one cell first, so the slack below cannot claim a press that
    // lies in a neighbouring cell.
    if (!HitTest(viewportPoint, r, c) || c != mModel->OutlineCol())
        return false;
    const QRect button = outlineButtonRect(r, CellRectPixels(r, c));
    // A little slack around the small box, so that a press just beside it counts.
    if (button.isEmpty() || !button.adjusted(-2, -2, 2, 2).contains(viewportPoint))
        return false;
    row = r;
    return true;
}

// ---- Scrolling

bool GridView::scrollTopLeft(int32_t topRow, int32_t leftCol)
{
    const int32_t fixedRows = mModel->FixedRows();
    const int32_t fixedCols = mModel->FixedCols();
    // The request is held between the first scrollable row and maxTopRow, so the last rows stay at
    // the bottom of the viewport instead of leaving blank space.
    topRow = std::clamp(topRow, fixedRows, std::max(fixedRows, maxTopRow()));
    leftCol = std::clamp(leftCol, fixedCols, std::max(fixedCols, maxLeftCol()));
    const int32_t oldTop = TopRow();
    const int32_t oldLeft = LeftCol();
    if (topRow == oldTop && leftCol == oldLeft) {
        // The bar may stand at a place that was clamped to the present position, so it is set back
        // even though nothing scrolls.
        syncScrollBars();
        return false;
    }
    bool cancel = false;
    // Handlers can refuse the scroll while the old position is still in force; the bar, which the
    // user may have moved already, then goes back to it.
    emit BeforeScroll(oldTop, oldLeft, topRow, leftCol, cancel);
    if (cancel) {
        syncScrollBars();
        return false;
    }
    // The counts are stored and the bars set before AfterScroll, so its handlers already read the
    // new TopRow and LeftCol.
    mScrolledRows = topRow - fixedRows;
    mScrolledCols = leftCol - fixedCols;
    syncScrollBars();
    viewport()->update();
    emit AfterScroll(oldTop, oldLeft, topRow, leftCol);
    return true;
}

// An index outside the model is an error, but a valid one that cannot be at the top is only
// clamped: with maxTopRow 7, asking for row 9 shows row 7 first.
void GridView::SetTopRow(int32_t row)
{
    if (row < 0 || row >= mModel->Rows())
        throw CxError(InvalidIndex);
    scrollTopLeft(row, LeftCol());
}

void GridView::SetLeftCol(int32_t col)
{
    if (col < 0 || col >= mModel->Cols())
        throw CxError(InvalidIndex);
    scrollTopLeft(TopRow(), col);
}

// Scrolls no further than needed. The two directions are worked out separately, and a fixed or
// hidden row or column leaves its own direction alone. Since the scroll goes through
// scrollTopLeft, a handler can refuse it and the cell may still be out of view afterwards.
void GridView::ShowCell(int32_t row, int32_t col)
{
    if (row < 0 || row >= mModel->Rows() || col < 0 || col >= mModel->Cols())
        throw CxError(InvalidIndex);
    int32_t top = TopRow();
    int32_t left = LeftCol();
    if (row >= mModel->FixedRows() && RowHeightPixels(row) > 0) {
        if (row < top) {
            top = row;
        } else if (row > BottomRow() || !RowIsVisible(row)) {
            // The first row from which the wanted row still ends inside the viewport.
            const int room = viewport()->height() - fixedRowsHeight();
            // Adds heights upwards from the wanted row: with 100 pixels of room and rows of 30,
            // row 12 becomes visible with row 10 on top. A row taller than the room goes to the
            // top itself.
            int used = 0;
            top = row;
            for (int32_t r = row; r >= mModel->FixedRows(); --r) {
                used += RowHeightPixels(r);
                if (used > room)
                    break;
                top = r;
            }
        }
    }
    if (col >= mModel->FixedCols() && ColWidthPixels(col) > 0) {
        if (col < left) {
            left = col;
        } else if (col > RightCol() || !ColIsVisible(col)) {
            // The same walk to the left, so that the wanted column ends inside the right edge.
            const int room = viewport()->width() - fixedColsWidth();
            int used = 0;
            left = col;
            for (int32_t c = col; c >= mModel->FixedCols(); --c) {
                used += ColWidthPixels(c);
                if (used > room)
                    break;
                left = c;
            }
        }
    }
    if (top != TopRow() || left != LeftCol())
        scrollTopLeft(top, left);
}

void GridView::syncScrollBars()
{
    // Setting a bar's range or value can call scrollContentsBy, which would scroll the grid again.
    // The old flag is put back rather than cleared, so a nested call does not lift the guard of
    // the outer one.
    const bool wasSyncing = mSyncingBars;
    mSyncingBars = true;
    const int32_t fixedRows = mModel->FixedRows();
    const int32_t fixedCols = mModel->FixedCols();
    QScrollBar *vertical = verticalScrollBar();
    // Bars count rows, not pixels, and 0 is the first scrollable row: 2 fixed rows and maxTopRow 7
    // give a range of 0 to 5. The range comes before the value, because a bar clamps its value to
    // the range it has.
    vertical->setRange(0, std::max(0, maxTopRow() - fixedRows));
    vertical->setSingleStep(1);
    vertical->setPageStep(std::max(1, BottomRow() - TopRow() + 1));
    vertical->setValue(TopRow() - fixedRows);
    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, maxLeftCol() - fixedCols));
    horizontal->setSingleStep(1);
    horizontal->setPageStep(std::max(1, RightCol() - LeftCol() + 1));
    horizontal->setValue(LeftCol() - fixedCols);
    mSyncingBars = wasSyncing;
}

// The pixel distances Qt passes are ignored, since the bars hold row and column numbers; the new
// position is read from the bars themselves.
void GridView::scrollContentsBy(int, int)
{
    if (mSyncingBars)
        return;
    DebugMod::RunEntryPoint(-1, QStringLiteral("GridView"), QStringLiteral("Scroll"), [this] {
        scrollTopLeft(mModel->FixedRows() + verticalScrollBar()->value(),
                      mModel->FixedCols() + horizontalScrollBar()->value());
    });
}

void GridView::updateGeometries()
{
    // A grid that shrank or a viewport that grew may leave blank rows at the
    // bottom: the first shown row moves up to fill them, silently, as layout.
    mScrolledRows = std::min(TopRow(), std::max(mModel->FixedRows(), maxTopRow())) - mModel->FixedRows();
    // Taking the smaller value can move the first column left but never right, so a position that
    // is still possible is kept.
    mScrolledCols = std::min(LeftCol(), std::max(mModel->FixedCols(), maxLeftCol())) - mModel->FixedCols();
    syncScrollBars();
    // The base class lays out the view's child widgets, so the first row and column must be
    // settled before it runs.
    QAbstractItemView::updateGeometries();
}

void GridView::resizeEvent(QResizeEvent *event)
{
    // Qt's item view calls updateGeometries on a resize, so the first row and the bars fit the new
    // size before syncRedraw.
    QAbstractItemView::resizeEvent(event);
    syncRedraw();
}

// ---- The cursor cell's position in twips

double GridView::CellLeft()
{
    // Without a cursor cell the answer is 0. Otherwise the cell is scrolled into view first, so
    // merely reading this value can raise the scroll signals; that also goes for the other three
    // below.
    if (mModel->Row() < 0 || mModel->Col() < 0)
        return 0;
    ShowCell(mModel->Row(), mModel->Col());
    return PixelsToTwipsX(CellRectPixels(mModel->Row(), mModel->Col()).left());
}

double GridView::CellTop()
{
    if (mModel->Row() < 0 || mModel->Col() < 0)
        return 0;
    ShowCell(mModel->Row(), mModel->Col());
    return PixelsToTwipsY(CellRectPixels(mModel->Row(), mModel->Col()).top());
}

double GridView::CellWidth()
{
    if (mModel->Row() < 0 || mModel->Col() < 0)
        return 0;
    ShowCell(mModel->Row(), mModel->Col());
    // A last column stretched by extendLastCol reports its stretched width here, because the width
    // comes from the screen rectangle.
    return PixelsToTwipsX(CellRectPixels(mModel->Row(), mModel->Col()).width());
}

double GridView::CellHeight()
{
    if (mModel->Row() < 0 || mModel->Col() < 0)
        return 0;
    ShowCell(mModel->Row(), mModel->Col());
    // A cursor cell that still does not show has an empty rectangle, so the height is then 0.
    return PixelsToTwipsY(CellRectPixels(mModel->Row(), mModel->Col()).height());
}

// ---- Qt's item view. The model's cursor and selection are the truth; Qt's
// selection model stays empty.

QRect GridView::visualRect(const QModelIndex &index) const
{
    return index.isValid() ? CellRectPixels(index.row(), index.column()) : QRect();
}

QModelIndex GridView::indexAt(const QPoint &point) const
{
    int32_t row = -1, col = -1;
    return HitTest(point, row, col) ? mModel->index(row, col) : QModelIndex();
}

void GridView::scrollTo(const QModelIndex &index, ScrollHint)
{
    // The hint is ignored; ShowCell decides where the cell lands. The model check keeps ShowCell
    // from taking the numbers of another model's index.
    if (index.isValid() && index.model() == mModel)
        ShowCell(index.row(), index.column());
}

// The pixels of the columns scrolled out on the left. Fixed columns are not counted, as they do
// not move.
int GridView::horizontalOffset() const
{
    int offset = 0;
    for (int32_t c = mModel->FixedCols(); c < LeftCol(); ++c)
        offset += ColWidthPixels(c);
    return offset;
}

int GridView::verticalOffset() const
{
    int offset = 0;
    for (int32_t r = mModel->FixedRows(); r < TopRow(); ++r)
        offset += RowHeightPixels(r);
    return offset;
}

bool GridView::isIndexHidden(const QModelIndex &index) const
{
    // The bounds are tested before the model is asked, so an index kept from a larger grid counts
    // as hidden.
    if (!index.isValid() || index.row() >= mModel->Rows() || index.column() >= mModel->Cols())
        return true;
    return !mModel->IsRowShown(index.row()) || !mModel->IsColVisible(index.column());
}

// Only works out the target cell for Qt; the model's cursor stays where it is. Without a cursor
// the index is invalid, and where no shown cell lies in the wanted direction the present one is
// returned.
QModelIndex GridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int32_t rows = mModel->Rows();
    const int32_t cols = mModel->Cols();
    int32_t row = mModel->Row();
    int32_t col = mModel->Col();
    if (row < 0 || col < 0)
        return {};
    // The search includes its starting row and gives -1 when it runs out of the scrollable rows.
    auto shownRow = [&](int32_t from, int step) {
        for (int32_t r = from; r >= mModel->FixedRows() && r < rows; r += step)
            if (mModel->IsRowShown(r))
                return r;
        return int32_t(-1);
    };
    auto visibleCol = [&](int32_t from, int step) {
        for (int32_t c = from; c >= mModel->FixedCols() && c < cols; c += step)
            if (mModel->IsColVisible(c))
                return c;
        return int32_t(-1);
    };
    // One less than the rows from top to bottom, so that a row of the old page stays in view: top
    // 5 and bottom 14 give 9.
    const int32_t page = std::max(1, BottomRow() - TopRow());
    int32_t found = -1;
    switch (cursorAction) {
    case MoveUp:
        found = shownRow(row - 1, -1);
        row = found < 0 ? row : found;
        break;
    case MoveDown:
        found = shownRow(row + 1, 1);
        row = found < 0 ? row : found;
        break;
    case MoveLeft:
    case MovePrevious:
        found = visibleCol(col - 1, -1);
        col = found < 0 ? col : found;
        break;
    case MoveRight:
    case MoveNext:
        found = visibleCol(col + 1, 1);
        col = found < 0 ? col : found;
        break;
    case MoveHome:
        found = visibleCol(mModel->FixedCols(), 1);
        col = found < 0 ? col : found;
        break;
    case MoveEnd:
        found = visibleCol(cols - 1, -1);
        col = found < 0 ? col : found;
        break;
    case MovePageUp:
        // The jump may land on a hidden row, so the search then goes back towards the old row:
        // from row 20 with a page of 9 it tries 11, then 12. Page down mirrors this.
        found = shownRow(std::max(mModel->FixedRows(), row - page), 1);
        row = found < 0 ? row : found;
        break;
    case MovePageDown:
        found = shownRow(std::min(rows - 1, row + page), -1);
        row = found < 0 ? row : found;
        break;
    }
    return mModel->index(row, col);
}

void GridView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags)
{
    // Selecting is the input code's business, through the model's Select.
}

QRegion GridView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        // With both corner cells on screen, the range becomes one rectangle reaching from the
        // first cell to the last.
        const QRect first = visualRect(range.topLeft());
        const QRect last = visualRect(range.bottomRight());
        region += first.united(last);
    }
    return region;
}
