// The food-items grid hands its font to the text measurer before every width it
// asks for, once per column and per drawn cell. One such pair, the same font and
// a food name, must stay under 2 microseconds. A name never measured before, for
// comparison, costs its full layout.
#include "OffscreenBenchMain.h"
#include "ui/controls/TextWidthCtl.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TextWidthOfAFoodNameAfterTheSameFont(benchmark::State &state)
{
    TextWidthCtl measurer;
    QFont gridFont(QStringLiteral("Sans Serif"));
    gridFont.setPointSizeF(8.25);
    gridFont.setBold(true);
    const QString name = QStringLiteral("Cheese, cheddar, reduced fat, grated");
    for (auto _ : state) {
        measurer.SetFont(gridFont);
        benchmark::DoNotOptimize(measurer.TextWidth(name));
    }
}
BENCHMARK(BM_TextWidthOfAFoodNameAfterTheSameFont);

void BM_TextWidthOfNewFoodNames(benchmark::State &state)
{
    TextWidthCtl measurer;
    QStringList names;
    for (int i = 0; i < 10000; ++i)
        names << QStringLiteral("Cheese, cheddar, reduced fat, grated %1").arg(i);
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(measurer.TextWidth(names.at(next)));
        next = (next + 1) % names.size();
    }
}
BENCHMARK(BM_TextWidthOfNewFoodNames);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
