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
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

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

// The distinct comma terms of one name list, folded, each with its first
// spelling, in the order first met; an open table of their places, probed in
// line. It shares the list and its folded text, so it outlives any change to
// either, and a plain name's terms are views into that folded text.
class KeywordTerms {
public:
    explicit KeywordTerms(const PreparedNames &prepared) : names_(prepared.source), folded_(prepared.wrapped)
    {
        const qsizetype n = names_.size();
        size_t size = 1 << 12;
        while (size < size_t(n) * 2)
            size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
        terms_.reserve(size_t(n));
        const char16_t *wrapped = reinterpret_cast<const char16_t *>(folded_.constData());
        for (qsizetype i = 1; i < n; ++i) {
            const qsizetype at = prepared.start[size_t(i)] + 1;
            const qsizetype length = prepared.start[size_t(i) + 1] - at - 1;
            // Only letters fold, so the folded name begins as the name does.
            if (length > 0 && (wrapped[at] == u':' || wrapped[at] == u'.'))
                continue;
            if (prepared.plainName[size_t(i)]) {
                const char16_t *name = wrapped + at;
                qsizetype begin = 0;
                for (qsizetype k = 0; k <= length; ++k)
                    if (k == length || name[k] == u',') {
                        insert(name + begin, k - begin, int32_t(i), begin, k - begin);
                        begin = k + 1;
                    }
                continue;
            }
            // Other letters are folded term by term, as the plain folding
            // might not fold them.
            const QString &name = names_.at(i);
            qsizetype begin = 0;
            for (;;) {
                const qsizetype comma = name.indexOf(QLatin1Char(','), begin);
                const qsizetype end = comma < 0 ? name.size() : comma;
                const QString folded = Folded::CaseFolded(name.mid(begin, end - begin));
                if (Find(folded) < 0) {
                    otherFolded_.push_back(folded);
                    const QStringView kept = otherFolded_.back();
                    insert(kept.utf16(), kept.size(), int32_t(i), begin, end - begin);
                }
                if (comma < 0)
                    break;
                begin = comma + 1;
            }
        }
    }

    qsizetype Count() const { return qsizetype(terms_.size()); }
    // The place of the folded term in the order first met, or -1.
    int32_t Find(QStringView folded) const
    {
        return find(folded.utf16(), folded.size(), hashOf(folded.utf16(), folded.size()));
    }
    QString Spelling(int32_t term) const
    {
        const Term &t = terms_[size_t(term)];
        return names_.at(t.name).mid(t.begin, t.length);
    }

private:
    struct Term {
        const char16_t *folded;
        int32_t foldedLength;
        int32_t name;
        int32_t begin;
        int32_t length;
    };

    // Four characters at a time: the terms are short, and a term met again
    // (most of them) costs its hash and one comparison.
    static uint32_t hashOf(const char16_t *units, qsizetype length)
    {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(length);
        qsizetype k = 0;
        for (; k + 4 <= length; k += 4) {
            uint64_t four;
            std::memcpy(&four, units + k, sizeof four);
            h = (h ^ four) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        for (; k < length; ++k)
            h = (h ^ units[k]) * 0x100000001B3ull;
        h ^= h >> 32;
        return uint32_t(h);
    }
    // A slot holds the term's hash, its place plus one (0: the slot is empty),
    // its text and length, so that a term met again is compared in place.
    struct Slot {
        const char16_t *text = nullptr;
        uint32_t hash = 0;
        int32_t place = 0;
        qsizetype length = 0;
    };
    int32_t find(const char16_t *units, qsizetype length, uint32_t hash) const
    {
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot &slot = slots_[i];
            if (slot.place == 0)
                return -1;
            if (slot.hash == hash && slot.length == length && Folded::SameUnits(slot.text, units, length))
                return slot.place - 1;
        }
    }
    void insert(const char16_t *units, qsizetype length, int32_t name, qsizetype begin, qsizetype spelled)
    {
        const uint32_t hash = hashOf(units, length);
        size_t i = hash & mask_;
        for (;; i = (i + 1) & mask_) {
            const Slot &slot = slots_[i];
            if (slot.place == 0)
                break;
            if (slot.hash == hash && slot.length == length && Folded::SameUnits(slot.text, units, length))
                return;
        }
        slots_[i] = {units, hash, int32_t(terms_.size()) + 1, length};
        terms_.push_back({units, int32_t(length), name, int32_t(begin), int32_t(spelled)});
        if (terms_.size() * 2 > slots_.size())
            grow();
    }
    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot &slot : old) {
            if (slot.place == 0)
                continue;
            size_t i = slot.hash & mask_;
            while (slots_[i].place != 0)
                i = (i + 1) & mask_;
            slots_[i] = slot;
        }
    }

    QStringList names_;
    QString folded_;
    std::deque<QString> otherFolded_;
    std::vector<Term> terms_;
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

namespace {

// Set by the first listing of the program's run: from then on each name load
// makes the terms, and a run that never lists by keywords never pays for them.
std::atomic<bool> termsListed{false};

const std::shared_ptr<const KeywordTerms> &termsOf(const PreparedNames &prepared)
{
    if (!prepared.terms)
        prepared.terms = std::make_shared<const KeywordTerms>(prepared);
    return prepared.terms;
}

} // namespace

void PrepareKeywordTerms(const QStringList &names) { termsOf(PreparedFor(names)); }

void PrepareKeywordTermsOnceListed(const QStringList &names)
{
    if (termsListed.load(std::memory_order_relaxed))
        PrepareKeywordTerms(names);
}

void KeywordTermIndex::Build(const QStringList &names)
{
    termsListed.store(true, std::memory_order_relaxed);
    terms_ = termsOf(PreparedFor(names));
}

qsizetype KeywordTermIndex::TermCount() const { return terms_ ? terms_->Count() : 0; }

// Every plural ends with "s", made by adding "s" or "es", or by "y" becoming
// "ies"; so the terms a folded word can be the plural of are those three, and
// the first of them met in the names whose plural it is, is its singular.
QString KeywordTermIndex::SingularOf(const QString &word) const
{
    if (!terms_)
        return word;
    const QString folded = Folded::CaseFolded(word);
    if (!folded.endsWith(QLatin1Char('s')))
        return word;
    int32_t first = -1;
    const auto consider = [&](const QString &candidate) {
        const int32_t term = terms_->Find(candidate);
        if (term < 0 || (first >= 0 && term > first))
            return;
        const QString part = terms_->Spelling(term);
        const QString plural = GlobalX::Plural(part);
        if (plural.compare(part, Qt::CaseInsensitive) != 0 && Folded::CaseFolded(plural) == folded)
            first = term;
    };
    const qsizetype n = folded.size();
    consider(folded.left(n - 1));
    if (folded.endsWith(QLatin1String("es")))
        consider(folded.left(n - 2));
    if (folded.endsWith(QLatin1String("ies")))
        consider(folded.left(n - 3) + QLatin1Char('y'));
    return first >= 0 ? terms_->Spelling(first) : word;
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
