// The food-composition data sources as the session reaches them: the shared
// server over the installed data sources, which the data sources install at
// start-up. The least default has no server, so the revision check at open and
// the data-source food lookup find nothing.
#pragma once

#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

// The shared server over the installed data sources.
class DataSourceServer {
public:
    virtual ~DataSourceServer() = default;
    // Reloads the installed data sources for a database in that folder ("" for none).
    virtual void RefreshDataSources(const QString &databaseFolder) = 0;
    // The data source's name; empty when it is not installed.
    virtual QString dsname(int32_t id) = 0;
    // The installed revision; 0 when it is not installed.
    virtual int32_t DSRevision(int32_t id) = 0;
    // The food key of the first food of that name in the listed data sources; empty when none.
    virtual QString FindFoodID(const QString &name, const QVector<int32_t> &dataSourceIds) = 0;
};

class DataSources {
public:
    virtual ~DataSources() = default;
    // The shared server, created on first call; null when there is none.
    virtual DataSourceServer *Server() { return nullptr; }
};

// The data sources once installed, else the least default.
DataSources &InstalledDataSources();
// Null goes back to the least default.
void SetDataSources(std::shared_ptr<DataSources> sources);
