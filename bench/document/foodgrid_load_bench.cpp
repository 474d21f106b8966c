// How long the food-items grid takes to load a diet record of 1,000 rows from
// its document's "Foods" value: days and meals on heading rows of their own
// over foods with keys, quantities, frequencies and notes, placed into a grid
// that is never shown, as a document's load places them.
#include "document/grid/FooditemsArrayCore.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

using Column = FoodItemsGridCore::Column;

QString storedRow(std::initializer_list<std::pair<int32_t, QString>> cells)
{
    QStringList fields;
    for (int32_t col = Column::Spare; col <= Column::SelectedNutrient; ++col)
        fields << QString();
    for (const auto &[col, text] : cells)
        fields[col - Column::Spare] = text;
    return fields.join(QLatin1Char('\t'));
}

// A record of `rows` rows: each day a heading, each of its four meals a
// heading, then the meal's foods, until the rows are used up. foodRows counts
// the food rows.
Variant dietRecord(int32_t rows, int32_t &foodRows)
{
    foodRows = 0;
    static const char *const kMeals[] = {"Breakfast", "Lunch", "Dinner", "Supper"};
    static const char *const kFoods[] = {"Bread, wholemeal", "Milk, whole", "Apple, raw", "Rice, boiled",
                                         "Chicken, roast", "Butter", "Tea, black", "Yoghurt, plain"};
    QStringList elements{QString(), QString()};
    int32_t day = 0;
    while (elements.size() < rows + 2) {
        elements << storedRow({{Column::Day, QStringLiteral("Day %1").arg(++day)}});
        for (int meal = 0; meal < 4 && elements.size() < rows + 2; ++meal) {
            elements << storedRow({{Column::Meal, QLatin1String(kMeals[meal])}});
            for (int food = 0; food < 8 && elements.size() < rows + 2; ++food) {
                const int k = (day + meal + food) % 8;
                ++foodRows;
                elements << storedRow({{Column::FoodKey, QStringLiteral("1001:%1").arg(k + 1)},
                                       {Column::Food, QLatin1String(kFoods[k])},
                                       {Column::Quantity, QStringLiteral("%1 g").arg(25 * (k + 1))},
                                       {Column::Freq, k == 3 ? QStringLiteral("2D") : QString()},
                                       {Column::Note, food == 0 ? QStringLiteral("as eaten") : QString()}});
            }
        }
    }
    VariantArray foods(VarType::String, 0, int32_t(elements.size()) - 1);
    for (qsizetype i = 0; i < elements.size(); ++i)
        foods.Set(int32_t(i), Variant(elements[i]));
    return Variant(std::move(foods));
}

void BM_LoadADietRecordOfAThousandRows(benchmark::State &state)
{
    int32_t foodRows = 0;
    const Variant foods = dietRecord(1000, foodRows);
    FooditemsArrayCore grid;
    grid.SetupColumns();
    grid.setStyle(1);
    for (auto _ : state) {
        grid.LoadRows(foods);
        benchmark::DoNotOptimize(grid.Model().Rows());
    }
    // The outline puts a blank row under each day heading that a meal heading
    // follows, so the grid has more rows than the record: count the foods.
    int32_t loadedFoods = 0;
    for (int32_t row = 1; row < grid.Model().Rows(); ++row)
        loadedFoods += grid.FoodName(row).isEmpty() ? 0 : 1;
    if (loadedFoods != foodRows || grid.UsedRowCount() < 1001)
        state.SkipWithError("the record did not load whole");
}
BENCHMARK(BM_LoadADietRecordOfAThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
