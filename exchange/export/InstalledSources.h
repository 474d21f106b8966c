// The data sources the export lists as installed: those the shared server has
// loaded for the open database, in its order, with their revisions.
#pragma once

#include "exchange/export/ExportWriter.h"

namespace ExportWriting {

QList<InstalledSource> InstalledSourcesOfServer();

} // namespace ExportWriting
