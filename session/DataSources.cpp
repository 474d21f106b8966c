// The installed data sources, and the least answers of a server that knows no
// data source.
#include "session/DataSources.h"

#include "common/ControlLookups.h"
#include "session/ServiceSlot.h"

DataSourceAccess &InstalledDataSources()
{
    return ServiceSlot<DataSourceAccess>::InUse();
}

void SetDataSources(std::shared_ptr<DataSourceAccess> sources)
{
    ServiceSlot<DataSourceAccess>::Install(std::move(sources));
}

QString DataSourceServer::MissingFoodName(int32_t dataSourceId, int32_t foodId)
{
    return QStringLiteral("unknown:datasource is missing <") + QString::number(dataSourceId) + QLatin1Char(':') +
           QString::number(foodId) + QLatin1Char('>');
}

void DataSourceServer::GetFoodNames(Publics::FoodNameArrays &arrays, const QVector<int32_t> &dataSourceIds)
{
    (void)dataSourceIds;
    if (arrays.names.isEmpty()) {
        arrays = Publics::FoodNameArrays{};
        arrays.names = arrays.keys = arrays.folders = arrays.dataSources = QStringList{QString()};
        arrays.status.assign(1, 0);
        arrays.icons.assign(1, 0);
    }
}
