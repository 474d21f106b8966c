// The grid view as the food-items grid's screen.
#include "document/grid/widgets/GridViewScreen.h"

#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <cmath>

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
