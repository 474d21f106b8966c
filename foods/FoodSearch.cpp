// The ranked food search (first form: every name holding every term, one tier).
#include "foods/FoodSearch.h"

namespace FoodSearch {

void SplitSearchTerms(const QString &text, QStringList &terms, QString &qualifier)
{
    terms = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qualifier.clear();
}

bool MatchesAllTerms(const QString &name, const QStringList &terms)
{
    for (const QString &term : terms)
        if (!name.contains(term, Qt::CaseInsensitive))
            return false;
    return true;
}

int16_t RankTier(const QString &, const QStringList &) { return 1; }
bool AllTermsAtWordStart(const QString &name, const QStringList &terms) { return MatchesAllTerms(name, terms); }
bool StartsWithText(const QString &text, const QString &prefix)
{
    return prefix.isEmpty() || text.startsWith(prefix, Qt::CaseInsensitive);
}
QString SourceText(const QString &folder, const QString &dataSourceName)
{
    if (!folder.isEmpty() && !dataSourceName.isEmpty())
        return folder + QLatin1Char('.') + dataSourceName;
    return folder.isEmpty() ? dataSourceName : folder;
}
bool MatchesAllTermsSimple(const QString &text, const QStringList &terms) { return MatchesAllTerms(text, terms); }
bool ContainsAllTerms(const QString &text, const QStringList &terms) { return MatchesAllTerms(text, terms); }
bool AllTermsAtWordStartExceptSlash(const QString &text, const QStringList &terms)
{
    return MatchesAllTerms(text, terms);
}
bool ContainsAllElements(const QString &text, const QStringList &elements) { return MatchesAllTerms(text, elements); }
bool ArrayContainsText(const QStringList &elements, const QString &text)
{
    return elements.contains(text, Qt::CaseInsensitive);
}

bool SearchScope::PassesStatusFilter(int32_t status) const
{
    return ((status & includeStatus) != 0 || includeStatus == 0) && (status & excludeStatus) == 0;
}

void RankEntries(const Publics::FoodNameArrays &arrays, const QString &filter, const SearchScope &scope,
                 RankedTiers &tiers)
{
    QStringList terms;
    QString qualifier;
    SplitSearchTerms(filter.toLower(), terms, qualifier);
    const QString excluded = QString::number(scope.excludeDocId);
    for (auto &t : tiers.tier)
        t.clear();
    for (qsizetype i = 1; i < arrays.names.size(); ++i) {
        const int32_t status = size_t(i) < arrays.status.size() ? arrays.status[size_t(i)] : 0;
        if (!scope.PassesStatusFilter(status) || arrays.keys.value(i).compare(excluded, Qt::CaseInsensitive) == 0)
            continue;
        if (MatchesAllTerms(arrays.names.at(i), terms))
            tiers.tier[0].push_back(int32_t(i));
    }
}

void SearchAndRank(const Publics::FoodNameArrays &arrays, const QString &filter, const RankedSearchOptions &options,
                   RankedSearchHost &host, bool &interrupted)
{
    interrupted = false;
    host.ClearSelectedKey();
    RankedTiers tiers;
    RankEntries(arrays, filter, options.scope, tiers);
    host.SetBaseQName(QString());
    host.SetRowCount(int32_t(tiers.tier[0].size()) + 1);
    host.SelectFirstRowIfDue();
    int32_t row = 1;
    for (int32_t position : tiers.tier[0])
        host.WriteHitRow(row++, position);
    if (row < host.RowCount())
        host.SetRowCount(row);
}

} // namespace FoodSearch
