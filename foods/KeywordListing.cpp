// The keyword listing: the passes over the names, the text they read, and the
// grid filled from their hits. A one-word filter runs up to five passes over
// every name, so they read the folded names the ranked search keeps, and each
// pass is a plain comparison at a fixed place in the name: the only wildcards
// a typed text can hold here stand for one character each. A pass tests only
// the names with a word beginning as its text does.
#include "foods/KeywordListing.h"

#include "common/WordForms.h"
#include "common/diagnostics/WER.h"
#include "foods/FoldedText.h"
#include "foods/PreparedNames.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace FoodSearch {

namespace {

// "?" is any one character, "#" one digit; every other character itself.
inline bool unitMatches(char16_t pattern, char16_t c)
{
    if (pattern == u'?')
        return true;
    if (pattern == u'#')
        return c >= u'0' && c <= u'9';
    return pattern == c;
}

// The text matches the name's characters from the index on.
inline bool matchesAt(QStringView name, qsizetype at, QStringView text)
{
    if (at + text.size() > name.size())
        return false;
    const char16_t *n = name.utf16() + at;
    const char16_t *t = text.utf16();
    for (qsizetype k = 0; k < text.size(); ++k)
        if (!unitMatches(t[k], n[k]))
            return false;
    return true;
}

// The text right after one of the given characters, anywhere in the name.
inline bool matchesAfter(QStringView name, QStringView text, bool afterBlankToo)
{
    for (qsizetype i = 1; i + text.size() <= name.size(); ++i) {
        const char16_t before = name[i - 1].unicode();
        if ((before == u',' || (afterBlankToo && before == u' ')) && matchesAt(name, i, text))
            return true;
    }
    return false;
}

// The names (from 1, in order) with a word beginning with the text's first
// character, and with its first two when both are plain. The passes of one
// keystroke share their text's start, so the last list is kept.
const std::vector<int32_t> &candidatesFor(const PreparedNames &prepared, QStringView text)
{
    struct Candidates {
        const PreparedNames *prepared = nullptr;
        uint64_t generation = 0;
        char16_t first = 0;
        uint64_t pair = 0;
        std::vector<int32_t> positions;
    };
    thread_local Candidates last;
    const char16_t first = text.front().unicode();
    const bool pairKnown = text.size() >= 2 && text[1] != u'?' && text[1] != u'#';
    const uint64_t pair = pairKnown ? PreparedPairBit(first, text[1].unicode()) : 0;
    if (last.prepared == &prepared && last.generation == prepared.generation && last.first == first &&
        last.pair == pair)
        return last.positions;
    last.prepared = &prepared;
    last.generation = prepared.generation;
    last.first = first;
    last.pair = pair;
    last.positions.clear();
    for (const int32_t p : prepared.WithWordStart(first))
        if (p >= 1 && (prepared.pairMask[size_t(p)] & pair) == pair)
            last.positions.push_back(p);
    return last.positions;
}

// Of those, the names that begin with the text's first two characters, for the
// passes that read the text at the start of the name.
const std::vector<int32_t> &startingWith(const PreparedNames &prepared, QStringView text)
{
    struct Starting {
        const PreparedNames *prepared = nullptr;
        uint64_t generation = 0;
        char16_t first = 0;
        char16_t second = 0;
        std::vector<int32_t> positions;
    };
    thread_local Starting last;
    const char16_t first = text[0].unicode();
    const char16_t second = text[1].unicode();
    if (last.prepared == &prepared && last.generation == prepared.generation && last.first == first &&
        last.second == second)
        return last.positions;
    const std::vector<int32_t> &candidates = candidatesFor(prepared, text);
    last.prepared = &prepared;
    last.generation = prepared.generation;
    last.first = first;
    last.second = second;
    last.positions.clear();
    const char16_t *wrapped = reinterpret_cast<const char16_t *>(prepared.wrapped.constData());
    for (const int32_t p : candidates) {
        const qsizetype at = prepared.start[size_t(p)];
        if (prepared.start[size_t(p) + 1] - at - 2 >= 2 && wrapped[at + 1] == first && wrapped[at + 2] == second)
            last.positions.push_back(p);
    }
    return last.positions;
}

// Appends the positions, 1 to N in order, the test takes. Every pass begins its
// text at a word start, so with a plain first character only the names with a
// word beginning so are tested; input is still polled at every 400th position.
template <typename Test>
void takeNames(const PreparedNames &prepared, QStringView text, bool atStart, Test &&taken,
               std::vector<int32_t> &hits, const InputPoll &poll, bool &interrupted)
{
    const int32_t last = int32_t(prepared.start.size()) - 2;
    const char16_t first = text.isEmpty() ? u'?' : text.front().unicode();
    if (first == u'?' || first == u'#') {
        for (int32_t p = 1; p <= last; ++p) {
            if (taken(prepared.Name(p)))
                hits.push_back(p);
            if (IsInterruptedAt(p, poll)) {
                interrupted = true;
                return;
            }
        }
        return;
    }
    const QChar *wrapped = prepared.wrapped.constData();
    const qsizetype *start = prepared.start.data();
    int32_t nextPoll = 400;
    const bool twoPlain = text.size() >= 2 && text[1] != u'?' && text[1] != u'#';
    for (const int32_t p : atStart && twoPlain ? startingWith(prepared, text) : candidatesFor(prepared, text)) {
        for (; nextPoll < p; nextPoll += 400)
            if (IsInterruptedAt(nextPoll, poll)) {
                interrupted = true;
                return;
            }
        if (taken(QStringView(wrapped + start[p] + 1, start[p + 1] - start[p] - 2)))
            hits.push_back(p);
    }
    for (; nextPoll <= last; nextPoll += 400)
        if (IsInterruptedAt(nextPoll, poll)) {
            interrupted = true;
            return;
        }
}

// The distinct folded terms, as views into texts that outlive the set: an open
// table of their places, probed in line, for the hundred thousand terms of a
// full name list.
class TermSet {
public:
    // True when the term was not there yet (and is now).
    bool Insert(QStringView term)
    {
        if ((views_.size() + 1) * 2 > slots_.size())
            grow();
        const uint32_t hash = uint32_t(qHash(term));
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const int32_t at = slots_[i];
            if (at < 0) {
                slots_[i] = int32_t(views_.size());
                views_.push_back(term);
                hashes_.push_back(hash);
                return true;
            }
            if (hashes_[size_t(at)] == hash && views_[size_t(at)] == term)
                return false;
        }
    }
    bool Contains(QStringView term) const
    {
        if (slots_.empty())
            return false;
        const uint32_t hash = uint32_t(qHash(term));
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const int32_t at = slots_[i];
            if (at < 0)
                return false;
            if (hashes_[size_t(at)] == hash && views_[size_t(at)] == term)
                return true;
        }
    }
    qsizetype Size() const { return qsizetype(views_.size()); }

