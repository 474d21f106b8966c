// Speed of the label pane's check lists as its refresh tick runs them: the
// characterising-ingredient list brought in line with a recipe of 200 names of
// which 20 are stored, refilled in place and filled from empty; and the panel
// nutrient list's Init over the built-in label nutrients, every one shown.
#include "BenchSandbox.h"
#include "OffscreenBenchMain.h"

#include "document/DocumentClass.h"
#include "labelediting/widgets/CharacterisingIngredients.h"
#include "labelediting/widgets/LabelNutrientsLB.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kNames = 200;
constexpr int kStored = 20;

struct NamedRecipe {
    NamedRecipe()
    {
        NutValArray values;
        values.fill(-32);
        KeyedCollection<QString> stored(false);
        for (int i = 0; i < kNames; ++i) {
            const QString name = QStringLiteral("Ingredient %1").arg(i, 3, 10, QLatin1Char('0'));
            values[0] = float(kNames - i);
            ingredients.Add(name, QString(), values, values[0]);
            if (i % (kNames / kStored) == 0)
                stored.Add(name + QLatin1Char('s'), name + QLatin1Char('s'));
        }
        doc->SetBaseCharacterisingIngredients(stored);
    }
    IList ingredients;
    std::shared_ptr<DocumentClass> doc = std::make_shared<DocumentClass>();
};

void BM_CharacterisingIngredientsRefill(benchmark::State &state)
{
    NamedRecipe recipe;
    CharacterisingIngredients list;
    list.resize(300, 400);
    list.show();
    list.SetList(recipe.ingredients, recipe.doc);
    if (list.List()->count() != kNames + kStored) {
        state.SkipWithError("the list did not hold every name");
        return;
    }
    for (auto _ : state)
        list.SetList(recipe.ingredients, recipe.doc);
    state.counters["entries"] = list.List()->count();
}
BENCHMARK(BM_CharacterisingIngredientsRefill)->Unit(benchmark::kMicrosecond);

void BM_CharacterisingIngredientsFirstFill(benchmark::State &state)
{
    NamedRecipe recipe;
    CharacterisingIngredients list;
    list.resize(300, 400);
    list.show();
    for (auto _ : state) {
        state.PauseTiming();
        list.List()->clear();
        state.ResumeTiming();
        list.SetList(recipe.ingredients, recipe.doc);
    }
    state.counters["entries"] = list.List()->count();
}
BENCHMARK(BM_CharacterisingIngredientsFirstFill)->Unit(benchmark::kMicrosecond);

void BM_LabelNutrientsInit(benchmark::State &state)
{
    auto session = std::make_shared<DBClass>();
    session->OpenDB2(BenchSandbox::SampleDatabase(0));
    auto doc = std::make_shared<DocumentClass>();
    doc->SetDB2(session);
    const NutrientsRef nutrients = session->Nutrients();
    if (!nutrients || !nutrients->LabelNuts() || nutrients->LabelNuts()->count() == 0) {
        state.SkipWithError("the database has no label nutrients");
        return;
    }
    // Every label nutrient shown, as a database set up for labels has them.
    for (int32_t id : nutrients->LabelNuts()->Ids())
        if (nutrients->Exists2(id)) {
            const NutrientRef n = nutrients->Item2(id);
            n->IsEnabledForView = n->IsEnabledForDB = true;
        }
    doc->setNutLabelDefs(std::make_shared<NutList>());
    LabelNutrientsLB list;
    list.resize(300, 400);
    list.show();
    for (auto _ : state)
        list.Init(doc);
    state.counters["labelNuts"] = nutrients->LabelNuts()->count();
    state.counters["rows"] = list.List()->count();
    session->CloseDB();
}
BENCHMARK(BM_LabelNutrientsInit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarksOffscreen(argc, argv, [] { BenchSandbox::Enter(); });
}
