// How long the food-items grid takes to rebuild its day and meal outline over a
// 1,000-row diet record (seven days of five meals with their foods), as it does
// after every edit: the rebuild after one food's name changed, and the rebuild
// after a meal header was typed into a food row, which adds its separator rows.
#include "ThousandRowDiet.h"

#include <benchmark/benchmark.h>

namespace {

using Col = FoodItemsGridCore::Column;

// Days of meals of foods with their quantities, until the rows are used.
void writeDiet(FooditemsArrayCore &grid)
{
    WriteThousandRowDiet(grid, [&grid](int32_t row, int32_t food) {
        grid.Model().SetTextMatrix(row, Col::Food, QStringLiteral("Food %1").arg(food + 1));
        grid.Model().SetTextMatrix(row, Col::Quantity, QStringLiteral("100 g"));
    });
}

void BM_UpdateTreeAfterAnEdit(benchmark::State &state)
{
    FooditemsArrayCore grid;
    writeDiet(grid);
    int32_t n = 0;
    for (auto _ : state) {
        grid.Model().SetTextMatrix(500, Col::Food, QStringLiteral("Edited %1").arg(++n));
        grid.UpdateTree();
    }
    state.counters["rows"] = grid.RowCount();
}
BENCHMARK(BM_UpdateTreeAfterAnEdit)->Unit(benchmark::kMillisecond);

void BM_UpdateTreeAfterANewMealHeader(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FooditemsArrayCore grid;
        writeDiet(grid);
        grid.Model().SetTextMatrix(500, Col::Food, QString());
        grid.Model().SetTextMatrix(500, Col::Meal, QStringLiteral("Snack"));
        state.ResumeTiming();
        grid.UpdateTree();
    }
}
BENCHMARK(BM_UpdateTreeAfterANewMealHeader)->Unit(benchmark::kMillisecond);

} // namespace
