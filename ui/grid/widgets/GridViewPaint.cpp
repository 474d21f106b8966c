// Painting the grid: only the rows and columns that reach the viewport, each
// cell with its background (selection over the cell's colour over the
// alternate-row colour over the grid's), picture, check box, outline tree and
// text, then the owner's DrawCell, then the grid lines; the area beyond the last
// row and column in its own colour, and the focus frame on the cursor cell; and
// whether a cell's text, laid out as painted, is cut.
#include "ui/grid/widgets/GridViewParts.h"

#include "common/diagnostics/DebugMod.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int TextPadding = 2;

// Saves the painter's state for a scope, so that an error thrown by a handler
// leaves no state behind.
class SavedPainter {
public:
    explicit SavedPainter(QPainter &painter) : painter_(painter) { painter_.save(); }
    ~SavedPainter() { painter_.restore(); }
    SavedPainter(const SavedPainter &) = delete;
    SavedPainter &operator=(const SavedPainter &) = delete;

private:
    QPainter &painter_;
};

// General alignment: a number reads from the right, anything else from the left.
bool looksNumeric(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (!first.isDigit() && first != QLatin1Char('-') && first != QLatin1Char('+') && first != QLatin1Char('.'))
        return false;
    bool ok = false;
    QLocale::c().toDouble(QStringView(text).trimmed(), &ok);
    return ok;
}

void drawFlatLines(QPainter &p, const QRect &cell, const QColor &colour, int width, bool vertical)
{
    p.fillRect(QRect(cell.left(), cell.bottom() - width + 1, cell.width(), width), colour);
    if (vertical)
        p.fillRect(QRect(cell.right() - width + 1, cell.top(), width, cell.height()), colour);
}

} // namespace

// A printer resolves point sizes at its own resolution, under a painter already
// scaled from screen pixels to the page: printed text takes its size in the
// screen's pixels, so that it keeps its place in the cell.
QFont GridView::fontForPainting(const QFont &cellFont) const
{
    if (!mLook->printing || cellFont.pointSizeF() <= 0)
        return cellFont;
    QFont scaled(cellFont);
    scaled.setPixelSize(std::max(1, int(std::lround(cellFont.pointSizeF() * logicalDpiY() / 72.0))));
    return scaled;
}

void GridView::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect();
    DebugMod::RunEntryPoint(-1, QStringLiteral("GridView"), QStringLiteral("Paint"), [&] { paintGrid(area); });
}

