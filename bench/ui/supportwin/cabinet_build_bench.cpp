// Speed of building a cabinet of a 20 MB program database, as sending the
// database by mail does: the copy into the tree, the packing, the read-back
// and the rename over the target.
#include "BenchSandbox.h"

#include "calcbinding/CalcLib.h"
#include "support/CabinetBuilder.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kCabinetBenchDatabaseBytes = 20LL * 1000 * 1000;

// A copy of the standard template with sample documents up to 20 MB, made once.
QString cabinetBenchDatabase()
{
    static const QString path = [] {
        const QString made = BenchSandbox::SampleDatabase(
            22000, QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT"));
        return QFileInfo(made).size() >= kCabinetBenchDatabaseBytes ? made : QString();
    }();
    return path;
}

void BM_BuildDatabaseCabinet(benchmark::State &state)
{
    const QString database = cabinetBenchDatabase();
    if (database.isEmpty()) {
        state.SkipWithError("the sample database is smaller than 20 MB");
        return;
    }
    const QString cabinet = BenchSandbox::Root().filePath(QStringLiteral("Bench.CXC"));
    for (auto _ : state) {
        CabinetBuilder builder;
        builder.AddDatabaseFile(database);
        builder.setcabfilepath(cabinet);
        builder.BuildCabinet();
    }
    state.counters["database_MB"] = static_cast<double>(QFileInfo(database).size()) / 1e6;
    state.counters["cabinet_MB"] = static_cast<double>(QFileInfo(cabinet).size()) / 1e6;
    if (BenchSandbox::BoxesShown() != 0)
        state.SkipWithError("the build showed a message");
}
BENCHMARK(BM_BuildDatabaseCabinet)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    BenchSandbox::Enter();
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
