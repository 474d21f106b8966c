// Speed of the repair of a database file cut short: version-19 databases of
// about 600 KB and 3 MB, cut by their last 100 bytes or by their last page,
// made again from every row on their whole pages (the target: a few seconds
// for 400 KB, and time that grows with the file, never a loop), and the
// program's own repair, which then makes the schema's tables whole.
#include "BenchSandbox.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DeclaredSchema.h"
#include "data/access/SqliteConnection.h"
#include "session/ProgramFileChecks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// A copy of the sample database of that many documents, cut short.
QString cutCopy(int documents, qint64 bytes)
{
    const QString sample = BenchSandbox::SampleDatabase(documents);
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("Cut%1-%2.CXB").arg(documents).arg(bytes));
    if (!QFile::exists(path)) {
        QFile::copy(sample, path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray head = f.read(18);
        f.close();
        const qint64 page = head.size() == 18 ? (uchar(head[16]) << 8 | uchar(head[17])) : 4096;
        QFile::resize(path, QFileInfo(path).size() - (bytes > 0 ? bytes : page));
    }
    return path;
}

void repairCut(benchmark::State &state, qint64 bytes)
{
    const QString path = cutCopy(static_cast<int>(state.range(0)), bytes);
    const QString repaired = BenchSandbox::Root().filePath(QStringLiteral("Repaired.CXB"));
    for (auto _ : state) {
        QFile::remove(repaired);
        const QStringList lost = SqliteEngine::RepairFile(path, repaired);
        benchmark::DoNotOptimize(lost);
    }
    state.counters["file KB"] = double(QFileInfo(path).size()) / 1024.0;
}

// The program's own repair: the rows, then every table the schema declares
// made whole in the new file.
void repairCutByTheSchema(benchmark::State &state)
{
    ProgramSchema::InstallForRepair();
    const QString path = cutCopy(static_cast<int>(state.range(0)), 0);
    const QString repaired = BenchSandbox::Root().filePath(QStringLiteral("Repaired.CXB"));
    for (auto _ : state) {
        QFile::remove(repaired);
        const QStringList lost = DAODBEngine::RepairDatabase(path, repaired, InstalledDeclaredSchema());
        benchmark::DoNotOptimize(lost);
    }
    state.counters["file KB"] = double(QFileInfo(path).size()) / 1024.0;
}

void BM_RepairLast100BytesCut(benchmark::State &state)
{
    repairCut(state, 100);
}
BENCHMARK(BM_RepairLast100BytesCut)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_RepairLastPageCut(benchmark::State &state)
{
    repairCut(state, 0);
}
BENCHMARK(BM_RepairLastPageCut)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_RepairLastPageCutByTheSchema(benchmark::State &state)
{
    repairCutByTheSchema(state);
}
BENCHMARK(BM_RepairLastPageCutByTheSchema)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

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
