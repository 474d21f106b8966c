// How fast the report control's text-width measure answers: the path the
// nutrition panel and the report tables take for every column width, through
// the core's helper in the surface's current font.
#include "reports/ReportCore.h"
#include "OffscreenBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReportCoreTextWidthOf(benchmark::State &state)
{
    ReportCore core;
    PrintSurface &surface = core.vsPrinterCtlA();
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(10);
    const QStringList texts = {QStringLiteral("Energy, including dietary fibre"), QStringLiteral("Protein"),
                               QStringLiteral("Fat, total"), QStringLiteral("- saturated"),
                               QStringLiteral("Carbohydrate"), QStringLiteral("- sugars"), QStringLiteral("Sodium"),
                               QStringLiteral("1234.5 kJ")};
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core.TextWidthOf(surface, texts.at(i)));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_ReportCoreTextWidthOf)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return RunBenchmarksOffscreen(argc, argv); }
