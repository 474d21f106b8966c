// What reading the largest transfer file costs: 32,767 lines of version 1.0,
// a meal heading before every ten foods, decoded from Windows-1252 and turned
// into the import's effects; once from its bytes and once from a file.
#include "exchange/import/CastTransferFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds the bytes of a file with exactly kMaxLines lines. The loop is bounded by the length of
// the list, so the six opening lines count towards the limit; i only drives the pattern and the
// numbering.
QByteArray LargestFile()
{
    QStringList lines{QStringLiteral("CAST"), QStringLiteral("1.0"), QStringLiteral("Jane Citizen"),
                      QStringLiteral("20/12/2026\t09:30"), QStringLiteral("F\t34\t62.5\t168"), QStringLiteral("x")};
    for (int i = 0; lines.size() < CastTransferFile::kMaxLines; ++i) {
        // Ten foods follow each heading: i = 0 gives Meal 0, i = 1 to 10 its foods, and i = 11
        // gives Meal 1.
        if (i % 11 == 0)
            lines << QStringLiteral("ME\t1\tx\tMeal %1").arg(i / 11);
        else
            lines << QStringLiteral("FT\t7\tF%1\tFood number %1 caf\u00e9\tmedium\t2\t3\tw\t150.5").arg(i);
    }
    QByteArray bytes;
    // Each character becomes one byte; the é is 0xE9 in Latin-1 and in Windows-1252 alike, so the
    // reader has a byte above ASCII to decode in each food line.
    for (const QString &line : lines)
        bytes += line.toLatin1() + '\n';
    // The last line ends without a newline, so nothing follows line kMaxLines.
    bytes.chop(1);
    return bytes;
}

void readingTheLargestFileFromItsBytes(benchmark::State &state)
{
    const QByteArray bytes = LargestFile();
    const CastTransferFile reader(QLocale::c());
    int64_t rows = 0;
    for (auto _ : state) {
        const CastEffects effects = reader.ImportBytes(bytes, QStringLiteral("largest.cxv"));
        // Summed over the passes, because SetItemsProcessed takes the total of the whole run and
        // derives the rate from it.
        rows += effects.size();
        benchmark::DoNotOptimize(effects.data());
    }
    state.SetItemsProcessed(rows);
}
BENCHMARK(readingTheLargestFileFromItsBytes)->Unit(benchmark::kMillisecond);

void readingTheLargestFileFromDisk(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/largest.CXV");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(LargestFile()) < 0) {
        state.SkipWithError("the file cannot be written");
        return;
    }
    // Closing flushes QFile's buffer; before that the reader could find a file cut short.
    file.close();
    const CastTransferFile reader(QLocale::c());
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.ImportCASTTransferData(path).size());
}
BENCHMARK(readingTheLargestFileFromDisk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
