// Speed of the nutrition panel's texts as the panel printer reads them: for
// every row of a 20-row panel its name, its per-serve, per-100 g and per-100 mL
// cells and its daily-intake text, on a label model bound once to a recipe
// whose analysis is already at hand.
#include "BenchSandbox.h"
#include "document/DocumentClass.h"
#include "labels/LabelSpec.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRows = 20;

// A recipe of 500 g in serves of 125 g, one in a litre weighing 1030 g, whose
// panel is twenty stored nutrients: every fourth at the top, the next two under
// it, the third under the second, each with a known value.
struct PanelRecipe {
    PanelRecipe()
    {
        session->OpenDB2(BenchSandbox::SampleDatabase(0));
        doc->SetDB2(session);
        const NutrientsRef nutrients = session->Nutrients();
        auto labelNuts = std::make_shared<NutList>();
        auto analysis = std::make_shared<Composition>();
        analysis->SetNutrient(NutrientIds::Weight, 500);
        int32_t top = -1, previous = -1;
        for (int16_t i = 0; nutrients && i < nutrients->count() && labelNuts->count() < kRows; ++i) {
            Nutrient &n = *nutrients->items(i);
            if (n.id == NutrientIds::Weight || n.id >= NutrientIds::StoredCount)
                continue;
            const int slot = labelNuts->count() % 4;
            n.LabelParentNutID = slot == 0 ? -1 : slot == 3 ? previous : top;
            n.IsEnabledForView = n.IsEnabledForDB = true;
            if (slot == 0)
                top = n.id;
            previous = n.id;
            labelNuts->Add(n.id);
            analysis->SetNutrient(n.id, 3.7f * float(labelNuts->count()));
        }
        if (nutrients)
            nutrients->SetLabelNuts(labelNuts);
        doc->setDataProperty(QStringLiteral("DocType"), int32_t(1));
        doc->setDataProperty(QStringLiteral("ServeType"), QStringLiteral("Weight"));
        doc->setDataProperty(QStringLiteral("ServeValue"), 125.0f);
        doc->setDataProperty(QStringLiteral("VolumeG"), 1030.0f);
        doc->setDataProperty(QStringLiteral("VolumeML"), 1000.0f);
        doc->setNutLabelDefs(labelNuts);
        QObject::connect(doc.get(), &DocumentClass::RequestAnalysis,
                         [analysis](DocumentClass &, std::shared_ptr<Composition> &offered) { offered = analysis; });
        label.setDoc(doc);
    }
    ~PanelRecipe() { session->CloseDB(); }

    std::shared_ptr<DBClass> session = std::make_shared<DBClass>();
    std::shared_ptr<DocumentClass> doc = std::make_shared<DocumentClass>();
    LabelSpec label;
};

void BM_PanelTexts(benchmark::State &state)
{
    PanelRecipe recipe;
    if (recipe.label.NutrientCount() != kRows || BenchSandbox::BoxesShown() != 0) {
        state.SkipWithError("the panel did not have twenty rows");
        return;
    }
    for (auto _ : state) {
        qsizetype characters = 0;
        for (int32_t row = 0; row < recipe.label.NutrientCount(); ++row) {
            characters += recipe.label.NutrientName(row).size();
            characters += recipe.label.NutrientPerServeValue(row).size();
            characters += recipe.label.NutrientPer100gValue(row).size();
            characters += recipe.label.NutrientPer100mlValue(row).size();
            characters += recipe.label.NutrientDailyIntakePercent(row).size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_PanelTexts)->Unit(benchmark::kMillisecond);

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
