// The installed document calculation.
#include "session/DocumentCalculation.h"

#include "session/ServiceSlot.h"

// Both functions use the one ServiceSlot for DocumentCalculation, so what the second installs is
// what the first hands out afterwards.
DocumentCalculation &InstalledDocumentCalculation()
{
    return ServiceSlot<DocumentCalculation>::InUse();
}

void SetDocumentCalculation(std::shared_ptr<DocumentCalculation> calculation)
{
    ServiceSlot<DocumentCalculation>::Install(std::move(calculation));
}
