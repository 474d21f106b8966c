// What a keystroke costs in the keyword and interview listing: every pass of a
// one-word filter over the real names of a published food table, grown to the
// cache's 31,999 names from their own terms, with the rows written into the hit
// grid's model; with the keyword groups built or the hits listed.
#include "foods/KeywordListing.h"
#include "FoodBenchNames.h"

#include <benchmark/benchmark.h>

namespace {

using namespace FoodBenchNames;

// The hit grid as the listing writes it.
class GridRows : public GridHits<FoodSearch::KeywordListingHost> {
public:
    using GridHits::GridHits;
    void AppendChoiceRow(const FoodSearch::ChoiceRow &row) override
    {
        const int32_t at = model.Rows();
        model.SetRows(at + 1);
        model.SetRowSourceKey(at, -1);
        model.SetRowData(at, Variant(row.rowKind));
        model.SetTextMatrix(at, 1, row.text);
    }
    void SetKeyWords(const QStringList *) override {}
    void SetStatusMessage(const QString &) override {}
    void CheckGridFonts() override {}
    void SelectFirstRowAgain() override {}
};

const QStringList oneWordFilters = {QStringLiteral("beef"), QStringLiteral("rice"), QStringLiteral("milk"),
                                    QStringLiteral("apples"), QStringLiteral("chiken"), QStringLiteral("raw")};

// One iteration lists each filter once; the counter gives one listing's time.
// Argument 1: keyword groups built (1) or the hits listed (0).
void oneWordListing(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    GridRows rows(arrays);
    FoodSearch::KeywordTermIndex index;
    FoodSearch::KeywordListingOptions options;
    options.showKeyWords = state.range(1) != 0;
    bool interrupted = false;
    // The term index and the folded names are made once, before the timing.
    FoodSearch::ListByKeywords(arrays, QStringLiteral("q"), options, index, rows, interrupted);
    int64_t listings = 0;
    for (auto _ : state) {
        for (const QString &filter : oneWordFilters) {
            FoodSearch::ListByKeywords(arrays, filter, options, index, rows, interrupted);
            ++listings;
        }
        benchmark::DoNotOptimize(rows.model.Rows());
    }
    state.counters["listing"] =
        benchmark::Counter(double(listings), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each filter alone at 31,999 names with the groups built: the slowest one
// matters for the keystroke.
void eachFilter(benchmark::State &state)
{
    const auto &arrays = namesOf(31999);
    GridRows rows(arrays);
    FoodSearch::KeywordTermIndex index;
    FoodSearch::KeywordListingOptions options;
    options.showKeyWords = true;
    const QString filter = oneWordFilters.at(state.range(0));
    bool interrupted = false;
    FoodSearch::ListByKeywords(arrays, QStringLiteral("q"), options, index, rows, interrupted);
    for (auto _ : state) {
        FoodSearch::ListByKeywords(arrays, filter, options, index, rows, interrupted);
        benchmark::DoNotOptimize(rows.model.Rows());
    }
    state.SetLabel(filter.toStdString());
    state.counters["rows"] = rows.model.Rows();
}

// The same names as a load leaves them: a list of its own, shared with no
// folded form yet.
QStringList reloadedNames(const QStringList &names)
{
    QStringList fresh;
    fresh.reserve(names.size());
    for (const QString &name : names)
        fresh.append(name);
    return fresh;
}

// The first keystroke after the list loaded again, the list's term index kept
// from its first listing: argument 1 makes the folded names and their terms as
// the load does (outside the timing), argument 0 leaves the folded names to the
// keystroke.
void firstKeystrokeAfterReload(benchmark::State &state)
{
    Publics::FoodNameArrays arrays = namesOf(31999);
    GridRows rows(arrays);
    FoodSearch::KeywordTermIndex index;
    FoodSearch::KeywordListingOptions options;
    options.showKeyWords = true;
    bool interrupted = false;
    FoodSearch::ListByKeywords(arrays, QStringLiteral("q"), options, index, rows, interrupted);
    for (auto _ : state) {
        state.PauseTiming();
        arrays.names = reloadedNames(arrays.names);
        if (state.range(0) != 0) {
            FoodSearch::PrepareNameList(arrays.names);
            FoodSearch::PrepareKeywordTerms(arrays.names);
        }
        state.ResumeTiming();
        FoodSearch::ListByKeywords(arrays, QStringLiteral("beef"), options, index, rows, interrupted);
        benchmark::DoNotOptimize(rows.model.Rows());
    }
}

// The first listing of a list, its names loaded outside the timing as the
// program loads them, folded: argument 1 makes their terms too, as every load
// after the run's first listing does, and the list's term index takes them;
// argument 0 leaves them to the listing, as at the first listing of a run.
void firstListing(benchmark::State &state)
{
    Publics::FoodNameArrays arrays = namesOf(31999);
    GridRows rows(arrays);
    for (auto _ : state) {
        state.PauseTiming();
        arrays.names = reloadedNames(arrays.names);
        FoodSearch::PrepareNameList(arrays.names);
        if (state.range(0) != 0)
            FoodSearch::PrepareKeywordTerms(arrays.names);
        FoodSearch::KeywordTermIndex index;
        state.ResumeTiming();
        bool interrupted = false;
        FoodSearch::ListByKeywords(arrays, QStringLiteral("beef"), {}, index, rows, interrupted);
        benchmark::DoNotOptimize(index.TermCount());
    }
}

// What the load itself spends on the folded names.
void foldedNamesAtLoad(benchmark::State &state)
{
    QStringList names = namesOf(31999).names;
    for (auto _ : state) {
        state.PauseTiming();
        names = reloadedNames(names);
        state.ResumeTiming();
        FoodSearch::PrepareNameList(names);
    }
}

// What the load spends on the terms of the folded names (made outside the timing).
void keywordTermsAtLoad(benchmark::State &state)
{
    QStringList names = namesOf(31999).names;
    for (auto _ : state) {
        state.PauseTiming();
        names = reloadedNames(names);
        FoodSearch::PrepareNameList(names);
        state.ResumeTiming();
        FoodSearch::PrepareKeywordTerms(names);
    }
}

} // namespace

BENCHMARK(oneWordListing)->Args({8788, 0})->Args({31999, 0})->Args({31999, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(eachFilter)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(firstListing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(firstKeystrokeAfterReload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(foldedNamesAtLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(keywordTermsAtLoad)->Unit(benchmark::kMillisecond);
