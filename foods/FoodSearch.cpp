// The ranked pass: every entry of a name list tested against the terms of the
// filter, sorted into three tiers and written as rows through the host. A
// keystroke searches tens of thousands of names, so the names are kept folded,
// with the names each word-start character begins and the last search's finds
// at hand; the folded form is rebuilt whenever the list searched changes.
#include "foods/FoodSearch.h"

#include "foods/FoldedText.h"
#include "foods/PreparedNames.h"

#include <algorithm>
#include <optional>

namespace FoodSearch {

namespace {

inline uint64_t charBit(char16_t c) { return PreparedCharBit(c); }
inline uint64_t pairBit(char16_t a, char16_t b) { return PreparedPairBit(a, b); }

// Appends the name folded exactly as Folded::Fold folds it, with no text of
// its own in between; true when every character of the name is below 128.
bool appendFolded(QString &out, const QString &name)
{
    const qsizetype at = out.size();
    const qsizetype n = name.size();
    out.resize(at + n);
    char16_t *p = reinterpret_cast<char16_t *>(out.data()) + at;
    const char16_t *s = reinterpret_cast<const char16_t *>(name.constData());
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        any |= c;
        if (c < 0x80) {
            p[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, s[i + 1]));
            const bool pair = QChar::requiresSurrogates(folded);
            p[i] = pair ? QChar::highSurrogate(folded) : c;
            p[i + 1] = pair ? QChar::lowSurrogate(folded) : s[i + 1];
            ++i;
            continue;
        }
        const char32_t folded = QChar::toCaseFolded(char32_t(c));
        p[i] = folded <= 0xFFFF && !QChar::isSurrogate(folded) ? char16_t(folded) : c;
    }
    return any < 0x80;
}

void prepare(PreparedNames &p, const QStringList &names)
{
    static uint64_t generations = 0;
    const qsizetype n = names.size();
    p.source = names;
    p.generation = ++generations;
    qsizetype total = 0;
    for (const QString &name : names)
        total += name.size() + 2;
    p.wrapped.clear();
    p.wrapped.reserve(total);
    p.start.assign(size_t(n) + 1, 0);
    p.charMask.assign(size_t(n), 0);
    p.pairMask.assign(size_t(n), 0);
    p.dotName.assign(size_t(n), 0);
    p.plainName.assign(size_t(n), 0);
    p.partStart.clear();
    p.partStart.reserve(size_t(n) * 4);
    p.partsFrom.assign(size_t(n) + 1, 0);
    p.partCharMask.assign(size_t(n), 0);
    p.terms.reset();
    for (auto &list : p.asciiStarts)
        list.clear();
    p.otherStarts.clear();
    for (qsizetype i = 0; i < n; ++i) {
        const QString &name = names.at(i);
        p.start[size_t(i)] = p.wrapped.size();
        p.wrapped += QLatin1Char(',');
        p.plainName[size_t(i)] = appendFolded(p.wrapped, name);
        p.wrapped += QLatin1Char(',');
        p.dotName[size_t(i)] = name.startsWith(QLatin1Char('.'));
        const char16_t *w = reinterpret_cast<const char16_t *>(p.wrapped.constData()) + p.start[size_t(i)];
        const qsizetype len = name.size() + 2;
        uint64_t chars = 0;
        uint64_t pairs = 0;
        uint64_t partChars = 0;
        p.partsFrom[size_t(i)] = p.partStart.size();
        for (qsizetype k = 1; k < len; ++k) {
            if (!Folded::IsWordSeparator(QChar(w[k - 1])))
                continue;
            if (w[k - 1] == u',' && k < len - 1) {
                qsizetype begin = k;
                while (begin < len - 1 && w[begin] == u' ')
                    ++begin;
                p.partStart.push_back(int32_t(begin - 1));
                partChars |= charBit(w[begin]);
            }
            chars |= charBit(w[k]);
            std::vector<int32_t> &list = w[k] < 128 ? p.asciiStarts[w[k]] : p.otherStarts[w[k]];
            if (list.empty() || list.back() != int32_t(i))
                list.push_back(int32_t(i));
            if (k + 1 < len)
                pairs |= pairBit(w[k], w[k + 1]);
        }
        p.charMask[size_t(i)] = chars;
        p.pairMask[size_t(i)] = pairs;
        p.partCharMask[size_t(i)] = partChars;
    }
    p.partsFrom[size_t(n)] = p.partStart.size();
    p.start[size_t(n)] = p.wrapped.size();
}

