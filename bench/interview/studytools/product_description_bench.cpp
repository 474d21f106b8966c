// Speed of cutting product descriptions to short food names, as a product file
// of 10,000 products needs: descriptions with prices, pack words, counts and
// units, and some with nothing to cut. The target is under 50 ms for all of them,
// with a single word dropped (the Data Manager's documents, argument 0) or kept
// (the EAN data manager's base products, argument 1).
#include "interview/studytools/ProductDescriptions.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void BM_CleanTenThousandProductDescriptions(benchmark::State &state)
{
    const char *const patterns[] = {"Wholemeal Bread %1 700g $3.50", "Diet Cola %1 375ml can", "Full Cream Milk %1 2L",
                                    "Orange Juice %1 (No Added Sugar)", "Cola %1 24 x 375ml", "Rice Crackers %1 100 GM",
                                    "Lemonade %1 1.25L bottle", "Tomato Sauce %1 2/500ml", "Plain Yoghurt %1",
                                    "Beer %1 50L din keg"};
    QStringList descriptions;
    for (int i = 0; i < 10000; ++i)
        descriptions << QString::fromLatin1(patterns[i % 10]).arg(QChar(u'A' + i % 26));
    const auto singleWord = state.range(0) == 0 ? ProductDescriptions::SingleWord::Dropped
                                                : ProductDescriptions::SingleWord::Kept;
    for (auto _ : state) {
        qsizetype characters = 0;
        for (const QString &description : descriptions)
            characters += ProductDescriptions::CleanProductDescription(description, singleWord).size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_CleanTenThousandProductDescriptions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