private:
    void grow()
    {
        const size_t size = std::max<size_t>(slots_.size() * 2, 1 << 12);
        slots_.assign(size, -1);
        mask_ = size - 1;
        for (size_t k = 0; k < views_.size(); ++k) {
            size_t i = hashes_[k] & mask_;
            while (slots_[i] >= 0)
                i = (i + 1) & mask_;
            slots_[i] = int32_t(k);
        }
    }
    std::vector<int32_t> slots_;
    std::vector<QStringView> views_;
    std::vector<uint32_t> hashes_;
    size_t mask_ = 0;
};

bool nearMiss(QStringView name, const QString &text, qsizetype allowed)
{
    if (!matchesAt(name, 0, QStringView(text).left(2)))
        return false;
    const qsizetype comma = name.indexOf(u',');
    const QStringView first = comma < 0 ? name : name.left(comma);
    if (std::abs(first.size() - text.size()) > allowed || first == QStringView(text))
        return false;
    return GlobalX::EditDistance(first.toString(), text) <= allowed;
}

QString withBlanks(const QString &text) { return QString(text).replace(QLatin1Char('_'), QLatin1Char(' ')); }

QString collapsedBlanks(QString text)
{
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text.trimmed();
}

// The typed endings that make the interview offer the text back as it stands.
bool endsAsConfirmable(const QString &trimmed)
{
    for (const char *ending : {",commercial", ",homemade", ",packaged", ",other", ",dk", ",takeaway"})
        if (trimmed.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    return false;
}

bool namesCommercialOrHomemade(const QString &filter)
{
    return filter.contains(QLatin1String(",commercial"), Qt::CaseInsensitive) ||
           filter.contains(QLatin1String(",homemade"), Qt::CaseInsensitive);
}

bool isAnswer(const QString &text, const char *answer)
{
    return text.compare(QLatin1String(answer), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String(answer) + QLatin1Char(','), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- The term index

void KeywordTermIndex::Build(const QStringList &names)
{
    singularByPlural_.clear();
    termCount_ = 0;
    // The folded terms are views into one folded copy of the plain names (a
    // plain name folds term by term as it folds whole); a name with other
    // characters has each term folded alone, kept in its own text.
    QString foldedText;
    std::vector<qsizetype> foldedAt(size_t(names.size()), -1);
    qsizetype plainSize = 0;
    for (const QString &name : names)
        plainSize += name.size();
    foldedText.reserve(plainSize);
    std::deque<QString> otherTerms;
    const auto isPlain = [](const QString &name) {
        for (const QChar c : name)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    };
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (!isPlain(name) || name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('.')))
            continue;
        const qsizetype at = foldedText.size();
        foldedAt[size_t(i)] = at;
        foldedText += name;
        char16_t *folded = reinterpret_cast<char16_t *>(foldedText.data()) + at;
        for (qsizetype k = 0; k < name.size(); ++k)
            if (folded[k] >= u'A' && folded[k] <= u'Z')
                folded[k] = char16_t(folded[k] + 32);
    }
    TermSet terms;
    const auto addTerm = [&](QStringView folded, const QString &name, qsizetype begin, qsizetype length) {
        if (!terms.Insert(folded))
            return;
        const QString part = name.mid(begin, length);
        const QString plural = GlobalX::Plural(part);
        if (plural.compare(part, Qt::CaseInsensitive) == 0)
            return;
        const QString key = Folded::CaseFolded(plural);
        if (!singularByPlural_.contains(key))
            singularByPlural_.insert(key, part);
    };
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('.')))
            continue;
        const qsizetype at = foldedAt[size_t(i)];
        qsizetype begin = 0;
        for (;;) {
            qsizetype comma = name.indexOf(QLatin1Char(','), begin);
            const qsizetype end = comma < 0 ? name.size() : comma;
            if (at >= 0) {
                addTerm(QStringView(foldedText.constData() + at + begin, end - begin), name, begin, end - begin);
            } else {
                otherTerms.push_back(Folded::CaseFolded(name.mid(begin, end - begin)));
                if (terms.Contains(otherTerms.back()))
                    otherTerms.pop_back();
                else
                    addTerm(otherTerms.back(), name, begin, end - begin);
            }
            if (comma < 0)
                break;
            begin = comma + 1;
        }
    }
    termCount_ = terms.Size();
    built_ = true;
}

