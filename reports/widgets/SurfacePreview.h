// The preview of a print surface's kept pages: white sheets on a grey ground,
// each page painted at its own size and orientation, with the zoom and zoom
// mode the surface asks for. It draws nothing of its own: it shows what the
// last build kept, and Refresh shows the next one.
#pragma once

#include "reports/surface/KeptPage.h"
#include "reports/surface/PrintSurface.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

class SurfacePreview : public QWidget {
    Q_OBJECT

public:
    explicit SurfacePreview(QWidget *parent = nullptr);
    ~SurfacePreview() override;

    void SetSurface(PrintSurface *surface);
    PrintSurface *Surface() const { return surface_; }

    // Shows the surface's pages again, on the surface's preview page, with its
    // zoom (mode 0 its percentage, 1 a whole page, 2 two pages side by side).
    void Refresh();
    // Shows a page (1-based) of those shown.
    void ShowPage(int32_t page);

    int pageCount() const { return int(sheets_.size()); }
    // The page shown (1-based), 0 with none; scrolling moves it.
    int currentPage() const { return current_; }
    void setCurrentPage(int page) { ShowPage(page); }
    // Screen pixels per twip of the page as shown.
    double Scale() const { return scale_; }
    // The room the pages take as shown (at the present scale), with the view's
    // frame: the size at which the preview shows them whole, without scroll
    // bars. An empty size while nothing is shown.
    QSize ShownPagesSize() const;

signals:
    // The pages, the zoom or the page shown changed.
    void previewChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutSheets();
    void applyZoom();
    void scrollToPage(int32_t page);
    void followScroll();
    int32_t pagesAcross() const;

    QPointer<PrintSurface> surface_;
    QGraphicsView *view_;
    QGraphicsScene *scene_;
    std::vector<QGraphicsItem *> sheets_;
    int current_ = 0;
    // The zoom mode and percentage of the last Refresh.
    int32_t zoomMode_ = 0;
    double zoom_ = 100;
    double scale_ = 1.0;
    bool scrolling_ = false;
};
