// The food-composition data sources as the session reaches them: the shared
// server over the installed data sources, which the data sources install at
// start-up. The least default has no server, so the revision check at open and
// the data-source food lookup find nothing.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

class CxObject;
struct FoodMeasureInfo;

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

    // For the nutrient data cache and measures
    // A data-source food's (key with ":") value of a nutrient per 100 g, per
    // megajoule and per 100 g of dry weight; a food that is not there gives -32
    // in every value output and an empty quantity text, else the last three
    // outputs keep what the caller passed.
    virtual void NutVal(const QString &foodKey, int32_t nutId, float &n100, float &nmj, float &n100dw,
                        const QString &NUnits, float &nwtperunit, float &nkjperunit, QString &Qty)
    {
        (void)foodKey, (void)nutId, (void)NUnits;
        n100 = nmj = n100dw = nwtperunit = nkjperunit = -32.0f;
        Qty.clear();
    }
    // Fills the measure information of a data-source food; a food that is not there leaves it as passed.
    virtual void GetMeasInfo(const QString &foodKey, FoodMeasureInfo &info) { (void)foodKey, (void)info; }
    // The id, as text, of the food of exactly that name in the data source; empty when none.
    virtual QString foodid(const QString &name, int32_t dataSourceId)
    {
        (void)name, (void)dataSourceId;
        return {};
    }
    // The shared retention-factor profiles; null when there are none.
    virtual std::shared_ptr<CxObject> RetentionFactorProfiles() { return nullptr; }
    // The newest last-modified time of the data-source files loaded for the open
    // database; invalid when none was loaded.
    virtual QDateTime NewestLoadedFileTime() { return {}; }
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
