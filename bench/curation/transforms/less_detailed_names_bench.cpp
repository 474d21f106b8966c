// Speed of moving the names that have a more detailed namesake to "Problem1"
// over 10,000 names; each run starts from a fresh copy, and only the transform
// is timed.
#include "FDDBenchDatabase.h"

#include "tests/curation/transforms/FDDTransformsTestAccess.h"

#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RemoveFoodsWhereLessDetail(benchmark::State &state)
{
    BenchSandbox::Enter();
    int32_t moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FDDTransformFunctionsClass fdd;
        FDDTransformsTestAccess::OpenWorkingDatabase(fdd, FDDBench::FreshCopy());
        state.ResumeTiming();
        fdd.RemoveFoodsWhereLessDetail();
        state.PauseTiming();
        auto count = FDDTransformsTestAccess::WorkDB(fdd)->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM Documents AS d, Folders AS f "
                           "WHERE d.FolderID=f.ID AND f.Name='Problem1'"));
        moved = count->FValue(QStringLiteral("N")).ToInt32();
        count->CloseRS();
        FDDTransformsTestAccess::CloseWorkingDatabase(fdd);
        state.ResumeTiming();
    }
    state.counters["names"] = 10 * FDDBench::kBaseKeywords;
    // Each keyword and its three kinds have more detailed namesakes.
    state.counters["moved"] = moved;
    state.counters["boxes"] = BenchSandbox::BoxesShown();
}
BENCHMARK(BM_RemoveFoodsWhereLessDetail)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