// A term as the scan tests it: the folded text and what a name's masks must hold.
struct TermTest {
    QString text;
    QStringView synonym;
    bool anywhere = false; // began with "*": the rest may occur anywhere
    bool wild = false;     // holds wildcards the older list's rules read as such
    uint64_t need = 0;     // bit the char mask (one character) or pair mask must hold
    bool needPair = false;
    uint64_t synonymNeed = 0;

    static void requirement(QStringView t, uint64_t &bit, bool &pair)
    {
        pair = t.size() >= 2;
        bit = t.isEmpty() ? 0 : pair ? pairBit(t[0].unicode(), t[1].unicode()) : charBit(t[0].unicode());
    }

    TermTest(const QString &term, bool wildcards) : text(term)
    {
        anywhere = text.startsWith(QLatin1Char('*'));
        wild = wildcards && Folded::HasWildcard(anywhere ? QStringView(text).mid(1) : QStringView(text));
        if (anywhere)
            return;
        synonym = Folded::SynonymOf(text);
        if (wild) {
            // The masks know literal characters only: the pattern is tested itself.
            const bool firstLiteral = !Folded::IsWildcard(text.at(0));
            if (firstLiteral)
                need = charBit(text.at(0).unicode());
            return;
        }
        requirement(text, need, needPair);
        bool synonymPair = false;
        requirement(synonym, synonymNeed, synonymPair);
        if (!synonym.isEmpty() && synonymPair != needPair)
            need = synonymNeed = 0; // masks of two kinds: test the texts themselves
    }

    bool Passes(const PreparedNames &p, qsizetype i) const
    {
        if (anywhere)
            return wild ? Folded::ContainsWild(p.Name(i), QStringView(text).mid(1))
                        : p.Name(i).contains(QStringView(text).mid(1));
        const uint64_t mask = needPair ? p.pairMask[size_t(i)] : p.charMask[size_t(i)];
        const QStringView wrapped = p.Wrapped(i);
        if (wild)
            return ((mask & need) == need && Folded::OccursAfterSeparatorWild(wrapped, text)) ||
                   (!synonym.isEmpty() && Folded::OccursAfterSeparator(wrapped, synonym));
        if ((mask & need) == need && Folded::OccursAfterSeparator(wrapped, text))
            return true;
        return !synonym.isEmpty() && (mask & synonymNeed) == synonymNeed &&
               Folded::OccursAfterSeparator(wrapped, synonym);
    }
};

// The names the last completed scan found by its terms (before the status and
// exclusion tests, which are made afresh each time). Typing one more letter, or
// another word, can only narrow that set, so the next scan tests those names
// only; a synonym that comes into play, or any other change, scans everything.
struct LastMatch {
    const PreparedNames *prepared = nullptr;
    uint64_t generation = 0;
    QStringList terms;
    bool prefixTest = false;
    bool wildcards = false;
    std::vector<int32_t> positions;

    bool Narrows(const PreparedNames &p, const QStringList &now, bool prefix, bool wild) const
    {
        if (prepared != &p || generation != p.generation || terms.isEmpty() || now.size() < terms.size())
            return false;
        // "?" as a plain character and "?" as a wildcard find different names.
        if (wildcards != wild)
            return false;
        if (prefixTest && !prefix)
            return false;
        for (qsizetype j = 0; j < terms.size(); ++j)
            if (!now.at(j).startsWith(terms.at(j)))
                return false;
        for (qsizetype j = 0; j < now.size(); ++j)
            if (!Folded::SynonymOf(now.at(j)).isEmpty() && (j >= terms.size() || now.at(j) != terms.at(j)))
                return false;
        return true;
    }
};

