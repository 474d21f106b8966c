// The older food search list's rules without a window: its filter rule, its two
// groupings of the hits, its probe prompt, its word index, its column edges and
// its composition rule. Text comparisons ignore case unless a keyed list
// compares its keys exactly.
#include "foods/OlderListRules.h"

#include <QSet>

namespace OlderListRules {

namespace {

// A name that takes no part in the prefix grouping.
bool isSkippedName(const QString &name)
{
    return name.startsWith(QLatin1Char(';')) || name.startsWith(QLatin1Char('.'));
}

bool containsText(const QString &text, const QString &part) { return text.contains(part, Qt::CaseInsensitive); }

// Polls after every 100th call.
class EveryHundred {
public:
    explicit EveryHundred(const InputPoll &poll) : poll_(poll) {}
    bool InputWaiting()
    {
        // The count rises before it is tested, so the poll is first asked on the 100th call. An
        // empty poll is not called and never stops the work.
        return ++count_ % 100 == 0 && poll_ && poll_();
    }

private:
    // Held by reference, so the poll given must outlive the counter; the groupings keep their
    // counters as locals for this reason.
    const InputPoll &poll_;
    int64_t count_ = 0;
};

QString blanksAs(QString text, QChar replacement) { return text.replace(QLatin1Char(' '), replacement); }

} // namespace

// ---- KeyedTexts

void KeyedTexts::Add(const QString &key, const QString &item)
{
    // The index holds the folded key while keys_ keeps the spelling first given. The position is
    // the size before the append, so the insert has to come first.
    const QString k = lookup(key);
    if (index_.contains(k))
        return;
    index_.insert(k, keys_.size());
    keys_.append(key);
    items_.append(item);
}

void KeyedTexts::Remove(const QString &key)
{
    const auto found = index_.constFind(lookup(key));
    if (found == index_.constEnd())
        return;
    const qsizetype at = found.value();
    keys_.removeAt(at);
    items_.removeAt(at);
    // Every entry after the removed one has moved down a place, so the stored positions are made
    // again from the keys.
    reindex();
}

void KeyedTexts::MoveToEnd(const QString &key, const QString &item)
{
    const auto found = index_.constFind(lookup(key));
    if (found == index_.constEnd())
        return;
    // Copied before Remove drops it from the list; the entry returns under its stored spelling,
    // not the caller's.
    const QString kept = keys_.at(found.value());
    Remove(key);
    Add(kept, item);
}

QString KeyedTexts::Item(const QString &key) const
{
    const auto found = index_.constFind(lookup(key));
    // A missing key and an empty item both give an empty text; only Contains tells them apart.
    return found == index_.constEnd() ? QString() : items_.at(found.value());
}

void KeyedTexts::Clear()
{
    keys_.clear();
    items_.clear();
    index_.clear();
}

void KeyedTexts::reindex()
{
    index_.clear();
    for (qsizetype i = 0; i < keys_.size(); ++i)
        index_.insert(lookup(keys_.at(i)), i);
}

// ---- The filter

bool TakesNewSearchText(const QString &given, const QString &searchText)
{
    const QString now = searchText.trimmed();
    // An empty search text takes any assignment, even another empty one. Given "Beef " against
    // "beef" the answer is false.
    return now.isEmpty() || given.trimmed().compare(now, Qt::CaseInsensitive) != 0;
}

// ---- The prefix grouping

Grouping BuildKeywordGroups(const QStringList &names, const std::vector<int32_t> &hits, const QString &filter,
                            const InputPoll &poll)
{
    Grouping out;
    if (hits.empty())
        return out;
    const QString &first = names.at(hits.front());

    // The base: comma parts of the first hit that every other hit shares and
    // the filter names (or that stand in a name beginning with ":").
    qsizetype base = 0;
    EveryHundred baseChecks(poll);
    // With the filter "beef,minced" and hits that all begin "beef,minced,", base goes from 0 to 5
    // to 12, and the base name becomes "beef,minced,". Each round moves base past a comma, so the
    // loop ends at the latest when the first hit has no more commas.
    for (;;) {
        const qsizetype comma = first.indexOf(QLatin1Char(','), base);
        if (comma < 0)
            break;
        const qsizetype end = comma + 1;
        bool shared = true;
        for (size_t h = 1; h < hits.size() && shared; ++h) {
            const QString &name = names.at(hits[h]);
            if (isSkippedName(name))
                continue;
            // The comma is part of the comparison, so "beefsteak,raw" does not share "beef,". A
            // name shorter than the prefix fails as well.
            if (name.left(end).compare(first.left(end), Qt::CaseInsensitive) != 0)
                shared = false;
            if (baseChecks.InputWaiting()) {
                out.interrupted = true;
                return out;
            }
        }
        if (!shared)
            break;
        // Every hit compared shares this part with the first, so the first's
        // spelling stands for all of them.
        const QString term = blanksAs(first.mid(base, comma - base), QLatin1Char('~'));
        // The part is looked for with "~" for its blanks: "ice cream" counts as named only when
        // the filter holds "ice~cream".
        if (!first.startsWith(QLatin1Char(':')) && !containsText(filter, term))
            break;
        base = end;
    }
    out.baseQName = first.left(base);

    EveryHundred groupChecks(poll);
    for (int32_t position : hits) {
        const QString &name = names.at(position);
        if (!isSkippedName(name)) {
            // Names that are not skipped all begin with the base found above, so searching and
            // cutting from base stays inside them.
            const qsizetype comma = name.indexOf(QLatin1Char(','), base);
            const QString text = comma >= 0 ? name.mid(base, comma + 1 - base) : name.mid(base);
            // The key is the whole prefix and the text only its last part: under the base "beef,"
            // the name "beef,minced,lean" gives the key "beef,minced," and the text "minced,".
            // Later hits with the same prefix fall on the same key and add nothing.
            const QString key = comma >= 0 ? name.left(comma + 1) : name;
            // Only the text "nfs" with no comma after it is left out here; a name that goes on
            // after "nfs," still makes a group.
            const bool unsure = text.startsWith(QLatin1String("ns "), Qt::CaseInsensitive) ||
                                text.compare(QLatin1String("nfs"), Qt::CaseInsensitive) == 0;
            if (!unsure) {
                out.groups.Add(key, text);
                out.keyWords.Add(key, text);
            }
        }
        if (groupChecks.InputWaiting()) {
            out.interrupted = true;
            return out;
        }
    }
    // A lone group the filter already names offers no choice. For the filter "beef,raw" and the
    // single hit "beef,raw" the group "raw" goes, but the keyword "raw" stays for the prompt.
    if (out.groups.Count() == 1 && containsText(filter, blanksAs(out.groups.Items().first(), QLatin1Char('~'))))
        out.groups.Clear();
    return out;
}

// ---- The level grouping

namespace {

// A hit's terms: its name cut before "--" and then before "[" (neither at the
// very start), split at its commas.
QStringList levelTerms(const QString &name)
{
    // "milk, whole [fluid] -- cold" becomes "milk, whole" and then the terms "milk" and " whole".
    // The blank after a comma stays, so the caller trims each term.
    QString text = name;
    for (const QString &cut : {QStringLiteral("--"), QStringLiteral("[")}) {
        const qsizetype at = text.indexOf(cut);
        if (at > 0)
            text = text.left(at).trimmed();
    }
    return text.split(QLatin1Char(','));
}

void finishForDeveloper(KeyedTexts &groups)
{
    QString unsure;
    // The key is noted before the moves below change the positions; when several texts begin with
    // "ns" the last one counts.
    for (qsizetype i = 0; i < groups.Count(); ++i)
        if (groups.Items().at(i).startsWith(QLatin1String("ns"), Qt::CaseInsensitive))
            unsure = groups.Keys().at(i);
    for (const QString &other : {QStringLiteral("Other"), QStringLiteral("Other,")})
        if (groups.Contains(other))
            groups.MoveToEnd(other, groups.Item(other));
    if (!unsure.isEmpty())
        groups.MoveToEnd(unsure, QStringLiteral("Other,"));
    if (!groups.Contains(QStringLiteral("Other")) && !groups.Contains(QStringLiteral("Other,")))
        groups.Add(QStringLiteral("Other"), QStringLiteral("Other"));
    // Handled after the "Other" rows so that this choice ends the list. The key stays as it was
    // and only the row's text changes.
    for (const QString &nfs : {QStringLiteral("NFS"), QStringLiteral("NFS,")})
        if (groups.Contains(nfs))
            groups.MoveToEnd(nfs, QStringLiteral("Don't Know"));
    if (!groups.Contains(QStringLiteral("NFS")) && !groups.Contains(QStringLiteral("NFS,")))
        groups.Add(QStringLiteral("NFS"), QStringLiteral("Don't know"));
}

} // namespace

LevelGrouping BuildLevelGroups(const QStringList &names, const std::vector<int32_t> &hits, const QString &filter,
                               bool developerMode, const InputPoll &poll)
{
    LevelGrouping out;
    EveryHundred checks(poll);
    // This branch returns before keyWords is set and before the developer's choices are added.
    // Names without a comma give no group here.
    if (hits.size() > 1000) {
        for (int32_t position : hits) {
            const QString &name = names.at(position);
            const qsizetype comma = name.indexOf(QLatin1Char(','));
            if (comma >= 0) {
                const QString text = name.left(comma).trimmed() + QLatin1Char(',');
                out.groups.Add(text, text);
            }
            if (checks.InputWaiting()) {
                out.interrupted = true;
                return out;
            }
        }
        return out;
    }

    // Split once, since every level below walks all the hits again.
    std::vector<QStringList> terms;
    terms.reserve(hits.size());
    for (int32_t position : hits) {
        terms.push_back(levelTerms(names.at(position)));
        if (checks.InputWaiting()) {
            out.interrupted = true;
            return out;
        }
    }
    out.keyWords.emplace(Qt::CaseSensitive);
    KeyedTexts &keyWords = *out.keyWords;
    const QString trimmedFilter = filter.trimmed();
    // With the filter "beef" and the hits "beef,raw" and "beef,minced", level 0 yields only
    // "beef,", which the filter names, so it is taken out. Level 1 yields "raw" and "minced", and
    // the loop stops there. A level is followed by another only after its single group was
    // removed, so the groups left all come from one level.
    for (qsizetype level = 0;; ++level) {
        const qsizetype before = out.groups.Count();
        QString lastGroup;
        QString lastKeyword;
        bool anyTerm = false;
        for (const QStringList &hitTerms : terms) {
            if (level >= hitTerms.size())
                continue;
            anyTerm = true;
            const QString bare = hitTerms.at(level).trimmed();
            // The comma marks a term with more terms after it in that hit; the keyword is kept
            // without it.
            const QString text = level + 1 < hitTerms.size() ? bare + QLatin1Char(',') : bare;
            if (text.isEmpty() || out.groups.Contains(text) || out.groups.Contains(bare))
                continue;
            out.groups.Add(text, text);
            lastGroup = text;
            if (!keyWords.Contains(bare)) {
                keyWords.Add(bare, bare);
                lastKeyword = bare;
            }
        }
        // Blanks are compared as "_" here, where the prefix grouping uses "~". An empty keyword
        // counts as contained, so the test below then rests on the number of new groups.
        const QString firstKeyword =
            out.groups.Count() == 0 || keyWords.Count() == 0 ? QString() : blanksAs(keyWords.Items().first(), u'_');
        const bool narrowed = containsText(trimmedFilter, firstKeyword) && out.groups.Count() - before == 1;
        if (narrowed) {
            out.groups.Remove(lastGroup);
            if (!lastKeyword.isEmpty())
                keyWords.Remove(lastKeyword);
        }
        if (poll && poll()) {
            out.interrupted = true;
            return out;
        }
        // Past the longest hit no term is left, which ends the loop even when the filter named
        // every level; the groups are then empty and get no developer choices.
        if (!anyTerm || !narrowed)
            break;
    }
    if (developerMode && out.groups.Count() > 0)
        finishForDeveloper(out.groups);
    return out;
}

// ---- The probe prompt

namespace {

// The items joined with ", ", at most six of them, with " or something else".
QString choiceList(const QStringList &items)
{
    // Items may carry their own comma, so "raw," and "cooked" join as "raw,,cooked"; doubled
    // commas are reduced before the split. The limit of six counts comma parts, not items.
    QString joined = items.join(QLatin1Char(','));
    joined.replace(QLatin1String(",,"), QLatin1String(","));
    const QStringList parts = joined.split(QLatin1Char(',')).mid(0, 6);
    QString list = parts.join(QLatin1String(", ")) + QLatin1String(" or something else");
    list.replace(QLatin1String(", ,"), QLatin1String(","));
    return list.toLower();
}

} // namespace

ProbePrompt UpdateProbePrompt(const std::optional<QStringList> &keyWords, const QString &filter)
{
    ProbePrompt out;
    // No list at all leaves the caption empty, while a list without items leads to the "No item
    // found" question below.
    if (!keyWords)
        return out;
    const QStringList &items = *keyWords;
    if (items.size() >= 2)
        for (const QString &item : items)
            if (item.startsWith(filter, Qt::CaseInsensitive)) {
                // Returned with spoken still false, unlike the questions further down.
                out.caption = QStringLiteral("Was that...");
                return out;
            }
    QString firstTerm = filter.section(QLatin1Char(','), 0, 0).trimmed();
    firstTerm.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('~'), QLatin1Char(' '));
    if (firstTerm.isEmpty())
        return out;
    if (items.size() == 1) {
        const QString &item = items.first();
        // The item ":home" asks "Was that from home?", unless the filter's first term is ":home"
        // itself.
        if (item.startsWith(QLatin1Char(':')) && item.compare(firstTerm, Qt::CaseInsensitive) != 0)
            out.caption = QStringLiteral("Was that from ") + item.mid(1) + QLatin1Char('?');
        else
            out.caption = QStringLiteral("Was that ") + item + QLatin1Char('?');
    } else if (items.isEmpty()) {
        out.caption = QStringLiteral("No item found... <try again or verbatim reponse>");
    } else if (items.size() == 2) {
        out.caption = QStringLiteral("Was that ") + choiceList(items) + QLatin1Char('?');
    } else {
        out.caption = QStringLiteral("What kind was it? (Was it ") + choiceList(items) + QLatin1Char(')');
    }
    out.spoken = !out.caption.isEmpty();
    return out;
}

