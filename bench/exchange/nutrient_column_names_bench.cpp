// The export names a column for every export nutrient of each wide table; this
// measures naming the whole nutrient catalogue once (the target: under 1 ms).
#include "exchange/export/ExportValues.h"
#include "nutrients/catalogue/CatalogueTables.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void namingEveryCatalogueNutrient(benchmark::State &state)
{
    QStringList names, units;
    for (int row = 0; row < CatalogueRowCount(); ++row) {
        names << QString::fromUtf8(CatalogueRowAt(row).Name);
        units << QString::fromUtf8(CatalogueRowAt(row).Units);
    }
    for (auto _ : state) {
        for (qsizetype i = 0; i < names.size(); ++i)
            benchmark::DoNotOptimize(ExportValues::NutrientColumnName(names[i], units[i]));
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(namingEveryCatalogueNutrient)->Unit(benchmark::kMicrosecond);

} // namespace
