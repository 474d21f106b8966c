// The installed data sources read from the shared server's registry.
#include "exchange/export/InstalledSources.h"

#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"

namespace ExportWriting {

// Copies the id, name and revision of each source in the shared server's registry into a list,
// which stays empty when there is no server.
QList<InstalledSource> InstalledSourcesOfServer()
{
    QList<InstalledSource> list;
    Server *server = SharedServer();
    if (!server)
        return list;
    DataSources &registry = server->Registry();
    // Positions run from 1 up to and including count(), unlike the zero-based nutrient collection.
    for (int32_t position = 1; position <= registry.count(); ++position) {
        const auto source = registry.items(position);
        if (!source)
            continue;
        list.append({source->id(), source->name(), registry.DSRevision(source->id())});
    }
    return list;
}

} // namespace ExportWriting
