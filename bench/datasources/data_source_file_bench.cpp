// How long a data-source file of 10,000 foods takes to open, with its indexes
// only (as the registry opens every installed file at each database open) and
// with every record, and how long one lookup by name or by id takes.
#include "calcbinding/CalcLib.h"
#include "datasources/RecipeInfoClass.h"
#include "datasources/cxsdrv.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kFoods = 10000;

// A file as a national table fills it: names of several words (some with
// accents), about twenty values, two measures and the information list per food.
struct Sample {
    QTemporaryDir dir;
    QString path;
    QStringList names;
    std::vector<int32_t> ids;

    Sample()
    {
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        const char *foods[] = {"Apple", "Banana", "Beef", "Bread", "Butter", "Cheese", "Chicken", "Cr\u00E8me fra\u00EEche",
                               "Egg", "Fish", "Lamb", "Milk", "Oats", "Pasta", "Pork", "Potato", "Rice", "Yoghurt"};
        const char *forms[] = {"raw", "boiled", "baked", "fried", "grilled", "canned", "dried", "saut\u00E9ed"};
        std::mt19937 random(20240601);
        cxsdrv ds;
        ds.Init(QString(), true, false);
        ds.Alloc(kFoods);
        for (int i = 0; i < kFoods; ++i) {
            const QString name = QStringLiteral("%1, %2 #%3")
                                     .arg(QString::fromUtf8(foods[random() % std::size(foods)]),
                                          QString::fromUtf8(forms[random() % std::size(forms)]))
                                     .arg(i);
            const int32_t id = static_cast<int32_t>(random() % 2000000000);
            std::vector<float> values(300, -32.0f);
            for (int k = 0; k < 20; ++k)
                values[random() % 300] = static_cast<float>(random() % 1000) / 10.0f;
            ds.Add(i, name, id, QStringLiteral("R1"), QString(), QString::number(i), true, -32, -32, 120, values,
                   name, QStringLiteral("Ingredients of ") + name, {QString(), QStringLiteral("cup"), QStringLiteral("slice")},
                   {0, 250, 30}, QStringLiteral("cup"), false, 0, QString(), 0, nullptr, QStringLiteral("Group"));
            names << name;
            ids.push_back(id);
        }
        path = dir.filePath(QStringLiteral("bench.cxs"));
        if (!ds.SaveAs(path))
            std::abort();
        // Lookups below ask in an order unrelated to the file's.
        std::shuffle(names.begin(), names.end(), random);
        std::shuffle(ids.begin(), ids.end(), random);
    }
};

Sample &TheSample()
{
    static Sample sample;
    return sample;
}

void BM_OpenIndexesOnly(benchmark::State &state)
{
    const QString path = TheSample().path;
    for (auto _ : state) {
        cxsdrv ds;
        ds.Init(path, false, false);
        benchmark::DoNotOptimize(ds.count());
    }
}
BENCHMARK(BM_OpenIndexesOnly)->Unit(benchmark::kMillisecond);

void BM_OpenWithAllRecords(benchmark::State &state)
{
    const QString path = TheSample().path;
    for (auto _ : state) {
        cxsdrv ds;
        ds.Init(path, false, true);
        benchmark::DoNotOptimize(ds.count());
    }
}
BENCHMARK(BM_OpenWithAllRecords)->Unit(benchmark::kMillisecond);

void BM_LookupName(benchmark::State &state)
{
    Sample &sample = TheSample();
    cxsdrv ds;
    ds.Init(sample.path, false, false);
    qsizetype next = 0;
    for (auto _ : state) {
        int16_t position = 0;
        if (!ds.LookupName(sample.names[next], position))
            state.SkipWithError("name not found");
        benchmark::DoNotOptimize(position);
        next = (next + 1) % sample.names.size();
    }
}
BENCHMARK(BM_LookupName);

void BM_LookupID(benchmark::State &state)
{
    Sample &sample = TheSample();
    cxsdrv ds;
    ds.Init(sample.path, false, false);
    size_t next = 0;
    for (auto _ : state) {
        int16_t position = 0;
        if (!ds.LookupID(sample.ids[next], position))
            state.SkipWithError("id not found");
        benchmark::DoNotOptimize(position);
        next = (next + 1) % sample.ids.size();
    }
}
BENCHMARK(BM_LookupID);

} // namespace
