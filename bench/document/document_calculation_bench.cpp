// How long the document calculator takes over a week's diet record of 200 rows
// (150 data-source foods, 50 rows of five recipes nested three deep), calculated
// whole as a document's own recalculation asks for it: with the pass cache,
// which calculates each stored recipe once, and without, afresh at every row.
#include "BenchSandbox.h"
#include "CalcFixture.h"

#include "document/calc/DocCalc.h"
#include "nutrients/composition/Composition.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

QString fixtureFolder()
{
    const QString folder = BenchSandbox::Root().filePath(QStringLiteral("calc"));
    QDir().mkpath(folder);
    return folder;
}

// The library copies the message.
void skip(benchmark::State &state, const QString &why)
{
    state.SkipWithError(why.toStdString().c_str());
}

int32_t calculateDiet(DocCalc &calc, Composition &c)
{
    QString newFoodName;
    QString newKey;
    float newMeasureGrams = 0;
    int32_t mapStatus = 0;
    int32_t status = 0;
    calc.CalcAmt(c, QString(), CalcFixture::DietKey(), QStringLiteral("100"), QStringLiteral("%%"), 0.0f, QString(),
                 newFoodName, newKey, newMeasureGrams, mapStatus, status, nullptr, false);
    return status;
}

int32_t calculateDietInPass(DocCalc &calc, Composition &c)
{
    calc.BeginPass();
    const int32_t status = calculateDiet(calc, c);
    calc.EndPass();
    return status;
}

// Whatever differs between the two totals, as a text; empty when they agree.
QString difference(const Composition &without, const Composition &with)
{
    for (int id = 0; id <= Composition::MaxNutrients(); ++id) {
        const float a = without.Values()[size_t(id)];
        const float b = with.Values()[size_t(id)];
        if (a != b && !(std::fabs(a - b) <= 1e-5f * std::fmax(std::fabs(a), std::fabs(b))))
            return QStringLiteral("nutrient %1: %2 without the pass cache, %3 with it").arg(id).arg(a).arg(b);
    }
    return QString();
}

// The fixture open and the two ways agreeing on the total before any timing.
bool ready(benchmark::State &state, CalcFixture::OpenDiet &diet, DocCalc &calc)
{
    if (!diet.Ok()) {
        skip(state, QStringLiteral("the diet fixture: ") + diet.Failure());
        return false;
    }
    calc.Init(diet.Session());
    Composition without;
    Composition with;
    const int32_t statusWithout = calculateDiet(calc, without);
    const int32_t statusWith = calculateDietInPass(calc, with);
    if (statusWithout != 0 || statusWith != 0) {
        skip(state, QStringLiteral("the diet calculates with status %1 (%2 with the pass cache)")
                        .arg(statusWithout)
                        .arg(statusWith));
        return false;
    }
    if (const QString differs = difference(without, with); !differs.isEmpty()) {
        skip(state, differs);
        return false;
    }
    if (BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("a message box was shown");
        return false;
    }
    state.counters["nutrients"] = diet.EnabledNutrients();
    state.counters["catalogue"] = diet.CatalogueNutrients();
    return true;
}

void BM_CalcDietWithoutPassCache(benchmark::State &state)
{
    CalcFixture::OpenDiet diet(fixtureFolder());
    DocCalc calc;
    if (!ready(state, diet, calc))
        return;
    for (auto _ : state) {
        Composition c;
        if (calculateDiet(calc, c) != 0) {
            state.SkipWithError("the diet failed");
            break;
        }
        benchmark::DoNotOptimize(c.Values()[0]);
    }
}
BENCHMARK(BM_CalcDietWithoutPassCache)->Unit(benchmark::kMillisecond);

void BM_CalcDietWithPassCache(benchmark::State &state)
{
    CalcFixture::OpenDiet diet(fixtureFolder());
    DocCalc calc;
    if (!ready(state, diet, calc))
        return;
    int32_t calculated = 0;
    int32_t reused = 0;
    for (auto _ : state) {
        Composition c;
        calc.BeginPass();
        const int32_t status = calculateDiet(calc, c);
        calculated = calc.PassCalculations();
        reused = calc.PassReuses();
        calc.EndPass();
        if (status != 0) {
            state.SkipWithError("the diet failed");
            break;
        }
        benchmark::DoNotOptimize(c.Values()[0]);
    }
    // Documents calculated and reused in one pass: each stored recipe once.
    state.counters["calculated"] = calculated;
    state.counters["reused"] = reused;
}
BENCHMARK(BM_CalcDietWithPassCache)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSandbox::Enter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
