// Filling and sorting the data-source selector's rows for 200 installed data
// sources, some ticked, some remembered but hidden, the database published as one: what
// the selector does each time a host hands it a database.
// Target: under 10 ms.
#include "pickers/SelectorRows.h"

#include <benchmark/benchmark.h>

namespace {

QVector<InstalledDataSource> installedSources(int count)
{
    QVector<InstalledDataSource> installed;
    const char *words[] = {"NUTTAB", "USDA SR", "Branded", "Restaurant", "survey", "my foods", "Menu", "AusFoods"};
    for (int i = 0; i < count; ++i) {
        const int32_t id = (i % 3 == 0) ? 2048 + i * 7919 : 1 + i;
        const int16_t country = int16_t(i % 4 == 0 ? -1 : (i % 4 == 1 ? 61 : (i % 4 == 2 ? 64 : 1)));
        installed.push_back({id, QString::fromLatin1(words[(i * 5) % 8]) + QStringLiteral(" ") +
                                     QString::number((i * 37) % 200),
                             country});
    }
    return installed;
}

void BM_FillAndSortSelectorRows(benchmark::State &state)
{
    const QVector<InstalledDataSource> installed = installedSources(int(state.range(0)));
    QVector<int32_t> ticked;
    for (int i = 0; i < installed.size(); i += 5)
        ticked << installed[i].id;
    DataSourceOfferRules rules;
    rules.country = -1; // as the selector fills itself: no country filter
    rules.publishId = QString::number(installed[10].id);
    for (auto _ : state) {
        QVector<int32_t> hidden = {999999, 888888};
        QVector<SelectorRow> rows;
        FillSelectorRows(&installed, ticked, hidden, rules, rows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_FillAndSortSelectorRows)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
