// How long the food-items grid takes to save an undo step of a 1,000-row diet
// record (seven days of five meals with their foods), as every edit does before
// it changes the grid, and to undo one: the snapshot put back, the outline
// rebuilt and the collapsed meals of the first day collapsed again.
#include "ThousandRowDiet.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using Col = FoodItemsGridCore::Column;

// Days of meals of foods with keys, quantities and some notes, until the rows are used.
void writeUndoDiet(FooditemsArrayCore &grid)
{
    grid.SetupColumns();
    grid.setStyle(1);
    WriteThousandRowDiet(grid, [&grid](int32_t row, int32_t n) {
        const int32_t food = n + 1;
        grid.Model().SetTextMatrix(row, Col::FoodKey, QStringLiteral("1001:%1").arg(food % 8 + 1));
        grid.Model().SetTextMatrix(row, Col::Food, QStringLiteral("Food %1").arg(food));
        grid.Model().SetTextMatrix(row, Col::Quantity, QStringLiteral("100 g"));
        grid.Model().SetTextMatrix(row, Col::Note, food % 5 == 0 ? QStringLiteral("as eaten") : QString());
    });
    // The meals of the first day collapsed, as a user leaves them.
    for (int32_t row = 1; row < grid.RowCount() && grid.FindDayName(row) == QLatin1String("Day 1"); ++row)
        if (!grid.MealName(row).isEmpty())
            grid.Model().SetIsCollapsed(row, GridCodes::OutlineCollapsed);
}

void BM_SaveStateOfAThousandRowDiet(benchmark::State &state)
{
    FooditemsArrayCore grid;
    writeUndoDiet(grid);
    GridUndoRedo &history = grid.Editor().UndoHistory();
    for (auto _ : state)
        history.SaveState(grid.Model(), QStringLiteral("Typing"));
    state.counters["rows"] = grid.RowCount();
}
BENCHMARK(BM_SaveStateOfAThousandRowDiet)->Unit(benchmark::kMillisecond);

void BM_UndoOfAThousandRowDiet(benchmark::State &state)
{
    FooditemsArrayCore grid;
    writeUndoDiet(grid);
    FoodItemsGridEditor &editor = grid.Editor();
    int32_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.UndoHistory().SaveState(grid.Model(), QStringLiteral("Typing"));
        grid.Model().SetTextMatrix(500, Col::Food, QStringLiteral("Edited %1").arg(++n));
        state.ResumeTiming();
        editor.UndoAction();
    }
    state.counters["used"] = grid.UsedRowCount();
    state.counters["collapsed"] = editor.CollectCollapsedBlocks().size();
    if (grid.UsedRowCount() < kThousandRowDietRows - 1 || editor.CollectCollapsedBlocks().isEmpty())
        state.SkipWithError("the undo did not give the diet back");
    state.counters["rows"] = grid.RowCount();
}
BENCHMARK(BM_UndoOfAThousandRowDiet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
