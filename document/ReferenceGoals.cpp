// The makers of a document's reference-value and goal objects.
#include "document/ReferenceGoals.h"

#include "session/ServiceSlot.h"

ReferenceGoals &InstalledReferenceGoals()
{
    return ServiceSlot<ReferenceGoals>::InUse();
}

void SetReferenceGoals(std::shared_ptr<ReferenceGoals> goals)
{
    ServiceSlot<ReferenceGoals>::Install(std::move(goals));
}
