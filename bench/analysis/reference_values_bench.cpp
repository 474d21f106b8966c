// What a person's reference values cost over a large reference-values file
// (150 nutrients, six kinds, 20 categories and age bands each): the lookups
// the person details make at each refresh (energy values, the six kinds'
// tables and the daily intakes), and the load of the whole file.
#include "tests/analysis/reference/ReferenceFileBuilder.h"

#include "analysis/reference/ReferenceSource.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kNutrients = 150;

ReferenceFileBuilder::Contents LargeContents()
{
    using namespace ReferenceFileBuilder;
    Contents c = Standard();
    c.Values.clear();
    c.Intakes.clear();
    // Ten categories in two age bands: 20 rows a nutrient and kind.
    QStringList categories{QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("FemaleLactating")};
    for (int t = 1; t <= 3; ++t) {
        categories << QStringLiteral("FemaleTrimester%1").arg(t);
        categories << QStringLiteral("FemaleTrimester%1Lactating").arg(t);
    }
    categories << QStringLiteral("Other");
    for (int32_t n = 1; n <= kNutrients; ++n) {
        for (int32_t kind = 1; kind <= 6; ++kind)
            for (const QString &category : categories)
                for (float from : {0.0f, 19.0f}) {
                    // a, b and c in turn, so every arithmetic case is worked.
                    const float a = n % 3 == 0 ? 0.5f : 0.0f;
                    const float cc = n % 3 == 1 ? 0.02f : 0.0f;
                    c.Values.push_back({kind, n, category, from, from == 0 ? 19.0f : 200.0f, a, float(n + kind), cc});
                }
        c.Intakes.push_back({n, float(n) * 10});
    }
    return c;
}

class LargeFile {
public:
    LargeFile()
    {
        path = dir.path() + QStringLiteral("/Large.CXX");
        ReferenceFileBuilder::Make(path, LargeContents());
    }
    QTemporaryDir dir;
    QString path;
};

LargeFile &File()
{
    static LargeFile file;
    return file;
}

// The sequence the person details run for one person at each refresh.
void BM_PersonsReferenceValues(benchmark::State &state)
{
    ReferenceSource source;
    source.Init(File().path);
    if (!source.IsLoaded()) {
        state.SkipWithError("the file did not load");
        return;
    }
    const QString gender = QStringLiteral("Female");
    const QString activity = QStringLiteral("Moderate");
    NutrientValueTable tables[7];
    for (auto _ : state) {
        float bmr = 0, eer = 0, factor = 0;
        QString message;
        source.EnergyValues(25, gender, 60, 2, true, activity, bmr, eer, factor, message);
        for (int32_t kind = ReferenceSource::EARKind; kind <= ReferenceSource::SDTMaxKind; ++kind)
            source.GetNRVs(kind, tables[kind - 1], 25, gender, 60, 2, true, activity);
        source.GetDIs(tables[6], 25, gender, 60, 2, true, activity);
        benchmark::DoNotOptimize(tables);
    }
    state.counters["RDIs"] = double(tables[1].size());
}
BENCHMARK(BM_PersonsReferenceValues)->Unit(benchmark::kMicrosecond);

void BM_LoadReferenceFile(benchmark::State &state)
{
    const QString path = File().path;
    for (auto _ : state) {
        ReferenceSource source;
        source.Init(path);
        benchmark::DoNotOptimize(source.IsLoaded());
    }
    ReferenceSource source;
    source.Init(path);
    state.counters["entries"] = double(source.Tables().NRVs.size());
}
BENCHMARK(BM_LoadReferenceFile)->Unit(benchmark::kMillisecond);

} // namespace
