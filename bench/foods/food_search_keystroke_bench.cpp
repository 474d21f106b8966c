// What a keystroke in the food search costs: the ranked pass over every name
// plus writing its rows into the hit grid's model (sourced rows keyed by the
// name's position), over the real names of a published food table and over
// larger lists made from their words, typed letter by letter and blank.
#include "FoodBenchNames.h"

#include <benchmark/benchmark.h>

namespace {

using namespace FoodBenchNames;

const QStringList typedFilters = {QStringLiteral("rice, white"), QStringLiteral("chicken breast"),
                                  QStringLiteral("milk, skim"), QStringLiteral("cheese, cheddar"),
                                  QStringLiteral("-beef ground"), QStringLiteral("apples raw")};

// One iteration types each filter letter by letter; the counter gives the time
// of one keystroke.
void typedLetterByLetter(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    GridHits<> hits(arrays);
    int64_t keystrokes = 0;
    for (auto _ : state) {
        for (const QString &filter : typedFilters)
            for (qsizetype length = 1; length <= filter.size(); ++length) {
                bool interrupted = false;
                FoodSearch::SearchAndRank(arrays, filter.left(length), {}, hits, interrupted);
                ++keystrokes;
            }
        benchmark::DoNotOptimize(hits.model.Rows());
    }
    state.counters["keystroke"] = benchmark::Counter(
        double(keystrokes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The first keystroke of a search: one letter lists whole tiers, and nothing
// typed before narrows it (a search for another letter runs untimed between).
void oneLetter(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    GridHits<> hits(arrays);
    const QString filter(QChar(char16_t(state.range(1))));
    const QString other = QStringLiteral("q");
    for (auto _ : state) {
        bool interrupted = false;
        state.PauseTiming();
        FoodSearch::SearchAndRank(arrays, other, {}, hits, interrupted);
        state.ResumeTiming();
        FoodSearch::SearchAndRank(arrays, filter, {}, hits, interrupted);
        benchmark::DoNotOptimize(hits.model.Rows());
    }
    state.counters["rows"] = hits.model.Rows();
}

// A blank filter lists every name: the whole list is written.
void blankFilter(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    GridHits<> hits(arrays);
    for (auto _ : state) {
        bool interrupted = false;
        FoodSearch::SearchAndRank(arrays, QString(), {}, hits, interrupted);
        benchmark::DoNotOptimize(hits.model.Rows());
    }
    state.counters["rows"] = hits.model.Rows();
}

// The pass alone, without rows, for comparison.
void rankOnly(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    int64_t keystrokes = 0;
    for (auto _ : state) {
        for (const QString &filter : typedFilters)
            for (qsizetype length = 1; length <= filter.size(); ++length) {
                FoodSearch::RankedTiers tiers;
                FoodSearch::RankEntries(arrays, filter.left(length), {}, tiers);
                benchmark::DoNotOptimize(tiers.tier[0].data());
                ++keystrokes;
            }
    }
    state.counters["keystroke"] = benchmark::Counter(
        double(keystrokes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The pass alone for the first letter.
void rankOneLetter(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    const QString filter(QChar(char16_t(state.range(1))));
    const QString other = QStringLiteral("q");
    for (auto _ : state) {
        FoodSearch::RankedTiers tiers;
        state.PauseTiming();
        FoodSearch::RankEntries(arrays, other, {}, tiers);
        state.ResumeTiming();
        FoodSearch::RankEntries(arrays, filter, {}, tiers);
        benchmark::DoNotOptimize(tiers.tier[0].data());
    }
}

// The first keystroke after the name list was loaded anew: the pass prepares
// the folded names once before it searches.
void firstAfterReload(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Publics::FoodNameArrays reloaded = arrays;
        reloaded.names.detach();
        state.ResumeTiming();
        FoodSearch::RankedTiers tiers;
        FoodSearch::RankEntries(reloaded, QStringLiteral("r"), {}, tiers);
        benchmark::DoNotOptimize(tiers.tier[0].data());
    }
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int64_t count : {8789, 31999, 32767, 40000})
        b->Arg(count);
}

void lettersAndSizes(benchmark::internal::Benchmark *b)
{
    for (int64_t count : {8789, 31999, 32767, 40000})
        for (char16_t letter : {u'c', u's', u'b'})
            b->Args({count, int64_t(letter)});
}

} // namespace

BENCHMARK(typedLetterByLetter)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(oneLetter)->Apply(lettersAndSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(blankFilter)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(rankOnly)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(firstAfterReload)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(rankOneLetter)->Apply(lettersAndSizes)->Unit(benchmark::kMicrosecond);
