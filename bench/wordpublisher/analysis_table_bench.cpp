// Speed of an analysis table in a published file. Target: "All Nutrients
// Table" of a food record over 475 nutrients (476 rows of four named values)
// under 200 ms, from the caret to the file's body read again.
#include "tests/wordpublisher/FieldValueFakes.h"

#include "wordpublisher/AnalysisTables.h"

#include <benchmark/benchmark.h>

namespace {

using namespace FieldValueFakes;
using namespace WordPublisher;

// Times InsertAnalysisTable on a fake food record whose nutrients are built here: ids 0 to 299 and
// 1000 to 1174, 475 in all. Table fills the source and works out the field values once, then gives
// each pass a new empty package and times only the insertion and the reading back of the table.
// The two benchmarks differ only in the columns they ask for.
std::shared_ptr<Nutrients> ManyNutrients()
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    auto add = [&](int32_t id) {
        NutrientRef n = MakeDefinition(id, QStringLiteral("Nutrient %1").arg(id));
        n->Units = QStringLiteral("mg");
        n->ShortName = QStringLiteral("N%1").arg(id);
        n->FullName = FullNameOf(n->Name, n->Units);
        n->IsEnabledForView = true;
        n->IsEnabledForDB = true;
        dictionary.Add(NutrientKey(id), n);
    };
    for (int32_t id = 0; id < 300; ++id)
        add(id);
    for (int32_t id = 1000; id < 1175; ++id)
        add(id);
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

void Table(benchmark::State &state, AnalysisColumns columns)
{
    FakeSource source;
    MakeFoodRecord(source);
    source.nutrients = ManyNutrients();
    // The loop also covers ids 300 to 999, which have no definition; what matters is that each
    // defined nutrient gets a value. Amounts run from 1.5 to 97.5: id 100 gives 1.5 + 3 = 4.5.
    for (int32_t id = 0; id < 1175; ++id) {
        source.amounts[QStringLiteral("PerDay")][id] = 1.5f + float(id % 97);
        source.rdis.rdiValues[id] = 10.0f;
        source.rdis.rdiP[id] = 50.0f;
    }
    DocumentVariableMap variables;
    FieldValueTable values;
    BuildFieldValues(source, variables, values);
    TableProgress progress;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The insertion changes the package, so each pass needs its own; a shared one would gather
        // tables and grow slower to read.
        Docx::DocxPackage package;
        package.CreateEmpty(false);
        package.SetCustomProperty(IsDietVariable, QStringLiteral("True"));
        WorkingDocument document{package, values, false};
        state.ResumeTiming();
        const BuiltTable built = InsertAnalysisTable(document, source, {0, 0}, TableKind::Every, columns, progress);
        // Reading the body's tables again belongs to the timed work. The list has one entry a row,
        // so the counter shows whether the whole table was built: 475 nutrients and a heading make
        // 476.
        rows = int(package.Body().Tables().at(size_t(built.table)).firstParagraphs.size());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void BM_AllNutrientsTableOfAFoodRecord(benchmark::State &state) { Table(state, 0); }
// Every column kind: 16 values a row.
void BM_EveryColumnOverEveryNutrient(benchmark::State &state) { Table(state, 0xFFFF); }

} // namespace

BENCHMARK(BM_AllNutrientsTableOfAFoodRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryColumnOverEveryNutrient)->Unit(benchmark::kMillisecond);
