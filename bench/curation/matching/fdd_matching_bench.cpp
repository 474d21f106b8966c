// How long the matcher takes to build the term index of a data source holding
// the 8,788 names of a published food table (once for each installed data
// source at every binding), and one description's run over five such data
// sources (each candidate search of the Match FDD Foods window).
#include "calcbinding/CalcLib.h"
#include "curation/matching/MapFDDFoodsBuilder.h"
#include "datasources/cxsdrv.h"

#include <QFile>
#include <QStringDecoder>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

// The benchmark's way in to the matcher's binding and index.
class MapFDDFoodsBuilderProbe {
public:
    static std::shared_ptr<TermIndex> Index(const MapFDDFoodsBuilder &builder, const cxsdrv &ds)
    {
        return builder.IndexDataSource(ds);
    }
    static void Bind(MapFDDFoodsBuilder &builder, const std::vector<std::shared_ptr<cxsdrv>> &readers)
    {
        for (const auto &reader : readers) {
            builder.Sources.Add(reader->name(), reader);
            builder.TermIndexes.Add(reader->name(), builder.IndexDataSource(*reader));
        }
        builder.TermRules = std::make_unique<MapFDDFoodsBuilder::SourceLevel>(true);
    }
};

namespace {

// The long descriptions of FOOD_DES.txt, with their record numbers as ids.
struct UsdaNames {
    QStringList names;
    std::vector<int32_t> ids;

    UsdaNames()
    {
        QFile file(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/FOOD_DES.txt"));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        QStringDecoder decode("windows-1252");
        const QString text = decode(file.readAll());
        for (const QString &record : text.split(QStringLiteral("\r\n"))) {
            const QStringList fields = record.split(QLatin1Char('^'));
            if (fields.size() < 3)
                continue;
            names << fields.at(2).mid(1, fields.at(2).size() - 2);
            ids.push_back(fields.at(0).mid(1, fields.at(0).size() - 2).toInt());
        }
    }
};

const UsdaNames &Names()
{
    static const UsdaNames names;
    return names;
}

// A data source of those names under the id and name given, as the writer
// makes it and the reader opens it.
std::shared_ptr<cxsdrv> UsdaSource(int32_t id, const QString &name)
{
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    const UsdaNames &usda = Names();
    cxsdrv ds;
    ds.Init(QString(), true, false);
    ds.SetId(id);
    ds.SetName(name);
    ds.Alloc(static_cast<int32_t>(usda.names.size()));
    const std::vector<float> values(300, -32.0f);
    for (qsizetype i = 0; i < usda.names.size(); ++i)
        ds.Add(static_cast<int32_t>(i), usda.names[i], usda.ids[static_cast<size_t>(i)], {}, {}, {}, true, -32, -32,
               -32, values, {}, {}, {QString()}, {0}, {}, false, 0, {}, 0, nullptr, {});
    auto reader = std::make_shared<cxsdrv>();
    reader->InitFromBytes(ds.ToBytes(), QStringLiteral("DS%1.CXS").arg(id), false);
    return reader;
}

void BM_IndexDataSource(benchmark::State &state)
{
    const auto ds = UsdaSource(5, QStringLiteral("USDA SR28"));
    MapFDDFoodsBuilder builder;
    for (auto _ : state) {
        auto index = MapFDDFoodsBuilderProbe::Index(builder, *ds);
        benchmark::DoNotOptimize(index->Count());
    }
    state.counters["foods"] = ds->count();
    state.counters["terms"] = static_cast<double>(MapFDDFoodsBuilderProbe::Index(builder, *ds)->Count());
}
BENCHMARK(BM_IndexDataSource)->Unit(benchmark::kMillisecond);

// Descriptions as an FDD database holds them, from a common term that finds
// hundreds of foods in every data source to a long one that finds few.
const char *const kMatchingBenchDescriptions[] = {
    "cheese,cheddar",
    "beef,ground,raw",
    "apple,raw,with skin",
    "milk,fluid,whole,3.25% milkfat",
    "chicken,broilers or fryers,breast,meat only,cooked,roasted",
};

void BM_ProcessFoodDescription(benchmark::State &state)
{
    static MapFDDFoodsBuilder *builder = [] {
        auto *b = new MapFDDFoodsBuilder;
        MapFDDFoodsBuilderProbe::Bind(*b, {UsdaSource(30, QStringLiteral("AUSNUT 2007 Foods")),
                                           UsdaSource(31, QStringLiteral("kelmora2009")),
                                           UsdaSource(20, QStringLiteral("NUTTAB 2006")),
                                           UsdaSource(6, QStringLiteral("AUSNUT (All Foods)")),
                                           UsdaSource(5, QStringLiteral("USDA SR28"))});
        return b;
    }();
    const QString description = QLatin1String(kMatchingBenchDescriptions[state.range(0)]);
    state.SetLabel(description.toStdString());
    builder->ProcessFoodDescription(description); // the records' first read
    for (auto _ : state) {
        builder->ProcessFoodDescription(description);
        benchmark::DoNotOptimize(builder->Matches1.Count());
    }
    state.counters["list1"] = builder->Matches1.Count();
    state.counters["list3"] = builder->Matches3.Count();
}
BENCHMARK(BM_ProcessFoodDescription)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
