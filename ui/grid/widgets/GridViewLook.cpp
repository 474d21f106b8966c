// The grid's look as a whole: its colours, grid-line styles, frame and modes.
// The row colours and the selection colours are kept in the view's palette, so
// that code reading a grid's palette and the in-cell editor see the same colours
// the grid paints with.
#include "ui/grid/widgets/GridViewParts.h"

namespace {

// A colour never set is the palette's.
QColor paletteOr(const QColor &colour, const QPalette &palette, QPalette::ColorRole role)
{
    return colour.isValid() ? colour : palette.color(role);
}

} // namespace

QColor GridView::BackColor() const { return palette().color(QPalette::Base); }

void GridView::SetBackColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour.isValid() ? colour : QPalette().color(QPalette::Base));
    if (!mLook->backColorAlternate.isValid())
        p.setColor(QPalette::AlternateBase, p.color(QPalette::Base));
    setPalette(p);
    viewport()->update();
}

QColor GridView::ForeColor() const { return palette().color(QPalette::Text); }

void GridView::SetForeColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour.isValid() ? colour : QPalette().color(QPalette::Text));
    setPalette(p);
    viewport()->update();
}

QColor GridView::BackColorAlternate() const { return mLook->backColorAlternate; }

void GridView::SetBackColorAlternate(const QColor &colour)
{
    mLook->backColorAlternate = colour;
    QPalette p = palette();
    p.setColor(QPalette::AlternateBase, colour.isValid() ? colour : p.color(QPalette::Base));
    setPalette(p);
    viewport()->update();
}

QColor GridView::BackColorFixed() const { return paletteOr(mLook->backColorFixed, palette(), QPalette::Button); }

void GridView::SetBackColorFixed(const QColor &colour)
{
    mLook->backColorFixed = colour;
    viewport()->update();
}

QColor GridView::ForeColorFixed() const { return paletteOr(mLook->foreColorFixed, palette(), QPalette::ButtonText); }

void GridView::SetForeColorFixed(const QColor &colour)
{
    mLook->foreColorFixed = colour;
    viewport()->update();
}

QColor GridView::BackColorBkg() const { return paletteOr(mLook->backColorBkg, palette(), QPalette::Window); }

void GridView::SetBackColorBkg(const QColor &colour)
{
    mLook->backColorBkg = colour;
    viewport()->update();
}

QColor GridView::BackColorSel() const { return palette().color(QPalette::Highlight); }

void GridView::SetBackColorSel(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Highlight, colour.isValid() ? colour : QPalette().color(QPalette::Highlight));
    setPalette(p);
    viewport()->update();
}

QColor GridView::ForeColorSel() const { return palette().color(QPalette::HighlightedText); }

void GridView::SetForeColorSel(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::HighlightedText, colour.isValid() ? colour : QPalette().color(QPalette::HighlightedText));
    setPalette(p);
    viewport()->update();
}

QColor GridView::GridColor() const { return paletteOr(mLook->gridColor, palette(), QPalette::Mid); }

void GridView::SetGridColor(const QColor &colour)
{
    mLook->gridColor = colour;
    viewport()->update();
}

QColor GridView::GridColorFixed() const { return paletteOr(mLook->gridColorFixed, palette(), QPalette::Dark); }

void GridView::SetGridColorFixed(const QColor &colour)
{
    mLook->gridColorFixed = colour;
    viewport()->update();
}

int16_t GridView::GridLines() const { return mLook->gridLines; }

void GridView::SetGridLines(int16_t style)
{
    mLook->gridLines = style;
    viewport()->update();
}

int16_t GridView::GridLinesFixed() const { return mLook->gridLinesFixed; }

void GridView::SetGridLinesFixed(int16_t style)
{
    mLook->gridLinesFixed = style;
    viewport()->update();
}

int16_t GridView::GridLineWidth() const { return mLook->gridLineWidth; }

void GridView::SetGridLineWidth(int16_t width)
{
    mLook->gridLineWidth = std::max<int16_t>(1, width);
    viewport()->update();
}

int16_t GridView::Appearance() const { return mLook->appearance; }

void GridView::SetAppearance(int16_t appearance)
{
    mLook->appearance = appearance;
    SetBorderStyle(mLook->borderStyle);
}

int16_t GridView::BorderStyle() const { return mLook->borderStyle; }

void GridView::SetBorderStyle(int16_t style)
{
    mLook->borderStyle = style;
    if (style == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (mLook->appearance == 0) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
}

int16_t GridView::HighLight() const { return mLook->highLight; }

void GridView::SetHighLight(int16_t mode)
{
    mLook->highLight = mode;
    viewport()->update();
}

int16_t GridView::FocusRect() const { return mLook->focusRect; }

void GridView::SetFocusRect(int16_t style)
{
    mLook->focusRect = style;
    viewport()->update();
}

bool GridView::ExtendLastCol() const { return mLook->extendLastCol; }

void GridView::SetExtendLastCol(bool extend)
{
    mLook->extendLastCol = extend;
    relayout();
}

bool GridView::SpillText() const { return mLook->spillText; }

void GridView::SetSpillText(bool spill)
{
    if (mLook->spillText == spill)
        return;
    mLook->spillText = spill;
    viewport()->update();
}

QList<int32_t> GridView::SpillCols() const { return mLook->spillCols; }

void GridView::SetSpillCols(const QList<int32_t> &cols)
{
    if (mLook->spillCols == cols)
        return;
    mLook->spillCols = cols;
    viewport()->update();
}

bool GridView::OwnerDraw() const { return mLook->ownerDraw; }

void GridView::SetOwnerDraw(bool on)
{
    mLook->ownerDraw = on;
    viewport()->update();
}
