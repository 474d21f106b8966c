// What a keystroke in the food search costs: the ranked pass over every name
// plus writing its rows into the hit grid's model (sourced rows keyed by the
// name's position), over the real names of a published food table and over
// larger lists made from their words, typed letter by letter and blank.
#include "foods/FoodSearch.h"
#include "tests/foods/UsdaFoodNames.h"
#include "ui/grid/GridModel.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

namespace {

const Publics::FoodNameArrays &realNames()
{
    static const Publics::FoodNameArrays names =
        UsdaFoodNames::Read(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/FOOD_DES.txt"));
    return names;
}

// The real names, then names joined from their comma parts until the list
// holds count foods.
const Publics::FoodNameArrays &namesOf(int32_t count)
{
    static std::map<int32_t, Publics::FoodNameArrays> lists;
    auto found = lists.find(count);
    if (found != lists.end())
        return found->second;
    Publics::FoodNameArrays arrays = realNames();
    std::vector<QStringList> parts;
    for (qsizetype i = 1; i < arrays.names.size(); ++i)
        parts.push_back(arrays.names.at(i).split(QStringLiteral(", ")));
    std::mt19937 random(28);
    auto any = [&](size_t n) { return size_t(random() % n); };
    while (arrays.names.size() <= count) {
        const QStringList &head = parts[any(parts.size())];
        QString name = head.first();
        for (int more = int(any(3)) + 1; more > 0; --more) {
            const QStringList &other = parts[any(parts.size())];
            name += QStringLiteral(", ") + other.at(qsizetype(any(size_t(other.size()))));
        }
        arrays.names.append(name);
        arrays.keys.append(QString::number(arrays.names.size()));
        arrays.folders.append(QString());
        arrays.dataSources.append(QStringLiteral("Made up"));
        arrays.status.push_back(UsdaFoodNames::DataSourceFoodStatus);
        arrays.icons.push_back(0);
    }
    return lists.emplace(count, std::move(arrays)).first->second;
}

class NameCells : public GridRowSource {
public:
    explicit NameCells(const Publics::FoodNameArrays &arrays) : arrays_(arrays) {}
    QString Text(int32_t key, int32_t col) const override
    {
        switch (col) {
        case 1: return arrays_.names.value(key);
        case 2: return FoodSearch::SourceText(arrays_.folders.value(key), arrays_.dataSources.value(key));
        case 3: return arrays_.keys.value(key);
        default: return QString();
        }
    }

private:
    const Publics::FoodNameArrays &arrays_;
};

// The hit grid as the list writes it.
class GridHits : public FoodSearch::RankedSearchHost {
public:
    explicit GridHits(const Publics::FoodNameArrays &arrays)
    {
        model.SetCols(4);
        model.SetRows(1);
        model.SetFixedRows(1);
        model.SetRowSource(std::make_shared<NameCells>(arrays));
    }
    GridModel model;

    bool IsInterrupted() override { return false; }
    void ClearSelectedKey() override {}
    void SetBaseQName(const QString &) override {}
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &, const std::vector<int32_t> &, bool &i) override
    {
        i = false;
        return {};
    }
    int32_t RowCount() const override { return model.Rows(); }
    void SetRowCount(int32_t rows) override { model.SetRows(rows); }
    void SetRedraw(bool) override {}
    void Refresh() override {}
    void AddGroupRow(const QString &) override {}
    void SelectFirstRowIfDue() override {}
    void WriteHitRow(int32_t row, int32_t position) override
    {
        model.SetRowSourceKey(row, position);
        model.SetRowData(row, Variant(position));
    }
};

const QStringList typedFilters = {QStringLiteral("rice, white"), QStringLiteral("chicken breast"),
                                  QStringLiteral("milk, skim"), QStringLiteral("cheese, cheddar"),
                                  QStringLiteral("-beef ground"), QStringLiteral("apples raw")};

// One iteration types each filter letter by letter; the counter gives the time
// of one keystroke.
void typedLetterByLetter(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    GridHits hits(arrays);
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
    GridHits hits(arrays);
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
    GridHits hits(arrays);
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