void GridView::paintGrid(const QRect &area)
{
    QPainter p(viewport());
    const int viewWidth = viewport()->width();
    const int viewHeight = viewport()->height();
    const int32_t rowCount = mModel->Rows();
    const int32_t colCount = mModel->Cols();

    // The rows and columns that reach the viewport, fixed ones first.
    std::vector<PaintSpan> rows;
    std::vector<PaintSpan> cols;
    int y = 0;
    auto addRows = [&](int32_t from, int32_t to) {
        for (int32_t r = from; r < to && y < viewHeight; ++r) {
            const int h = RowHeightPixels(r);
            if (h > 0)
                rows.push_back({r, y, h});
            y += h;
        }
    };
    addRows(0, std::min(mModel->FixedRows(), rowCount));
    addRows(TopRow(), rowCount);
    int x = 0;
    const int32_t lastCol = lastVisibleCol();
    auto addCols = [&](int32_t from, int32_t to) {
        for (int32_t c = from; c < to && x < viewWidth; ++c) {
            int w = ColWidthPixels(c);
            if (w > 0 && mLook->extendLastCol && c == lastCol)
                w = std::max(w, viewWidth - x);
            if (w > 0)
                cols.push_back({c, x, w});
            x += w;
        }
    };
    addCols(0, std::min(mModel->FixedCols(), colCount));
    addCols(LeftCol(), colCount);

    // Beyond the last row and column.
    const QColor bkg = BackColorBkg();
    if (x < viewWidth)
        p.fillRect(QRect(x, 0, viewWidth - x, viewHeight) & area, bkg);
    if (y < viewHeight)
        p.fillRect(QRect(0, y, std::min(x, viewWidth), viewHeight - y) & area, bkg);

    for (const PaintSpan &r : rows) {
        if (r.start > area.bottom() || r.start + r.size <= area.top())
            continue;
        mLook->spilled.clear();
        for (const PaintSpan &c : cols) {
            if (c.start > area.right() || c.start + c.size <= area.left())
                continue;
            paintCell(p, r.index, c.index, QRect(c.start, r.start, c.size, r.size));
        }
        paintSpilledTexts(p, r.index, QRect(0, r.start, viewWidth, r.size), cols);
    }

    if (mLook->focusRect != 0 && hasFocus()) {
        const QRect cursor = CellRectPixels(mModel->Row(), mModel->Col());
        if (!cursor.isEmpty()) {
            QPen pen(ForeColor(), 1, Qt::DotLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const int inset = mLook->gridLineWidth;
            p.drawRect(cursor.adjusted(1, 1, -1 - inset, -1 - inset));
        }
    }
}

// A page holds hundreds of short texts, and laying a text out costs several
// times drawing it: laid-out texts are kept for the next paint, which for a grid
// is mostly the same page again (cursor moves, selection, a changed cell). Only a
// text that does not fit is clipped to its cell.
void GridView::drawCellText(QPainter &p, const QRect &box, int alignment, const QString &text,
                            const QStaticText *kept)
{
    // A printed page is painted once, at a resolution of its own.
    if (mLook->printing) {
        SavedPainter saved(p);
        p.setClipRect(box, Qt::IntersectClip);
        p.drawText(box, alignment | Qt::TextSingleLine, text);
        return;
    }
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        p.drawText(box, alignment | Qt::TextSingleLine, text);
        return;
    }
    const QStaticText &laidOut = kept ? *kept : laidOutText(p, text);
    const QSizeF size = laidOut.size();
    const int width = int(std::ceil(size.width()));
    const int height = int(std::ceil(size.height()));
    int x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    int y = box.top() + (box.height() - height) / 2;
    if (alignment & Qt::AlignTop)
        y = box.top();
    else if (alignment & Qt::AlignBottom)
        y = box.bottom() + 1 - height;
    if (width <= box.width() && height <= box.height()) {
        p.drawStaticText(QPoint(x, y), laidOut);
        return;
    }
    SavedPainter saved(p);
    p.setClipRect(box, Qt::IntersectClip);
    p.drawStaticText(QPoint(x, y), laidOut);
}

const QStaticText &GridView::laidOutText(QPainter &p, const QString &text)
{
    QString key = p.font().key();
    key += QChar(0);
    key += text;
    auto found = mLook->laidOutTexts.constFind(key);
    if (found == mLook->laidOutTexts.constEnd()) {
        if (mLook->laidOutTexts.size() >= 8192)
            mLook->laidOutTexts.clear();
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(p.transform(), p.font());
        found = mLook->laidOutTexts.insert(key, laidOut);
    }
    return *found;
}

QString GridView::shownCellText(QPainter &p, int32_t row, int32_t col, const QRect &textBox, const QString &text,
                                const QStaticText *&laidOut)
{
    laidOut = nullptr;
    // A text of several lines is laid out by lines, not cut at its end.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return text;
    // Most texts fit their own cell: that is known from the kept layout.
    int width = 0;
    if (mLook->printing) {
        width = p.fontMetrics().horizontalAdvance(text);
    } else {
        laidOut = &laidOutText(p, text);
        width = int(std::ceil(laidOut->size().width()));
    }
    if (width <= textBox.width())
        return text;
    const int room = std::max(0, textRoom(row, col, textBox, text).width());
    if (width <= room)
        return text;
    // A printed page is measured at a resolution of its own and painted once.
    if (mLook->printing)
        return p.fontMetrics().elidedText(text, Qt::ElideRight, room);
    QString key = p.font().key();
    key += QChar(0);
    key += QString::number(room);
    key += QChar(0);
    key += text;
    auto found = mLook->elidedTexts.constFind(key);
    if (found == mLook->elidedTexts.constEnd()) {
        if (mLook->elidedTexts.size() >= 4096)
            mLook->elidedTexts.clear();
        found = mLook->elidedTexts.insert(key, p.fontMetrics().elidedText(text, Qt::ElideRight, room));
    }
    const QString shown = *found;
    // The text's own layout may have gone with the kept ones making room.
    laidOut = &laidOutText(p, shown);
    return shown;
}

