// What the whole USDA Standard Reference import costs: the SR28 release
// (8,789 foods, 51,974 values, 15,438 measure rows) imported by its five
// steps into a fresh copy of the shipped template, and each step alone.
#include "BenchSandbox.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "data/access/MyDatabase.h"
#include "datasources/services/Measures.h"
#include "exchange/import/SteppedRun.h"
#include "exchange/import/UsdaAsciiRelease.h"
#include "exchange/import/UsdaStandardReferenceImport.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString sandbox;

// A fresh database from the template, open in a session.
std::unique_ptr<DBClass> freshTarget(int serial)
{
    const QString path = sandbox + QStringLiteral("/documents/Foods%1.CXB").arg(serial);
    QFile::remove(path);
    QFile::copy(QStringLiteral(CX_BINARY_DIR "/Templates/Australia - Standard.CXT"), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto session = std::make_unique<DBClass>();
    session->OpenDB2(path);
    return session;
}

void theWholeImport(benchmark::State &state)
{
    UsdaAsciiRelease release(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28"));
    int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = freshTarget(++serial);
        if (session->iserror()) {
            state.SkipWithError("the template cannot be opened");
            return;
        }
        // The definitions and units are loaded once a database opens.
        session->Nutrients();
        session->Measures();
        state.ResumeTiming();
        SteppedRun run(*session, QStringLiteral("usda-sr28"));
        UsdaStandardReferenceImport steps(run, *release.Database());
        run.Run(steps.Steps(), {}, false);
        state.PauseTiming();
        if (!run.Finished())
            state.SkipWithError("the import did not finish");
        session->CloseDB();
        state.ResumeTiming();
    }
}
BENCHMARK(theWholeImport)->Unit(benchmark::kMillisecond)->Iterations(2);

// Each step on its own, over a database the earlier steps have filled.
void oneStep(benchmark::State &state)
{
    UsdaAsciiRelease release(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28"));
    auto session = freshTarget(1000 + int(state.range(0)));
    SteppedRun run(*session, QStringLiteral("usda-sr28"));
    UsdaStandardReferenceImport steps(run, *release.Database());
    const auto all = steps.Steps();
    for (int64_t i = 0; i < state.range(0); ++i)
        all[i].body();
    for (auto _ : state)
        all[state.range(0)].body();
    state.SetLabel(all[state.range(0)].label.toStdString());
    session->CloseDB();
}
BENCHMARK(oneStep)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Settings, data and temporary files go into the benchmarks' throw-away folder.
    BenchSandbox::Enter();
    sandbox = BenchSandbox::Root().path();
    QDir().mkpath(sandbox + QStringLiteral("/documents"));
    SetStandardMeasures(std::make_shared<MeasuresService>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetStandardMeasures(nullptr);
    return 0;
}
