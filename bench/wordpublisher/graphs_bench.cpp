// Speed of the charts of a published document: a chart of every nutrient the
// person has an EAR for (475 nutrients) drawn into a document of 500 values,
// and an update refilling ten such charts. Our targets: drawing under 100 ms,
// refilling under 200 ms.
#include "tests/wordpublisher/ChartFakes.h"

#include "wordpublisher/Graphs.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ChartFakes;

// Times two jobs on a document of 500 controls: inserting one chart, and updating ten that are
// already there. This function defines the 475 nutrients and, as a side effect, writes an EAR
// percentage for each into the source it is given, which the charts are then drawn from.
// DrawAChart starts each pass from the same saved bytes, while RefillTenCharts keeps working on
// one package.
std::shared_ptr<Nutrients> ManyNutrients(ChartSource &source)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    auto add = [&](int32_t id) {
        NutrientRef n = MakeDefinition(id, QStringLiteral("Nutrient number %1").arg(id));
        n->ShortName = QStringLiteral("N%1").arg(id);
        n->IsEnabledForView = true;
        n->IsEnabledForDB = true;
        dictionary.Add(NutrientKey(id), n);
        // Bars differ in length, from 10 to 99 percent: id 95 gives 10 + 5 = 15.
        source.chartRdis.earP[id] = 10.0f + static_cast<float>(id % 90);
    };
    for (int32_t id = 0; id < 300; ++id)
        add(id);
    for (int32_t id = 1000; id < 1175; ++id)
        add(id);
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

// A document of 500 values, one a paragraph.
Docx::DocxPackage Document()
{
    Docx::DocxPackage package;
    package.CreateEmpty(false);
    Docx::DocxBody &body = package.Body();
    // The position moves along with the text: InsertControl writes the place behind the new
    // control into it and InsertText returns the place behind the text, so the values stay in
    // order.
    Docx::TextPosition at{0, 0};
    for (int i = 0; i < 500; ++i) {
        body.InsertControl(at, QStringLiteral("A_EAR_%1").arg(i), QStringLiteral("%1 mg").arg(i), &at);
        at = body.InsertText(at, QStringLiteral(" and "));
    }
    return package;
}

void DrawAChart(benchmark::State &state)
{
    ChartSource source;
    MakeChartSource(source);
    source.nutrients = ManyNutrients(source);
    // Saved once, so that each pass can read back a document without the chart of the pass before.
    const QByteArray start = Document().Bytes();
    for (auto _ : state) {
        state.PauseTiming();
        Docx::DocxPackage package;
        package.ReadBytes(start);
        state.ResumeTiming();
        QString failure;
        // FillGraphData is called as an argument, so gathering the chart's data counts in the time
        // as well as the drawing.
        Docx::InsertChart(package, {0, 5}, WordPublisher::GraphDescriptionPrefix + QStringLiteral("EARs"),
                          WordPublisher::FillGraphData(QStringLiteral("EARs"), source), &failure);
        benchmark::DoNotOptimize(failure);
    }
}
BENCHMARK(DrawAChart)->Unit(benchmark::kMillisecond);

void RefillTenCharts(benchmark::State &state)
{
    ChartSource source;
    MakeChartSource(source);
    source.nutrients = ManyNutrients(source);
    Docx::DocxPackage package = Document();
    // The charts go in without data but with the prefix and name in their description, the same
    // ones DrawAChart uses; the numbers are left to UpdateGraphs.
    for (int i = 0; i < 10; ++i)
        Docx::InsertChart(package, {0, i}, WordPublisher::GraphDescriptionPrefix + QStringLiteral("EARs"),
                          Docx::BarChart{});
    WordPublisher::FieldValueTable values;
    WordPublisher::WorkingDocument document{package, values};
    // Every pass updates the same ten charts, so from the second pass on they already hold the
    // data of the one before.
    for (auto _ : state)
        benchmark::DoNotOptimize(WordPublisher::UpdateGraphs(document, source));
}
BENCHMARK(RefillTenCharts)->Unit(benchmark::kMillisecond);

} // namespace
