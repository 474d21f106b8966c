// The grid view as the food-items grid's screen.
#include "document/grid/widgets/GridViewScreen.h"

#include "common/widgets/UxThemeMod.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

int32_t roundTwips(double twips)
{
    return int32_t(std::lround(twips));
}

} // namespace

int32_t GridViewScreen::TopRow() const
{
    return mView.TopRow();
}

void GridViewScreen::SetTopRow(int32_t row)
{
    mView.SetTopRow(row);
}

int32_t GridViewScreen::BottomRow() const
{
    return mView.BottomRow();
}

void GridViewScreen::ShowCell(int32_t row, int32_t col)
{
    mView.ShowCell(row, col);
}

bool GridViewScreen::RowIsVisible(int32_t row) const
{
    return mView.RowIsVisible(row);
}

int32_t GridViewScreen::ClientWidth() const
{
    return int32_t(std::lround(mView.PixelsToTwipsX(mView.viewport()->width())));
}

int32_t GridViewScreen::GridLeft() const
{
    return int32_t(std::lround(mView.PixelsToTwipsX(mView.x())));
}

int32_t GridViewScreen::GridTop() const
{
    return roundTwips(mView.PixelsToTwipsY(mView.y()));
}

int32_t GridViewScreen::GridWidth() const
{
    return roundTwips(mView.PixelsToTwipsX(mView.width()));
}

int32_t GridViewScreen::TextWidth(const QString &text) const
{
    return int32_t(std::lround(mView.PixelsToTwipsX(QFontMetrics(mView.font()).horizontalAdvance(text))));
}

QString GridViewScreen::FontName() const
{
    return mView.font().family();
}

int32_t GridViewScreen::RowHeight(int32_t row) const
{
    return int32_t(std::lround(mView.PixelsToTwipsY(mView.RowHeightPixels(row))));
}

bool GridViewScreen::HasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == &mView || mView.isAncestorOf(focus));
}

int16_t GridViewScreen::HighLight() const
{
    return mView.HighLight();
}

void GridViewScreen::SetHighLight(int16_t mode)
{
    mView.SetHighLight(mode);
}

int16_t GridViewScreen::GridLines() const
{
    return mView.GridLines();
}

void GridViewScreen::SetGridLines(int16_t style)
{
    mView.SetGridLines(style);
}

int GridViewScreen::ColourDepth() const
{
    const QScreen *screen = mView.screen();
    return screen ? screen->depth() : 0;
}

void GridViewScreen::Repaint()
{
    mView.Refresh();
}

QRect GridViewScreen::CellRect(int32_t row, int32_t col)
{
    mView.ShowCell(row, col);
    // The view gives the cell in its viewport; the editor measures from the
    // grid's own corner, outside its frame.
    const QRect cell = mView.CellRectPixels(row, col).translated(mView.viewport()->pos());
    const int32_t left = roundTwips(mView.PixelsToTwipsX(cell.left()));
    const int32_t top = roundTwips(mView.PixelsToTwipsY(cell.top()));
    const int32_t right = roundTwips(mView.PixelsToTwipsX(cell.left() + cell.width()));
    const int32_t bottom = roundTwips(mView.PixelsToTwipsY(cell.top() + cell.height()));
    return QRect(left, top, right - left, bottom - top);
}

int32_t GridViewScreen::ControlHeight() const
{
    return roundTwips(mView.PixelsToTwipsY(mControl.height()));
}

int32_t GridViewScreen::GridHeight() const
{
    return roundTwips(mView.PixelsToTwipsY(mView.height()));
}

int32_t GridViewScreen::GridClientHeight() const
{
    return roundTwips(mView.PixelsToTwipsY(mView.contentsRect().height()));
}

int32_t GridViewScreen::TextHeight(const QString &text) const
{
    const QFontMetrics metrics(mControl.font());
    const qsizetype lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return roundTwips(mView.PixelsToTwipsY(int(metrics.height() * lines)));
}

int32_t GridViewScreen::PixelX() const
{
    return roundTwips(mView.PixelsToTwipsX(1));
}

int32_t GridViewScreen::PixelY() const
{
    return roundTwips(mView.PixelsToTwipsY(1));
}

bool GridViewScreen::IsFontInstalled(const QString &name) const
{
    return UxThemeMod::IsFontInstalled(name);
}

bool GridViewScreen::FocusGrid()
{
    if (mView.isHidden() || !mView.isEnabled())
        return false;
    mView.setFocus(Qt::OtherFocusReason);
    return true;
}
