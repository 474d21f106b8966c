// Speed of the session's own open of a version-19 database (OpenDB2: engine
// open, checks, settings record, session recordsets, edition, data-source
// check) with 1,000 and 10,000 documents; the target for 10,000 is well under
// 200 ms. The close is timed apart. Settings, data and temporary folders sit in
// a throw-away folder, and any message box fails the run.
#include "BenchSandbox.h"
#include "session/DBClass.h"
#include "session/ProgramSchema.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_SessionOpen(benchmark::State &state)
{
    const QString path = BenchSandbox::SampleDatabase(static_cast<int>(state.range(0)));
    DBClass session;
    for (auto _ : state) {
        session.OpenDB2(path);
        state.PauseTiming();
        if (session.iserror() || BenchSandbox::BoxesShown() != 0) {
            state.SkipWithError("the database did not open cleanly");
            break;
        }
        session.CloseDB();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SessionOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SessionClose(benchmark::State &state)
{
    const QString path = BenchSandbox::SampleDatabase(static_cast<int>(state.range(0)));
    DBClass session;
    for (auto _ : state) {
        state.PauseTiming();
        session.OpenDB2(path);
        if (session.iserror() || BenchSandbox::BoxesShown() != 0) {
            state.SkipWithError("the database did not open cleanly");
            break;
        }
        state.ResumeTiming();
        session.CloseDB();
    }
}
BENCHMARK(BM_SessionClose)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
