// The installed data sources, and the rule by which the food-name lists take
// the foods of the selected data sources.
#include "session/DataSources.h"

#include "common/ControlLookups.h"
#include "common/MessageBoxes.h"
#include "session/ServiceSlot.h"
#include "session/StartupHooks.h"

namespace {

// The names stay below this many entries, so that 16-bit readers of the lists
// still find every entry.
constexpr qsizetype kNameLimit = 32000;

bool isListed(int32_t id, const QVector<int32_t> &dataSourceIds)
{
    for (qsizetype i = 1; i < dataSourceIds.size(); ++i)
        if (dataSourceIds[i] == id)
            return true;
    return false;
}

} // namespace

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

// A data source's whole count, hidden foods included, decides whether it fits;
// once one does not, no later one is taken either, however small.
void DataSourceServer::GetFoodNames(Publics::FoodNameArrays &arrays, const QVector<int32_t> &dataSourceIds)
{
    if (arrays.names.isEmpty()) {
        arrays = Publics::FoodNameArrays{};
        arrays.names = arrays.keys = arrays.folders = arrays.dataSources = QStringList{QString()};
        arrays.status.assign(1, 0);
        arrays.icons.assign(1, 0);
    }
    const bool everyDataSource = InstalledStartupHooks().InterviewMode();
    bool exceeded = false;
    const int32_t loaded = count();
    for (int32_t position = 1; position <= loaded; ++position) {
        DataSourceFoodNames *source = items(position);
        if (!source || (!everyDataSource && !isListed(source->id(), dataSourceIds)))
            continue;
        exceeded = exceeded || (arrays.names.size() - 1) + source->count() >= kNameLimit;
        if (exceeded)
            continue;
        source->GetNames(arrays.names, arrays.keys, arrays.folders);
        const QString name = source->name();
        const qsizetype size = arrays.names.size();
        arrays.dataSources.reserve(size);
        while (arrays.dataSources.size() < size)
            arrays.dataSources.append(name);
        arrays.status.resize(static_cast<size_t>(size), 0xD01);
        arrays.icons.resize(static_cast<size_t>(size), 4);
    }
    if (exceeded)
        GlobalX::InformationBox(QStringLiteral("Unable to load all foodnames. Maxiumum limit exceeded."));
}