// A text wider than its cell runs on over the empty cells to its right in the
// same row, as far as they reach and as long as their columns take part.
void GridView::paintSpilledTexts(QPainter &p, int32_t row, const QRect &rowRect, const std::vector<PaintSpan> &cols)
{
    for (const Look::SpilledText &spill : mLook->spilled) {
        auto it = std::find_if(cols.begin(), cols.end(), [&](const PaintSpan &c) { return c.index == spill.col; });
        if (it == cols.end())
            continue;
        const int cellEnd = it->start + it->size;
        int to = cellEnd;
        for (++it; it != cols.end() && mLook->spills(it->index) && mModel->TextMatrix(row, it->index).isEmpty(); ++it)
            to = it->start + it->size;
        if (to <= cellEnd)
            continue;
        // The text's own cell clipped it at its padding: the run-on starts there,
        // so that no slice of the text is missing at the cell's edge.
        const int from = spill.box.left() + spill.box.width();
        SavedPainter saved(p);
        p.setClipRect(QRect(from, rowRect.top(), to - from, rowRect.height()));
        p.setFont(spill.font);
        p.setPen(spill.colour);
        QRect box = spill.box;
        box.setRight(to - TextPadding);
        drawCellText(p, box, spill.alignment, spill.text);
    }
    mLook->spilled.clear();
}

// Where a cell's parts go inside its rectangle: the grid lines take its right and
// bottom edges, the outline tree its indentation, then a check box and a picture
// from the left; the text has the rest, less its padding.
GridView::CellBoxes GridView::cellBoxes(int32_t row, int32_t col, const QRect &rect) const
{
    const bool fixed = row < mModel->FixedRows() || col < mModel->FixedCols();
    const int16_t lineStyle = fixed ? mLook->gridLinesFixed : mLook->gridLines;
    const int lineWidth = lineStyle == 0 ? 0 : mLook->gridLineWidth;
    QRect content = rect.adjusted(0, 0, -lineWidth, -lineWidth);
    CellBoxes boxes;
    if (col == mModel->OutlineCol() && !fixed) {
        boxes.button = outlineButtonRect(row, content);
        content.setLeft(std::min(content.right(), content.left() + outlineIndent(row)));
    }
    if (mModel->CellChecked(row, col) != GridCodes::NoCheckbox) {
        const int size = std::min(13, content.height());
        boxes.checkBox =
            QRect(content.left() + TextPadding, content.top() + (content.height() - size) / 2, size, size);
        content.setLeft(boxes.checkBox.right() + 1);
    }
    boxes.image = mModel->CellPicture(row, col);
    if (!boxes.image.isNull()) {
        QSize size = boxes.image.size();
        if (size.height() > content.height() || size.width() > content.width())
            size.scale(content.size(), Qt::KeepAspectRatio);
        boxes.picture = QRect(content.left() + TextPadding, content.top() + (content.height() - size.height()) / 2,
                              size.width(), size.height());
        content.setLeft(boxes.picture.right() + 1);
    }
    boxes.text = content.adjusted(TextPadding, 0, -TextPadding, 0);
    return boxes;
}

int GridView::textAlignment(int32_t row, int32_t col, const QString &text) const
{
    int alignment = mModel->CellAlignment(row, col);
    if (alignment == 0)
        alignment = mModel->ColAlignment(col);
    if ((alignment & Qt::AlignHorizontal_Mask) == 0)
        alignment |= looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
    if ((alignment & Qt::AlignVertical_Mask) == 0)
        alignment |= Qt::AlignVCenter;
    return alignment;
}

