// The search terms and the tests on one name: splitting a filter, the word-start
// test with its synonyms, the rank tier, the status scope and the small text
// helpers the food lists share. Typed text is matched literally: "[", "?", "#"
// and "*" inside a term are ordinary characters, except under the older list's
// rules, where "?", "#" and "*" are wildcards (and "[" stays literal).
#include "foods/FoldedText.h"
#include "foods/FoodSearch.h"
#include "foods/PreparedNames.h"

#include <algorithm>

namespace FoodSearch {

namespace Folded {

// Folds one UTF-16 unit to one unit, so the result is as long as the text and a position found in
// it is also a position in the original. A folding that would change the number of units is left
// out and the character stays as it was.
QString Fold(const QString &text)
{
    QString out = text;
    char16_t *p = reinterpret_cast<char16_t *>(out.data());
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                p[i] = char16_t(c + 32);
            continue;
        }
        // A surrogate pair is folded as one code point and written back only if it still needs two
        // units; the extra step of i keeps the low half from being folded alone.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, p[i + 1]));
            if (QChar::requiresSurrogates(folded)) {
                p[i] = QChar::highSurrogate(folded);
                p[i + 1] = QChar::lowSurrogate(folded);
            }
            ++i;
            continue;
        }
        const char32_t folded = QChar::toCaseFolded(char32_t(c));
        if (folded <= 0xFFFF && !QChar::isSurrogate(folded))
            p[i] = char16_t(folded);
    }
    return out;
}

// Text of ASCII characters without capitals comes back as it is, with no new buffer. The first
// character from 0x80 up hands the whole text to Qt's own folding, so unlike Fold this promises
// nothing about keeping positions.
QString CaseFolded(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    qsizetype firstUpper = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x80)
            return text.toCaseFolded();
        if (firstUpper < 0 && c >= u'A' && c <= u'Z')
            firstUpper = i;
    }
    if (firstUpper < 0)
        return text;
    QString out = text;
    char16_t *q = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = firstUpper; i < n; ++i)
        if (q[i] >= u'A' && q[i] <= u'Z')
            q[i] = char16_t(q[i] + 32);
    return out;
}

// Expects a folded term and compares it whole, so "cherries," with its comma has no synonym. The
// table works one way: "aubergine" also finds eggplant, but "eggplant" does not find aubergine. An
// empty view means there is none.
QStringView SynonymOf(QStringView term)
{
    if (term == u"aubergine")
        return u"eggplant";
    if (term == u"cherries")
        return u"cherry";
    if (term == u"hamburger")
        return u"burger";
    return {};
}

// Strips only the blank character, not tabs or other white space as QString::trimmed would.
QString TrimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// Succeeds as soon as the pattern is used up, whatever text follows. With "milk 2%" and "m*#", "m"
// matches, then the "*" grows from position 1 until "#" meets the "2" at position 5.
bool WildPrefixMatch(QStringView text, QStringView pattern)
{
    // Backtracking to the last "*" only is enough for patterns whose sole
    // many-character wildcard is "*".
    const qsizetype n = text.size();
    const qsizetype m = pattern.size();
    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype starAt = -1;
    qsizetype starText = 0;
    while (j < m) {
        const QChar p = pattern[j];
        if (p == u'*') {
            starAt = j++;
            starText = i;
            continue;
        }
        if (i < n) {
            const QChar t = text[i];
            const bool digit = t >= u'0' && t <= u'9';
            if (p == u'?' || (p == u'#' && digit) || p == t) {
                ++i;
                ++j;
                continue;
            }
        }
        // On a mismatch the last "*" takes in one more character and the pattern resumes just
        // after it. Once it has reached the end of the text there is nothing left to try.
        if (starAt >= 0 && starText < n) {
            i = ++starText;
            j = starAt + 1;
            continue;
        }
        return false;
    }
    return true;
}

