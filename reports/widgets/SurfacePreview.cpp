// The preview paints the kept pages onto the printer Qt's preview widget hands
// it, from the sheet's edge, so that what shows is what a printer would get.
#include "reports/widgets/SurfacePreview.h"

#include "reports/surface/PrintSurface.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

SurfacePreview::SurfacePreview(QWidget *parent) : QPrintPreviewWidget(parent)
{
    connect(this, &QPrintPreviewWidget::paintRequested, this, &SurfacePreview::paintPages);
}

void SurfacePreview::SetSurface(PrintSurface *surface)
{
    surface_ = surface;
}

void SurfacePreview::Refresh()
{
    updatePreview();
    applyZoom();
    if (surface_ && surface_->PreviewPage() > 0)
        ShowPage(surface_->PreviewPage());
}

void SurfacePreview::ShowPage(int32_t page)
{
    if (page < 1 || page > pageCount())
        return;
    setCurrentPage(page);
    // Qt centres the page in the view; a reader starts at its head.
    auto *view = findChild<QGraphicsView *>();
    if (!view || view->transform().m22() <= 0)
        return;
    QList<QRectF> sheets;
    for (const QGraphicsItem *item : view->scene()->items())
        if (!item->parentItem())
            sheets << item->sceneBoundingRect();
    std::sort(sheets.begin(), sheets.end(), [](const QRectF &a, const QRectF &b) {
        return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
    });
    if (viewMode() != SinglePageView || sheets.size() < page)
        return;
    const QRectF sheet = sheets[page - 1];
    const double scale = view->transform().m22();
    const double headInView = sheet.top() - 12 / scale + view->viewport()->height() / 2.0 / scale;
    view->centerOn(sheet.center().x(), std::min(sheet.center().y(), headInView));
}

void SurfacePreview::applyZoom()
{
    if (!surface_)
        return;
    switch (surface_->ZoomMode()) {
    case 1:
        setViewMode(SinglePageView);
        fitInView();
        break;
    case 2:
        setViewMode(FacingPagesView);
        fitInView();
        break;
    default:
        setViewMode(SinglePageView);
        setZoomMode(CustomZoom);
        setZoomFactor(surface_->Zoom() / 100.0);
        break;
    }
}

void SurfacePreview::paintPages(QPrinter *printer)
{
    if (!surface_ || surface_->PageCount() < 1)
        return;
    const auto &pages = surface_->Pages();
    printer->setFullPage(true);
    printer->setPageLayout(ReportSurface::PageLayoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(printer))
        return;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer->setPageLayout(ReportSurface::PageLayoutOf(pages[i]));
            printer->newPage();
        }
        const QRectF sheet(QPointF(0, 0), printer->paperRect(QPrinter::DevicePixel).size());
        surface_->PaintPage(painter, int32_t(i + 1), sheet);
    }
    painter.end();
}