// ---- Text

QString NormaliseKeywordText(QString text)
{
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    while (text.contains(QLatin1String(",,")))
        text.replace(QLatin1String(",,"), QLatin1String(","));
    text.replace(QLatin1Char('['), QLatin1Char('{'));
    text.replace(QLatin1Char(']'), QLatin1Char('}'));
    text.replace(QLatin1Char('*'), QLatin1Char(' '));
    return text.trimmed();
}

QString TextAfterLast(const QString &text, const QString &separator)
{
    const qsizetype at = text.lastIndexOf(separator, -1, Qt::CaseInsensitive);
    if (at < 0 || separator.isEmpty())
        return text;
    return text.mid(at + separator.size()).trimmed();
}

QString PrepareKeywordText(const QString &filter)
{
    // The cut at "{" comes before "[" becomes "{", so a typed "[" is searched.
    QString text = filter.toLower().trimmed();
    const qsizetype brace = text.indexOf(QLatin1Char('{'));
    if (brace >= 0)
        text = text.left(brace);
    return NormaliseKeywordText(TextAfterLast(text, QStringLiteral(";")));
}

void SplitAtLastComma(const QString &text, QString &base, QString &rest)
{
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma < 0) {
        base.clear();
        rest = text.trimmed();
        return;
    }
    const qsizetype blank = text.indexOf(QLatin1Char(' '), comma);
    if (blank < 0) {
        base = text;
        rest.clear();
        return;
    }
    base = text.left(blank + 1).trimmed();
    rest = text.mid(blank + 1).trimmed();
}

