// The catalogue collection and the composition builders of these tests.
#include "CatalogueFixture.h"

#include "common/diagnostics/WER.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/composition/CalculatedNutrients.h"

#include <QLocale>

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
    nutrients = BeginCompositionTest(reports);
}

void CatalogueTest::TearDown() { EndCompositionTest(); }

void CatalogueTest::SetEnabled(std::initializer_list<int32_t> ids, bool enabled) { ::SetEnabled(ids, enabled); }

bool CatalogueTest::Reported(const QString &part) const { return AnyReportNames(reports, part); }