bool OccursAfterSeparatorWild(QStringView wrapped, QStringView pattern)
{
    // Starts at 1 because each try looks at the character before it; the leading comma of the
    // wrapped name makes its first word eligible.
    for (qsizetype i = 1; i < wrapped.size(); ++i)
        if (IsWordSeparator(wrapped[i - 1]) && WildPrefixMatch(wrapped.mid(i), pattern))
            return true;
    return pattern.isEmpty() && !wrapped.isEmpty() && IsWordSeparator(wrapped[0]);
}

bool ContainsWild(QStringView text, QStringView pattern)
{
    // The end position is tried too, so an empty pattern or a lone "*" matches even an empty text.
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (WildPrefixMatch(text.mid(i), pattern))
            return true;
    return false;
}

} // namespace Folded

namespace {

// Runs after the split at blanks, so "ice~cream" stays one term, "ice cream".
QString phrase(QString word)
{
    return word.replace(QLatin1Char('~'), QLatin1Char(' '));
}

// One term against a name already folded and wrapped in commas.
bool termPasses(QStringView wrapped, QStringView term, bool wildcards)
{
    // The wrapping commas are cut off here, so "*milk," needs a real comma in the name. A lone "*"
    // leaves an empty rest, which every name contains. Such terms never reach the synonym table.
    if (term.startsWith(u'*')) {
        const QStringView name = wrapped.mid(1, wrapped.size() - 2);
        const QStringView rest = term.mid(1);
        return wildcards && Folded::HasWildcard(rest) ? Folded::ContainsWild(name, rest) : name.contains(rest);
    }
    if (wildcards && Folded::HasWildcard(term)) {
        if (Folded::OccursAfterSeparatorWild(wrapped, term))
            return true;
    } else if (Folded::OccursAfterSeparator(wrapped, term)) {
        return true;
    }
    const QStringView synonym = Folded::SynonymOf(term);
    return !synonym.isEmpty() && Folded::OccursAfterSeparator(wrapped, synonym);
}

// Works on the bare name, without the added commas, so "milk," is not found at the end of "whole
// milk". Every occurrence is tried, since an early one may lie inside a word.
bool atWordStart(QStringView name, QStringView term)
{
    if (term.startsWith(u'*'))
        return name.contains(term.mid(1));
    for (qsizetype i = name.indexOf(term); i >= 0; i = name.indexOf(term, i + 1))
        if (i == 0 || Folded::IsWordBoundary(name[i - 1]))
            return true;
    return false;
}

} // namespace

// For "x; ice~cream /usda" the part up to ";" goes, "ice cream" becomes the only term and "usda"
// the qualifier. Without everySlashWord, a "/" word that is not the last stays an ordinary term.
void SplitSearchTerms(const QString &text, QStringList &terms, QString &qualifier, bool everySlashWord)
{
    terms.clear();
    qualifier.clear();
    QString rest = Folded::TrimSpaces(text);
    const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        rest = Folded::TrimSpaces(rest.mid(semicolon + 1));
    for (qsizetype space = rest.indexOf(QLatin1Char(' ')); space >= 0; space = rest.indexOf(QLatin1Char(' '))) {
        const QString word = rest.left(space);
        if (everySlashWord && word.startsWith(QLatin1Char('/')))
            qualifier = Folded::TrimSpaces(word.mid(1));
        else
            terms.append(phrase(word));
        // Trimming again swallows runs of blanks, so no empty term arises and the last word is
        // left over for the code after the loop.
        rest = Folded::TrimSpaces(rest.mid(space + 1));
    }
    if (rest.isEmpty())
        return;
    if (rest.startsWith(QLatin1Char('/')))
        qualifier = Folded::TrimSpaces(rest.mid(1));
    else
        terms.append(phrase(rest));
}

// The added commas let the name's start and end count as separators, so "milk," also matches a
// name that ends in "milk". With no terms every name passes.
bool MatchesAllTerms(const QString &name, const QStringList &terms, bool wildcards)
{
    const QString wrapped = QLatin1Char(',') + Folded::Fold(name) + QLatin1Char(',');
    for (const QString &term : terms)
        if (!termPasses(wrapped, Folded::Fold(term), wildcards))
            return false;
    return true;
}

