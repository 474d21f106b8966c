// One run of the food-description matcher: the description normalised, scored
// against each data source in passes (as written, once for each phrase rule it
// holds, once without its droppable terms), every matched base food ranked and
// sorted into the result lists, and the best candidates split off.
#include "curation/matching/MapFDDFoodsBuilder.h"

#include "common/IdPairs.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/MyRecordset.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "session/DBClass.h"

#include <algorithm>

MapFDDFoodsBuilder::MapFDDFoodsBuilder() = default;
MapFDDFoodsBuilder::~MapFDDFoodsBuilder() = default;

namespace {

const QChar MatcherComma(QLatin1Char(','));
// The lead position of a food that neither the base keyword nor (for a long
// description) the second term matched.
constexpr int32_t MatcherNoLead = 99;
// Entries of the rank-3 list (with Matches2) beyond which no more are listed.
constexpr int32_t MatcherListThreeCap = 200;
// The run's place on the procedure stack of an error report.
constexpr int32_t MatcherProcRun = 87230;

// Whether an alternatives text ("raw;;" or ";") holds an empty alternative: a
// piece before its last ";" that is empty.
bool MatcherHasEmptyAlternative(const QString &alternatives)
{
    const QStringList pieces = alternatives.split(QLatin1Char(';'));
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        if (pieces[i].isEmpty())
            return true;
    return false;
}

// The rank of a base food: 1 or 2 for list 1, 3 for list 3, higher for none.
int32_t MatcherRank(int32_t terms, int32_t hits, int32_t minimumHits, int32_t nameParts, int32_t lead)
{
    int32_t rank = 0;
    if (hits >= terms)
        rank = 1;
    else if (hits < minimumHits)
        rank = 3;
    else if (hits >= nameParts)
        rank = 1; // as many hits as the food's name has parts: a full match
    else
        rank = terms - hits + 1;
    if (lead > 2)
        rank += 10;
    else if (lead == 2)
        rank += 1;
    return rank;
}

} // namespace

void MapFDDFoodsBuilder::ProcessFoodDescription(const QString &description)
{
    DebugMod::ProcFrame frame(MatcherProcRun);
    const QString s = NormaliseDescription(QString(description).replace(QLatin1Char('-'), QLatin1Char(' ')));

    Matches1 = KeyedCollection<QString>(false);
    Matches1A = KeyedCollection<QString>(false);
    Matches1B = KeyedCollection<QString>(false);
    Matches2 = KeyedCollection<QString>(false);
    Matches3 = KeyedCollection<QString>(false);
    Matches1Hits = KeyedCollection<int32_t>(false);
    // Nothing left to score (a description that begins with ",<" or ",+").
    if (s.isEmpty())
        return;

    for (int32_t i = 0; i < Sources.Count(); ++i) {
        cxsdrv &dataSource = *Sources.At(i);
        ScorePass(s, dataSource);
        ApplyPhraseRules(s, dataSource);
        const QString t = StripDroppedTerms(s, dataSource);
        if (t != s)
            ScorePass(t, dataSource);
    }

    int32_t top = 0;
    Matches1Hits.ForEach([&](const QString &, int32_t hits) { top = std::max(top, hits); });
    int32_t bestSource = MatcherNoLead;
    Matches1Hits.ForEach([&](const QString &key, int32_t hits) {
        if (hits == top)
            bestSource = std::min(bestSource, SourceIndex(GlobalX::PairFirst(key)));
    });
    Matches1.ForEach([&](const QString &key, const QString &line) {
        const bool best = Matches1Hits.Item(key) == top && SourceIndex(GlobalX::PairFirst(key)) == bestSource;
        (best ? Matches1A : Matches1B).Add(key, line);
    });
}