QFont GridView::cellFont(int32_t row, int32_t col) const
{
    QFont f = font();
    if (mModel->CellFontBold(row, col))
        f.setBold(true);
    if (mModel->CellFontStrikethru(row, col))
        f.setStrikeOut(true);
    const QString fontName = mModel->CellFontName(row, col);
    if (!fontName.isEmpty())
        f.setFamily(fontName);
    const float fontSize = mModel->CellFontSize(row, col);
    if (fontSize > 0)
        f.setPointSizeF(fontSize);
    return f;
}

bool GridView::cellHighlighted(int32_t row, int32_t col) const
{
    // Selection: in the free mode the cursor cell shows by its focus frame, not
    // the highlight; by rows, columns or as a list the whole bar is highlighted.
    const bool fixed = row < mModel->FixedRows() || col < mModel->FixedCols();
    if (fixed || mLook->printing || !(mLook->highLight == 1 || (mLook->highLight == 2 && hasFocus())))
        return false;
    if (!mModel->IsSelected(row, col))
        return false;
    return !(mModel->SelectionMode() == 0 && row == mModel->Row() && col == mModel->Col());
}

QRect GridView::textRoom(int32_t row, int32_t col, const QRect &textBox, const QString &text) const
{
    QRect room = textBox;
    // A text that runs on over empty neighbours has their room too (never a
    // highlighted one, which the painting keeps inside its cell).
    const bool fixed = row < mModel->FixedRows() || col < mModel->FixedCols();
    if (mLook->spillText && mLook->spills(col) && !fixed && !cellHighlighted(row, col) &&
        (textAlignment(row, col, text) & Qt::AlignLeft)) {
        const int32_t last = lastVisibleCol();
        for (int32_t next = col + 1; next < mModel->Cols() && mLook->spills(next) &&
                                     mModel->TextMatrix(row, next).isEmpty();
             ++next) {
            room.setRight(room.right() + ColWidthPixels(next));
            // A last column stretched to the edge is as wide as it shows, not
            // as it is set (the analysis pane's value column is set to 1 pixel).
            if (next == last && mLook->extendLastCol && !mLook->printing)
                room.setRight(std::max(room.right(), viewport()->width() - 1 - TextPadding));
        }
    }
    // What lies past the viewport's edge is cut as well.
    if (!mLook->printing)
        room = room.intersected(viewport()->rect());
    return room;
}

