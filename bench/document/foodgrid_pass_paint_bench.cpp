// How long the food-items control takes to show a new total of the week's diet
// record of the calculation benchmarks (200 rows: 150 data-source foods, 50 rows
// of five recipes nested three deep) loaded into its grid: a full foreground pass
// that calculates every row, then the whole control painted offscreen, as the
// user sees it after a change of the analysis basis; and the painting alone.
#include "GridDietRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "nutrients/composition/Composition.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

// The diet opened in a document control on a form, and the control beside it
// with the diet's rows in its cells: a day's name on a heading row of its own
// above its rows, as the grid keeps it.
class ControlOnDiet : public DietDocumentOnForm {
public:
    ControlOnDiet()
    {
        if (!failure_.isEmpty())
            return;
        control_ = new FooditemsArray(&form_);
        control_->Core().SetHost(&editor_);
        control_->setDataSource(QStringLiteral("doc"));
        control_->setStyle(1);
        control_->resize(1000, 600);
        load();
    }
    ~ControlOnDiet() { delete control_; }

    FooditemsArray &Control() { return *control_; }
    int32_t DataRows() const { return dataRows_; }

private:
    void load()
    {
        const QVector<QStringList> lines = DietGridRows(*doc_, dataRows_);
        FooditemsArrayCore &core = control_->Core();
        GridModel &cells = core.Model();
        cells.SetRedraw(GridCodes::RedrawOff);
        core.SetRowCount(int32_t(lines.size()) + 11);
        for (qsizetype r = 0; r < lines.size(); ++r)
            for (int32_t col = 2; col < 18; ++col)
                cells.SetTextMatrix(int32_t(r) + 1, col, lines[r][col - 2]);
        cells.SetRedraw(GridCodes::RedrawBuffered);
    }

    FooditemsArray *control_ = nullptr;
    int32_t dataRows_ = 0;
};

void BM_ControlFullPassAndPaint(benchmark::State &state)
{
    ControlOnDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArray &control = diet.Control();
    control.Refresh2(true, true);
    const auto total = control.NutrientsC();
    if (!total || total->Weight() <= 0 || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the pass gave no total of the week");
        return;
    }
    for (auto _ : state) {
        control.Refresh2(true, true);
        const QPixmap shown = control.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    state.counters["rows"] = diet.DataRows();
}
BENCHMARK(BM_ControlFullPassAndPaint)->Unit(benchmark::kMillisecond);

// The painting alone, the total already made: what the control adds to the pass.
void BM_ControlPaint(benchmark::State &state)
{
    ControlOnDiet diet;
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return;
    }
    FooditemsArray &control = diet.Control();
    control.Refresh2(true, true);
    for (auto _ : state) {
        const QPixmap shown = control.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_ControlPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
