// The installed reference values.
#include "session/ReferenceValues.h"

#include "session/ServiceSlot.h"

// Hands out and replaces the program's single ReferenceValues object, both by way of one shared
// ServiceSlot.
ReferenceValues &InstalledReferenceValues()
{
    return ServiceSlot<ReferenceValues>::InUse();
}

void SetReferenceValues(std::shared_ptr<ReferenceValues> values)
{
    ServiceSlot<ReferenceValues>::Install(std::move(values));
}
