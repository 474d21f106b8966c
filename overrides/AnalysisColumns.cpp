// The calculated columns of the overrides grid. The derived tests read the
// analysis itself; only the values shown come from the rescaled copy.
#include "overrides/AnalysisColumns.h"

#include "values/NutValText.h"

namespace AnalysisColumns {

CompositionRef PerOverrideWeight(const CompositionRef &analysis, NutVal weight)
{
    auto copy = std::make_shared<Composition>();
    if (analysis) {
        copy->Copy(analysis);
        copy->ScaleToAmount(weight, -1, QString(), 28);
    }
    return copy;
}

QString CellText(NutVal value, const QLocale &locale)
{
    return CalcFunctions::FormatNutVal(value, QStringLiteral("?"), 3, -1, locale);
}

uint32_t OverrideColour(const QString &overrideText, bool derived)
{
    return !overrideText.isEmpty() && derived ? DerivedOverrideColour : OverrideTextColour;
}

uint32_t ResultColour(bool derived, uint32_t gridTextColour) { return derived ? DerivedResultColour : gridTextColour; }

} // namespace AnalysisColumns
