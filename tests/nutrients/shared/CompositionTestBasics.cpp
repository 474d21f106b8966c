/*
 * Sets up and takes down the global state that composition calculations read: the current nutrient
 * collection, the calculation switches and the report hook. A test calls BeginCompositionTest
 * first and EndCompositionTest last, and between them may switch nutrients or build compositions.
 * The enabled flags sit on the nutrients themselves, so whatever changes them must rebuild the
 * derived table and defaults afterwards.
 */
#include "CompositionTestBasics.h"

#include "TestSupport.h"

#include "common/diagnostics/WER.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/composition/CalculatedNutrients.h"
#include "nutrients/composition/CalculationFlags.h"

NutrientsRef CatalogueNutrients()
{
    NutrientDictionary definitions = NewNutrientDictionary();
    LoadNutrients(definitions);
    auto n = std::make_shared<Nutrients>();
    n->LoadFrom(definitions, {});
    for (int16_t i = 0; i < n->count(); ++i) {
        const NutrientRef nut = n->items(i);
        // Ids from StoredCount upwards are left disabled.
        nut->IsEnabledForDB = nut->id < NutrientIds::StoredCount;
    }
    n->BuildEnabledTable();
    n->SetDefaultEnergyAndCHOForDB();
    return n;
}

// Needs a current collection that holds every listed id. The flags are all set before the single
// rebuild, and the collection is then made current again.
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

namespace {

void DefaultSwitches()
{
    GenISDataOn = true;
    GenAnalyserDataOn = true;
    IngredientTreeOpen = false;
}

} // namespace

NutrientsRef BeginCompositionTest(QStringList &reports)
{
    NutrientsRef nutrients = CatalogueNutrients();
    MakeCurrentNutrients(nutrients);
    DefaultSwitches();
    CalcFunctions::ResetLCN3EquivFactor();
    // The hook keeps a reference to the caller's list, so that list must live until
    // EndCompositionTest.
    WER::SetReportHook([&reports](const WER::SubmittedReport &r) { reports << r.Signature; });
    return nutrients;
}

void EndCompositionTest()
{
    TestSupport::RecordReports();
    MakeCurrentNutrients(nullptr);
    DefaultSwitches();
}

bool AnyReportNames(const QStringList &reports, const QString &part)
{
    for (const QString &s : reports)
        if (s.contains(part))
            return true;
    return false;
}
