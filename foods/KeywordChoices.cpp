// The keyword choices built from a search's hits, their rows and the word list.
// Names are read as a comma hierarchy; every comparison of text ignores case
// except where the level choices keep their keywords exactly.
#include "foods/KeywordChoices.h"

#include "common/TextConversions.h"
#include "foods/FoldedText.h"
#include "foods/PreparedNames.h"

#include <QSet>

namespace FoodSearch {

namespace {

inline bool isSkippedName(const QString &name)
{
    return !name.isEmpty() && (name.front() == QLatin1Char(';') || name.front() == QLatin1Char('.'));
}

bool pollDue(qsizetype oneBasedIndex, const InputPoll &poll)
{
    return oneBasedIndex % 100 == 0 && poll && poll();
}

bool offersNoChoice(const QString &item)
{
    return item.startsWith(QLatin1String("ns "), Qt::CaseInsensitive) ||
           item.compare(QLatin1String("nfs"), Qt::CaseInsensitive) == 0;
}

// The text folded as Folded::CaseFolded folds it, into a buffer kept for the
// purpose: a key that is there already costs no new text.
const QString &foldedInto(QString &buffer, const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] >= 0x80) {
            buffer = Folded::CaseFolded(text);
            return buffer;
        }
    buffer.resize(n);
    char16_t *q = reinterpret_cast<char16_t *>(buffer.data());
    for (qsizetype i = 0; i < n; ++i)
        q[i] = p[i] >= u'A' && p[i] <= u'Z' ? char16_t(p[i] + 32) : p[i];
    return buffer;
}

} // namespace

// ---- ChoiceDictionary and KeywordSet

bool ChoiceDictionary::Add(const QString &key, const QString &item)
{
    const QString &folded = foldedInto(folded_, key);
    if (index_.contains(folded))
        return false;
    index_.insert(folded, keys_.size());
    keys_.append(key);
    items_.append(item);
    return true;
}

void ChoiceDictionary::Remove(const QString &key)
{
    const auto found = index_.constFind(Folded::CaseFolded(key));
    if (found == index_.constEnd())
        return;
    const qsizetype at = found.value();
    keys_.removeAt(at);
    items_.removeAt(at);
    reindex();
}

void ChoiceDictionary::Clear()
{
    keys_.clear();
    items_.clear();
    index_.clear();
}

void ChoiceDictionary::reindex()
{
    index_.clear();
    for (qsizetype i = 0; i < keys_.size(); ++i)
        index_.insert(Folded::CaseFolded(keys_.at(i)), i);
}

bool KeywordSet::Add(const QString &keyword)
{
    const QString &key = sensitivity_ == Qt::CaseSensitive ? keyword : foldedInto(folded_, keyword);
    if (seen_.contains(key))
        return false;
    seen_.insert(key, items_.size());
    items_.append(keyword);
    return true;
}

void KeywordSet::RemoveLast()
{
    if (items_.isEmpty())
        return;
    seen_.remove(keyOf(items_.takeLast()));
}

void KeywordSet::Clear()
{
    items_.clear();
    seen_.clear();
}

// ---- Prefix choices

