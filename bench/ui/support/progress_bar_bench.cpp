// Writing 100,000 values into a shown progress bar with its status line, as an
// import does once per item: the bar is repainted only past one percent and the
// line once a second, so the whole run must stay under 20 ms. The second case
// spreads the same writes over 100 seconds of a set clock, so that the line is
// rewritten with an estimate a hundred times.
#include "OffscreenBenchMain.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kWrites = 100000;

void writeValues(benchmark::State &state, ProgressTexts::Clock clock, double *now)
{
    QWidget form;
    form.resize(400, 100);
    auto *bar = new ProgressBarEx(&form);
    bar->setGeometry(10, 10, 300, 40);
    bar->SetActionName(QStringLiteral("importing"));
    if (clock)
        bar->SetClock(std::move(clock));
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        bar->SetMax(kWrites);
        for (int32_t v = 1; v <= kWrites; ++v) {
            if (now)
                *now += 0.001;
            bar->SetValue(v);
        }
        benchmark::DoNotOptimize(bar->value());
    }
    state.counters["writes"] = kWrites;
}

void BM_ValueWritesWithStatusLine(benchmark::State &state)
{
    writeValues(state, nullptr, nullptr);
}
BENCHMARK(BM_ValueWritesWithStatusLine)->Unit(benchmark::kMillisecond);

void BM_ValueWritesOverAHundredSeconds(benchmark::State &state)
{
    double now = 0.0;
    writeValues(state, [&now] { return now; }, &now);
}
BENCHMARK(BM_ValueWritesOverAHundredSeconds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