// ---- The word index

QStringList BuildWordIndex(const QStringList &names)
{
    QStringList words;
    QSet<QString> seen;
    // Starts at 1 because slot 0 holds no name.
    for (qsizetype i = 1; i < names.size(); ++i) {
        QString word = names.at(i).section(QLatin1Char(','), 0, 0).trimmed();
        for (QChar c : {u'-', u'[', u']', u'/', u'*', u',', u'.', u'(', u')'})
            word.replace(c, QLatin1Char(' '));
        // Trimmed again because replaced signs can leave blanks at the ends: "Cheese (hard)" would
        // otherwise end in one. Blanks inside the word stay, and words differing only in case are
        // both kept.
        word = word.trimmed();
        if (word.isEmpty() || seen.contains(word))
            continue;
        seen.insert(word);
        words.append(word);
    }
    return words;
}

// ---- Column edges and the composition rule

namespace {

int32_t widthsUpTo(const std::vector<int32_t> &colWidths, size_t lastCol)
{
    int32_t sum = 0;
    // lastCol is included, and a shorter list of widths adds up only the columns it has.
    for (size_t col = 0; col <= lastCol && col < colWidths.size(); ++col)
        sum += colWidths[col];
    return sum;
}

} // namespace

int32_t NutrientColLeft(const std::vector<int32_t> &colWidths, bool showBorder)
{
    // The widths of columns 0 to 2: 10, 20 and 30 with the border shown give 61.
    return (showBorder ? 1 : 0) + widthsUpTo(colWidths, 2);
}

int32_t NutrientColRight(const std::vector<int32_t> &colWidths, bool showBorder)
{
    return (showBorder ? 1 : 0) + widthsUpTo(colWidths, 6);
}

bool ComposesCurrentRow(int32_t currentRow, int32_t rowCount, bool hasDatabase)
{
    // Row 0 is the header, so it never composes, and neither does any row of an empty grid.
    return currentRow > 0 && currentRow < rowCount && hasDatabase;
}

} // namespace OlderListRules