bool GridView::CellTextIsCut(int32_t row, int32_t col) const
{
    if (row < 0 || col < 0 || row >= mModel->Rows() || col >= mModel->Cols())
        return false;
    const QRect rect = CellRectPixels(row, col);
    const QString text = mModel->TextMatrix(row, col);
    // A text of several lines is laid out by lines, not cut at its end.
    if (rect.isEmpty() || text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return false;
    const QRect room = textRoom(row, col, cellBoxes(row, col, rect).text, text);
    return QFontMetrics(fontForPainting(cellFont(row, col))).horizontalAdvance(text) > room.width();
}

void GridView::paintCell(QPainter &p, int32_t row, int32_t col, const QRect &rect)
{
    const bool fixed = row < mModel->FixedRows() || col < mModel->FixedCols();
    const QPalette &pal = palette();

    const bool highlighted = cellHighlighted(row, col);

    QColor back;
    QColor fore;
    if (highlighted) {
        back = pal.color(QPalette::Highlight);
        fore = pal.color(QPalette::HighlightedText);
    } else {
        back = mModel->CellBackColor(row, col);
        if (!back.isValid()) {
            if (fixed)
                back = BackColorFixed();
            else if ((row % 2) == 1 && mLook->backColorAlternate.isValid())
                back = mLook->backColorAlternate;
            else
                back = pal.color(QPalette::Base);
        }
        fore = mModel->CellForeColor(row, col);
        if (!fore.isValid())
            fore = fixed ? ForeColorFixed() : pal.color(QPalette::Text);
    }
    p.fillRect(rect, back);

    const int16_t lineStyle = fixed ? mLook->gridLinesFixed : mLook->gridLines;
    const int lineWidth = lineStyle == 0 ? 0 : mLook->gridLineWidth;
    const CellBoxes boxes = cellBoxes(row, col, rect);

    // The outline tree: indentation by level and the node's button.
    if (!boxes.button.isEmpty()) {
        const QRect &button = boxes.button;
        p.setPen(fore);
        p.setBrush(Qt::NoBrush);
        p.drawRect(button.adjusted(0, 0, -1, -1));
        const int cy = button.top() + button.height() / 2;
        const int cx = button.left() + button.width() / 2;
        p.drawLine(button.left() + 2, cy, button.right() - 2, cy);
        if (mModel->IsCollapsed(row) == GridCodes::OutlineCollapsed)
            p.drawLine(cx, button.top() + 2, cx, button.bottom() - 2);
    }

    const int16_t checked = mModel->CellChecked(row, col);
    if (!boxes.checkBox.isEmpty()) {
        QStyleOptionButton box;
        box.rect = boxes.checkBox;
        box.state = QStyle::State_Enabled;
        box.state |= checked == GridCodes::Checked || checked == GridCodes::FlatChecked ? QStyle::State_On
                     : checked == GridCodes::Grayed ? QStyle::State_NoChange
                                                    : QStyle::State_Off;
        box.palette = pal;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, this);
    }

    if (!boxes.picture.isEmpty())
        p.drawImage(boxes.picture, boxes.image);

    const QString text = mModel->TextMatrix(row, col);
    if (!text.isEmpty()) {
        const int alignment = textAlignment(row, col, text);
        p.setFont(fontForPainting(cellFont(row, col)));
        p.setPen(fore);
        const QStaticText *laidOut = nullptr;
        const QString shown = shownCellText(p, row, col, boxes.text, text, laidOut);
        drawCellText(p, boxes.text, alignment, shown, laidOut);
        if (mLook->spillText && mLook->spills(col) && !fixed && !highlighted && (alignment & Qt::AlignLeft) &&
            p.fontMetrics().horizontalAdvance(shown) > boxes.text.width())
            mLook->spilled.push_back({col, boxes.text, p.font(), fore, alignment, shown});
    }

    bool done = false;
    if (mLook->ownerDraw) {
        SavedPainter saved(p);
        p.setClipRect(rect);
        emit DrawCell(&p, row, col, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(),
                      done);
    }
    // A handler that painted the whole cell owns its edges too.
    if (done || lineWidth == 0)
        return;

    const QColor lineColour = fixed ? GridColorFixed() : GridColor();
    switch (lineStyle) {
    case 2: {
        // Inset: a light edge at the top and left, the line colour at the bottom and right.
        const QColor light = pal.color(QPalette::Light);
        p.fillRect(QRect(rect.left(), rect.top(), rect.width() - lineWidth, 1), light);
        p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - lineWidth), light);
        drawFlatLines(p, rect, lineColour, lineWidth, true);
        break;
    }
    case 4:
        drawFlatLines(p, rect, lineColour, lineWidth, false);
        break;
    case 8: {
        QPen pen(lineColour.lighter(115), lineWidth, Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        const int edge = lineWidth / 2;
        p.drawLine(rect.left(), rect.bottom() - edge, rect.right(), rect.bottom() - edge);
        p.drawLine(rect.right() - edge, rect.top(), rect.right() - edge, rect.bottom());
        break;
    }
    default:
        drawFlatLines(p, rect, lineColour, lineWidth, true);
        break;
    }
}

QString GridView::CellToolTip(int32_t row, int32_t col) const
{
    QString tip = CellTextIsCut(row, col) ? mModel->TextMatrix(row, col) : QString();
    const QString note = mCellNotes && row >= 0 && col >= 0 ? mCellNotes(row, col) : QString();
    if (!note.isEmpty())
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + note;
    return tip;
}

bool GridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        int32_t row = -1, col = -1;
        const QString tip = HitTest(help->pos(), row, col) ? CellToolTip(row, col) : QString();
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, viewport(), CellRectPixels(row, col));
            return true;
        }
    }
    return QAbstractItemView::viewportEvent(event);
}
