// What the session's open of the shipped sample database (all 8,789 foods of
// the SR28 release with their measures) costs: the open of a file a clean close
// left, which is not read through, and the first open of a fresh copy, which
// checks the whole file first. The close is not timed.
#include "BenchSandbox.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

const QString kShipped = QStringLiteral(CX_DATA_DIR "/exchange/sample/USDA SR28.CXB");

QString freshCopy()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("USDA SR28.CXB"));
    QFile::remove(path);
    if (!QFile::copy(kShipped, path))
        return {};
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

bool openedCleanly(DBClass &session)
{
    return !session.iserror() && BenchSandbox::BoxesShown() == 0;
}

void BM_SampleOpenAfterACleanClose(benchmark::State &state)
{
    const QString path = freshCopy();
    DBClass session;
    session.OpenDB2(path);
    if (!openedCleanly(session)) {
        state.SkipWithError("the sample database did not open cleanly");
        return;
    }
    session.CloseDB();
    for (auto _ : state) {
        session.OpenDB2(path);
        state.PauseTiming();
        if (!openedCleanly(session)) {
            state.SkipWithError("the sample database did not open cleanly");
            break;
        }
        session.CloseDB();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SampleOpenAfterACleanClose)->Unit(benchmark::kMillisecond);

void BM_SampleFirstOpenOfACopy(benchmark::State &state)
{
    DBClass session;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshCopy();
        state.ResumeTiming();
        session.OpenDB2(path);
        state.PauseTiming();
        if (!openedCleanly(session)) {
            state.SkipWithError("the sample database did not open cleanly");
            break;
        }
        session.CloseDB();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SampleFirstOpenOfACopy)->Unit(benchmark::kMillisecond);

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
