// The fake analysis source's answers.
#include "AnalysisFakes.h"

namespace AnalysisTest {

// Notes the call and runs the hook before any lookup, so a hook that changes the maps changes this
// same answer.
double FakeAnalysisSource::NutrientValue(int32_t NutId, const QString &perunit) const
{
    ++valueCalls;
    if (onValue)
        onValue(valueCalls);
    unitCodesAsked << perunit;
    const auto unit = unitValues.constFind(perunit);
    // A unit code that lacks this nutrient falls through as well.
    if (unit != unitValues.constEnd() && unit->contains(NutId))
        return unit->value(NutId);
    return values.value(NutId, -32.0f);
}

int32_t FakeAnalysisSource::NutrientDerivation(int32_t NutId) const { return derivations.value(NutId, 0); }

} // namespace AnalysisTest
