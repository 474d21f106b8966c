// The preview lays the kept pages out itself, as items of a graphics scene in
// twips: a printer-backed preview takes one page layout for the whole job, so a
// landscape page among portrait ones would show shrunk into a portrait sheet.
// Each sheet keeps a copy of its page, so a rebuild under way never shows half.
#include "reports/widgets/SurfacePreview.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Twips between sheets and around them, and of the shadow beside a sheet.
constexpr double SheetGap = 360;
constexpr double ShadowOffset = 60;
// Pixels left above a page's head when it is turned to.
constexpr double HeadRoom = 12;

class SheetItem : public QGraphicsItem {
public:
    explicit SheetItem(ReportSurface::KeptPage page) : page_(std::move(page))
    {
        auto *shadow = new QGraphicsRectItem(QRectF(ShadowOffset, ShadowOffset, page_.width, page_.height), this);
        shadow->setBrush(QColor(64, 64, 64));
        shadow->setPen(Qt::NoPen);
        shadow->setFlag(ItemStacksBehindParent);
    }

    QRectF boundingRect() const override { return QRectF(0, 0, page_.width, page_.height); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QRectF sheet = boundingRect();
        painter->save();
        painter->fillRect(sheet, Qt::white);
        painter->setClipRect(sheet, Qt::IntersectClip);
        ReportSurface::PaintKeptPage(*painter, page_);
        painter->restore();
        painter->save();
        painter->setPen(QPen(Qt::darkGray, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(sheet);
        painter->restore();
    }

private:
    ReportSurface::KeptPage page_;
};

} // namespace

SurfacePreview::SurfacePreview(QWidget *parent)
    : QWidget(parent), view_(new QGraphicsView(this)), scene_(new QGraphicsScene(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    scene_->setBackgroundBrush(Qt::gray);
    view_->setScene(scene_);
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    view_->setTransformationAnchor(QGraphicsView::NoAnchor);
    view_->setResizeAnchor(QGraphicsView::NoAnchor);
    view_->viewport()->installEventFilter(this);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &SurfacePreview::followScroll);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SurfacePreview::followScroll);
}

SurfacePreview::~SurfacePreview() = default;

void SurfacePreview::SetSurface(PrintSurface *surface)
{
    surface_ = surface;
}

void SurfacePreview::Refresh()
{
    // The scroll bars follow the new pages; that is not the reader scrolling.
    const QScopedValueRollback<bool> ours(scrolling_, true);
    scene_->clear();
    sheets_.clear();
    if (surface_)
        for (const ReportSurface::KeptPage &page : surface_->Pages()) {
            auto *sheet = new SheetItem(page);
            scene_->addItem(sheet);
            sheets_.push_back(sheet);
        }
    current_ = sheets_.empty() ? 0 : std::clamp(current_, 1, pageCount());
    zoomMode_ = surface_ ? surface_->ZoomMode() : 0;
    zoom_ = surface_ ? surface_->Zoom() : 100;
    layoutSheets();
    applyZoom();
    const int32_t asked = surface_ ? surface_->PreviewPage() : 0;
    ShowPage(asked >= 1 && asked <= pageCount() ? asked : current_);
    emit previewChanged();
}

void SurfacePreview::ShowPage(int32_t page)
{
    if (page < 1 || page > pageCount())
        return;
    const bool changed = page != current_;
    current_ = page;
    if (zoomMode_ != 0)
        applyZoom(); // a fitted zoom fits the page turned to
    scrollToPage(page);
    if (changed)
        emit previewChanged();
}

QSize SurfacePreview::ShownPagesSize() const
{
    if (sheets_.empty() || !(scale_ > 0))
        return {};
    const QSizeF pages = scene_->sceneRect().size() * scale_;
    const int frame = 2 * view_->frameWidth();
    return QSize(int(std::ceil(pages.width())) + frame, int(std::ceil(pages.height())) + frame);
}

int32_t SurfacePreview::pagesAcross() const
{
    return zoomMode_ == 2 ? 2 : 1;
}

void SurfacePreview::layoutSheets()
{
    // Rows of one page, or of two side by side, each page centred on the
    // middle line (a row of two meets there), top-aligned in its row.
    const size_t across = size_t(pagesAcross());
    double y = SheetGap;
    double widest = 0;
    for (size_t first = 0; first < sheets_.size(); first += across) {
        const size_t end = std::min(sheets_.size(), first + across);
        double rowWidth = 0;
        double rowHeight = 0;
        for (size_t i = first; i < end; ++i) {
            rowWidth += sheets_[i]->boundingRect().width();
            rowHeight = std::max(rowHeight, sheets_[i]->boundingRect().height());
        }
        rowWidth += SheetGap * double(end - first - 1);
        if (end - first == 1) {
            sheets_[first]->setPos(-rowWidth / 2, y);
        } else {
            sheets_[first]->setPos(-SheetGap / 2 - sheets_[first]->boundingRect().width(), y);
            sheets_[first + 1]->setPos(SheetGap / 2, y);
            rowWidth = 2 * std::max(sheets_[first]->boundingRect().width(), sheets_[first + 1]->boundingRect().width()) +
                       SheetGap;
        }
        widest = std::max(widest, rowWidth);
        y += rowHeight + SheetGap;
    }
    scene_->setSceneRect(QRectF(-widest / 2 - SheetGap, 0, widest + 2 * SheetGap, std::max(y, SheetGap)));
}

