// One shape measure parsed, as typed in an interview.
// Target: under 5 microseconds a parse.
#include "measures/ShapeParser.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ShapeParse(benchmark::State &state, const char *text)
{
    const QString measure = QString::fromLatin1(text);
    ShapeParser parser;
    for (auto _ : state) {
        parser.setmeasure(measure);
        benchmark::DoNotOptimize(parser.Volume());
    }
}

BENCHMARK_CAPTURE(BM_ShapeParse, grid, "grid 10x10x2");
BENCHMARK_CAPTURE(BM_ShapeParse, cylinder_ring_code, "cylinder r3 5 cone");
BENCHMARK_CAPTURE(BM_ShapeParse, wedge_width_code, "Wedge 11, A, 3; the big one");

} // namespace