int16_t CountCommas(const QString &text) { return int16_t(text.count(QLatin1Char(','))); }

bool IsInterruptedAt(int32_t position, const InputPoll &poll)
{
    return position % 400 == 0 && poll && poll();
}

// ---- The passes

void MatchNames(const QString &text, int32_t mode, const QStringList &names, std::vector<int32_t> &hits,
                const InputPoll &poll, bool &interrupted)
{
    interrupted = false;
    WER::ReportAssert(!names.isEmpty(), QStringLiteral("FL991232"));
    const QString t = Folded::Fold(withBlanks(text));
    if (t.isEmpty())
        return;
    if (mode != MatchExactName && mode != MatchFirstTerm && mode != MatchNamePrefix && mode != MatchLaterTerm &&
        mode != MatchNearMiss) {
        WER::ReportFatal(QStringLiteral("FL438478347"));
        return;
    }
    const QString firstTerm = t.endsWith(QLatin1Char(',')) ? t : t + QLatin1Char(',');
    const qsizetype allowed = t.size() / 3;
    const PreparedNames &prepared = PreparedFor(names);
    switch (mode) {
    case MatchExactName:
        takeNames(prepared, t, true,
                  [&](QStringView name) { return name.size() == t.size() && matchesAt(name, 0, t); },
                  hits, poll, interrupted);
        break;
    case MatchFirstTerm:
        takeNames(prepared, t, true, [&](QStringView name) { return matchesAt(name, 0, firstTerm); }, hits, poll,
                  interrupted);
        break;
    case MatchNamePrefix:
        takeNames(prepared, t, true, [&](QStringView name) { return matchesAt(name, 0, t); }, hits, poll,
                  interrupted);
        break;
    case MatchLaterTerm:
        takeNames(prepared, t, false, [&](QStringView name) { return matchesAfter(name, t, false); }, hits, poll,
                  interrupted);
        break;
    case MatchNearMiss:
        takeNames(prepared, t, true, [&](QStringView name) { return nearMiss(name, t, allowed); }, hits, poll,
                  interrupted);
        break;
    }
}

void MatchPrefixAndWords(const QString &base, const QString &words, const QStringList &names,
                         std::vector<int32_t> &hits, const InputPoll &poll, bool &interrupted)
{
    interrupted = false;
    WER::ReportAssert(!names.isEmpty(), QStringLiteral("FL991232"));
    WER::ReportAssert(!base.isEmpty(), QStringLiteral("Fl27833878734874"));
    if (base.isEmpty())
        return;
    const QString prefix = Folded::Fold(withBlanks(base));
    // Each word starts right after a comma or a blank; two blanks in a row give
    // an empty word, which asks only for a comma or a blank.
    const QStringList wordList = words.isEmpty() ? QStringList() : Folded::Fold(words).split(QLatin1Char(' '));
    takeNames(
        PreparedFor(names), prefix, true,
        [&](QStringView name) {
            bool taken = matchesAt(name, 0, prefix);
            for (qsizetype w = 0; taken && w < wordList.size(); ++w)
                taken = matchesAfter(name, wordList.at(w), true);
            return taken;
        },
        hits, poll, interrupted);
}

