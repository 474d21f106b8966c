// Speed of working out a published document's values. Target: BuildFieldValues
// for a food record of 200 rows over 475 nutrients, every one enabled and with
// a goal and a reference value, under 50 ms; the document asks for the food
// list lines too, so every family is built.
#include "tests/wordpublisher/FieldValueFakes.h"

#include <benchmark/benchmark.h>

namespace {

using namespace FieldValueFakes;

// Times BuildFieldValues alone, on a source that FillDiet prepares once before the loop. This
// function defines 475 nutrients and also hands back their ids, so that FillDiet can give amounts,
// goals and reference values to exactly those nutrients. The ids 1100 to 1174, 75 of them, are
// marked as ratios.
std::shared_ptr<Nutrients> ManyNutrients(QList<int32_t> &ids)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    auto add = [&](int32_t id) {
        NutrientRef n = MakeDefinition(id, QStringLiteral("Nutrient %1").arg(id));
        n->Units = QStringLiteral("mg");
        n->ShortName = QStringLiteral("N%1").arg(id);
        n->FullName = FullNameOf(n->Name, n->Units);
        n->IsEnabledForView = true;
        n->IsEnabledForDB = true;
        n->IsRatio = id >= 1100;
        dictionary.Add(NutrientKey(id), n);
        ids.append(id);
    };
    for (int32_t id = 0; id < 300; ++id)
        add(id);
    for (int32_t id = 1000; id < 1175; ++id)
        add(id);
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

void FillDiet(FakeSource &source)
{
    MakeFoodRecord(source);
    QList<int32_t> ids;
    source.nutrients = ManyNutrients(ids);
    // Keeps only the first row of the fake record; the 200 rows are appended behind it, so row n
    // of the loop stands at index n.
    source.items.rows.resize(1);
    const QStringList meals = {QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner"),
                               QStringLiteral("Snack")};
    // Forty rows make a day, so row 40 is still in Day 1, row 41 starts Day 2 and row 200 is in
    // Day 5. The meal changes every ten rows and its hour with it, through 6, 10, 14 and 18: row
    // 25 gives 25 / 10 = 2, Dinner at 14:00. Every third row has a note.
    for (int row = 1; row <= 200; ++row)
        source.items.rows.append(FoodRow(QStringLiteral("Day %1").arg((row - 1) / 40 + 1), meals[(row / 10) % 4],
                                         QStringLiteral("%1:00").arg(6 + (row / 10) % 4 * 4),
                                         QStringLiteral("Food number %1").arg(row), QStringLiteral("%1 g").arg(row * 5),
                                         {}, row % 3 ? QString() : QStringLiteral("home made")));
    for (const int32_t id : ids) {
        // Values run from 1.5 to 313.5 and repeat every 97 ids; id 10 gives 1.5 + 32.5 = 34.
        const float v = 1.5f + static_cast<float>(id % 97) * 3.25f;
        for (const char *unit : {"PerDay", "Per100g", "PerServe"})
            source.amounts[QLatin1String(unit)][id] = v;
        // Each percentage below is v as a share of the limit beside it, so the two must be changed
        // together: a goal of 0.8 v gives 1 / 0.8 = 125 percent, one of 2 v gives 50, and 1.1 v
        // gives 90.9.
        source.minGoals.goal[id] = v * 0.8f;
        source.minGoals.percent[id] = 125.0f;
        source.maxGoals.goal[id] = v * 2.0f;
        source.maxGoals.percent[id] = 50.0f;
        source.rdis.ear[id] = v * 0.9f;
        source.rdis.earP[id] = 111.1f;
        source.rdis.ai[id] = v;
        source.rdis.aiP[id] = 100.0f;
        source.rdis.ulValues[id] = v * 10.0f;
        source.rdis.ulP[id] = 10.0f;
        source.rdis.rdiValues[id] = v * 1.1f;
        source.rdis.rdiP[id] = 90.9f;
    }
}

void BM_BuildFieldValuesOfADiet(benchmark::State &state)
{
    FakeSource source;
    FillDiet(source);
    DocumentVariableMap document;
    document.SetDocVariable(FoodListLinesVariable, QStringLiteral(" "));
    FieldValueTable table;
    for (auto _ : state) {
        // Source, document and table are set up once and reused, so their preparation stays out of
        // the time.
        BuildFieldValues(source, document, table);
        benchmark::DoNotOptimize(table.Count());
    }
    state.counters["entries"] = table.Count();
}
BENCHMARK(BM_BuildFieldValuesOfADiet)->Unit(benchmark::kMillisecond);

} // namespace
