// How long a data-source file of 10,000 foods takes to open, with its indexes
// only (as the registry opens every installed file at each database open) and
// with every record, and how long one lookup by name or by id takes; and the
// check a cabinet's data source passes before it is installed, on that file
// and on one whose header is real and the rest zeros, against reading the file
// whole as the check once did, with the memory each takes at its peak.
#include "ResidentPeak.h"
#include "calcbinding/CalcLib.h"
#include "common/BinaryCodec.h"
#include "datasources/RecipeInfoClass.h"
#include "datasources/cxsdrv.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

using ResidentPeak::PeakResident;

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

// The sample's header and metadata, then zeros to `size` bytes (a sparse file).
QString HeaderThenZeros(int64_t size)
{
    const QString path = TheSample().dir.filePath(QStringLiteral("zeros-%1.cxs").arg(size));
    if (QFile::exists(path))
        return path;
    QFile sample(TheSample().path);
    if (!sample.open(QIODevice::ReadOnly))
        std::abort();
    // Where the metadata ends and the first index entry begins.
    const QByteArray bytes = sample.readAll();
    BinaryCodec::BinaryReader r(bytes, 26);
    r.ReadCountedText();
    r.Skip(2 + 2 + 4 + 8);
    for (int i = 0; i < 12; ++i)
        r.ReadCountedText();
    r.Skip(4);
    for (int i = 0; i < 6; ++i)
        r.ReadCountedText();
    r.Skip(24);
    const QByteArray head = bytes.left(r.Position());
    QFile zeros(path);
    if (!zeros.open(QIODevice::WriteOnly) || zeros.write(head) != head.size() || !zeros.resize(size))
        std::abort();
    return path;
}

// The check as the installer runs it now, and as it once ran: the file read
// whole into memory and every record decoded from there.
void CheckInPieces(const QString &path)
{
    cxsdrv ds;
    try {
        ds.InitChecked(path);
    } catch (const CxError &) {
    }
}

void CheckReadWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray bytes = file.readAll();
    cxsdrv ds;
    try {
        ds.InitFromBytes(bytes, path, true);
    } catch (const CxError &) {
    }
}

template <void (*Check)(const QString &)>
void BM_Check(benchmark::State &state)
{
    const int64_t size = state.range(0);
    const QString path = size == 0 ? TheSample().path : HeaderThenZeros(size);
    int64_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int64_t before = PeakResident(true);
        state.ResumeTiming();
        Check(path);
        state.PauseTiming();
        peak = std::max(peak, PeakResident(false) - before);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(peak) / (1024.0 * 1024.0);
    state.SetLabel(size == 0 ? "10,000 sound foods" : "a real header, then zeros");
}
BENCHMARK_TEMPLATE(BM_Check, CheckInPieces)->Arg(0)->Arg(int64_t(600) << 20)->Arg(int64_t(1900) << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Check, CheckReadWhole)->Arg(0)->Arg(int64_t(600) << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
