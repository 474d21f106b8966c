// What a keystroke costs in the keyword and interview listing: every pass of a
// one-word filter over the real names of a published food table, grown to the
// cache's 31,999 names from their own terms, with the rows written into the hit
// grid's model; with the keyword groups built or the hits listed.
#include "foods/KeywordListing.h"
#include "tests/foods/UsdaFoodNames.h"
#include "ui/grid/GridModel.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

namespace {

const Publics::FoodNameArrays &namesOf(int32_t count)
{
    static std::map<int32_t, Publics::FoodNameArrays> lists;
    auto found = lists.find(count);
    if (found != lists.end())
        return found->second;
    Publics::FoodNameArrays arrays = UsdaFoodNames::Read(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/FOOD_DES.txt"));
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
        return col == 1 ? arrays_.names.value(key) : col == 3 ? arrays_.keys.value(key) : QString();
    }

private:
    const Publics::FoodNameArrays &arrays_;
};

// The hit grid as the listing writes it.
class GridRows : public FoodSearch::KeywordListingHost {
public:
    explicit GridRows(const Publics::FoodNameArrays &arrays)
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
        model.SetRowData(row, Variant(int32_t(1)));
    }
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

// The first listing of a list: the term index built from every name.
void firstListing(benchmark::State &state)
{
    const auto &arrays = namesOf(int32_t(state.range(0)));
    GridRows rows(arrays);
    for (auto _ : state) {
        FoodSearch::KeywordTermIndex index;
        bool interrupted = false;
        FoodSearch::ListByKeywords(arrays, QStringLiteral("beef"), {}, index, rows, interrupted);
        benchmark::DoNotOptimize(index.TermCount());
    }
}

} // namespace

BENCHMARK(oneWordListing)->Args({8788, 0})->Args({31999, 0})->Args({31999, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(eachFilter)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(firstListing)->Arg(31999)->Unit(benchmark::kMillisecond);
