// The Query view's arrangement of its panes and nutrient button in twips, run on
// every resize, resizer release, column resize and options toggle.
// Target: under 1 ms.
#include "pickers/QueryLayout.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ArrangePanes(benchmark::State &state)
{
    QueryLayoutInput in;
    in.height = 9000;
    in.nameColWidth = 2500;
    in.nutrientColLeft = 3000;
    in.nutrientColRight = 4500;
    in.nutrientCaptionWidth = 900;
    int32_t width = 6000;
    for (auto _ : state) {
        in.width = width;
        width = width >= 20000 ? 6000 : width + 15;
        in.optionsShown = (width / 15) % 2 == 0;
        const QueryLayout out = ArrangePanes(in);
        benchmark::DoNotOptimize(out.nutrientBtn.left);
    }
}
BENCHMARK(BM_ArrangePanes)->Unit(benchmark::kNanosecond);

} // namespace