void BuildPrefixChoices(const QStringList &names, const std::vector<int32_t> &hits, const QString &searchText,
                        const InputPoll &poll, PrefixChoices &out, bool &cancelled)
{
    cancelled = false;
    out.choices.Clear();
    out.keywords.Clear();
    out.baseQName.clear();
    const QString typed = QString(searchText).replace(QLatin1Char('_'), QLatin1Char(' '));
    if (hits.empty())
        return;

    // How deep the hits and the typed text agree: one comma term at a time,
    // while every hit shares it and the text already names it with its comma.
    // The term is read from the first hit, which every hit compared shares; a
    // name skipped here (";" or ".") says nothing about the prefix.
    // A name of plain characters is read from its folded form, which lies in
    // one block and is what a case-blind comparison of it reads.
    const PreparedNames *prepared = PreparedIfMade(names);
    const auto plain = [prepared](int32_t p) { return prepared && prepared->plainName[size_t(p)]; };
    const auto skipped = [&](int32_t p) {
        if (!prepared)
            return isSkippedName(names.at(p));
        // Only letters fold: the folded name begins as the name does.
        const QStringView folded = prepared->Name(p);
        return !folded.isEmpty() && (folded.front() == u';' || folded.front() == u'.');
    };
    const QString &first = names.at(hits.front());
    const bool firstPlain = plain(hits.front());
    qsizetype level = 0;
    for (;;) {
        const qsizetype comma = first.indexOf(QLatin1Char(','), level);
        if (comma < 0)
            break;
        const QStringView shared = QStringView(first).left(comma + 1);
        const QStringView sharedFolded = firstPlain ? prepared->Name(hits.front()).left(comma + 1) : QStringView();
        bool allShare = true;
        for (size_t i = 1; i < hits.size() && allShare; ++i) {
            const int32_t p = hits[i];
            if (!skipped(p)) {
                const bool same = firstPlain && plain(p)
                                      ? prepared->Name(p).left(comma + 1) == sharedFolded
                                      : QStringView(names.at(p)).left(comma + 1).compare(shared, Qt::CaseInsensitive) == 0;
                if (!same)
                    allShare = false;
            }
            if (pollDue(qsizetype(i) + 1, poll)) {
                cancelled = true;
                return;
            }
        }
        if (!allShare)
            break;
        const QString term = first.mid(level, comma - level);
        if (term.compare(typed, Qt::CaseInsensitive) == 0)
            break;
        if (!typed.contains(term + QLatin1Char(','), Qt::CaseInsensitive))
            break;
        level = comma + 1;
    }
    out.baseQName = first.left(level);

    // A name listed twice adds nothing the second time, nor does a plain name
    // whose key, folded, a plain name added before: its key and its item fold
    // to those, and both lists ignore case.
    std::vector<bool> seen(size_t(names.size()));
    QSet<QStringView> plainKeys;
    QStringView lastPlainKey;
    bool anyPlainKey = false;
    for (size_t i = 0; i < hits.size(); ++i) {
        const QString &name = names.at(hits[i]);
        const bool again = seen[size_t(hits[i])];
        seen[size_t(hits[i])] = true;
        bool known = again || skipped(hits[i]);
        if (!known && plain(hits[i])) {
            const QStringView folded = prepared->Name(hits[i]);
            const qsizetype comma = folded.indexOf(u',', level);
            const QStringView key = comma >= 0 ? folded.left(comma + 1) : folded;
            if (anyPlainKey && key == lastPlainKey) {
                known = true;
            } else {
                known = plainKeys.contains(key);
                if (!known)
                    plainKeys.insert(key);
                lastPlainKey = key;
                anyPlainKey = true;
            }
        }
        if (!known) {
            const qsizetype comma = name.indexOf(QLatin1Char(','), level);
            const QString item = comma >= 0 ? name.mid(level, comma - level + 1) : name.mid(level);
            const QString key = comma >= 0 ? name.left(comma + 1) : name;
            if (!offersNoChoice(item)) {
                out.choices.Add(key, item);
                out.keywords.Add(item);
            }
        }
        if (pollDue(qsizetype(i) + 1, poll)) {
            cancelled = true;
            return;
        }
    }

    // A single choice the text already holds would only repeat it: the list
    // shows the hits instead.
    if (out.choices.Count() == 1 && typed.contains(out.choices.Items().first(), Qt::CaseInsensitive)) {
        out.choices.Clear();
        out.keywords.Clear();
    }
}

// ---- Level choices

namespace {

// The name without its "--" remark and its "[...]" note, split into terms.
QStringList termsOf(QString name)
{
    const qsizetype remark = name.indexOf(QLatin1String("--"), 1);
    if (remark >= 1)
        name = name.left(remark).trimmed();
    const qsizetype note = name.indexOf(QLatin1Char('['), 1);
    if (note >= 1)
        name = name.left(note).trimmed();
    return name.split(QLatin1Char(','));
}

void closeWithOtherAndDontKnow(ChoiceDictionary &choices)
{
    QString notStated;
    for (qsizetype i = 0; i < choices.Count(); ++i)
        if (choices.Items().at(i).startsWith(QLatin1String("ns"), Qt::CaseInsensitive))
            notStated = choices.Keys().at(i);
    // By value: the key and item may be the dictionary's own, which Remove drops.
    auto moveLast = [&choices](QString key, QString item) {
        choices.Remove(key);
        choices.Add(key, item);
    };
    for (const char *other : {"Other", "Other,"}) {
        const qsizetype at = choices.IndexOf(QLatin1String(other));
        if (at >= 0)
            moveLast(choices.Keys().at(at), choices.Items().at(at));
    }
    if (!notStated.isEmpty())
        moveLast(notStated, QStringLiteral("Other,"));
    if (!choices.Contains(QStringLiteral("Other")) && !choices.Contains(QStringLiteral("Other,")))
        choices.Add(QStringLiteral("Other"), QStringLiteral("Other"));
    for (const char *nfs : {"NFS", "NFS,"}) {
        const qsizetype at = choices.IndexOf(QLatin1String(nfs));
        if (at >= 0)
            moveLast(choices.Keys().at(at), QStringLiteral("Don't Know"));
    }
    if (!choices.Contains(QStringLiteral("NFS")) && !choices.Contains(QStringLiteral("NFS,")))
        choices.Add(QStringLiteral("NFS"), QStringLiteral("Don't know"));
}

} // namespace

