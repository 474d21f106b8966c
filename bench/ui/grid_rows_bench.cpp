// How long inserting or removing one row takes in a grid of 1,000 rows and 18
// columns that all hold texts, as the food-items grid does when the user inserts
// or deletes a food item: in the model alone, and with a view showing it.
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int32_t RowCount = 1000;
constexpr int32_t ColCount = 18;

QString rowText(int32_t row)
{
    QStringList cells;
    for (int32_t c = 0; c < ColCount; ++c)
        cells << QStringLiteral("row %1 cell %2").arg(row).arg(c);
    return cells.join(QLatin1Char('\t'));
}

std::unique_ptr<GridModel> filledGrid()
{
    auto grid = std::make_unique<GridModel>();
    grid->SetCols(ColCount);
    grid->SetRows(1);
    for (int32_t r = 1; r < RowCount; ++r)
        grid->AddItem(rowText(r));
    for (int32_t r = 1; r < RowCount; r += 7) {
        grid->SetCellBackColor(r, 3, Qt::yellow);
        grid->SetRowData(r, Variant(r));
    }
    return grid;
}

// The grid, shown by a view when asked.
struct Fixture {
    explicit Fixture(bool withView) : grid(filledGrid())
    {
        if (withView) {
            view = std::make_unique<GridView>();
            view->SetGridModel(grid.get());
            view->resize(1000, 700);
            view->show();
            QApplication::processEvents();
        }
    }
    ~Fixture()
    {
        if (view)
            view->SetGridModel(nullptr);
    }
    std::unique_ptr<GridModel> grid;
    std::unique_ptr<GridView> view;
};

void BM_InsertRow(benchmark::State &state)
{
    Fixture f(state.range(0) != 0);
    const QString text = rowText(0);
    for (auto _ : state) {
        f.grid->AddItem(text, RowCount / 2);
        state.PauseTiming();
        f.grid->RemoveItem(RowCount / 2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertRow)->Arg(0)->Arg(1)->ArgName("view")->Unit(benchmark::kMicrosecond);

void BM_RemoveRow(benchmark::State &state)
{
    Fixture f(state.range(0) != 0);
    const QString text = rowText(0);
    for (auto _ : state) {
        f.grid->RemoveItem(RowCount / 2);
        state.PauseTiming();
        f.grid->AddItem(text, RowCount / 2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveRow)->Arg(0)->Arg(1)->ArgName("view")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
