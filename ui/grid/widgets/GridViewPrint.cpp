// Printing the grid: every visible column and every shown row, page after page,
// with the fixed rows repeated atop each page (or the pages chosen in the print
// dialog). The pages are laid out in the
// view's own pixels and painted by the view's own cell painter, scaled to the
// printer's resolution, and narrowed as a whole when the columns are wider than
// the page.
#include "ui/grid/widgets/GridViewParts.h"

#include "common/CxError.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Band {
    int32_t index;
    int start;
    int size;
};

// Sets a flag for a scope, putting back what it held even when an error passes.
class PrintingScope {
public:
    explicit PrintingScope(bool &flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~PrintingScope() { flag_ = before_; }
    PrintingScope(const PrintingScope &) = delete;
    PrintingScope &operator=(const PrintingScope &) = delete;

private:
    bool &flag_;
    bool before_;
};

// Orientation and margins (twips) onto the printer's page. Margins below what
// the printer can reach are raised to its least margins.
void setUpPage(QPrinter &printer, const QString &documentName, int orientation, double marginLeft,
               double marginTop, double marginRight, double marginBottom)
{
    if (orientation != 0 && orientation != 1)
        throw CxError(CxErr::InvalidPropertyValue);
    for (const double margin : {marginLeft, marginTop, marginRight, marginBottom})
        if (!(margin >= 0) || !std::isfinite(margin))
            throw CxError(CxErr::InvalidPropertyValue);
    printer.setDocName(documentName);
    printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF most = layout.maximumMargins();
    auto points = [](double twips, double low, double high) {
        return std::clamp(twips / 20.0, low, std::max(low, high));
    };
    layout.setMargins(QMarginsF(points(marginLeft, least.left(), most.left()),
                                points(marginTop, least.top(), most.top()),
                                points(marginRight, least.right(), most.right()),
                                points(marginBottom, least.bottom(), most.bottom())));
    printer.setPageLayout(layout);
}

} // namespace

bool GridView::PrintGrid(const QString &documentName, bool showDialog, int orientation, double marginLeft,
                         double marginTop, double marginRight, double marginBottom)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPage(printer, documentName, orientation, marginLeft, marginTop, marginRight, marginBottom);
    if (showDialog) {
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // With no printer installed Qt falls back to a PDF file nobody has named:
    // nothing would be printed.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        return false;
    return printPages(printer);
}

bool GridView::PrintGridTo(QPrinter &printer, const QString &documentName, int orientation, double marginLeft,
                           double marginTop, double marginRight, double marginBottom)
{
    setUpPage(printer, documentName, orientation, marginLeft, marginTop, marginRight, marginBottom);
    return printPages(printer);
}

bool GridView::PrintGridThrough(QPrinter &printer, const QString &documentName, int orientation, double marginLeft,
                               double marginTop, double marginRight, double marginBottom, const PrintJob &job)
{
    setUpPage(printer, documentName, orientation, marginLeft, marginTop, marginRight, marginBottom);
    return printPages(printer, &job);
}

bool GridView::printPages(QPrinter &printer, const PrintJob *job)
{
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    if (area.width() < 1 || area.height() < 1)
        return false;
    const GridModel &m = *mModel;

    std::vector<Band> cols;
    int gridWidth = 0;
    for (int32_t c = 0; c < m.Cols(); ++c) {
        const int w = ColWidthPixels(c);
        if (w > 0)
            cols.push_back({c, gridWidth, w});
        gridWidth += w;
    }

    // Screen pixels to printer pixels, the same size on paper as on screen, and
    // smaller as a whole when the grid is wider than the page.
    const double toDeviceX = double(printer.logicalDpiX()) / logicalDpiX();
    const double toDeviceY = double(printer.logicalDpiY()) / logicalDpiY();
    const double fit = gridWidth > 0 ? std::min(1.0, area.width() / (toDeviceX * gridWidth)) : 1.0;
    const int pageWidth = int(std::floor(area.width() / (toDeviceX * fit)));
    const int pageHeight = int(std::floor(area.height() / (toDeviceY * fit)));

    std::vector<Band> fixedRows;
    std::vector<Band> bodyRows;
    int fixedHeight = 0;
    const int32_t fixedCount = std::min(m.FixedRows(), m.Rows());
    for (int32_t r = 0; r < m.Rows(); ++r) {
        const int h = RowHeightPixels(r);
        if (h <= 0)
            continue;
        if (r < fixedCount) {
            fixedRows.push_back({r, fixedHeight, h});
            fixedHeight += h;
        } else {
            bodyRows.push_back({r, 0, h});
        }
    }
    // Headers that would crowd out the rows under them are printed once, as rows.
    if (fixedHeight > pageHeight / 2) {
        bodyRows.insert(bodyRows.begin(), fixedRows.begin(), fixedRows.end());
        fixedRows.clear();
        fixedHeight = 0;
    }

    // Each page takes at least one row, so a row taller than a page is cut off
    // at the page's foot rather than stopping the print.
    std::vector<std::vector<Band>> pages;
    size_t next = 0;
    do {
        std::vector<Band> page = fixedRows;
        int y = fixedHeight;
        const size_t first = next;
        while (next < bodyRows.size() && (next == first || y + bodyRows[next].size <= pageHeight)) {
            page.push_back({bodyRows[next].index, y, bodyRows[next].size});
            y += bodyRows[next].size;
            ++next;
        }
        pages.push_back(std::move(page));
    } while (next < bodyRows.size());

    // The pages the user asked for in the print dialog, counted from 1.
    size_t firstPage = 1;
    size_t lastPage = pages.size();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        firstPage = size_t(printer.fromPage());
        lastPage = std::min(lastPage, size_t(std::max(printer.fromPage(), printer.toPage())));
    }
    if (firstPage > lastPage)
        return false;

    PrintingScope printing(mLook->printing);
    const auto paintPage = [&](QPainter &painter, int page) {
        const size_t i = firstPage - 1 + size_t(page - 1);
        painter.resetTransform();
        painter.scale(toDeviceX * fit, toDeviceY * fit);
        painter.setClipRect(QRect(0, 0, pageWidth, pageHeight));
        for (const Band &row : pages[i])
            for (const Band &col : cols)
                paintCell(painter, row.index, col.index, QRect(col.start, row.start, col.size, row.size));
    };
    const int pageCount = int(lastPage - firstPage + 1);
    if (job)
        return (*job)(pageCount, paintPage);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    try {
        for (int page = 1; page <= pageCount; ++page) {
            if (page > 1 && !printer.newPage()) {
                printer.abort();
                return false;
            }
            paintPage(painter, page);
        }
    } catch (...) {
        // A DrawCell handler failed: what was printed so far is not the grid.
        printer.abort();
        throw;
    }
    return painter.end();
}