thread_local LastMatch lastMatch;

struct Scan {
    const Publics::FoodNameArrays &arrays;
    const SearchScope &scope;
    const PreparedNames &prepared;
    QString excluded;
    bool olderRules = false;

    Scan(const Publics::FoodNameArrays &a, const SearchScope &s, bool older)
        : arrays(a), scope(s), prepared(PreparedFor(a.names)), excluded(QString::number(s.excludeDocId)),
          olderRules(older)
    {
    }

    bool IsExcluded(qsizetype i) const
    {
        if (i >= arrays.keys.size())
            return false;
        const QString &key = arrays.keys.at(i);
        return key.size() == excluded.size() && key.compare(excluded, Qt::CaseInsensitive) == 0;
    }

    bool InScope(qsizetype i) const
    {
        const int32_t status = size_t(i) < arrays.status.size() ? arrays.status[size_t(i)] : 0;
        return scope.PassesStatusFilter(status) && !IsExcluded(i);
    }

    // The older list's listing of a filter made only of "/" words: the foods of
    // the sources the qualifier names, whatever their status.
    bool InQualifiedSource(qsizetype i, const QString &qualifier) const
    {
        const QString folder = i < arrays.folders.size() ? arrays.folders.at(i) : QString();
        const QString source = i < arrays.dataSources.size() ? arrays.dataSources.at(i) : QString();
        return (StartsWithText(folder, qualifier) || StartsWithText(source, qualifier)) && !IsExcluded(i);
    }

    // Fills the tiers; poll is asked after every 100th position and ends the
    // scan early when it answers true. Returns true when it did.
    // Tier 1 comes out in its order inside the tier (see orderInsideTier), the
    // weaker tiers in the list's order: they are often never written, so they
    // are ordered when they are. lead: what was typed, as that order reads it
    // (none for a blank filter and under the older list's rules).
    template <typename Poll>
    bool Run(const QString &filter, RankedTiers &tiers, std::optional<Folded::TypedLead> &lead, Poll &&poll) const
    {
        lead.reset();
        for (auto &t : tiers.tier)
            t.clear();
        QStringList terms;
        QString qualifier;
        SplitSearchTerms(Folded::Fold(filter), terms, qualifier, olderRules);
        const int32_t last = int32_t(arrays.names.size()) - 1;
        if (terms.isEmpty()) {
            const bool bySource = olderRules && !qualifier.isEmpty();
            for (int32_t i = 1; i <= last; ++i) {
                if (bySource ? InQualifiedSource(i, qualifier) : InScope(i))
                    tiers.tier[prepared.dotName[size_t(i)] ? 1 : 0].push_back(i);
                if (i % 100 == 0 && poll())
                    return true;
            }
            return false;
        }
        bool prefixTest = false;
        if (terms.first().startsWith(QLatin1Char('-'))) {
            terms.first().remove(0, 1);
            prefixTest = true;
        }
        std::vector<TermTest> tests;
        tests.reserve(size_t(terms.size()));
        for (const QString &term : terms)
            tests.emplace_back(term, olderRules);
        const QString &first = terms.first();
        const bool firstWild = olderRules && Folded::HasWildcard(first);
        std::vector<int32_t> matched;
        // The older list's reading keeps the list's order inside a tier.
        if (!olderRules)
            lead.emplace(terms);
        const Folded::TypedLead *typed = lead ? &*lead : nullptr;
        thread_local std::vector<int32_t> later[2];
        for (auto &group : later)
            group.clear();
        const TermTest *known = nullptr; // a one-character term its candidate list already proves
        auto consider = [&](int32_t i) {
            for (const TermTest &test : tests)
                if (&test != known && !test.Passes(prepared, i))
                    return;
            if (prefixTest && !(firstWild ? Folded::WildPrefixMatch(prepared.Wrapped(i).mid(1), first)
                                          : prepared.Wrapped(i).mid(1).startsWith(first)))
                return;
            matched.push_back(i);
            if (!InScope(i))
                return;
            const QStringView name = prepared.Name(i);
            const int tier = Folded::RankTierOfFolded(name, terms) - 1;
            // A name of tier 1 is ordered now, while it is at hand.
            const int place = typed && tier == 0 ? Folded::LeadOfFolded(name, prepared.PartsOf(i), *typed) : 0;
            (place == 0 ? tiers.tier[tier] : later[place - 1]).push_back(i);
        };
        // The names worth testing: those the last search found when this one
        // narrows it, or those with a word starting as a term does.
        const std::vector<int32_t> *candidates = nullptr;
        if (lastMatch.Narrows(prepared, terms, prefixTest, olderRules))
            candidates = &lastMatch.positions;
        for (const TermTest &test : tests)
            if (!test.anywhere && test.synonym.isEmpty() && !test.text.isEmpty() &&
                !(test.wild && Folded::IsWildcard(test.text.at(0)))) {
                const std::vector<int32_t> &list = prepared.WithWordStart(test.text.at(0).unicode());
                if (!candidates || list.size() < candidates->size()) {
                    candidates = &list;
                    known = test.text.size() == 1 ? &test : nullptr;
                }
            }
        if (candidates) {
            // Input is still polled after every 100th position, as a full scan does.
            int32_t nextPoll = 100;
            for (int32_t i : *candidates) {
                if (i < 1)
                    continue;
                for (; nextPoll < i; nextPoll += 100)
                    if (poll())
                        return true;
                consider(i);
            }
            for (; nextPoll <= last; nextPoll += 100)
                if (poll())
                    return true;
        } else {
            for (int32_t i = 1; i <= last; ++i) {
                consider(i);
                if (i % 100 == 0 && poll())
                    return true;
            }
        }
        for (const auto &group : later)
            tiers.tier[0].insert(tiers.tier[0].end(), group.begin(), group.end());
        lastMatch.prepared = &prepared;
        lastMatch.generation = prepared.generation;
        lastMatch.terms = terms;
        lastMatch.prefixTest = prefixTest;
        lastMatch.wildcards = olderRules;
        lastMatch.positions = std::move(matched);
        return false;
    }
};

