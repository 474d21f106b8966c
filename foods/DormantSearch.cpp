// The food search list's uncalled routines: the two-tier search over the six
// name arrays with its rows written through the ranked pass's host, the
// keyword-set test, the brand question and the small text tests. Positions and
// row numbers are 32-bit, as in the live search, so a list longer than 32,767
// names is searched to its end.
#include "foods/DormantSearch.h"

#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"

namespace FoodSearch {

namespace {

// The parallel arrays may be shorter than the names; a missing entry reads as
// empty (or 0), never past an end.
const QString &entry(const QStringList &list, int32_t i)
{
    // Handed out by reference, so it has to outlive the call; a plain local would leave the caller
    // with a dangling reference.
    static const QString none;
    return i < list.size() ? list.at(i) : none;
}

int32_t statusOf(const Publics::FoodNameArrays &arrays, int32_t i)
{
    // A name without a status entry is judged as status 0; it still has to pass the scope's
    // filter.
    return size_t(i) < arrays.status.size() ? arrays.status[size_t(i)] : 0;
}

bool beginsWith(const QString &name, const QString &word)
{
    // The search words arrive lowered while names keep their own case, so the comparison ignores
    // case. An empty word begins every name.
    return name.size() >= word.size() && QStringView(name).left(word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

// Works in two phases: passes over the names collect positions in hits, then the rows are written
// from them. Input that stops a pass returns before SetRowCount, so the host's rows are still
// untouched; input that stops the writing comes after the row count has been set.
void TwoTierSearch(const Publics::FoodNameArrays &arrays, const QString &searchText, const SearchScope &scope,
                   RankedSearchHost &host, bool &cancelled)
{
    cancelled = false;
    QStringList words;
    QString restriction;
    SplitSearchTerms(searchText.toLower(), words, restriction);
    QString first;
    bool prefixOnly = false;
    if (!words.isEmpty()) {
        if (words.first().startsWith(QLatin1Char('-'))) {
            // The dash is cut from the list itself, because the term tests below read words as
            // well as first: "-bread" is matched as "bread" in both.
            words.first().remove(0, 1);
            prefixOnly = true;
        }
        first = words.first();
    }
    WER::ReportAssert(!arrays.names.isEmpty(), QStringLiteral("FL991"));
    if (arrays.names.isEmpty())
        return;

    const QString excluded = QString::number(scope.excludeDocId);
    // Positions run from 1 to last and entry 0 is never tested: with three names, 1 and 2 are
    // searched. The early return above keeps last from becoming -1.
    const int32_t last = int32_t(arrays.names.size()) - 1;
    // Keys are text, so the id is compared as text. A missing key reads as empty, never equals a
    // number, and so keeps its name in the list.
    auto notExcluded = [&](int32_t i) { return entry(arrays.keys, i).compare(excluded, Qt::CaseInsensitive) != 0; };
    auto sourceMatches = [&](int32_t i) {
        return StartsWithText(entry(arrays.folders, i), restriction) ||
               StartsWithText(entry(arrays.dataSources, i), restriction);
    };
    auto statusPasses = [&](int32_t i) { return scope.PassesStatusFilter(statusOf(arrays, i)); };

    // Positions in the order found, the first tier before the second. The row writing relies on
    // this order and does not sort again.
    std::vector<int32_t> hits;
    // One pass over the names; input is asked after every 100th position the
    // pass reaches. Returns true when input stopped it.
    auto pass = [&](auto &&accepts, auto &&polled) {
        for (int32_t i = 1; i <= last; ++i) {
            // A position refused here also skips the poll: if 100 is refused, input is next asked
            // about at 200 at the earliest.
            if (!polled(i))
                continue;
            if (accepts(i))
                hits.push_back(i);
            if (i % 100 == 0 && host.IsInterrupted())
                return true;
        }
        return false;
    };
    auto always = [](int32_t) { return true; };

    if (words.isEmpty()) {
        const bool stopped = restriction.isEmpty()
                                 ? pass([&](int32_t i) { return statusPasses(i) && notExcluded(i); }, always)
                                 : pass(sourceMatches, always);
        if (stopped) {
            cancelled = true;
            return;
        }
    } else if (!restriction.isEmpty()) {
        const auto firstTier = [&](int32_t i) {
            const QString &name = arrays.names.at(i);
            return sourceMatches(i) && beginsWith(name, first) && MatchesAllTerms(name, words) && notExcluded(i);
        };
        // The negated beginsWith keeps the tiers apart, so no name is listed twice: for "bread",
        // "Bread, white" belongs to the first tier and "White bread" can only come here.
        const auto secondTier = [&](int32_t i) {
            const QString &name = arrays.names.at(i);
            return sourceMatches(i) && MatchesAllTerms(name, words) && !beginsWith(name, first) && notExcluded(i);
        };
        // The order matters: the second pass appends behind the first one's hits, and does not run
        // at all when the first was stopped.
        if (pass(firstTier, always) || pass(secondTier, always)) {
            cancelled = true;
            return;
        }
    } else {
        // A name that fails the status test is passed over before the poll.
        const auto firstTier = [&](int32_t i) {
            const QString &name = arrays.names.at(i);
            if (!beginsWith(name, first))
                return false;
            // The word-start test decides the result; the developer-mode check only reports when
            // MatchesAllTerms disagrees and changes nothing in the list.
            const bool byPosition = AllTermsAtWordStart(name, words);
            if (DebugMod::DeveloperMode)
                WER::ReportAssert(MatchesAllTerms(name, words) == byPosition, QStringLiteral("FL0490309"));
            return byPosition && notExcluded(i);
        };
        if (pass(firstTier, statusPasses)) {
            cancelled = true;
            return;
        }
        if (!prefixOnly) {
            host.Refresh();
            const auto secondTier = [&](int32_t i) {
                const QString &name = arrays.names.at(i);
                return MatchesAllTerms(name, words) && !beginsWith(name, first) && notExcluded(i);
            };
            if (pass(secondTier, statusPasses)) {
                host.SetRedraw(true);
                cancelled = true;
                return;
            }
        }
    }

    // One row more than the hits, since they are written from row 1: three hits give four rows and
    // fill rows 1 to 3.
    host.SetRowCount(int32_t(hits.size()) + 1);
    int32_t row = 1;
    // Two runs over the same hits, first the names without a leading dot, then those with one.
    // Each run keeps the tier order, so ".x", "a", "b" come out as "a", "b", ".x".
    for (bool dotRun : {false, true}) {
        for (size_t index = 1; index <= hits.size(); ++index) {
            const int32_t position = hits[index - 1];
            if (arrays.names.at(position).startsWith(QLatin1Char('.')) == dotRun) {
                host.WriteHitRow(row, position);
                // The first screen of hits shows while the rest are written.
                if (++row == 100)
                    host.Refresh();
            }
            // Counts hits looked at, not rows written, so input is still asked about in a run that
            // writes few or none.
            if (index % 100 == 0 && host.IsInterrupted()) {
                cancelled = true;
                return;
            }
        }
    }
}

bool IsNameKeyword(const QString &controlName, const QStringList &keywords, Qt::CaseSensitivity sensitivity)
{
    WER::ReportAssert(!GlobalX::TrimBlanks(controlName).isEmpty(), QStringLiteral("FL4873847"));
    if (keywords.contains(controlName, sensitivity))
        return true;
    // Only one comma is dropped, and only from the control's name: "milk," finds "milk", but
    // "milk" does not find "milk,".
    return controlName.endsWith(QLatin1Char(',')) && keywords.contains(controlName.chopped(1), sensitivity);
}

ProbePrompt BrandProbeQuestion(QStringList *keywords, const QString &filter, const QString &headerPrompt,
                               const QString &statusMessage)
{
    const QString leadIn = ProbeLeadIn(filter, headerPrompt);
    if (!keywords)
        return {statusMessage, false};
    if (keywords->isEmpty())
        return {QStringLiteral("Was that..."), false};
    const QString brand = QStringLiteral("Brand...");
    // Has to be read before the removal below, which takes the plain entry out of the caller's own
    // list.
    const bool hasBrand = keywords->contains(brand, Qt::CaseInsensitive) ||
                          keywords->contains(QStringLiteral("Brand...,"), Qt::CaseInsensitive);
    keywords->removeIf([&](const QString &k) { return k.compare(brand, Qt::CaseInsensitive) == 0; });
    // Counted after the removal, so the brand entry does not push the question into its long form:
    // "Brand..." with three other keywords counts 3 and gets the short wording, with four others
    // the long one.
    const qsizetype count = keywords->size();
    const QString phrase = ChoicePhrase(*keywords);
    // Without a comma in the filter the brand is not asked about, though its entry has already
    // left the set.
    if (!filter.contains(QLatin1Char(',')))
        return {leadIn + QStringLiteral(" was that ") + phrase + QLatin1Char('?'), false};
    QString text = leadIn;
    if (hasBrand)
        text += count < 4 ? QStringLiteral(" do you know the brand? If No: Was it ") + phrase + QLatin1Char('?')
                          : QStringLiteral(" do you know the brand? If No: What kind was it? (Was it ") + phrase +
                                QStringLiteral("?)");
    else
        text += count < 4 ? QStringLiteral(" was it ") + phrase + QLatin1Char('?')
                          : QStringLiteral(" what kind was it? (Was it ") + phrase + QStringLiteral("?)");
    return {text, true};
}

QString SingularForm(const QString &text)
{
    // Short words stay whole: "peas" is returned as it is, while "beans", at exactly five
    // characters, becomes "bean".
    if (text.size() < 5)
        return text;
    return text.endsWith(QLatin1Char('s'), Qt::CaseInsensitive) ? text.chopped(1) : text;
}

bool BeginsWithColonOrDot(const QString &text)
{
    // Leading blanks are not skipped, so " :" gives false.
    return text.isEmpty() || text.startsWith(QLatin1Char(':')) || text.startsWith(QLatin1Char('.'));
}

} // namespace FoodSearch
