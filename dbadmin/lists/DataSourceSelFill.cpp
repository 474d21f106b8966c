// The checked data-source list's refill. Unlike the shared list-filling helper
// it applies no variant or edition rule: only the published source and the
// country decide, and a list without a session offers nothing new.
#include "dbadmin/lists/DataSourceSelFill.h"

#include "dbadmin/browser/ObjectListControl.h"

#include "common/diagnostics/WER.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "session/DBClass.h"

namespace DataSourceSelFill {

void xxxxFillListWithDataSources(ObjectListControl &lb, DBClass *currentDB, CXListModule::RememberedTicks *hidden,
                                 int32_t country)
{
    CXListModule::RememberedTicks remembered;
    if (hidden)
        hidden->ForEach([&](const QString &key, int32_t id) { remembered.Add(key, id); });
    for (int32_t row = 0; row < lb.ListCount(); ++row) {
        if (!lb.Selected(row))
            continue;
        const int32_t id = lb.ItemData(row);
        const QString key = QString::number(id);
        // The caller never remembers a shown tick; when it does, the entry
        // already remembered stands.
        if (remembered.Contains(key)) {
            WER::ReportAssert(false, QStringLiteral("DSL8287388"));
            continue;
        }
        remembered.Add(key, id);
    }
    lb.Clear();

    Server *server = SharedServer();
    if (!server)
        return;
    // An unpublished database's id is Null or empty: it matches no source.
    QString publishId;
    if (currentDB && !currentDB->PublishID().IsNull())
        publishId = currentDB->PublishID().ToString();
    DataSources &registry = server->Registry();
    const int32_t count = registry.count();
    for (int32_t position = 1; position <= count; ++position) {
        const std::shared_ptr<cxsdrv> source = registry.items(position);
        if (!source)
            continue;
        const int32_t id = source->id();
        const QString key = QString::number(id);
        bool eligible = currentDB && (publishId.isEmpty() || key != publishId);
        if (eligible && country > 0)
            eligible = source->Country() == country || (id > 1024 && source->Country() == -1);
        const bool isRemembered = remembered.Contains(key);
        if (!isRemembered && !eligible)
            continue;
        QString text = source->name();
        if (country == -1)
            text = CXListModule::CountryAbbreviation(source->Country()) + QStringLiteral(": ") + text;
        lb.AddItem(text);
        lb.SetItemData(lb.NewIndex(), id);
        lb.SetSelected(lb.NewIndex(), isRemembered);
        if (isRemembered)
            remembered.Remove(key);
    }
    if (hidden)
        *hidden = std::move(remembered);
}

} // namespace DataSourceSelFill

namespace DataSourceSelFill {

QRect InnerListPlace(int innerWidth, int innerHeight, bool isBorder, int unitsPerPixel)
{
    const int p = isBorder ? 0 : unitsPerPixel;
    return QRect(-p, -p, innerWidth + 2 * p, innerHeight + 2 * p);
}

} // namespace DataSourceSelFill
