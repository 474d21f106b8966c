// What loading a USDA Standard Reference release's ASCII tables costs: the
// four tables the importer reads (8,789 foods, 51,974 values, 15,438 measures
// of SR28) read, decoded and stored in a new temporary database, opened for
// the importer and removed again.
#include "exchange/import/UsdaAsciiRelease.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void loadingTheFourTables(benchmark::State &state)
{
    const QString folder = QStringLiteral(CX_FIXTURES_DIR "/usda-sr28");
    for (auto _ : state) {
        UsdaAsciiRelease release(folder);
        benchmark::DoNotOptimize(release.Database());
    }
}
BENCHMARK(loadingTheFourTables)->Unit(benchmark::kMillisecond);

// The reading alone of the largest table, without storing its rows.
void readingTheValuesTable(benchmark::State &state)
{
    QFile file(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/NUT_DATA.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("NUT_DATA.txt cannot be read");
        return;
    }
    const QByteArray bytes = file.readAll();
    const UsdaAscii::Table &table = UsdaAscii::TableNamed(QStringLiteral("NUT_DATA"));
    int64_t rows = 0;
    for (auto _ : state)
        UsdaAscii::ReadTable(bytes, table, file.fileName(), [&rows](const QVector<JetValues::Stored> &) { ++rows; });
    state.SetItemsProcessed(rows);
}
BENCHMARK(readingTheValuesTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The temporary databases go into a throw-away folder of the run.
    QTemporaryDir temporary;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
