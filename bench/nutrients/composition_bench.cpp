// How fast recipe and diet totals are summed and calculated nutrients computed: a
// total of 1,000 foods that carry every nutrient of the shipped catalogue, with and
// without the ingredient and contribution data, and every calculated nutrient of one
// composition.
#include "BenchCatalogue.h"

#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A food of 100 g with a value for every nutrient the catalogue defines, declared
// as one ingredient of itself, as a data source hands it over.
CompositionRef FullFood(int index)
{
    auto c = std::make_shared<Composition>();
    NutValArray values;
    values.fill(NV::Unknown);
    for (int32_t id = 0; id < NutrientIds::StoredCount; ++id) {
        if (!CurrentNutrients->Exists2(id))
            continue;
        switch (CurrentNutrients->Item2(id)->DataType) {
        case NutrientDataType::Amount: values[size_t(id)] = 0.5f + float((id * 7 + index) % 50); break;
        case NutrientDataType::SuitabilityClaim: values[size_t(id)] = NV::Yes1; break;
        default: values[size_t(id)] = NV::No; break;
        }
    }
    values[0] = 100;
    c->SetNutrients(values);
    c->SetDerivations(DerivationCode::Reference);
    const QString name = QStringLiteral("Food %1").arg(index % 20);
    c->IList()->Add(name, QString(), values, 100);
    c->IList()->SetDeclarationName(name);
    return c;
}

void AddThousandFoods(benchmark::State &state, bool generatedData)
{
    Bench::MakeCatalogueCurrent();
    GenISDataOn = generatedData;
    GenAnalyserDataOn = generatedData;
    std::vector<CompositionRef> foods;
    for (int i = 0; i < 1000; ++i)
        foods.push_back(FullFood(i));
    for (auto _ : state) {
        auto total = std::make_shared<Composition>();
        total->SetNutrients2Zero();
        for (const CompositionRef &food : foods)
            total->Add(food, false);
        benchmark::DoNotOptimize(total->Nutrient(3));
        state.PauseTiming();
        total->Init(); // release the lists outside the timing
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(foods.size()));
    GenISDataOn = true;
    GenAnalyserDataOn = true;
}

void BM_AddThousandCompositions(benchmark::State &state) { AddThousandFoods(state, true); }
void BM_AddThousandCompositionsValuesOnly(benchmark::State &state) { AddThousandFoods(state, false); }

// The values alone: one food's array added slot by slot into a total.
void BM_AddValuesOfOneComposition(benchmark::State &state)
{
    Bench::MakeCatalogueCurrent();
    const CompositionRef food = FullFood(1);
    Composition total;
    total.SetNutrients2Zero();
    for (auto _ : state) {
        total.Add2(food->Values());
        benchmark::DoNotOptimize(total.Values()[3]);
    }
}

// Every id that has a formula, as a summary pane asks for them.
void BM_EveryCalculatedNutrientOfOneComposition(benchmark::State &state)
{
    Bench::MakeCatalogueCurrent();
    const CompositionRef food = FullFood(1);
    std::vector<int32_t> ids;
    for (int32_t id = 1000; id <= 1128; ++id)
        ids.push_back(id);
    for (auto _ : state) {
        float sum = 0;
        for (int32_t id : ids)
            sum += food->Nutrient(id);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(ids.size()));
}

void BM_SetFoodForAnAmount(benchmark::State &state)
{
    Bench::MakeCatalogueCurrent();
    const CompositionRef food = FullFood(1);
    Composition row;
    for (auto _ : state) {
        row.SetNut(*food, 150, QStringLiteral("g"), QStringLiteral("2D"));
        benchmark::DoNotOptimize(row.Values()[3]);
    }
}

} // namespace

BENCHMARK(BM_AddThousandCompositions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddThousandCompositionsValuesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddValuesOfOneComposition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EveryCalculatedNutrientOfOneComposition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetFoodForAnAmount)->Unit(benchmark::kMicrosecond);
