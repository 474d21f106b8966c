// Painting the analysis table's value cells: 40 filled rows of every drawn kind
// (reference bars, upper levels, ratios, amounts, ingredient shares) rendered
// offscreen, each cell asking the source by name whether it recalculates.
// Target: a page of 40 value cells under 2 ms.
#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "document/ReferenceGoals.h"
#include "OffscreenBenchMain.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int PageRows = 40;

class RecalculatingSource : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool IsRecalculating() const { return false; }
};

struct Page {
    std::unique_ptr<Summaries2> pane = std::make_unique<Summaries2>();
    RecalculatingSource source;
};

std::unique_ptr<Page> filledPage()
{
    auto page = std::make_unique<Page>();
    Summaries2 &pane = *page->pane;
    pane.resize(360, 900);
    pane.Init(nullptr, &page->source, std::make_shared<RDIS>(), nullptr);
    // Placed first: the pane lays out its starting view when it is first shown.
    pane.show();
    QCoreApplication::processEvents();
    GridView *grid = pane.Analyses();
    grid->setGeometry(0, 0, 360, 900);
    GridModel &table = pane.Table();
    table.SetFixedRows(0);
    table.SetFixedCols(0);
    AnalysisRows::ResetGrid(table);
    table.SetColWidth(AnalysisRows::NameCol, 1800);
    grid->SetExtendLastCol(true);
    table.SetRows(0);
    const struct {
        const char *code;
        float value;
    } kinds[] = {{"RDI", 0.5f}, {"UL", 1.2f}, {"EER", 0.80514f}, {"DI", 0.22989f},
                 {"BGMAX", 1.5f}, {"N", 12.5f}, {"ILIST", 45.24f}, {"EAR", -32.3f}};
    for (int32_t row = 0; row < PageRows; ++row) {
        const auto &kind = kinds[row % 8];
        AnalysisRows::AddNutrientRow(table, row, QString::fromLatin1(kind.code), nullptr,
                                     QStringLiteral("Nutrient %1").arg(row), QStringLiteral("mg"));
        table.SetRowData(row, Variant(kind.value));
    }
    QCoreApplication::processEvents();
    return page;
}

void BM_PaintFortyValueCells(benchmark::State &state)
{
    auto page = filledPage();
    GridView *grid = page->pane->Analyses();
    // Only the value column, as a scroll or a refresh repaints it.
    const QRect first = grid->CellRectPixels(0, AnalysisRows::ValueCol);
    const QRect last = grid->CellRectPixels(PageRows - 1, AnalysisRows::ValueCol);
    const QRect column = first.united(last);
    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    state.counters["cells"] = grid->BottomRow() - grid->TopRow() + 1;
    for (auto _ : state) {
        grid->viewport()->render(&image, column.topLeft(), QRegion(column));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFortyValueCells)->Unit(benchmark::kMicrosecond);

void BM_PaintFortyRowsWithNames(benchmark::State &state)
{
    auto page = filledPage();
    GridView *grid = page->pane->Analyses();
    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFortyRowsWithNames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return RunBenchmarksOffscreen(argc, argv); }

#include "analysis_cells_paint_bench.moc"
