// The nutrient settings list's fill over the built-in catalogue: the rules
// alone, and the control's whole refill with its checks kept, as the database
// properties dialog runs it when the user narrows the nutrients shown.
#include "BenchCatalogue.h"
#include "OffscreenBenchMain.h"

#include "dbadmin/lists/NutListRules.h"
#include "dbadmin/lists/widgets/NutListCtl.h"

#include <benchmark/benchmark.h>

namespace {

NutrientsRef catalogue()
{
    Bench::MakeCatalogueCurrent();
    for (int16_t i = 0; i < CurrentNutrients->count(); ++i)
        CurrentNutrients->items(i)->CanBeEnabled = true;
    return CurrentNutrients;
}

void BM_NutrientSettingsRules(benchmark::State &state)
{
    const NutrientsRef nutrients = catalogue();
    QSet<int32_t> hidden;
    size_t rows = 0;
    for (auto _ : state) {
        const NutListRules::Listing listing = NutListRules::BuildListing(*nutrients, {}, {}, hidden);
        rows = listing.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_NutrientSettingsRules)->Unit(benchmark::kMillisecond);

void BM_NutrientSettingsFill(benchmark::State &state)
{
    const NutrientsRef nutrients = catalogue();
    NutListCtl control;
    control.InitNew();
    control.resize(600, 400);
    control.show();
    control.UpdateSettingsFromCollection(nutrients, 0, false);
    for (auto _ : state)
        control.UpdateSettingsFromCollection(nutrients, 0, true);
    state.counters["catalogue"] = nutrients->count();
}
BENCHMARK(BM_NutrientSettingsFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv);
}
