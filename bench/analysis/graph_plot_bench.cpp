// What a graph's Plot costs in the "RDI" mode over 475 nutrients, each with a
// recommended intake: read from an editor by member name through the reference
// facades (as the graphs window plots), and the fill alone over amounts and
// references held in memory.
#include "analysis/graphs/GraphPlot.h"
#include "analysis/graphs/GraphPlotSource.h"
#include "analysis/reference/ReferenceFacades.h"
#include "nutrients/model/Nutrients.h"
#include "GraphBenchNutrients.h"

#include <QHash>
#include <QObject>
#include <benchmark/benchmark.h>

namespace {

using GraphBench::kEnergy;
using GraphBench::kNutrients;
using GraphBench::LargeCollection;

// The food-items grid and the person details pane as the facades ask them.
class Grid : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE double NutrientValue(int32_t nutId, const QString &) const { return nutId * 1.5; }
};

// Together with Grid this fixes the same ratio for every nutrient: nutrient 10 has a value of 15
// against an intake of 12, so 1.5 / 1.2 gives 125 %. Q_INVOKABLE makes the members callable by
// name, so renaming one still compiles but the lookup no longer finds it.
class Person : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool IsRDI(int32_t) const { return true; }
    Q_INVOKABLE double rdi(int32_t nutId) const { return nutId * 1.2; }
    Q_INVOKABLE double EERM() const { return 9000; }
    Q_INVOKABLE bool IsEERM() const { return true; }
};

class Editor : public QObject {
    Q_OBJECT
public:
    // Init runs while the pointer still has the facade's own type; only then is it stored as the
    // base ::RDIS. The facade and analyses are given plain addresses of grid and person, which are
    // declared first and therefore destroyed last.
    Editor()
    {
        nutrients = LargeCollection();
        analyses.Init(&grid);
        auto facade = std::make_shared<ReferenceFacades::RDIS>();
        facade->Init(&grid, &person);
        rdis = facade;
    }
    Grid grid;
    Person person;
    std::shared_ptr<::Nutrients> nutrients;
    AnalysesClass analyses;
    std::shared_ptr<::RDIS> rdis;

    Q_INVOKABLE std::shared_ptr<::Nutrients> Nutrients() const { return nutrients; }
    Q_INVOKABLE AnalysesClass *Analyses() { return &analyses; }
    Q_INVOKABLE std::shared_ptr<::RDIS> RDIS() const { return rdis; }
};

void BM_PlotRDIThroughTheEditor(benchmark::State &state)
{
    Editor editor;
    const GraphSettings settings;
    GraphPlotResult last;
    for (auto _ : state) {
        // Built inside the loop, so connecting to the editor counts in the measured time, while
        // the collection behind it is built only once.
        EditorPlotSource source(&editor);
        last = GraphPlot::Plot(&source, QStringLiteral("RDI"), settings, last);
        benchmark::DoNotOptimize(last.points.data());
    }
    // Checked after the timing, on the last result: 475 nutrients and one energy bar make 476
    // points.
    if (last.NumPoints() != kNutrients + 1)
        state.SkipWithError("the graph does not hold every nutrient and the energy bar");
}
BENCHMARK(BM_PlotRDIThroughTheEditor)->Unit(benchmark::kMicrosecond);

// Answers by direct virtual calls, with no lookup by name, so the difference from the editor
// benchmark is largely the cost of reading through the facades. It offers no goals.
class MemorySource : public GraphPlotSource {
public:
    class References : public ::RDIS {
    public:
        bool IsRDI(int32_t) override { return true; }
        // The percentage depends on the id alone, not on NutrientValue: ids 3, 4 and 5 give 0, 125
        // and 250.
        float RDIPercent(int32_t nutId, const QString &) override { return 125.0f * float(nutId % 3); }
        float EERM() override { return 9000; }
        bool IsEERM() override { return true; }
    };
    std::shared_ptr<::Nutrients> nutrients = LargeCollection();
    References rdis;
    const ::Nutrients *NutrientCollection() override { return nutrients.get(); }
    float NutrientValue(int32_t nutId) override { return float(nutId); }
    ::RDIS *References() override { return &rdis; }
    ::mingoals *MinGoals() override { return nullptr; }
    ::maxgoals *MaxGoals() override { return nullptr; }
    NutrientRef EnergyNutrient() override { return nutrients->Item2(kEnergy); }
};

void BM_PlotRDIFillAlone(benchmark::State &state)
{
    // One source serves all iterations, so building the 475 nutrients stays out of the time.
    MemorySource source;
    const GraphSettings settings{4, 1, 2, 300};
    GraphPlotResult last;
    for (auto _ : state) {
        last = GraphPlot::Plot(&source, QStringLiteral("RDI"), settings, last);
        benchmark::DoNotOptimize(last.points.data());
    }
}
BENCHMARK(BM_PlotRDIFillAlone)->Unit(benchmark::kMicrosecond);

} // namespace

#include "graph_plot_bench.moc"
