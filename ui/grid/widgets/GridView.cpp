// The view's life: its own model until another is given, the connections that
// repaint and relayout it, and the conversion between twips and pixels.
#include "ui/grid/widgets/GridViewParts.h"

#include <QScrollBar>
#include <cmath>

GridView::GridView(QWidget *parent)
    : QAbstractItemView(parent), mLook(std::make_unique<Look>()), mInput(std::make_unique<InputState>())
{
    mOwnModel = new GridModel(this);
    SetGridModel(nullptr);
}

GridView::~GridView() = default;

void GridView::SetGridModel(GridModel *model)
{
    GridModel *shown = model ? model : mOwnModel;
    if (mModel == shown)
        return;
    if (mModel)
        disconnect(mModel, nullptr, this, nullptr);
    mModel = shown;
    setModel(mModel);
    connectModel();
    updateGeometries();
    viewport()->update();
}

int GridView::TwipsToPixelsX(double twips) const { return int(std::lround(twips * logicalDpiX() / 1440.0)); }

int GridView::TwipsToPixelsY(double twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }

double GridView::PixelsToTwipsX(int pixels) const { return pixels * 1440.0 / logicalDpiX(); }

double GridView::PixelsToTwipsY(int pixels) const { return pixels * 1440.0 / logicalDpiY(); }
