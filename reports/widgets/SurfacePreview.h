// The preview of a print surface's kept pages: Qt's print preview widget over
// the pages of one surface, each page painted at its own size, with the zoom
// and zoom mode the surface asks for. It draws nothing of its own: it shows
// what the last build kept, and Refresh shows the next one.
#pragma once

#include "reports/surface/PrintSurface.h"

#include <QPointer>
#include <QPrintPreviewWidget>
#include <cstdint>

class QPrinter;

class SurfacePreview : public QPrintPreviewWidget {
    Q_OBJECT

public:
    explicit SurfacePreview(QWidget *parent = nullptr);

    void SetSurface(PrintSurface *surface);
    PrintSurface *Surface() const { return surface_; }

    // Shows the surface's pages again, on the surface's preview page, with its
    // zoom (mode 0 its percentage, 1 a whole page, 2 two pages side by side).
    void Refresh();
    // Shows a page (1-based) of those shown.
    void ShowPage(int32_t page);

private:
    void paintPages(QPrinter *printer);
    void applyZoom();

    QPointer<PrintSurface> surface_;
};