// Name and terms must already be folded. Tier 1 is the best, and one well-placed term is enough to
// earn it.
int16_t Folded::RankTierOfFolded(QStringView name, const QStringList &terms)
{
    if (terms.isEmpty())
        return 3;
    const QStringView first = terms.first();
    // Only the first term is compared with the whole name; "milk," counts as equal to the name
    // "milk".
    if (name == first || (first.size() == name.size() + 1 && first.endsWith(u',') && first.startsWith(name)))
        return 1;
    int16_t tier = 3;
    // The best term decides. For "milk, whole" with the terms "whole" and "milk", "whole" at
    // position 6 gives 3, then "milk" at 0 with a comma after it gives 1.
    for (const QString &term : terms) {
        const bool endsWithComma = term.endsWith(QLatin1Char(','));
        const qsizetype at = Folded::FirstIndexIn(name, term);
        const bool commaAfter = at >= 0 && at + term.size() < name.size() && name[at + term.size()] == u',';
        int16_t candidate;
        if (at == 0)
            candidate = (commaAfter || endsWithComma) ? 1 : 2;
        else
            // Later in the name, or not as typed at all: a synonym, a leading
            // "*", or a term ending with "," that passed at the end of the name.
            candidate = (commaAfter || endsWithComma) ? 2 : 3;
        tier = std::min(tier, candidate);
        if (tier == 1)
            break;
    }
    return tier;
}

// Terms "milk,whole" and "2%" give the text "milk,whole 2%", a plainLength of 4 and the words
// "milk", "whole" and "2%". A phrase such as "ice cream" stays one word, because terms are split
// only at commas here.
Folded::TypedLead::TypedLead(const QStringList &terms) : text(terms.join(QLatin1Char(' ')))
{
    while (plainLength < text.size() && text.at(plainLength) != QLatin1Char(',') &&
           text.at(plainLength) != QLatin1Char(' '))
        ++plainLength;
    for (const QString &term : terms)
        for (const QString &part : term.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString word = Folded::TrimSpaces(part);
            if (!word.isEmpty()) {
                words.append(word);
                firstChars |= PreparedCharBit(word.at(0).unicode());
            }
        }
}

// Any run of commas and blanks equals any other, so typed "milk whole" begins "milk, whole, dry".
// Both sides must be folded, as units are compared exactly.
bool Folded::BeginsAsTyped(QStringView name, const TypedLead &typed)
{
    const auto commaOrBlank = [](QChar c) { return c == u',' || c == u' '; };
    const QStringView text = typed.text;
    const qsizetype n = name.size();
    const qsizetype m = text.size();
    // The text up to its first comma or blank is compared as it stands.
    qsizetype i = typed.plainLength;
    qsizetype j = i;
    // The length test must come first, or the comparison would read past the end of a short name.
    if (n < i || !SameUnits(name.utf16(), text.utf16(), i))
        return false;
    while (j < m) {
        if (commaOrBlank(text[j])) {
            // A name that ends where the typed text has a separator still agrees, so "milk," fits
            // "milk"; any further typed word then fails.
            if (i < n && !commaOrBlank(name[i]))
                return false;
            while (j < m && commaOrBlank(text[j]))
                ++j;
            while (i < n && commaOrBlank(name[i]))
                ++i;
        } else if (i < n && name[i] == text[j]) {
            ++i;
            ++j;
        } else {
            return false;
        }
    }
    return m > 0;
}

