// The term index of a data source and how one description term finds its base
// foods in it: the term as written and in its number forms, run together, with
// its first words swapped, with "un" and "not " exchanged, with "ed", "ied" and
// "ing" endings, and through the editors' synonym rules.
#include "curation/matching/MapFDDFoodsBuilder.h"

#include "common/TextConversions.h"
#include "common/WordForms.h"
#include "common/diagnostics/DebugMod.h"
#include "datasources/cxsdrv.h"

namespace {
// Postings this short are searched by a scan; longer ones keep a hash.
constexpr size_t TermIndexScanLimit = 16;
// Indexing's place on the procedure stack of an error report.
constexpr int32_t TermIndexProcIndex = 87220;
} // namespace

bool TermPostings::Add(int32_t foodPosition, int32_t termPosition)
{
    if (Contains(foodPosition))
        return false;
    entries_.emplace_back(foodPosition, termPosition);
    if (!lookup_.isEmpty()) {
        lookup_.insert(foodPosition, termPosition);
    } else if (entries_.size() > TermIndexScanLimit) {
        lookup_.reserve(static_cast<qsizetype>(entries_.size() * 2));
        for (const auto &[f, q] : entries_)
            lookup_.insert(f, q);
    }
    return true;
}

bool TermPostings::Contains(int32_t foodPosition) const
{
    return PositionOf(foodPosition) >= 0;
}

int32_t TermPostings::PositionOf(int32_t foodPosition) const
{
    if (!lookup_.isEmpty())
        return lookup_.value(foodPosition, -1);
    for (const auto &[f, q] : entries_)
        if (f == foodPosition)
            return q;
    return -1;
}

TermPostings &TermIndex::Postings(const QString &term)
{
    return terms_[term.toCaseFolded()];
}

const TermPostings *TermIndex::Find(const QString &term) const
{
    auto it = terms_.constFind(term.toCaseFolded());
    return it == terms_.constEnd() ? nullptr : &it.value();
}

