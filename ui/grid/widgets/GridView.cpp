// The view's life: its own model until another is given, the connections that
// repaint and relayout it, and the conversion between twips and pixels.
#include "ui/grid/widgets/GridViewParts.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

GridView::GridView(QWidget *parent)
    : QAbstractItemView(parent), mLook(std::make_unique<Look>()), mInput(std::make_unique<InputState>())
{
    // Scrolling moves whole rows and columns; the bars count them, not pixels.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    mOwnModel = new GridModel(this);
    SetGridModel(nullptr);
    initInput();
}

GridView::~GridView() = default;

void GridView::SetGridModel(GridModel *model)
{
    GridModel *shown = model ? model : mOwnModel;
    if (mModel == shown)
        return;
    if (mModel) {
        // An open edit belongs to the model going away: its text goes there, and
        // an edit whose text is refused ends all the same.
        FinishEditing(true);
        closeEditor();
        mInput->press = InputState::Press::None;
        mInput->autoScrollTimer->stop();
        disconnect(mModel, nullptr, this, nullptr);
    }
    mModel = shown;
    // Ours first, so that the redraw state is known before Qt's own handlers of
    // the same signals ask for a repaint.
    connectModel();
    setModel(mModel);
    syncRedraw();
    relayout();
}

void GridView::connectModel()
{
    auto layoutChange = [this] {
        syncRedraw();
        relayout();
    };
    connect(mModel, &QAbstractItemModel::rowsInserted, this, layoutChange);
    connect(mModel, &QAbstractItemModel::rowsRemoved, this, layoutChange);
    connect(mModel, &QAbstractItemModel::columnsInserted, this, layoutChange);
    connect(mModel, &QAbstractItemModel::columnsRemoved, this, layoutChange);
    connect(mModel, &QAbstractItemModel::modelReset, this, layoutChange);
    connect(mModel, &QAbstractItemModel::layoutChanged, this, layoutChange);
    connect(mModel, &QAbstractItemModel::headerDataChanged, this, layoutChange);
    connect(mModel, &GridModel::RowsReordered, this, layoutChange);
    connect(mModel, &QAbstractItemModel::dataChanged, this, [this] { syncRedraw(); });
    // Whole rows or columns change their highlight with the selection.
    auto selectionChange = [this] {
        syncRedraw();
        viewport()->update();
    };
    connect(mModel, &GridModel::AfterRowColChange, this, selectionChange);
    connect(mModel, &GridModel::AfterSelChange, this, selectionChange);
    connect(mModel, &GridModel::RepaintRequested, this, [this] {
        syncRedraw();
        relayout();
    });
}

void GridView::syncRedraw()
{
    const bool on = mModel->Redraw() != GridCodes::RedrawOff;
    if (viewport()->updatesEnabled() != on)
        viewport()->setUpdatesEnabled(on);
}

void GridView::relayout()
{
    if (!viewport()->updatesEnabled())
        return;
    updateGeometries();
    viewport()->update();
}

int GridView::TwipsToPixelsX(double twips) const { return int(std::lround(twips * logicalDpiX() / 1440.0)); }

int GridView::TwipsToPixelsY(double twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }

double GridView::PixelsToTwipsX(int pixels) const { return pixels * 1440.0 / logicalDpiX(); }

double GridView::PixelsToTwipsY(int pixels) const { return pixels * 1440.0 / logicalDpiY(); }

void GridView::ApplyPendingResize()
{
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        return;
    QResizeEvent resized(size(), QSize());
    QCoreApplication::sendEvent(this, &resized);
    setAttribute(Qt::WA_PendingResizeEvent, false);
}