void BuildLevelChoices(const QStringList &names, const std::vector<int32_t> &hits, const QString &searchText,
                       bool developerMode, const InputPoll &poll, LevelChoices &out, bool &cancelled)
{
    cancelled = false;
    out.choices.Clear();
    out.keywords.Clear();

    if (qsizetype(hits.size()) > MaxHitsSplitIntoTerms) {
        for (size_t i = 0; i < hits.size(); ++i) {
            const QString &name = names.at(hits[i]);
            const qsizetype comma = name.indexOf(QLatin1Char(','));
            if (comma >= 0) {
                const QString key = name.left(comma).trimmed() + QLatin1Char(',');
                out.choices.Add(key, key);
            }
            if (pollDue(qsizetype(i) + 1, poll)) {
                cancelled = true;
                return;
            }
        }
        return;
    }

    std::vector<QStringList> terms;
    terms.reserve(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        terms.push_back(termsOf(names.at(hits[i])));
        if (pollDue(qsizetype(i) + 1, poll)) {
            cancelled = true;
            return;
        }
    }

    // Levels that offer one term the typed text already holds are skipped.
    const QString typed = searchText.trimmed();
    for (qsizetype level = 0;; ++level) {
        const qsizetype before = out.choices.Count();
        bool anyTerm = false;
        for (size_t i = 0; i < terms.size(); ++i) {
            const QStringList &nameTerms = terms[i];
            if (level < nameTerms.size()) {
                anyTerm = true;
                const QString term = nameTerms.at(level).trimmed();
                const QString key = level + 1 < nameTerms.size() ? term + QLatin1Char(',') : term;
                if (!key.isEmpty() && !out.choices.Contains(key) && !out.choices.Contains(term)) {
                    out.choices.Add(key, key);
                    out.keywords.Add(term);
                }
            }
            if (pollDue(qsizetype(i) + 1, poll)) {
                cancelled = true;
                return;
            }
        }
        const QString firstKeyword = out.keywords.IsEmpty()
                                         ? QString()
                                         : QString(out.keywords.Items().first()).replace(QLatin1Char(' '), QLatin1Char('_'));
        const bool onlyRepeatsTheText = out.choices.Count() == before + 1 && typed.contains(firstKeyword, Qt::CaseInsensitive);
        if (poll && poll()) {
            cancelled = true;
            return;
        }
        if (!onlyRepeatsTheText || !anyTerm)
            break;
        out.choices.Remove(out.choices.Keys().last());
        out.keywords.RemoveLast();
    }

    if (developerMode && !out.choices.IsEmpty())
        closeWithOtherAndDontKnow(out.choices);
}

// ---- Rows

ChoiceRow MakeChoiceRow(const QString &text, bool isChoice, bool isCategory)
{
    ChoiceRow row;
    row.text = GlobalX::ReplaceUntilStable(text, QStringLiteral(", "), QStringLiteral(","));
    row.rowKind = isChoice ? ChoiceRowKind : QuestionRowKind;
    row.colour = isCategory ? ChoiceColour::Category : isChoice ? ChoiceColour::Plain : ChoiceColour::Question;
    return row;
}

void AddChoiceRow(ChoiceRowSink &sink, const QString &text, bool isChoice, bool isCategory)
{
    sink.AppendChoiceRow(MakeChoiceRow(text, isChoice, isCategory));
}

const QStringList &CategoryChoices()
{
    // "Supplement" and "Vegetable" carry no comma: picked, they go on as the
    // start of a name rather than as a whole first term.
    static const QStringList categories = {
        QStringLiteral("Recipe,"),  QStringLiteral("Supplement"), QStringLiteral("Snack Food,"), QStringLiteral("Cake,"),
        QStringLiteral("Cheese,"),  QStringLiteral("Dip,"),       QStringLiteral("Drink,"),       QStringLiteral("Sandwich,"),
        QStringLiteral("Sauce,"),   QStringLiteral("Soup,"),      QStringLiteral("Pastry,"),      QStringLiteral("Dessert,"),
        QStringLiteral("Cereal,"),  QStringLiteral("Meat,"),      QStringLiteral("Fruit,"),       QStringLiteral("Vegetable"),
        QStringLiteral("DK")};
    return categories;
}

void AddCategoryRows(ChoiceRowSink &sink)
{
    for (const QString &category : CategoryChoices())
        AddChoiceRow(sink, category, true, true);
}

// ---- Word list

QStringList BuildWordList(const QStringList &names)
{
    QStringList words;
    QSet<QString> seen;
    for (qsizetype i = 1; i < names.size(); ++i) {
        QString word = names.at(i).section(QLatin1Char(','), 0, 0).trimmed();
        for (const QChar c : {u'-', u'[', u']', u'/', u'*', u',', u'.', u'(', u')'})
            word.replace(c, QLatin1Char(' '));
        word = word.trimmed();
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    return words;
}

} // namespace FoodSearch
