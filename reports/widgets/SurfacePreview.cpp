// The preview paints the kept pages onto the printer Qt's preview widget hands
// it, from the sheet's edge, so that what shows is what a printer would get.
#include "reports/widgets/SurfacePreview.h"

#include "reports/surface/PrintSurface.h"

#include <QPainter>
#include <QPrinter>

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
    if (page >= 1 && page <= pageCount())
        setCurrentPage(page);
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
