// Drawing a nutrient graph: the "RDI" graph of 475 nutrients, each with a
// recommended intake (bars of every threshold colour), rendered offscreen to an
// 800 x 600 picture, flat and in 3D, and the plot with the chart rebuilt.
// Target: the picture under 30 ms.
#include "analysis/graphs/GraphPlotSource.h"
#include "analysis/graphs/widgets/CXGraph.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"
#include "GraphBenchNutrients.h"
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using GraphBench::kEnergy;
using GraphBench::kNutrients;
using GraphBench::LargeCollection;

// The percentages are independent of the values Source returns. As 37 and 290 share no factor, ids
// 1 to 290 give each whole percentage from 0 to 289 once before the pattern repeats: id 3 gives
// 111, and id 8 gives 296 % 290 = 6.
class Intakes : public ::RDIS {
public:
    bool IsRDI(int32_t) override { return true; }
    // From 0 to 290 %, so that bars fall below, at and over the intake.
    float RDIPercent(int32_t id, const QString &) override { return float((id * 37) % 290); }
    float EERM() override { return 9000; }
    bool IsEERM() override { return true; }
};

// Owns the collection, the intakes and the goals, and hands out plain pointers to them, so it must
// outlive whatever plots from it.
class Source : public GraphPlotSource {
public:
    std::shared_ptr<Nutrients> nutrients = LargeCollection();
    Intakes rdis;
    ::mingoals min;
    ::maxgoals max;
    const ::Nutrients *NutrientCollection() override { return nutrients.get(); }
    float NutrientValue(int32_t id) override { return float(id) * 20; }
    ::RDIS *References() override { return &rdis; }
    ::mingoals *MinGoals() override { return &min; }
    ::maxgoals *MaxGoals() override { return &max; }
    NutrientRef EnergyNutrient() override { return nutrients->Item2(kEnergy); }
};

// Lends one source to every plot.
class Lent : public GraphPlotSource {
public:
    explicit Lent(Source &source) : source_(source) {}
    const ::Nutrients *NutrientCollection() override { return source_.NutrientCollection(); }
    float NutrientValue(int32_t id) override { return source_.NutrientValue(id); }
    ::RDIS *References() override { return source_.References(); }
    ::mingoals *MinGoals() override { return source_.MinGoals(); }
    ::maxgoals *MaxGoals() override { return source_.MaxGoals(); }
    NutrientRef EnergyNutrient() override { return source_.EnergyNutrient(); }

private:
    // Not owned: destroying a Lent leaves the nutrients in place for the next plot.
    Source &source_;
};

// The caller must keep the source alive as long as the graph, because the factory captures it by
// reference. Both callers declare the source before the graph, so the graph is destroyed first.
std::unique_ptr<CXGraph> plottedGraph(Source &source, bool threeD)
{
    auto graph = std::make_unique<CXGraph>();
    graph->setShowCaption(false);
    // This size is the one renderRDI checks the picture against; change both together.
    graph->resize(800, 600);
    // PlotSource takes a factory that yields an owned source. Handing it a thin Lent avoids
    // rebuilding 475 nutrients at each call.
    graph->PlotSource([&source] { return std::make_unique<Lent>(source); });
    if (threeD)
        graph->Run(GraphCommand::Graph3D);
    return graph;
}

void renderRDI(benchmark::State &state, bool threeD)
{
    Source source;
    auto graph = plottedGraph(source, threeD);
    // The energy bar first, then every nutrient.
    if (graph->NumPoints() != kNutrients + 1)
        state.SkipWithError("not every nutrient was plotted");
    // Plotting is already done here, so only the drawing is timed. If the count check above
    // failed, the skipped state gives this loop no iterations.
    for (auto _ : state) {
        QImage picture = graph->GraphPicture();
        benchmark::DoNotOptimize(picture.constBits());
        if (picture.size() != QSize(800, 600))
            state.SkipWithError("the picture is not 800 x 600");
    }
}

void BM_RenderRDIOf475NutrientsTo800By600(benchmark::State &state) { renderRDI(state, false); }
void BM_RenderRDIOf475NutrientsIn3D(benchmark::State &state) { renderRDI(state, true); }

// The first plot happens in plottedGraph, untimed, so each measured pass replaces an existing
// chart. No picture is requested in the loop.
void BM_PlotAndRebuildTheChartOf475Nutrients(benchmark::State &state)
{
    Source source;
    auto graph = plottedGraph(source, false);
    for (auto _ : state)
        graph->PlotSource([&source] { return std::make_unique<Lent>(source); });
}

} // namespace

// Reported in milliseconds, the unit of the 30 ms target.
BENCHMARK(BM_RenderRDIOf475NutrientsTo800By600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderRDIOf475NutrientsIn3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotAndRebuildTheChartOf475Nutrients)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); }); }
