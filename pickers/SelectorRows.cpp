// The selector's fill and order over the installed data sources.
#include "pickers/SelectorRows.h"

#include "common/diagnostics/WER.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"

#include <algorithm>

QVector<InstalledDataSource> InstalledDataSourcesOf(Server *server)
{
    QVector<InstalledDataSource> installed;
    if (!server)
        return installed;
    DataSources &registry = server->Registry();
    const int32_t count = registry.count();
    installed.reserve(count);
    for (int32_t position = 1; position <= count; ++position) {
        const std::shared_ptr<cxsdrv> source = registry.items(position);
        if (source)
            installed.push_back({source->id(), source->name(), source->Country()});
    }
    return installed;
}

QString SelectorRowText(const InstalledDataSource &source)
{
    return source.name.isEmpty() ? QString::number(source.id) : source.name;
}

namespace {
QString SortText(const QString &text, int32_t row)
{
    if (!text.isEmpty())
        return text;
    return QStringLiteral("zzzzzzzzzz") + QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0'));
}
} // namespace

int CompareSelectorNames(const QString &text1, int32_t row1, const QString &text2, int32_t row2)
{
    const int order = QString::compare(SortText(text1, row1), SortText(text2, row2), Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool FillSelectorRows(const QVector<InstalledDataSource> *installed, const QVector<int32_t> &tickedIds,
                      QVector<int32_t> &hidden, const DataSourceOfferRules &rules, QVector<SelectorRow> &rows)
{
    QVector<int32_t> remembered = hidden;
    for (int32_t id : tickedIds) {
        const bool known = remembered.contains(id);
        WER::ReportAssert(!known, QStringLiteral("CXL8287387"));
        if (!known)
            remembered.push_back(id);
    }
    rows.clear();
    if (!installed)
        return false;
    rows.reserve(installed->size());
    for (const InstalledDataSource &source : *installed) {
        const qsizetype at = remembered.indexOf(source.id);
        if (at < 0 && !DataSourceIsOffered(source.id, source.country, rules))
            continue;
        rows.push_back({SelectorRowText(source), source.id, at >= 0});
        if (at >= 0)
            remembered.remove(at);
    }
    SortSelectorRows(rows);
    hidden = remembered;
    return true;
}

void SortSelectorRows(QVector<SelectorRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const SelectorRow &a, const SelectorRow &b) {
        // Listed rows never have an empty text, so the indexes never decide.
        return CompareSelectorNames(a.text, 0, b.text, 0) < 0;
    });
}
