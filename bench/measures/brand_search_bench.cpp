// One brand search as the brand list runs it, over a brands file of the 8,789
// SR28 food names, once the word index is built.
// Target: under 5 ms a search.
#include "datasources/BrandDS.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Takes the third caret-separated field of each line and drops its first and last character, the
// quoting around the text, so a 10-character field yields 8. A file that cannot be opened gives an
// empty list, which the count check in BM_FindMatches is there to catch.
QStringList FoodNames()
{
    QStringList names;
    QFile file(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/FOOD_DES.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine());
        const QStringList fields = line.split(QLatin1Char('^'));
        if (fields.size() > 2)
            names << fields.at(2).mid(1, fields.at(2).size() - 2);
    }
    return names;
}

// Built on the first call and kept for the process, so the four cases share one loaded and indexed
// list.
BrandDS &Brands()
{
    static BrandDS brands = [] {
        BrandDS b;
        const QStringList names = FoodNames();
        b.Init(QStringLiteral("/nowhere/brands.cxp"), true, false);
        b.Alloc(int32_t(names.size()));
        // Positions start at 1 while k starts at 0: the first name goes in at position 1 with id
        // 1001, the second at 2 with 1002.
        for (qsizetype k = 0; k < names.size(); ++k)
            b.Add(int32_t(k + 1), names.at(k), QString(), QString(), int32_t(1001 + k));
        b.BuildWordIndex();
        return b;
    }();
    return brands;
}

void BM_FindMatches(benchmark::State &state, const char *text)
{
    // Fetched before the loop, so loading and indexing stay out of the timing.
    BrandDS &brands = Brands();
    if (brands.count() != 8789) {
        state.SkipWithError("the SR28 food names are not all there");
        return;
    }
    const QString search = QString::fromLatin1(text);
    QVector<int32_t> positions;
    for (auto _ : state) {
        bool found = false;
        brands.FindMatches(search, positions, found, 200);
        // Keeps the compiler from discarding a result nothing else reads.
        benchmark::DoNotOptimize(positions.data());
    }
}

BENCHMARK_CAPTURE(BM_FindMatches, one_word, "butter")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindMatches, misspelt_word, "chiken")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindMatches, three_words, "chicken breast roasted")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindMatches, common_words, "raw with salt")->Unit(benchmark::kMicrosecond);

} // namespace
