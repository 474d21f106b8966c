// Load and store of the override set. The load reads the choice of what the
// analysis is based on as well, since the pane shows it from the same load.
#include "overrides/OverridesStore.h"

#include "common/TextConversions.h"

namespace OverridesStore {

void Store(OverrideSet &set, OverridesDocument &doc, const QString &moistureText, const QLocale &locale)
{
    const NutrientsRef catalogue = doc.DocNutrients();
    doc.setDataProperty(QStringLiteral("Overrides"), set.OverridesToArray(catalogue.get()));
    doc.setDataProperty(QStringLiteral("Moisture"), OverrideValues::MoistureToStore(moistureText, locale));
    set.setDirty(false);
}

Loaded Load(OverrideSet &set, const OverridesDocument &doc, const QLocale &locale)
{
    set.OverridesFromArray(doc.DataProperty(QStringLiteral("Overrides")));
    set.setDirty(false);
    Loaded loaded;
    const Variant method = doc.DataProperty(QStringLiteral("CalcMethod"));
    loaded.calcMethod = GlobalX::IntegerOrDefault(method, 0);
    loaded.mapToId = GlobalX::NullToText(doc.DataProperty(QStringLiteral("MapToID")));
    loaded.hasDefaultAnalysis = OverrideValues::HasDefaultAnalysis(method);
    loaded.moistureText = OverrideValues::MoistureBoxText(doc.DataProperty(QStringLiteral("Moisture")), locale);
    return loaded;
}

} // namespace OverridesStore
