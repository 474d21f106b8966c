// The installed comparison of analyses.
#include "session/AnalysisComparison.h"

#include "session/ServiceSlot.h"

// The reference carries no ownership, so fetch it again rather than keep it across a
// SetAnalysisComparison call.
AnalysisComparison &InstalledAnalysisComparison()
{
    return ServiceSlot<AnalysisComparison>::InUse();
}

void SetAnalysisComparison(std::shared_ptr<AnalysisComparison> comparison)
{
    // The parameter is this function's own, so it can be moved on.
    ServiceSlot<AnalysisComparison>::Install(std::move(comparison));
}