namespace {

const QChar TermIndexComma(QLatin1Char(','));
const QChar TermIndexBlank(QLatin1Char(' '));

// Names holding these are not indexed: "don't know" and "other" entries and
// combinations are no base foods.
bool TermIndexIsLeftOut(const QString &name)
{
    for (const char *mark : {",dk", ",other", "+", ",;"})
        if (name.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    return false;
}

// A food name with every "~", "/", "(" and ")" made a comma and every "-" a
// blank, so that the words inside such marks become parts of their own.
QString TermIndexLooseParts(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        if (c == QLatin1Char('~') || c == QLatin1Char('/') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            c = TermIndexComma;
        else if (c == QLatin1Char('-'))
            c = TermIndexBlank;
    }
    return out;
}

} // namespace

std::shared_ptr<TermIndex> MapFDDFoodsBuilder::IndexDataSource(const cxsdrv &dataSource) const
{
    DebugMod::ProcFrame frame(TermIndexProcIndex);
    auto index = std::make_shared<TermIndex>();
    const QString dataSourceName = dataSource.name();
    const int32_t count = dataSource.count();
    for (int32_t f = 0; f < count; ++f) {
        const auto position = static_cast<int16_t>(f);
        const QString name = dataSource.FoodNames(position);
        if (dataSource.IsHidden1(position) || TermIndexIsLeftOut(name))
            continue;

        const QStringList parts = name.split(TermIndexComma);
        for (int32_t i = 0; i < parts.size(); ++i) {
            const QString &part = parts[i];
            AddIndexEntry(*index, part, f, i);
            // "Beef in gravy" also stands for "Beef" and "in gravy".
            const QStringList pieces = part.split(TermIndexBlank);
            if (pieces.size() >= 3 && (pieces[1].compare(QLatin1String("in"), Qt::CaseInsensitive) == 0 ||
                                       pieces[1].compare(QLatin1String("with"), Qt::CaseInsensitive) == 0)) {
                AddIndexEntry(*index, pieces[0], f, i);
                AddIndexEntry(*index, pieces.mid(1).join(TermIndexBlank), f, i);
            }
        }
        AddIndexEntry(*index, QString(name).remove(TermIndexBlank), f, static_cast<int32_t>(parts.size()));

        const QString loose = TermIndexLooseParts(name);
        if (loose.compare(dataSourceName, Qt::CaseInsensitive) == 0)
            continue;
        const QStringList looseParts = loose.split(TermIndexComma);
        for (int32_t i = 0; i < looseParts.size(); ++i) {
            const QString trimmed = GlobalX::TrimBlanks(looseParts[i]);
            if (!trimmed.isEmpty())
                AddIndexEntry(*index, trimmed, f, i);
        }
    }
    return index;
}

void MapFDDFoodsBuilder::AddIndexEntry(TermIndex &index, const QString &term, int32_t foodPosition,
                                       int32_t termPosition)
{
    index.Postings(term).Add(foodPosition, termPosition);
}

const TermPostings *MapFDDFoodsBuilder::IndexLookup(const QString &term, const cxsdrv &dataSource) const
{
    if (term.isEmpty())
        return nullptr;
    const std::shared_ptr<TermIndex> index = TermIndexes.Value(dataSource.name());
    return index ? index->Find(term) : nullptr;
}

void MapFDDFoodsBuilder::MergeMatches(TermPostings &target, const TermPostings *other)
{
    if (!other)
        return;
    for (const auto &[f, q] : other->Entries())
        target.Add(f, q);
}

TermPostings MapFDDFoodsBuilder::MatchNumberForms(const QString &term, const cxsdrv &dataSource) const
{
    TermPostings matches;
    MergeNumberForms(matches, term, dataSource);
    return matches;
}

void MapFDDFoodsBuilder::MergeNumberForms(TermPostings &matches, const QString &term, const cxsdrv &dataSource) const
{
    MergeMatches(matches, IndexLookup(term, dataSource));
    MergeMatches(matches, IndexLookup(GlobalX::Singular(term), dataSource));
    MergeMatches(matches, IndexLookup(GlobalX::Plural(term), dataSource));
}

TermPostings MapFDDFoodsBuilder::MatchTermForms(const QString &term, const cxsdrv &dataSource) const
{
    TermPostings matches;
    MergeTermForms(matches, term, dataSource);
    return matches;
}

void MapFDDFoodsBuilder::MergeTermForms(TermPostings &matches, const QString &term, const cxsdrv &dataSource) const
{
    // Merging each look-up in turn keeps the position of the first that found
    // a food, as merging their union would.
    MergeNumberForms(matches, term, dataSource);
    // "apple green" also finds "applegreen" and "green apple".
    if (term.split(TermIndexBlank).size() == 2) {
        MergeNumberForms(matches, QString(term).remove(TermIndexBlank), dataSource);
        MergeNumberForms(matches, SwapFirstWords(term), dataSource);
    }
}

QString MapFDDFoodsBuilder::SwapFirstWords(const QString &text)
{
    QStringList pieces = text.split(TermIndexBlank);
    if (pieces.size() < 2)
        return text;
    pieces.swapItemsAt(0, 1);
    return pieces.join(TermIndexBlank);
}

TermPostings MapFDDFoodsBuilder::MatchTerm(const QString &term, const cxsdrv &dataSource, const QString &baseKeyword,
                                           const QString &description)
{
    TermPostings matches;
    auto mergeForms = [&](const QString &form) { MergeTermForms(matches, form, dataSource); };
    mergeForms(term);
    // "unsalted" also finds "not salted", and the other way round.
    if (term.startsWith(QLatin1String("un"), Qt::CaseInsensitive))
        mergeForms(QStringLiteral("not ") + term.mid(2));
    if (term.startsWith(QLatin1String("not "), Qt::CaseInsensitive))
        mergeForms(QStringLiteral("un") + term.mid(4));
    mergeForms(term + QStringLiteral("ed"));
    // "dry" also finds "dried"; "yummy", whose first "y" is not its last, does not.
    const qsizetype firstY = term.indexOf(QLatin1Char('y'), 0, Qt::CaseInsensitive);
    if (firstY >= 0 && firstY == term.size() - 1)
        mergeForms(term.left(term.size() - 1) + QStringLiteral("ied"));
    // "smoked" also finds "smoking"; five letters ("baked") are too short.
    const qsizetype firstEd = term.indexOf(QLatin1String("ed"), 0, Qt::CaseInsensitive);
    if (firstEd >= 0 && firstEd == term.size() - 2 && term.size() > 5)
        mergeForms(term.left(term.size() - 2) + QStringLiteral("ing"));

    const QString any = QStringLiteral("*");
    const QString abbreviation = dataSource.Abbrev();
    for (int32_t a = 1; a <= priority; ++a) {
        ApplyTermSynonyms(matches, term, any, a, any, dataSource, description);
        ApplyTermSynonyms(matches, term, abbreviation, a, any, dataSource, description);
        ApplyTermSynonyms(matches, term, any, a, baseKeyword, dataSource, description);
        ApplyTermSynonyms(matches, term, abbreviation, a, baseKeyword, dataSource, description);
    }
    return matches;
}

void MapFDDFoodsBuilder::ApplyTermSynonyms(TermPostings &matches, const QString &term, const QString &groupSource,
                                           int32_t a, const QString &groupKeyword, const cxsdrv &dataSource,
                                           const QString &description)
{
    if (!AllowTermSubs)
        return;
    const TermMap *group = TermRuleGroup(groupSource, QString::number(a), groupKeyword, false);
    if (!group || !group->Contains(term))
        return;
    const QString terms = TermIndexComma + description + TermIndexComma;
    for (const QString &piece : group->Item(term).split(QLatin1Char(';'))) {
        // Runs of terms are the phrase rules' business; a term the description
        // holds already adds nothing.
        if (piece.isEmpty() || piece.contains(TermIndexComma) ||
            terms.contains(TermIndexComma + piece + TermIndexComma, Qt::CaseInsensitive))
            continue;
        MergeTermForms(matches, piece, dataSource);
    }
}

QString MapFDDFoodsBuilder::JoinTermWords(const QString &text)
{
    if (!text.contains(TermIndexBlank))
        return text;
    QString joined = QString(text).replace(TermIndexBlank, QLatin1Char('#'));
    static const std::pair<const char *, const char *> kept[] = {
        {",not#", ",not "}, {"#not#", " not "}, {"#&#", " & "}, {"#and#", " and "},
        {"#or#", " or "},   {"#for#", " for "}, {"#in#", "#in "},
    };
    for (const auto &[sought, replacement] : kept)
        joined = GlobalX::ReplaceAll(joined, QLatin1String(sought), QLatin1String(replacement));
    return joined.remove(QLatin1Char('#'));
}

void MapFDDFoodsBuilder::VisitNumberForms(QStringList &words, int32_t index)
{
    if (index < 0)
        return;
    if (index >= words.size()) {
        [[maybe_unused]] const QString visited = words.join(TermIndexBlank);
        return;
    }
    words[index] = GlobalX::Plural(words[index]);
    VisitNumberForms(words, index + 1);
    words[index] = GlobalX::Singular(words[index]);
    VisitNumberForms(words, index + 1);
}
