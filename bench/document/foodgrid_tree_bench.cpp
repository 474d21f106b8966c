// How long the food-items grid takes to rebuild its day and meal outline over a
// 1,000-row diet record (seven days of five meals with their foods), as it does
// after every edit: the rebuild after one food's name changed, and the rebuild
// after a meal header was typed into a food row, which adds its separator rows.
#include "document/grid/FooditemsArrayCore.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kUsedRows = 1000;

using Col = FoodItemsGridCore::Column;

// Days of meals of foods, each header after a blank row, until the rows are used.
void writeDiet(FooditemsArrayCore &grid)
{
    grid.SetRowCount(kUsedRows + 50);
    const char *meals[] = {"Breakfast", "Morning Tea", "Lunch", "Dinner", "Supper"};
    int32_t r = 1;
    int32_t food = 0;
    for (int day = 1; r < kUsedRows; ++day) {
        if (r > 1)
            ++r;
        grid.Model().SetTextMatrix(r++, Col::Day, QStringLiteral("Day %1").arg(day));
        for (const char *meal : meals) {
            if (r >= kUsedRows)
                break;
            grid.Model().SetTextMatrix(r++, Col::Meal, QString::fromLatin1(meal));
            for (int i = 0; i < 27 && r < kUsedRows; ++i, ++r) {
                grid.Model().SetTextMatrix(r, Col::Food, QStringLiteral("Food %1").arg(++food));
                grid.Model().SetTextMatrix(r, Col::Quantity, QStringLiteral("100 g"));
            }
            ++r;
        }
    }
    grid.NormaliseDayMealRows();
    grid.UpdateTree();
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