void SurfacePreview::applyZoom()
{
    const double dpiScale = view_->logicalDpiY() / 1440.0;
    double scale = zoom_ / 100.0 * dpiScale;
    if (zoomMode_ != 0 && current_ >= 1) {
        // The row of the page shown, with a gap round it, fills the view.
        const int32_t across = pagesAcross();
        const size_t first = size_t((current_ - 1) / across * across);
        QRectF row;
        for (size_t i = first; i < std::min(sheets_.size(), first + size_t(across)); ++i)
            row |= sheets_[i]->sceneBoundingRect();
        row.adjust(-SheetGap / 2, -SheetGap / 2, SheetGap / 2, SheetGap / 2);
        // The other pages may bring scroll bars; the row fits beside them.
        QSizeF room = view_->maximumViewportSize();
        const QSizeF whole = scene_->sceneRect().size();
        for (int pass = 0; pass < 2 && !row.isEmpty(); ++pass) {
            scale = std::min(room.width() / row.width(), room.height() / row.height());
            QSizeF left = view_->maximumViewportSize();
            if (whole.height() * scale > left.height())
                left.rwidth() -= view_->verticalScrollBar()->sizeHint().width();
            if (whole.width() * scale > left.width())
                left.rheight() -= view_->horizontalScrollBar()->sizeHint().height();
            room = left;
        }
        if (!(room.width() > 0 && room.height() > 0))
            return;
        if (!row.isEmpty())
            scale = std::min(room.width() / row.width(), room.height() / row.height());
    }
    if (!(scale > 0))
        return;
    scale_ = scale;
    const QScopedValueRollback<bool> ours(scrolling_, true);
    view_->setTransform(QTransform::fromScale(scale, scale));
}

void SurfacePreview::scrollToPage(int32_t page)
{
    if (page < 1 || page > pageCount() || !(scale_ > 0))
        return;
    const int32_t across = pagesAcross();
    const size_t first = size_t((page - 1) / across * across);
    QRectF row;
    for (size_t i = first; i < std::min(sheets_.size(), first + size_t(across)); ++i)
        row |= sheets_[i]->sceneBoundingRect();
    const double shownHeight = view_->viewport()->height() / scale_;
    const double shownWidth = view_->viewport()->width() / scale_;
    // A page taller than the view opens at its head, one wider than the view
    // at its left edge, where its lines begin; a smaller one centred.
    const double head = row.top() - HeadRoom / scale_ + shownHeight / 2;
    const QRectF sheet = sheets_[size_t(page - 1)]->sceneBoundingRect();
    const QRectF shownRow = across == 1 ? sheet : row;
    const double x = std::min(shownRow.center().x(), shownRow.left() - HeadRoom / scale_ + shownWidth / 2);
    const bool fitted = zoomMode_ != 0;
    const QScopedValueRollback<bool> ours(scrolling_, true);
    view_->centerOn(x, fitted ? row.center().y() : std::min(row.center().y(), head));
}

void SurfacePreview::followScroll()
{
    if (scrolling_ || sheets_.empty())
        return;
    // The page that fills most of the view is the one shown.
    const QRectF shown = view_->mapToScene(view_->viewport()->rect()).boundingRect();
    int best = current_;
    double bestArea = -1;
    for (size_t i = 0; i < sheets_.size(); ++i) {
        const QRectF seen = sheets_[i]->sceneBoundingRect() & shown;
        const double area = seen.isValid() ? seen.width() * seen.height() : 0;
        if (area > bestArea) {
            bestArea = area;
            best = int(i + 1);
        }
    }
    if (best != current_) {
        current_ = best;
        emit previewChanged();
    }
}

bool SurfacePreview::eventFilter(QObject *watched, QEvent *event)
{
    // A new size refits a fitted zoom and keeps the page shown in view.
    if (watched == view_->viewport() && event->type() == QEvent::Resize && current_ >= 1) {
        if (zoomMode_ != 0)
            applyZoom();
        scrollToPage(current_);
    }
    return QWidget::eventFilter(watched, event);
}