QString MapFDDFoodsBuilder::NormaliseDescription(const QString &text)
{
    QString s = text;
    if (s.contains(QLatin1Char('_')))
        s.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (s.startsWith(QLatin1String("fish,fresh,"), Qt::CaseInsensitive))
        s = GlobalX::ReplaceAll(s, QStringLiteral("fish,fresh,"), QStringLiteral("fish,"));
    // "carton" leaves the middle of a description only.
    if ((s + MatcherComma).contains(QLatin1String("carton,"), Qt::CaseInsensitive))
        s = GlobalX::ReplaceAll(s, QStringLiteral(",carton,"), QStringLiteral(","));
    // A brand ("<...>") or an addition ("+...") ends what is matched.
    qsizetype cut = s.indexOf(QLatin1String(",<"), 0, Qt::CaseInsensitive);
    if (cut >= 0)
        s.truncate(cut);
    cut = s.indexOf(QLatin1String(",+"), 0, Qt::CaseInsensitive);
    if (cut >= 0)
        s.truncate(cut);

    QStringList parts = s.split(MatcherComma);
    if (parts.size() < 2)
        return s;
    bool emptied = false;
    // Of a part and a longer one that begins with it only the longer stays; of
    // equal parts only the first.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        for (qsizetype j = 0; j < parts.size(); ++j) {
            if (i == j || parts[i].isEmpty() || parts[j].isEmpty())
                continue;
            if (parts[i].startsWith(parts[j], Qt::CaseInsensitive)) {
                parts[j].clear();
                emptied = true;
            } else if (parts[j].startsWith(parts[i], Qt::CaseInsensitive)) {
                parts[i].clear();
                emptied = true;
            }
        }
    }
    for (QString &part : parts) {
        if (part.startsWith(QLatin1String("other "), Qt::CaseInsensitive) ||
            part.startsWith(QLatin1String("other("), Qt::CaseInsensitive)) {
            part.clear();
            emptied = true;
        }
    }
    if (!emptied)
        return s;
    // Every gap closes, however many parts went in a row, so that no empty term
    // is left to count against the foods.
    s = GlobalX::ReplaceUntilStable(parts.join(MatcherComma), QStringLiteral(",,"), QStringLiteral(","));
    if (s.startsWith(MatcherComma))
        s.remove(0, 1);
    if (s.endsWith(MatcherComma))
        s.chop(1);
    return s;
}

void MapFDDFoodsBuilder::ScorePass(const QString &text, cxsdrv &dataSource)
{
    const QString s = NormaliseDescription(text);
    const QStringList terms = s.split(MatcherComma);
    const auto n = static_cast<int32_t>(terms.size());
    const QString &baseKeyword = terms.front();

    std::vector<TermPostings> matchSets(terms.size());
    for (int32_t k = 0; k < n; ++k)
        if (!GlobalX::TrimBlanks(terms[k]).isEmpty())
            matchSets[k] = MatchTerm(terms[k], dataSource, baseKeyword, s);

    // Counts over every food position of the data source, not a fixed number.
    const int32_t count = dataSource.count();
    std::vector<int32_t> hits(static_cast<size_t>(std::max(count, 0)), 0);
    std::vector<int32_t> lead(hits.size(), MatcherNoLead);
    for (int32_t k = 0; k < n; ++k) {
        const bool fixesLead = k == 0 || (k == 1 && n > 4);
        for (const auto &[f, q] : matchSets[k].Entries()) {
            if (f < 0 || f >= count)
                continue;
            ++hits[f];
            if (fixesLead && q < lead[f])
                lead[f] = q;
        }
    }

    const int32_t minimumHits = MinimumHits(n);
    const QString abbreviation = dataSource.Abbrev();
    const QString dataSourceId = QString::number(dataSource.id()) + QLatin1Char(':');
    for (int32_t f = 0; f < count; ++f) {
        const int32_t h = hits[f];
        if (h <= 0)
            continue;
        const auto position = static_cast<int16_t>(f);
        const QString name = dataSource.FoodNames(position);
        const int32_t rank = MatcherRank(n, h, minimumHits, static_cast<int32_t>(name.count(MatcherComma)) + 1, lead[f]);
        if (rank > 3)
            continue;
        const QString key = dataSourceId + QString::number(dataSource.FoodIDs(position));
        if (rank == 3) {
            if (Matches2.Count() + Matches3.Count() >= MatcherListThreeCap || Matches3.Contains(key))
                continue;
        } else if (Matches1.Contains(key)) {
            // Found again: the line of its first pass stays, its count rises.
            int32_t &kept = Matches1Hits.Item(key);
            kept = std::max(kept, h);
            continue;
        }
        const QString line = abbreviation + QStringLiteral(": ") + name + QLatin1Char(' ') +
                             MapToSuffix(dataSource, f) + QStringLiteral(" {") + QString::number(h) +
                             QLatin1Char('-') + s + QLatin1Char('}');
        if (rank == 3) {
            Matches3.Add(key, line);
        } else {
            Matches1.Add(key, line);
            Matches1Hits.Add(key, h);
        }
    }
}

