// How long the food-items grid's recalculation takes over the week's diet record
// of the calculation benchmarks (200 rows: 150 data-source foods, 50 rows of
// five recipes nested three deep), its rows loaded into the grid's model: a
// full foreground pass that calculates every row (with and without its lists
// read), the pass after one edited row, the subtotal pass alone over
// calculated rows, and the floor: the 200 rows' value arrays added with no
// lists. Each reads every catalogue nutrient of the total afterwards, as the
// panes do.
#include "GridDietRows.h"

#include "document/grid/FoodItemsGridScreen.h"
#include "document/grid/GridModelRows.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "OffscreenBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The diet opened in a document control on a form and its rows in the grid's
// cells: a day's name on a heading row of its own above its rows, as the grid
// keeps it.
class GridOnDiet : public DietDocumentOnForm {
public:
    GridOnDiet()
    {
        if (!failure_.isEmpty())
            return;
        model_.SetCols(18);
        model_.SetRows(2);
        screen_.SetModel(&model_);
        screen_.SetVisibleRows(40);
        load();
        grid_ = std::make_unique<FoodItemsGridCore>(rows_);
        grid_->SetHost(&editor_);
        grid_->BindDocumentControl(doc_);
        grid_->setStyle(1);
        grid_->SetRowCount(rows_.Rows());
    }

    FoodItemsGridCore &Grid() { return *grid_; }
    int32_t DataRows() const { return dataRows_; }
    DBClass &Session() const { return *db_->DBClass(); }

private:
    void load()
    {
        const QVector<QStringList> lines = DietGridRows(*doc_, dataRows_);
        rows_.SetRows(int32_t(lines.size()) + 11);
        for (qsizetype r = 0; r < lines.size(); ++r)
            for (int32_t col = 2; col < 18; ++col)
                rows_.SetTextMatrix(int32_t(r) + 1, col, lines[r][col - 2]);
    }

    GridModel model_;
    FoodItemsGridScreen screen_;
    GridModelRows rows_{model_, screen_};
    std::unique_ptr<FoodItemsGridCore> grid_;
    int32_t dataRows_ = 0;
};

// Every nutrient of the catalogue read from the total, as the summary reads them.
double readAll(FoodItemsGridCore &grid, const QVector<int32_t> &ids)
{
    double sum = 0;
    for (const int32_t id : ids)
        sum += grid.NutrientValue(id, QStringLiteral("PerDay"));
    return sum;
}

QVector<int32_t> catalogueIds(DBClass &session)
{
    QVector<int32_t> ids;
    const auto nutrients = session.Nutrients();
    for (int i = 0; nutrients && i < nutrients->count(); ++i)
        ids << nutrients->items(i)->id;
    return ids;
}

bool ready(benchmark::State &state, GridOnDiet &diet)
{
    if (!diet.Failure().isEmpty()) {
        state.SkipWithError(diet.Failure().toStdString().c_str());
        return false;
    }
    diet.Grid().Refresh2(true, true);
    const auto total = diet.Grid().DocAnalysis();
    if (!total || total->Weight() <= 0 || diet.Grid().numdays() != CalcFixture::Days) {
        state.SkipWithError("the pass gave no total of the week");
        return false;
    }
    if (BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("a message box was shown");
        return false;
    }
    state.counters["rows"] = diet.DataRows();
    return true;
}

void BM_GridFullPass(benchmark::State &state)
{
    GridOnDiet diet;
    if (!ready(state, diet))
        return;
    const QVector<int32_t> ids = catalogueIds(diet.Session());
    for (auto _ : state) {
        diet.Grid().Refresh2(true, true);
        benchmark::DoNotOptimize(readAll(diet.Grid(), ids));
    }
    state.counters["nutrients"] = ids.size();
}
BENCHMARK(BM_GridFullPass)->Unit(benchmark::kMillisecond);

void BM_GridPassAfterOneEditedRow(benchmark::State &state)
{
    GridOnDiet diet;
    if (!ready(state, diet))
        return;
    const QVector<int32_t> ids = catalogueIds(diet.Session());
    for (auto _ : state) {
        diet.Grid().RowCompositions[5].reset();
        diet.Grid().Refresh2(false, true);
        benchmark::DoNotOptimize(readAll(diet.Grid(), ids));
    }
}
BENCHMARK(BM_GridPassAfterOneEditedRow)->Unit(benchmark::kMillisecond);

// A full pass whose total's ingredient and contribution lists are then read, as
// the ingredient statement and the Food/Ingredient Tree window read them: what a
// pass costs when its lists are wanted.
void BM_GridFullPassWithTheListsRead(benchmark::State &state)
{
    GridOnDiet diet;
    if (!ready(state, diet))
        return;
    const QVector<int32_t> ids = catalogueIds(diet.Session());
    for (auto _ : state) {
        diet.Grid().Refresh2(true, true);
        const auto total = diet.Grid().DocAnalysis();
        benchmark::DoNotOptimize(total->IList()->count() + total->XList()->count());
        benchmark::DoNotOptimize(readAll(diet.Grid(), ids));
    }
}
BENCHMARK(BM_GridFullPassWithTheListsRead)->Unit(benchmark::kMillisecond);

// The floor: the value arrays of the rows below the headings added in the
// encoded arithmetic, as the subtotals add them, with no ingredient or
// contribution list.
void BM_BareSumOfTheRows(benchmark::State &state)
{
    GridOnDiet diet;
    if (!ready(state, diet))
        return;
    FoodItemsGridCore &grid = diet.Grid();
    std::vector<const NutValArray *> rows;
    for (int32_t r = 1; r < int32_t(grid.RowCompositions.size()); ++r)
        if (grid.RowCompositions[size_t(r)] && !grid.IsDayHeading(r) && !grid.IsMealHeading(r))
            rows.push_back(&grid.RowCompositions[size_t(r)]->Values());
    Composition zero;
    zero.SetNutrients2Zero();
    const QVector<int32_t> ids = catalogueIds(diet.Session());
    for (auto _ : state) {
        NutValArray sum = zero.Values();
        for (const NutValArray *row : rows)
            Composition::AddValueArray(sum, *row);
        double read = 0;
        for (const int32_t id : ids)
            read += CalcFunctions::GetNutVal(sum, id);
        benchmark::DoNotOptimize(read);
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_BareSumOfTheRows)->Unit(benchmark::kMillisecond);

// The grid's own sum of the same rows: the subtotal pass over rows already
// calculated (days and the total; their lists wait until something reads them).
void BM_GridSubtotalPassOverCalculatedRows(benchmark::State &state)
{
    GridOnDiet diet;
    if (!ready(state, diet))
        return;
    const QVector<int32_t> ids = catalogueIds(diet.Session());
    for (auto _ : state) {
        diet.Grid().CalcSubtotals(false);
        benchmark::DoNotOptimize(readAll(diet.Grid(), ids));
    }
}
BENCHMARK(BM_GridSubtotalPassOverCalculatedRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
