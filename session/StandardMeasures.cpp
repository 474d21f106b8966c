// The installed standard measures.
#include "session/StandardMeasures.h"

#include "session/ServiceSlot.h"

StandardMeasures &InstalledStandardMeasures()
{
    return ServiceSlot<StandardMeasures>::InUse();
}

void SetStandardMeasures(std::shared_ptr<StandardMeasures> measures)
{
    ServiceSlot<StandardMeasures>::Install(std::move(measures));
}
