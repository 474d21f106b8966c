// The overrides pane's two hot paths: the nutrient tree it rebuilds at every
// document load and refresh, over the built-in catalogue with 50 overrides, and
// the 300 values and notes the food-items grid asks of it in one recalculation.
// Targets: the tree under 20 ms; one recalculation's asks under 100 us.
#include "overrides/NutrientTree.h"
#include "overrides/OverrideSet.h"

#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"

#include <benchmark/benchmark.h>

namespace {

// The built-in catalogue as an open database leaves it: every stored id enabled.
NutrientsRef builtInCatalogue()
{
    static NutrientsRef catalogue = [] {
        NutrientDictionary definitions = NewNutrientDictionary();
        LoadNutrients(definitions);
        auto n = std::make_shared<Nutrients>();
        n->LoadFrom(definitions, {});
        for (int16_t i = 0; i < n->count(); ++i) {
            const NutrientRef nutrient = n->items(i);
            nutrient->IsEnabledForDB = nutrient->id < NutrientIds::StoredCount;
            nutrient->IsEnabledForEdit = nutrient->IsEnabledForDB && !nutrient->IsCalculated;
        }
        n->BuildEnabledTable();
        return n;
    }();
    return catalogue;
}

// 50 overrides spread over the catalogue, calculated and labelling ids among
// them, a few with notes and a few as codes, the weight overridden to 250 g.
OverrideSet fiftyOverrides(const Nutrients &catalogue)
{
    OverrideSet set;
    set.setNutrientValue(0, -1, 250);
    const int16_t n = catalogue.count();
    int held = 1;
    for (int16_t position = 1; position < n && held < 50; position += std::max<int16_t>(1, n / 60)) {
        const NutrientRef nutrient = catalogue.items(position);
        set.setNutrientValue(nutrient->id, -1, nutrient->DataType == 1 ? 1.5f * float(held) : -1.0f);
        if (held % 5 == 0)
            set.setNutrientNote(nutrient->id, QStringLiteral("from the label"));
        ++held;
    }
    return set;
}

void BM_BuildNutrientTree(benchmark::State &state)
{
    const NutrientsRef catalogue = builtInCatalogue();
    const OverrideSet set = fiftyOverrides(*catalogue);
    size_t rows = 0;
    for (auto _ : state) {
        const NutrientTree::Tree tree = NutrientTree::BuildNutrientTree(catalogue.get(), set);
        rows = tree.rows.size();
        benchmark::DoNotOptimize(tree.rows.data());
    }
    state.counters["rows"] = double(rows);
    state.counters["overrides"] = set.count();
}
BENCHMARK(BM_BuildNutrientTree)->Unit(benchmark::kMicrosecond);

void BM_OneRecalculationsAsks(benchmark::State &state)
{
    const NutrientsRef catalogue = builtInCatalogue();
    const OverrideSet set = fiftyOverrides(*catalogue);
    for (auto _ : state) {
        if (set.count() == 0)
            continue;
        float sum = 0;
        int notes = 0;
        for (int32_t id = 1; id <= 300; ++id) {
            const float v = set.NutrientValue(id, 380);
            if (v != -32)
                sum += v;
            notes += set.NutrientNote(id).isEmpty() ? 0 : 1;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(notes);
    }
}
BENCHMARK(BM_OneRecalculationsAsks)->Unit(benchmark::kMicrosecond);

} // namespace
