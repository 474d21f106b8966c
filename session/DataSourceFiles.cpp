// The installed data-source file reader and writer.
#include "session/DataSourceFiles.h"

#include "session/ServiceSlot.h"

DataSourceFiles &InstalledDataSourceFiles()
{
    return ServiceSlot<DataSourceFiles>::InUse();
}

void SetDataSourceFiles(std::shared_ptr<DataSourceFiles> files)
{
    ServiceSlot<DataSourceFiles>::Install(std::move(files));
}