// Inside a tier, the names that begin as typed first, then those whose comma
// parts begin with the typed words in order, then the rest, each group in the
// list's order (Folded::LeadOfFolded says which).
void orderInsideTier(const PreparedNames &p, const Folded::TypedLead &typed, std::vector<int32_t> &tier)
{
    thread_local std::vector<int32_t> later[2];
    for (auto &group : later)
        group.clear();
    size_t first = 0;
    for (int32_t i : tier) {
        const int place = Folded::LeadOfFolded(p.Name(i), p.PartsOf(i), typed);
        if (place == 0)
            tier[first++] = i;
        else
            later[place - 1].push_back(i);
    }
    for (const auto &group : later) {
        std::copy(group.begin(), group.end(), tier.begin() + std::ptrdiff_t(first));
        first += group.size();
    }
}

// Writes one tier whole, names beginning with "." last. Returns true when input
// interrupted the writing.
bool writeTier(RankedSearchHost &host, const QStringList &names, const std::vector<int32_t> &tier, int32_t &row,
               bool &refreshed)
{
    for (bool dotRun : {false, true}) {
        int32_t written = 0;
        for (int32_t position : tier) {
            if (names.at(position).startsWith(QLatin1Char('.')) != dotRun)
                continue;
            host.WriteHitRow(row, position);
            ++row;
            if (row >= 100 && !refreshed) {
                host.Refresh();
                refreshed = true;
            }
            if (++written % 100 == 0 && host.IsInterrupted())
                return true;
        }
    }
    return false;
}

} // namespace

// The folded form of a name list. The copy of the list it holds shares its data
// with the list searched for as long as nobody changes or replaces that list;
// any change detaches one of them, and the form is made again.
namespace {
thread_local PreparedNames preparedCache[2];
thread_local int nextPrepared = 0;
} // namespace

const PreparedNames *PreparedIfMade(const QStringList &names)
{
    for (PreparedNames &p : preparedCache)
        if (p.source.size() == names.size() && p.source.isSharedWith(names) && p.start.size() == size_t(names.size()) + 1)
            return &p;
    return nullptr;
}

