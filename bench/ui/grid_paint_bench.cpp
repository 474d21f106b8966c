// Painting one page of the grid offscreen: 40 rows of 18 columns with texts and
// numbers, plainly and with the standard look (header and alternate-row colours,
// grid lines, some bold and coloured cells) and a DrawCell handler on every cell.
// A page must paint well inside a third of a 60 Hz frame (5 ms).
#include "ui/grid/widgets/GridView.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The page size only sets the window's size and the column count; the grid itself holds 1,000
// rows, so rows remain below the visible page.
constexpr int PageRows = 40;
constexpr int PageCols = 18;

std::unique_ptr<GridView> pageGrid()
{
    auto grid = std::make_unique<GridView>();
    GridModel &m = *grid->Model();
    // One more than PageCols because column 0 is the narrow leading column; the data sits in
    // columns 1 to 18.
    m.SetCols(PageCols + 1);
    m.SetRows(1);
    m.SetColWidth(0, 255);
    for (int32_t c = 1; c <= PageCols; ++c) {
        m.SetColWidth(c, c == 1 ? 2400 : 900);
        m.SetTextMatrix(0, c, QStringLiteral("Column %1").arg(c));
    }
    for (int r = 1; r <= 1000; ++r) {
        // The leading tab leaves column 0 empty, so the name lands in column 1. Row 4 then gets 4
        // * 1.25 + 2 = "7.00" in column 2.
        QString line = QStringLiteral("\tFood item number %1").arg(r);
        for (int c = 2; c <= PageCols; ++c)
            line += QLatin1Char('\t') + QString::number(r * 1.25 + c, 'f', 2);
        m.AddItem(line);
    }
    int width = 0;
    for (int32_t c = 0; c <= PageCols; ++c)
        width += grid->ColWidthPixels(c);
    // Room for the heading row plus 40 rows, with 40 pixels to spare each way.
    grid->resize(width + 40, grid->RowHeightPixels(1) * (PageRows + 1) + 40);
    grid->show();
    // Lets the pending show and resize events run before paintPage reads the viewport's size.
    QCoreApplication::processEvents();
    return grid;
}

void paintPage(benchmark::State &state, GridView &grid)
{
    // Made once outside the loop, so its allocation is not timed.
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // Both ends count: rows 1 to 40 give 40. The counters show how much each pass really painted.
    state.counters["rows"] = grid.BottomRow() - grid.TopRow() + 1;
    state.counters["cols"] = grid.RightCol() - grid.LeftCol() + 1;
    for (auto _ : state) {
        // Paints at once into the image, without waiting for the event loop.
        grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintPlainPage(benchmark::State &state)
{
    auto grid = pageGrid();
    paintPage(state, *grid);
}
BENCHMARK(BM_PaintPlainPage)->Unit(benchmark::kMillisecond);

void BM_PaintStyledPageWithDrawCell(benchmark::State &state)
{
    auto grid = pageGrid();
    GridModel &m = *grid->Model();
    grid->SetBackColorAlternate(QColor(247, 247, 255));
    grid->SetBackColorFixed(QColor(240, 240, 250));
    grid->SetBackColorBkg(QColor(245, 245, 245));
    grid->SetGridLinesFixed(2);
    // Ranges run from first row and column to last row and column, both included.
    m.SetRangeFontBold(1, 1, 40, 1, true);
    m.SetRangeForeColor(1, 5, 40, 6, QColor(0, 0, 160));
    m.SetRangeBackColor(10, 2, 12, 18, QColor(255, 250, 220));
    grid->SetOwnerDraw(true);
    QObject::connect(grid.get(), &GridView::DrawCell,
                     [](QPainter *p, int32_t, int32_t col, int left, int, int right, int bottom, bool &) {
                         // The handler is called for other columns too but draws only in column 9.
                         if (col == 9)
                             p->drawLine(left, bottom - 2, right - 1, bottom - 2);
                     });
    paintPage(state, *grid);
}
BENCHMARK(BM_PaintStyledPageWithDrawCell)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
