// Speed of taking an annotated food name apart, as the weighting and mapping
// steps do for every local food: a mix of plain, qualified, branded and
// qualified-and-branded names.
#include "interview/studytools/PostInterviewProcessingTasks.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void BM_SplitFoodName(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < 1000; ++i) {
        const QString base = QStringLiteral("Bread,White,Sliced %1").arg(i);
        switch (i % 4) {
        case 0: names << base; break;
        case 1: names << base + QStringLiteral(",<-toasted with butter->"); break;
        case 2: names << base + QStringLiteral("::Acme Bakeries"); break;
        default: names << base + QStringLiteral(",<-2 slices toasted->::Acme Bakeries"); break;
        }
    }
    QString qualifier, base, brand;
    qsizetype i = 0;
    for (auto _ : state) {
        PostInterviewProcessingTasks::SplitFoodName(names[i], qualifier, base, brand);
        benchmark::DoNotOptimize(base.size() + qualifier.size() + brand.size());
        if (++i == names.size())
            i = 0;
    }
}
BENCHMARK(BM_SplitFoodName);

} // namespace