const PreparedNames &PreparedFor(const QStringList &names)
{
    if (const PreparedNames *made = PreparedIfMade(names))
        return *made;
    PreparedNames &p = preparedCache[nextPrepared];
    nextPrepared = (nextPrepared + 1) % 2;
    prepare(p, names);
    return p;
}

void PrepareNameList(const QStringList &names) { PreparedFor(names); }

void RankEntries(const Publics::FoodNameArrays &arrays, const QString &filter, const SearchScope &scope,
                 RankedTiers &tiers, bool olderListRules)
{
    const Scan scan(arrays, scope, olderListRules);
    std::optional<Folded::TypedLead> lead;
    scan.Run(filter, tiers, lead, [] { return false; });
    if (lead)
        for (size_t t = 1; t < 3; ++t)
            orderInsideTier(scan.prepared, *lead, tiers.tier[t]);
}

void SearchAndRank(const Publics::FoodNameArrays &arrays, const QString &filter, const RankedSearchOptions &options,
                   RankedSearchHost &host, bool &interrupted)
{
    interrupted = false;
    host.ClearSelectedKey();
    const Scan scan(arrays, options.scope, options.olderListRules);
    RankedTiers tiers;
    QStringList terms;
    QString qualifier;
    SplitSearchTerms(filter, terms, qualifier, options.olderListRules);
    if (!terms.isEmpty())
        host.Refresh();
    std::optional<Folded::TypedLead> lead;
    if (scan.Run(filter, tiers, lead, [&host] { return host.IsInterrupted(); })) {
        if (!terms.isEmpty())
            host.SetRedraw(true);
        interrupted = true;
        return;
    }

    // The weaker tiers take their order inside the tier only once they are used.
    bool ordered[3] = {true, !lead, !lead};
    auto inOrder = [&](size_t t) -> std::vector<int32_t> & {
        if (!ordered[t])
            orderInsideTier(scan.prepared, *lead, tiers.tier[t]);
        ordered[t] = true;
        return tiers.tier[t];
    };

    host.SetBaseQName(QString());
    QStringList groups;
    if (options.showKeyWords) {
        const std::vector<int32_t> *best = nullptr;
        for (size_t t = 0; t < 3; ++t)
            if (!best && !tiers.tier[t].empty())
                best = &inOrder(t);
        if (best) {
            bool groupingInterrupted = false;
            groups = host.BuildLevelGroups(arrays, *best, groupingInterrupted);
            if (groupingInterrupted) {
                interrupted = true;
                return;
            }
        } else {
            host.SetBaseQName(filter.trimmed());
        }
    }
    if (host.IsInterrupted()) {
        interrupted = true;
        return;
    }

    const int32_t groupRows = int32_t(groups.size());
    const int32_t rowCount =
        groupRows + int32_t(tiers.tier[0].size() + tiers.tier[1].size() + tiers.tier[2].size()) + 1;
    // A group row goes after the grid's last row: the grid holds only its header
    // while the groups are written, and grows for the hits after them.
    host.SetRowCount(groupRows > 0 ? 1 : rowCount);
    host.SetRedraw(false);
    for (const QString &group : groups)
        host.AddGroupRow(group);
    host.SetRedraw(true);
    if (groupRows > 0)
        host.SetRowCount(rowCount);
    host.SelectFirstRowIfDue();

    // Beyond the first tier, a tier starts only while the list is short and few
    // keyword groups stand above it; showing all writes every tier.
    int32_t row = groupRows + 1;
    bool refreshed = false;
    auto mayStart = [&] { return options.showAll || (groupRows < 20 && row < 50); };
    for (size_t t = 0; t < 3; ++t) {
        if (!mayStart())
            continue;
        if (writeTier(host, arrays.names, inOrder(t), row, refreshed)) {
            interrupted = true;
            break;
        }
    }
    if (row < rowCount)
        host.SetRowCount(row);
}

} // namespace FoodSearch