// Each word must begin a later comma part than the word before it; parts between may be skipped.
// "milk" and "dry" fit "milk, whole, dry", but "dry" and "milk" do not. Words must not be empty,
// since w[0] is compared, and parts must belong to this name.
bool Folded::WordsBeginCommaParts(QStringView name, const CommaParts &parts, const QStringList &words)
{
    const char16_t *s = name.utf16();
    const qsizetype n = name.size();
    size_t part = 0;
    for (const QString &word : words) {
        const char16_t *w = reinterpret_cast<const char16_t *>(word.constData());
        const qsizetype k = word.size();
        for (;; ++part) {
            if (part == parts.count)
                return false;
            const qsizetype begin = parts.starts[part];
            if (begin + k <= n && s[begin] == w[0] && SameUnits(s + begin + 1, w + 1, k - 1)) {
                // A matched part is used up, so a word typed twice needs two parts.
                ++part;
                break;
            }
        }
    }
    return !words.isEmpty();
}

int16_t RankTier(const QString &name, const QStringList &terms)
{
    QStringList folded;
    folded.reserve(terms.size());
    for (const QString &term : terms)
        folded.append(Folded::Fold(term));
    return Folded::RankTierOfFolded(Folded::Fold(name), folded);
}

bool AllTermsAtWordStart(const QString &name, const QStringList &terms)
{
    const QString folded = Folded::Fold(name);
    for (const QString &term : terms)
        if (!atWordStart(folded, Folded::Fold(term)))
            return false;
    return true;
}

bool StartsWithText(const QString &text, const QString &prefix)
{
    return prefix.isEmpty() || Folded::Fold(text).startsWith(Folded::Fold(prefix));
}

QString SourceText(const QString &folder, const QString &dataSourceName)
{
    if (!folder.isEmpty() && !dataSourceName.isEmpty())
        return folder + QLatin1Char('.') + dataSourceName;
    return folder.isEmpty() ? dataSourceName : folder;
}

// Differs from MatchesAllTerms in trying no synonyms and adding no commas, so a term ending in ","
// needs that comma in the text.
bool MatchesAllTermsSimple(const QString &text, const QStringList &terms)
{
    const QString folded = Folded::Fold(text);
    for (const QString &raw : terms) {
        const QString term = Folded::Fold(raw);
        if (term.startsWith(QLatin1Char('*'))) {
            if (!folded.contains(QStringView(term).mid(1)))
                return false;
            continue;
        }
        bool passed = false;
        for (qsizetype i = folded.indexOf(term); i >= 0 && !passed; i = folded.indexOf(term, i + 1))
            passed = i == 0 || Folded::IsWordSeparator(folded.at(i - 1));
        if (!passed)
            return false;
    }
    return true;
}

// Plain containment anywhere in the text: a leading "*" is an ordinary character here.
bool ContainsAllTerms(const QString &text, const QStringList &terms)
{
    const QString folded = Folded::Fold(text);
    for (const QString &term : terms)
        if (!folded.contains(Folded::Fold(term)))
            return false;
    return true;
}

// Terms beginning with "/" are passed over, so a list of nothing else accepts any text.
bool AllTermsAtWordStartExceptSlash(const QString &text, const QStringList &terms)
{
    const QString folded = Folded::Fold(text);
    for (const QString &term : terms)
        if (!term.startsWith(QLatin1Char('/')) && !atWordStart(folded, Folded::Fold(term)))
            return false;
    return true;
}

bool ContainsAllElements(const QString &text, const QStringList &elements)
{
    const QString folded = Folded::Fold(text);
    for (const QString &element : elements)
        if (!folded.contains(Folded::Fold(element)))
            return false;
    return true;
}

// An element must equal the whole text, ignoring case; containing it is not enough.
bool ArrayContainsText(const QStringList &elements, const QString &text)
{
    const QString folded = Folded::Fold(text);
    for (const QString &element : elements)
        if (Folded::Fold(element) == folded)
            return true;
    return false;
}

bool SearchScope::PassesStatusFilter(int32_t status) const
{
    // Exclusion wins: status 6 with include 2 and exclude 4 fails. Status 0 passes only when the
    // include mask is 0.
    return ((status & includeStatus) != 0 || includeStatus == 0) && (status & excludeStatus) == 0;
}

} // namespace FoodSearch
