// What building data-source foods from a database's analyses costs: the SR28
// release imported into a copy of the shipped template, then its food groups
// 0100 and 0900 (the 643 foods that have values) analysed into a new data
// source; and the nutrient list made from the whole catalogue.
#include "BenchSandbox.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/DataSourceServices.h"
#include "datasources/services/Measures.h"
#include "document/calc/DocumentCalculationService.h"
#include "exchange/import/SteppedRun.h"
#include "exchange/import/UsdaAsciiRelease.h"
#include "exchange/import/UsdaStandardReferenceImport.h"
#include "exchange/publish/Publishing.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Set by main before the benchmarks run; importedRelease builds the path of its copy from it.
QString sandbox;
// Owned here and shared by both benchmarks, which take it as a plain pointer. main closes and
// frees it once they have run.
std::unique_ptr<DBClass> imported;

// The imported release, made once for every benchmark: groups 0100 and 0900
// are the published folders.
DBClass *importedRelease()
{
    // Both benchmarks call this before their timing loop, so the import is paid by whichever runs
    // first and appears in neither measurement.
    if (imported)
        return imported->iserror() ? nullptr : imported.get();
    const QString path = sandbox + QStringLiteral("/documents/USDA SR28.CXB");
    QFile::copy(QStringLiteral(CX_BINARY_DIR "/Templates/Australia - Standard.CXT"), path);
    // QFile::copy carries the permissions over, so a read-only template would give a copy that the
    // import could not write to.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    imported = std::make_unique<DBClass>();
    imported->OpenDB2(path);
    if (imported->iserror())
        return nullptr;
    imported->Nutrients();
    imported->Measures();
    UsdaAsciiRelease release(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28"));
    SteppedRun run(*imported, QStringLiteral("usda-sr28"));
    UsdaStandardReferenceImport steps(run, *release.Database());
    run.Run(steps.Steps(), {}, false);
    if (!run.Finished())
        return nullptr;
    // The flags are cleared everywhere before the two folders are set; the other way round would
    // clear those two as well. With the documents' own flags cleared too, the selection rests on
    // the folders alone.
    imported->ExecuteSQL(QStringLiteral("UPDATE Folders SET IsPublished=FALSE;"));
    imported->ExecuteSQL(QStringLiteral("UPDATE Folders SET IsPublished=TRUE WHERE ID=100 OR ID=900;"));
    imported->ExecuteSQL(QStringLiteral("UPDATE Documents SET IsPublished=FALSE;"));
    return imported.get();
}

// Times a whole build per pass, from a new writer to the compiled foods. The session is reused
// between passes, while the writer is not, so no pass adds to the foods of an earlier one.
void theSampleGroupsBuild(benchmark::State &state)
{
    DBClass *session = importedRelease();
    if (!session) {
        state.SkipWithError("the release could not be imported");
        return;
    }
    Publishing::PublishPorts ports;
    int32_t foods = 0;
    int32_t withValues = 0;
    for (auto _ : state) {
        cxsdrv writer;
        writer.Init(QString(), true, false);
        bool failed = false;
        Publishing::CompileDataSource(*session, writer, QStringLiteral("1028"), false, true, true, failed, {}, ports);
        if (failed)
            state.SkipWithError("the build failed");
        foods = writer.count();
        // Counting the foods with values is a check on the result and not part of the build, so
        // the clock stands still for it.
        state.PauseTiming();
        // Started again in each pass, so the counter reports one build and not the sum of three.
        withValues = 0;
        // A food counts once its record lists more than two nutrient ids: one with two ids adds 0,
        // one with three adds 1.
        for (int16_t k = 0; k < writer.count(); ++k)
            withValues += writer.Record(k).Nutrients.ids.size() > 2 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["foods"] = foods;
    state.counters["with values"] = withValues;
}
// The number of passes is fixed at three, in place of the library's own choice, which repeats a
// benchmark until it has run long enough.
BENCHMARK(theSampleGroupsBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void theNutrientListOfTheCatalogue(benchmark::State &state)
{
    DBClass *session = importedRelease();
    if (!session) {
        state.SkipWithError("the release could not be imported");
        return;
    }
    // Fetched once outside the loop, so the passes time only the making of the list from a
    // catalogue already at hand.
    const NutrientsRef nutrients = session->Nutrients();
    qsizetype lines = 0;
    for (auto _ : state) {
        auto list = Publishing::UpdateNutrients(*nutrients);
        lines = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["lines"] = double(lines);
    state.counters["definitions"] = nutrients->count();
}
BENCHMARK(theNutrientListOfTheCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Settings, data and temporary files go into the benchmarks' throw-away folder.
    BenchSandbox::Enter();
    sandbox = BenchSandbox::Root().path();
    // QFile::copy does not create missing folders, so the one that receives the template's copy
    // has to exist before the first benchmark runs.
    QDir().mkpath(sandbox + QStringLiteral("/documents"));
    InstallDataSourceServices();
    InstallDocumentCalculation();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Still null when a command-line filter left out both benchmarks.
    if (imported)
        imported->CloseDB();
    // Freed while the application object still exists; left to the end of the program, the global
    // would be destroyed after app, which goes when main returns.
    imported.reset();
    return 0;
}
