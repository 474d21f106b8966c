// The measure picker's rebuild over a food with 300 measures and a typed
// filter: the rows narrowed, hidden names dropped and row 0 made current.
// Target: under 2 ms a rebuild.
#include "document/grid/MeasurePicker.h"

#include <benchmark/benchmark.h>

namespace {

class ListedPicker : public MeasurePickerList {
public:
    QStringList names;

protected:
    QStringList ListedMeasures() const override { return names; }
};

void BM_PickerRebuild(benchmark::State &state, const char *filter)
{
    ListedPicker picker;
    const char *words[] = {"cup", "slice", "piece", "tbsp", "serve", "packet", "1 cup, chopped", "_old"};
    for (int i = 0; i < 300; ++i)
        picker.names << QString::fromLatin1(words[i % 8]) + QStringLiteral(" ") + QString::number(i);
    picker.SetDatabaseControl(reinterpret_cast<DBCC *>(quintptr(8))); // only asked whether one is set
    picker.setfoodid(QStringLiteral("1:1"));
    picker.setFilter(QString::fromLatin1(filter));
    for (auto _ : state) {
        picker.RebuildList();
        benchmark::DoNotOptimize(picker.ListCount());
    }
}

BENCHMARK_CAPTURE(BM_PickerRebuild, word_start, "cu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickerRebuild, wildcards, "s*#")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickerRebuild, no_match, "zz")->Unit(benchmark::kMicrosecond);

} // namespace
