// The installed data sources.
#include "session/DataSources.h"

#include "session/ServiceSlot.h"

DataSources &InstalledDataSources()
{
    return ServiceSlot<DataSources>::InUse();
}

void SetDataSources(std::shared_ptr<DataSources> sources)
{
    ServiceSlot<DataSources>::Install(std::move(sources));
}
