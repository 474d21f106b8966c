// The food-composition data sources as the session reaches them: the shared
// server over the installed data sources, which the data sources install at
// start-up. The least default has no server, so the revision check at open and
// the data-source food lookup find nothing. A server's own least answers are
// those for a data source that is not installed.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>

class CxObject;
struct FoodMeasureInfo;
namespace Publics {
struct FoodNameArrays;
}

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

    // For the food-name cache, food keys and display names.
    // Empties the registry; the next open of a database fills it again.
    virtual void Refresh() {}
    // Reads again the data sources whose files changed; IsChanged becomes true when one did.
    virtual void Refresh2(bool &IsChanged) { (void)IsChanged; }
    // Appends the foods of the listed data sources (entries 1..n; every one in an
    // interview session) to the arrays, giving them slot 0 first when they are
    // empty. A data source goes in whole while the names stay below 32000, else
    // it and every later one are left out and one box says so. The least form
    // knows no data source and appends nothing.
    virtual void GetFoodNames(Publics::FoodNameArrays &arrays, const QVector<int32_t> &dataSourceIds);
    // The id of the first data source of that name, letter case ignored; -1 when none.
    virtual int32_t dsid(const QString &name)
    {
        (void)name;
        return -1;
    }
    // The food's name; empty for a food the data source does not hold.
    virtual QString FoodName(int32_t dataSourceId, int32_t foodId) { return MissingFoodName(dataSourceId, foodId); }
    // The first 6 characters of the data source's abbreviation; empty when it is not installed.
    virtual QString DSAbbreviation(int32_t id)
    {
        (void)id;
        return {};
    }
    // True when the key's data source is installed and holds a food of its numeric food id.
    virtual bool FoodExists(const QString &foodKey)
    {
        (void)foodKey;
        return false;
    }

    // The name given for a food of a data source that is not installed.
    static QString MissingFoodName(int32_t dataSourceId, int32_t foodId);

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

class DataSourceAccess {
public:
    virtual ~DataSourceAccess() = default;
    // The shared server, created on first call; null when there is none.
    virtual DataSourceServer *Server() { return nullptr; }
};

// The data sources once installed, else the least default.
DataSourceAccess &InstalledDataSources();
// Null goes back to the least default.
void SetDataSources(std::shared_ptr<DataSourceAccess> sources);
