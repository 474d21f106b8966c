// The catalogue collection and small composition builders of the composition tests.
#include "CompositionFixture.h"

#include "common/SettingsStore.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/composition/CalculatedNutrients.h"
#include "nutrients/composition/IList.h"

#include <QTemporaryDir>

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
    nutrients = BeginCompositionTest(reports);
}

void CompositionTest::TearDown() { EndCompositionTest(); }

bool CompositionTest::Reported(const QString &part) const { return AnyReportNames(reports, part); }
