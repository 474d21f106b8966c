// The catalogue collection and small composition builders of the composition tests.
#include "CompositionFixture.h"

#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/composition/CalculatedNutrients.h"
#include "nutrients/composition/IList.h"
#include "common/SettingsStore.h"

#include <QTemporaryDir>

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

void SetEnabled(std::initializer_list<int32_t> ids, bool enabled)
{
    for (int32_t id : ids)
        CurrentNutrients->Item2(id)->IsEnabledForDB = enabled;
    CurrentNutrients->BuildEnabledTable();
    CurrentNutrients->SetDefaultEnergyAndCHOForDB();
    MakeCurrentNutrients(CurrentNutrients);
}

CompositionRef MakeComposition(std::initializer_list<std::pair<int32_t, float>> values)
{
    auto c = std::make_shared<Composition>();
    for (auto [id, v] : values)
        c->SetNutrient(id, v);
    return c;
}

CompositionRef MakeIngredient(const QString &name, float weight)
{
    auto c = MakeComposition({{0, weight}, {3, weight / 10}});
    c->IList()->SetDeclarationName(name);
    return c;
}

QString CompositionTest::SettingsFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

void CompositionTest::SetUp()
{
    // Settings (the omega-3 factor) come from a folder of the test's own.
    Win32API::SetSettingsFolders(SettingsFolder() + QStringLiteral("/user"), SettingsFolder() + QStringLiteral("/machine"));
    nutrients = CatalogueNutrients();
    MakeCurrentNutrients(nutrients);
    GenISDataOn = true;
    GenAnalyserDataOn = true;
    IngredientTreeOpen = false;
    CalcFunctions::ResetLCN3EquivFactor();
    WER::SetReportHook([this](const WER::SubmittedReport &r) { reports << r.Signature; });
}

void CompositionTest::TearDown()
{
    WER::SetReportHook({});
    MakeCurrentNutrients(nullptr);
    GenISDataOn = true;
    GenAnalyserDataOn = true;
    IngredientTreeOpen = false;
}

bool CompositionTest::Reported(const QString &part) const
{
    for (const QString &s : reports)
        if (s.contains(part))
            return true;
    return false;
}