void MatchSingleWord(const QString &wordIn, std::vector<int32_t> &hits, const QStringList &names,
                     const InputPoll &poll, bool &interrupted)
{
    const QString word = withBlanks(wordIn);
    const size_t before = hits.size();
    MatchNames(word, MatchExactName, names, hits, poll, interrupted);
    if (interrupted || hits.size() > before)
        return;
    // Each pass adds to the same list, whatever the one before found.
    for (int32_t mode : {MatchFirstTerm, MatchNearMiss, MatchNamePrefix, MatchLaterTerm}) {
        MatchNames(word, mode, names, hits, poll, interrupted);
        if (interrupted)
            return;
    }
}

void MatchSeveralWords(const QString &textIn, std::vector<int32_t> &hits, const QStringList &names,
                       const InputPoll &poll, bool &interrupted)
{
    const QString text = withBlanks(textIn);
    const size_t before = hits.size();
    MatchNames(text, MatchExactName, names, hits, poll, interrupted);
    if (interrupted || hits.size() > before)
        return;
    for (int32_t mode : {MatchFirstTerm, MatchNearMiss, MatchNamePrefix}) {
        MatchNames(text, mode, names, hits, poll, interrupted);
        if (interrupted)
            return;
    }
    // Each word in turn, from the last, as the start of the name holding the others.
    const QStringList words = collapsedBlanks(text).split(QLatin1Char(' '));
    for (qsizetype w = words.size() - 1; w >= 0; --w) {
        QStringList others = words;
        others.removeAt(w);
        MatchPrefixAndWords(words.at(w), collapsedBlanks(others.join(QLatin1Char(' '))), names, hits, poll,
                            interrupted);
        if (interrupted)
            return;
    }
    MatchNames(words.last(), MatchFirstTerm, names, hits, poll, interrupted);
}

// ---- The listing

void ListByKeywords(const Publics::FoodNameArrays &arrays, const QString &filter, const KeywordListingOptions &options,
                    KeywordTermIndex &index, KeywordListingHost &host, bool &interrupted)
{
    const QStringList &names = arrays.names;
    if (!index.IsBuilt())
        index.Build(names);
    host.ClearSelectedKey();
    interrupted = false;
    const InputPoll poll = [&host] { return host.IsInterrupted(); };

    const QString text = PrepareKeywordText(filter);
    std::vector<int32_t> hits;
    hits.reserve(size_t(std::max<qsizetype>(names.size(), 1)));
    MatchNames(text, MatchExactName, names, hits, poll, interrupted);
    if (interrupted)
        return;

    if (hits.empty()) {
        QString base;
        QString rest;
        SplitAtLastComma(text, base, rest);
        QStringList words;
        if (!rest.isEmpty()) {
            words = rest.split(QLatin1Char(' '));
            for (QString &word : words)
                word = index.SingularOf(QString(word).remove(QLatin1Char(',')).trimmed());
        }
        const QString joined = words.join(QLatin1Char(' '));
        if (!base.isEmpty()) {
            if (rest.isEmpty()) {
                MatchNames(base, MatchExactName, names, hits, poll, interrupted);
                if (interrupted)
                    return;
            }
            if (hits.empty()) {
                MatchPrefixAndWords(base, joined, names, hits, poll, interrupted);
                if (interrupted)
                    return;
            }
        } else if (words.size() == 1) {
            MatchSingleWord(joined, hits, names, poll, interrupted);
        } else if (words.size() > 1) {
            MatchSeveralWords(joined, hits, names, poll, interrupted);
        }
        if (interrupted)
            return;
    }
    FillKeywordList(hits, arrays, filter, options, host, interrupted);
}

