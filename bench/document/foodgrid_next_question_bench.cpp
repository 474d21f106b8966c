// How long the food-items grid takes to find the interview's next question in a
// 1,000-row recall record in the detail pass: one day of meals at increasing
// times, each of foods with an addition and an ingredient, every food named and
// measured. Enter from the middle of the record with nothing left to ask walks
// every meal before it moves below the list; with only the last food's amount
// missing it walks them all to the end. The target is 5 ms.
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"
#include "ui/grid/GridModel.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using Col = FoodItemsGridCore::Column;

constexpr int32_t kRecallRows = 1000;
constexpr int32_t kFromRow = 500;

// A meal every twenty minutes from 6:00 am, written as the interview writes times.
QString MealTimeText(int32_t meal)
{
    const int32_t minutes = 6 * 60 + meal * 20;
    const int32_t hour = minutes / 60;
    const int32_t shownHour = hour > 12 ? hour - 12 : hour;
    return QStringLiteral("%1:%2 %3")
        .arg(shownHour)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

// Meals of up to 27 rows (a food, its addition, its ingredient, in turn), each
// header after a blank row; returns the last food row.
int32_t WriteRecallDay(FooditemsArrayCore &grid)
{
    GridModel &cells = grid.Model();
    grid.SetupColumns();
    grid.SetRowCount(kRecallRows + 20);
    cells.SetTextMatrix(0, Col::Spare, QStringLiteral("4096"));
    int32_t r = 1;
    int32_t lastFood = 1;
    for (int32_t meal = 0; r < kRecallRows; ++meal) {
        if (r > 1)
            ++r;
        cells.SetTextMatrix(r++, Col::Meal, MealTimeText(meal));
        for (int32_t i = 0; i < 27 && r < kRecallRows; ++i, ++r) {
            const QString kind = i % 3 == 1 ? QStringLiteral("+ ") : i % 3 == 2 ? QStringLiteral("- ") : QString();
            if (kind.isEmpty())
                lastFood = r;
            cells.SetTextMatrix(r, Col::Description, kind + QStringLiteral("food %1").arg(r));
            cells.SetTextMatrix(r, Col::Food, QStringLiteral("Food %1").arg(r));
            cells.SetTextMatrix(r, Col::Quantity, QStringLiteral("100 g"));
        }
    }
    return lastFood;
}

void BM_NextQuestionWithNothingLeftToAsk(benchmark::State &state)
{
    FooditemsArrayCore grid;
    WriteRecallDay(grid);
    FoodItemsGridEditor &editor = grid.Editor();
    const int32_t below = grid.UsedRowCount() + 1;
    for (auto _ : state)
        editor.GotoNextQuestion(kFromRow);
    if (grid.Model().Row() != below || grid.Model().Col() != Col::Description)
        state.SkipWithError("the cursor did not go below the list");
    state.counters["rows"] = grid.UsedRowCount() - 1;
}
BENCHMARK(BM_NextQuestionWithNothingLeftToAsk)->Unit(benchmark::kMillisecond);

void BM_NextQuestionInTheLastMeal(benchmark::State &state)
{
    FooditemsArrayCore grid;
    const int32_t lastFood = WriteRecallDay(grid);
    grid.Model().SetTextMatrix(lastFood, Col::Quantity, QString());
    FoodItemsGridEditor &editor = grid.Editor();
    for (auto _ : state) {
        editor.GotoNextQuestion(kFromRow);
        state.PauseTiming();
        editor.CommitCellEdit(true);
        state.ResumeTiming();
    }
    if (grid.Model().Row() != lastFood || grid.Model().Col() != Col::Quantity)
        state.SkipWithError("the last food's amount was not asked");
    state.counters["rows"] = grid.UsedRowCount() - 1;
}
BENCHMARK(BM_NextQuestionInTheLastMeal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
