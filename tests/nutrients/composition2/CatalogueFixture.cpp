// The catalogue collection and the composition builders of these tests.
#include "CatalogueFixture.h"

#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/composition/CalculatedNutrients.h"
#include "startup/diagnostics/WER.h"

#include <QLocale>

NutrientsRef CatalogueNutrients()
{
    NutrientDictionary definitions = NewNutrientDictionary();
    LoadNutrients(definitions);
    auto n = std::make_shared<Nutrients>();
    n->LoadFrom(definitions, {});
    for (int16_t i = 0; i < n->count(); ++i) {
        const NutrientRef nut = n->items(i);
        nut->IsEnabledForDB = nut->id < NutrientIds::StoredCount;
    }
    n->BuildEnabledTable();
    n->SetDefaultEnergyAndCHOForDB();
    return n;
}

CompositionRef MakeComposition(std::initializer_list<std::pair<int32_t, float>> values)
{
    auto c = std::make_shared<Composition>();
    for (auto [id, v] : values)
        c->SetNutrient(id, v);
    return c;
}

CompositionRef MakeIngredient(const QString &name, float weight, int32_t type)
{
    auto c = MakeComposition({{0, weight}});
    c->IList()->SetDeclarationName(name);
    c->IList()->SetIngredientType(type);
    return c;
}

CompositionRef MakeRecipe(std::initializer_list<CompositionRef> ingredients)
{
    auto recipe = std::make_shared<Composition>();
    recipe->SetNutrients2Zero();
    for (const CompositionRef &x : ingredients)
        recipe->Add(x, false);
    return recipe;
}

void CatalogueTest::SetUp()
{
    // Numbers in messages are written in the user's locale; the tests fix it.
    QLocale::setDefault(QLocale::c());
    nutrients = CatalogueNutrients();
    MakeCurrentNutrients(nutrients);
    GenISDataOn = true;
    GenAnalyserDataOn = true;
    IngredientTreeOpen = false;
    CalcFunctions::ResetLCN3EquivFactor();
    WER::SetReportHook([this](const WER::SubmittedReport &r) { reports << r.Signature; });
}

void CatalogueTest::TearDown()
{
    WER::SetReportHook({});
    MakeCurrentNutrients(nullptr);
    GenISDataOn = true;
    GenAnalyserDataOn = true;
    IngredientTreeOpen = false;
}

void CatalogueTest::SetEnabled(std::initializer_list<int32_t> ids, bool enabled)
{
    for (int32_t id : ids)
        CurrentNutrients->Item2(id)->IsEnabledForDB = enabled;
    CurrentNutrients->BuildEnabledTable();
    CurrentNutrients->SetDefaultEnergyAndCHOForDB();
    MakeCurrentNutrients(CurrentNutrients);
}

bool CatalogueTest::Reported(const QString &part) const
{
    for (const QString &s : reports)
        if (s.contains(part))
            return true;
    return false;
}
