// How fast one data-source food is calculated for an amount: the first
// calculation of a food, which unpacks its packed values, and a warm one of a
// food already unpacked, in a data source of 10,000 foods read into memory.
#include "tests/datasources/FoodFileBuilder.h"

#include "datasources/DataSources.h"
#include "BenchCatalogue.h"

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FoodCount = 10000;

// Foods of 100 g with sixty values each, two measures and a serve, as a
// national table publishes them.
const QByteArray &TableBytes()
{
    static const QByteArray bytes = [] {
        std::vector<FoodFiles::Food> foods;
        foods.reserve(FoodCount);
        for (int i = 0; i < FoodCount; ++i) {
            FoodFiles::Food f{QStringLiteral("Food number %1").arg(i), 1000 + i};
            f.record.Nutrients.form = FoodNutrients::Form::Packed;
            f.record.Nutrients.ids.push_back(0);
            f.record.Nutrients.values.push_back(100);
            for (int16_t id = 1; id <= 120; id += 2) {
                f.record.Nutrients.ids.push_back(id);
                f.record.Nutrients.values.push_back(float((id * 7 + i) % 50) + 0.5f);
            }
            f.record.ServeWt = 150;
            f.record.VolumeML = 100;
            f.record.VolumeG = 104;
            f.record.MeasNames = FoodFiles::MeasureNames({QStringLiteral("cup"), QStringLiteral("slice")});
            f.record.MeasFactors = FoodFiles::MeasureFactors({240, 35});
            f.record.DeclarationName = Variant(QStringLiteral("Food"));
            foods.push_back(std::move(f));
        }
        return FoodFiles::FileBytes(foods, 7);
    }();
    return bytes;
}

std::shared_ptr<cxsdrv> LoadedTable()
{
    auto ds = std::make_shared<cxsdrv>();
    ds->InitFromBytes(TableBytes(), QStringLiteral("Bench.cxs"), true);
    return ds;
}

struct Outputs {
    QString newfoodname, newiid, newmeasureg;
    int16_t mapstatus = 0, errorcode = 0;
};

// Each food once, in turn: every calculation meets packed values. The table is
// read again, outside the timing, when every food was calculated.
void BM_CalcAmountFirstFromPackedValues(benchmark::State &state)
{
    Bench::MakeCatalogueCurrent();
    DataSources registry;
    auto ds = LoadedTable();
    Composition c;
    Outputs o;
    int next = 0;
    for (auto _ : state) {
        if (next == FoodCount) {
            state.PauseTiming();
            ds = LoadedTable();
            next = 0;
            state.ResumeTiming();
        }
        const QString id = QString::number(1000 + next);
        ++next;
        ds->CalcAmount(registry, c, QString(), id, QStringLiteral("2"), QStringLiteral("cup"), QString(), QString(),
                       o.newfoodname, o.newiid, o.newmeasureg, o.mapstatus, o.errorcode, false);
        benchmark::DoNotOptimize(c.Values()[3]);
    }
}

void BM_CalcAmountWarm(benchmark::State &state)
{
    Bench::MakeCatalogueCurrent();
    DataSources registry;
    auto ds = LoadedTable();
    Composition c;
    Outputs o;
    const QString name = QStringLiteral("Food number 4321");
    const QString id = QStringLiteral("5321");
    for (auto _ : state) {
        ds->CalcAmount(registry, c, name, id, QStringLiteral("2"), QStringLiteral("cup"), QString(), QString(),
                       o.newfoodname, o.newiid, o.newmeasureg, o.mapstatus, o.errorcode, false);
        benchmark::DoNotOptimize(c.Values()[3]);
    }
}

} // namespace

BENCHMARK(BM_CalcAmountFirstFromPackedValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcAmountWarm)->Unit(benchmark::kMicrosecond);
