// How long the food-items grid takes to save an undo step of a 1,000-row diet
// record (seven days of five meals with their foods), as every edit does before
// it changes the grid, and to undo one: the snapshot put back, the outline
// rebuilt and the collapsed meals of the first day collapsed again.
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kUsedRows = 1000;

using Col = FoodItemsGridCore::Column;

// Days of meals of foods, each header after a blank row, until the rows are used.
void writeUndoDiet(FooditemsArrayCore &grid)
{
    grid.SetupColumns();
    grid.setStyle(1);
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
                ++food;
                grid.Model().SetTextMatrix(r, Col::FoodKey, QStringLiteral("1001:%1").arg(food % 8 + 1));
                grid.Model().SetTextMatrix(r, Col::Food, QStringLiteral("Food %1").arg(food));
                grid.Model().SetTextMatrix(r, Col::Quantity, QStringLiteral("100 g"));
                grid.Model().SetTextMatrix(r, Col::Note, food % 5 == 0 ? QStringLiteral("as eaten") : QString());
            }
            ++r;
        }
    }
    grid.NormaliseDayMealRows();
    grid.UpdateTree();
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
    if (grid.UsedRowCount() < kUsedRows - 1 || editor.CollectCollapsedBlocks().isEmpty())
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