void MapFDDFoodsBuilder::ApplyPhraseRules(const QString &s, cxsdrv &dataSource)
{
    for (int32_t i = 0; i < PhraseRules.Count(); ++i) {
        const QString phrase = PhraseRules.KeyAt(i);
        if (ContainsWholeTerms(s, phrase))
            ScorePass(GlobalX::ReplaceAll(s, phrase, PhraseRules.At(i)), dataSource);
    }
}

bool MapFDDFoodsBuilder::ContainsWholeTerms(const QString &text, const QString &phrase)
{
    if (!text.contains(phrase, Qt::CaseInsensitive))
        return false;
    const QString commaPhrase = MatcherComma + phrase;
    return text.compare(phrase, Qt::CaseInsensitive) == 0 || text.endsWith(commaPhrase, Qt::CaseInsensitive) ||
           text.contains(commaPhrase + MatcherComma, Qt::CaseInsensitive) ||
           text.startsWith(phrase + MatcherComma, Qt::CaseInsensitive);
}

QString MapFDDFoodsBuilder::StripDroppedTerms(const QString &s, const cxsdrv &dataSource)
{
    const QStringList parts = s.split(MatcherComma);
    const TermMap *group = TermRuleGroup(dataSource.Abbrev(), QString::number(priority), parts.front(), false);
    QString result;
    for (const QString &part : parts) {
        if (group && group->Contains(part) && MatcherHasEmptyAlternative(group->Item(part)))
            continue;
        if (!result.isEmpty())
            result += MatcherComma;
        result += part;
    }
    return result;
}

int32_t MapFDDFoodsBuilder::MinimumHits(int32_t termCount)
{
    switch (termCount) {
    case 1: return 1;
    case 2:
    case 3:
    case 4: return 2;
    case 5:
    case 6: return 3;
    case 7: return 4;
    case 8:
    case 9: return 5;
    default: return 6;
    }
}

QString MapFDDFoodsBuilder::MapToSuffix(cxsdrv &dataSource, int32_t position)
{
    QString sourceId;
    QString userId1;
    QString userId2;
    QString mapTo;
    dataSource.GetAdvancedInfo(QString::number(dataSource.FoodIDs(static_cast<int16_t>(position))), sourceId, userId1,
                               userId2, mapTo);
    if (mapTo.isEmpty())
        return QString();
    ::Server *server = SharedServer();
    return QStringLiteral(" -> ") + (server ? server->FoodName1(mapTo) : QString());
}

int32_t MapFDDFoodsBuilder::SourceIndex(int32_t dataSourceId) const
{
    for (int32_t i = 0; i < Sources.Count(); ++i)
        if (Sources.At(i)->id() == dataSourceId)
            return i;
    return -1;
}

bool MapFDDFoodsBuilder::HasDocFoods(DBClass &database, int32_t docId)
{
    auto rs = database.OpenRecordset(QStringLiteral("SELECT * FROM DocFoods WHERE id=") + QString::number(docId));
    const bool any = !rs->EOF_();
    rs->CloseRS();
    return any;
}

int32_t MapFDDFoodsBuilder::NextDocFoodsSeqNo(DBClass &database, int32_t docId)
{
    auto rs = database.OpenRecordset(QStringLiteral("SELECT SeqNo FROM DocFoods WHERE id=") + QString::number(docId) +
                                     QStringLiteral(" ORDER BY SeqNo DESC;"));
    int32_t next = 0;
    if (!rs->EOF_())
        next = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("SeqNo")), 0) + 1;
    rs->CloseRS();
    return next;
}

QString MapFDDFoodsBuilder::CommaPart(const QString &text, int32_t n)
{
    if (!text.contains(MatcherComma))
        return text;
    const QStringList parts = text.split(MatcherComma);
    return n >= 0 && n < parts.size() ? parts[n] : QString();
}
