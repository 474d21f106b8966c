// How long a keystroke of a search list takes to write its hits into the grid
// model as sourced rows (40,000 hits: the row count, then a key and the row's
// data for each), with and without a view showing the grid, and how long one
// screen of such rows takes to read back.
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int32_t HitCount = 40000;
constexpr int32_t ColCount = 4;
constexpr int32_t ScreenRows = 30;

// Names of hits in column 1, a status word in column 2, a red colour for every
// fifth key's name.
class NameSource : public GridRowSource {
public:
    NameSource()
    {
        names.reserve(HitCount);
        for (int32_t i = 0; i < HitCount; ++i)
            names.push_back(QStringLiteral("Food number %1, raw").arg(i));
    }
    QString Text(int32_t key, int32_t col) const override
    {
        switch (col) {
        case 1:
            return names[size_t(key)];
        case 2:
            return key % 7 ? QString() : QStringLiteral("Trace");
        default:
            return {};
        }
    }
    QColor ForeColor(int32_t key, int32_t col) const override
    {
        return col == 1 && key % 5 == 0 ? QColor(Qt::red) : QColor();
    }
    std::vector<QString> names;
};

struct Fixture {
    explicit Fixture(bool withView)
    {
        grid.SetCols(ColCount);
        grid.SetRows(1);
        grid.SetRowSource(std::make_shared<NameSource>());
        if (withView) {
            view = std::make_unique<GridView>();
            view->SetGridModel(&grid);
            view->resize(600, 500);
            view->show();
            QApplication::processEvents();
        }
    }
    ~Fixture()
    {
        if (view)
            view->SetGridModel(nullptr);
    }
    // One keystroke's rows: the hits in reverse order, so that keys and rows differ.
    void writeHits()
    {
        grid.SetRedraw(GridCodes::RedrawOff);
        grid.SetRows(1);
        grid.SetRows(HitCount + 1);
        for (int32_t r = 1; r <= HitCount; ++r) {
            grid.SetRowSourceKey(r, HitCount - r);
            grid.SetRowData(r, Variant(HitCount - r));
        }
        grid.SetRedraw(GridCodes::RedrawBuffered);
    }
    GridModel grid;
    std::unique_ptr<GridView> view;
};

void BM_WriteSourcedHits(benchmark::State &state)
{
    Fixture f(state.range(0) != 0);
    for (auto _ : state)
        f.writeHits();
    state.counters["rows"] = f.grid.Rows();
}
BENCHMARK(BM_WriteSourcedHits)->Arg(0)->Arg(1)->ArgName("view")->Unit(benchmark::kMicrosecond);

void BM_ReadOneScreenOfSourcedRows(benchmark::State &state)
{
    Fixture f(false);
    f.writeHits();
    const int32_t top = HitCount / 2;
    for (auto _ : state) {
        int64_t seen = 0;
        for (int32_t r = top; r < top + ScreenRows; ++r)
            for (int32_t c = 0; c < ColCount; ++c) {
                seen += f.grid.TextMatrix(r, c).size();
                seen += f.grid.CellForeColor(r, c).isValid();
                seen += f.grid.CellPicture(r, c).isNull();
                seen += f.grid.CellBackColor(r, c).isValid();
            }
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_ReadOneScreenOfSourcedRows)->Unit(benchmark::kMicrosecond);

// A list emptied as the search list's Clear does it: texts first, then the rows.
void BM_ClearSourcedHits(benchmark::State &state)
{
    Fixture f(false);
    for (auto _ : state) {
        state.PauseTiming();
        f.writeHits();
        state.ResumeTiming();
        f.grid.Clear(GridCodes::ClearEverywhere, GridCodes::ClearText);
        f.grid.SetRows(1);
    }
}
BENCHMARK(BM_ClearSourcedHits)->Unit(benchmark::kMicrosecond);

// The view painting a screen of sourced rows.
void BM_PaintOneScreenOfSourcedRows(benchmark::State &state)
{
    Fixture f(true);
    f.writeHits();
    f.view->SetTopRow(HitCount / 2);
    QApplication::processEvents();
    for (auto _ : state) {
        f.view->viewport()->repaint();
    }
}
BENCHMARK(BM_PaintOneScreenOfSourcedRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
