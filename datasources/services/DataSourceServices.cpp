// The session's data-source interfaces filled from the shared server: every
// question goes to SharedServer and its registry, made on first use.
#include "datasources/services/DataSourceServices.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/ChangeReports.h"
#include "datasources/services/Measures.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

#include <QFileInfo>

namespace {

// The server as the session asks it. Every answer is the registry's; without a
// server (an error report or a forced close under way) each is the answer for a
// data source that is not installed.
class SharedServerAnswers : public DataSourceServer {
public:
    void RefreshDataSources(const QString &databaseFolder) override
    {
        if (::Server *server = SharedServer())
            server->Registry().Refresh(databaseFolder);
    }
    QString dsname(int32_t id) override { return server() ? server()->dsname(id) : QString(); }
    int32_t DSRevision(int32_t id) override { return server() ? server()->DSRevision(id) : 0; }
    QString FindFoodID(const QString &name, const QVector<int32_t> &dataSourceIds) override
    {
        return server() ? server()->FindFoodID(name, dataSourceIds) : QString();
    }
    void Refresh() override
    {
        if (server())
            server()->Refresh();
    }
    void Refresh2(bool &IsChanged) override
    {
        IsChanged = false;
        if (server())
            server()->Refresh2(IsChanged);
    }
    void GetFoodNames(Publics::FoodNameArrays &arrays, const QVector<int32_t> &dataSourceIds) override
    {
        DataSourceServer::GetFoodNames(arrays, dataSourceIds); // slot 0
        if (!server())
            return;
        QVector<int32_t> status(arrays.status.begin(), arrays.status.end());
        QVector<int32_t> icons(arrays.icons.begin(), arrays.icons.end());
        server()->GetFoodNames(arrays.names, arrays.keys, arrays.folders, arrays.dataSources, status, icons,
                               &dataSourceIds);
        arrays.status.assign(status.begin(), status.end());
        arrays.icons.assign(icons.begin(), icons.end());
    }
    int32_t dsid(const QString &name) override { return server() ? server()->dsid(name) : -1; }
    QString FoodName(int32_t dataSourceId, int32_t foodId) override
    {
        return server() ? server()->FoodName(dataSourceId, foodId) : MissingFoodName(dataSourceId, foodId);
    }
    QString DSAbbreviation(int32_t id) override { return server() ? server()->DSAbbreviation(id) : QString(); }
    bool FoodExists(const QString &foodKey) override { return server() && server()->FoodExists(foodKey); }
    void NutVal(const QString &foodKey, int32_t nutId, float &n100, float &nmj, float &n100dw, const QString &NUnits,
                float &nwtperunit, float &nkjperunit, QString &Qty) override
    {
        if (!server()) {
            DataSourceServer::NutVal(foodKey, nutId, n100, nmj, n100dw, NUnits, nwtperunit, nkjperunit, Qty);
            return;
        }
        server()->Registry().NutVal(foodKey, nutId, n100, nmj, n100dw, NUnits, nwtperunit, nkjperunit, Qty);
    }
    void GetMeasInfo(const QString &foodKey, FoodMeasureInfo &info) override
    {
        if (!server())
            return;
        server()->GetMeasInfo(foodKey, info.names, info.weights, info.hasServe, info.hasVolume, info.isLiquid,
                              info.defaultMeasure, info.volumeML, info.volumeG, info.ediblePortion);
    }
    QString foodid(const QString &name, int32_t dataSourceId) override
    {
        return server() ? server()->foodid(name, QString::number(dataSourceId)) : QString();
    }
    std::shared_ptr<CxObject> RetentionFactorProfiles() override
    {
        return server() ? server()->RetentionFactorProfiles() : nullptr;
    }
    QDateTime NewestLoadedFileTime() override
    {
        QDateTime newest;
        if (!server())
            return newest;
        DataSources &registry = server()->Registry();
        for (int32_t position = 1; position <= registry.count(); ++position) {
            const QDateTime &time = registry.items(position)->FileTime();
            if (time.isValid() && (!newest.isValid() || time > newest))
                newest = time;
        }
        return newest;
    }

private:
    static ::Server *server() { return SharedServer(); }
};

class SharedServerAccess : public DataSourceAccess {
public:
    DataSourceServer *Server() override { return SharedServer() ? &answers_ : nullptr; }

private:
    SharedServerAnswers answers_;
};

// Files of the nutrient data cache: opened with every record, so that the
// cache never goes back to a file that may have changed under it.
class CxsFiles : public DataSourceFiles {
public:
    std::shared_ptr<DataSourceFile> Open(const QString &path) override
    {
        if (!QFileInfo(path).isFile())
            return nullptr;
        auto reader = std::make_shared<cxsdrv>();
        try {
            reader->Init(path, false, true);
        } catch (const CxError &) {
            // A damaged cache file is only a cache that must be built again.
            return nullptr;
        }
        if (!reader->IsLoaded())
            return nullptr;
        return std::make_shared<CxsFile>(std::move(reader));
    }
    bool SaveAs(DataSourceFile &source, const QString &path) override
    {
        auto *file = dynamic_cast<CxsFile *>(&source);
        return file && file->Reader().SaveAs(path);
    }
};

} // namespace

void CxsFile::NutVal3(int32_t foodId, int32_t nutId, float &n100, float &nmj, float &n100dw, const QString &NUnits,
                      float &nwtperunit, float &nkjperunit, QString &Qty)
{
    // A food mapped to a food of an installed data source reads it through the
    // shared registry; without one it reads as unknown.
    static DataSources none;
    DataSources &registry = SharedServer() ? SharedServer()->Registry() : none;
    reader_->NutVal3(registry, foodId, nutId, n100, nmj, n100dw, NUnits, nwtperunit, nkjperunit, Qty);
}

void InstallDataSourceServices()
{
    SetDataSources(std::make_shared<SharedServerAccess>());
    SetDataSourceFiles(std::make_shared<CxsFiles>());
    SetStandardMeasures(std::make_shared<MeasuresService>());
    ChangeReports::InstallAnalysisComparison();
}