void FillKeywordList(const std::vector<int32_t> &hits, const Publics::FoodNameArrays &arrays, const QString &filter,
                     const KeywordListingOptions &options, KeywordListingHost &host, bool &interrupted)
{
    interrupted = false;
    const InputPoll poll = [&host] { return host.IsInterrupted(); };
    host.SetBaseQName(QString());
    host.SetKeyWords(nullptr);

    PrefixChoices groups;
    if (options.showKeyWords) {
        if (!hits.empty()) {
            bool cancelled = false;
            BuildPrefixChoices(arrays.names, hits, filter, poll, groups, cancelled);
            host.SetBaseQName(groups.baseQName);
            host.SetKeyWords(&groups.keywords.Items());
            if (cancelled) {
                interrupted = true;
                return;
            }
        } else {
            QString base = filter.trimmed();
            if (!base.isEmpty() && !base.endsWith(QLatin1Char(',')))
                base += QLatin1Char(',');
            host.SetBaseQName(base);
        }
    }
    if (host.IsInterrupted()) {
        interrupted = true;
        return;
    }

    host.SetRowCount(1);
    host.CheckGridFonts();
    host.SetRedraw(false);
    host.SetRedraw(true);

    const bool hasComma = CountCommas(filter) > 0;
    if (options.interviewMode && !hasComma) {
        if (options.setAsAbove)
            AddChoiceRow(host, QStringLiteral("Same As Above"), true, false);
        else if (options.setAsBelow)
            AddChoiceRow(host, QStringLiteral("Same As Below"), true, false);
    }

    if (groups.choices.IsEmpty()) {
        if (hits.empty()) {
            const QString trimmed = filter.trimmed();
            if (options.interviewMode && endsAsConfirmable(trimmed)) {
                host.SetStatusMessage(QStringLiteral("Was that..."));
                AddChoiceRow(host, filter, false, false);
            } else if (trimmed.contains(QLatin1Char(','))) {
                host.SetStatusMessage(QStringLiteral("Not found. Check spelling."));
                if (options.interviewMode)
                    AddChoiceRow(host, QStringLiteral("Other"), true, false);
            } else if (options.interviewMode) {
                AddCategoryRows(host);
                host.SetStatusMessage(QStringLiteral("Not found. Check spelling, or ask questions to determine the "
                                                     "category below, or type name of food category:"));
            } else {
                host.SetStatusMessage(QStringLiteral("Not found."));
            }
        } else {
            int32_t row = host.RowCount();
            WriteTierLong(row, hits, arrays, host, interrupted);
            if (interrupted)
                return;
        }
    } else {
        QString otherAnswer = QStringLiteral("Other");
        QString dontKnowAnswer = QStringLiteral("DK");
        for (const QString &group : groups.choices.Items()) {
            if (isAnswer(group, "Other"))
                otherAnswer = group;
            else if (isAnswer(group, "DK"))
                dontKnowAnswer = group;
            else
                AddChoiceRow(host, group, true, false);
        }
        if (options.interviewMode || options.developerMode) {
            if (namesCommercialOrHomemade(filter)) {
                AddChoiceRow(host, QStringLiteral("Other"), true, false);
                AddChoiceRow(host, QStringLiteral("DK"), true, false);
            } else {
                AddChoiceRow(host, otherAnswer, true, false);
                if (hasComma)
                    AddChoiceRow(host, dontKnowAnswer, true, false);
            }
        }
    }
    host.SelectFirstRowAgain();
}

void WriteTierLong(int32_t &row, const std::vector<int32_t> &hits, const Publics::FoodNameArrays &arrays,
                   RankedSearchHost &host, bool &interrupted)
{
    interrupted = false;
    host.SetRowCount(row + int32_t(hits.size()));
    for (bool dotRun : {false, true}) {
        int32_t written = 0;
        for (int32_t position : hits) {
            const QString &name = arrays.names.at(position);
            if ((!name.isEmpty() && name.front() == QLatin1Char('.')) != dotRun)
                continue;
            host.WriteHitRow(row, position);
            if (++row == 100)
                host.Refresh();
            if (++written % 100 == 0 && host.IsInterrupted()) {
                // The rows not written yet would stand empty until the search runs again.
                host.SetRowCount(row);
                interrupted = true;
                return;
            }
        }
    }
}

} // namespace FoodSearch
