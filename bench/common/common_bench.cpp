// Speeds of the helpers that long loops and searches call on every pass: the
// input probe, the case-insensitive replace, the edit distance and the text diff.
#include "common/InputProbe.h"
#include "common/TextConversions.h"
#include "common/WordForms.h"

#include <benchmark/benchmark.h>

// Each benchmark makes one helper call a pass and hands its result to DoNotOptimize, so the
// compiler can't drop a call whose result is otherwise unused. The texts searched or compared are
// built before the loop and stay out of the timing.
static void InputProbe(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Win32API::IsInputPending());
}
BENCHMARK(InputProbe);

static void ReplaceAllInALongText(benchmark::State &state)
{
    const QString text = QStringLiteral("Cibolux keeps recipes, ").repeated(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GlobalX::ReplaceAll(text, QStringLiteral("cibolux"), QStringLiteral("Menuvo")));
    // QString stores two bytes a character: the 23-character phrase repeated 10 times counts as
    // 460 bytes a pass.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(ReplaceAllInALongText)->Arg(10)->Arg(10000);

static void EditDistanceOfFoodNames(benchmark::State &state)
{
    const QString a = QStringLiteral("Cheese, cheddar, reduced fat");
    const QString b = QStringLiteral("Cheese, cheddar, full fat, grated");
    for (auto _ : state)
        benchmark::DoNotOptimize(GlobalX::EditDistance(a, b));
}
BENCHMARK(EditDistanceOfFoodNames);

static void TextDiffOfIngredientLists(benchmark::State &state)
{
    const QString before = QStringLiteral("Flour, sugar, butter, eggs, milk, salt, baking powder, vanilla");
    // One word is inserted, one item dropped and one appended, so the diff has both additions and
    // removals to mark.
    const QString after = QStringLiteral("Flour, brown sugar, butter, eggs, milk, baking powder, vanilla, cinnamon");
    for (auto _ : state)
        benchmark::DoNotOptimize(GlobalX::DiffToHtml(before, after));
}
BENCHMARK(TextDiffOfIngredientLists);
