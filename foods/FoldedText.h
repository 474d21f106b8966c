// Case-folded text for the food search: every letter a name may hold (ü, é,
// Greek, Cyrillic ...) folded one character for one, so that positions in the
// folded text are positions in the name, and the characters that end a word.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace FoodSearch::Folded {

// The text with each character replaced by its simple case folding; the length
// never changes.
QString Fold(const QString &text);

// Exactly what QString::toCaseFolded gives, without its table look-ups for the
// plain ASCII text nearly every name is: A to Z lowered, the rest as it is.
QString CaseFolded(const QString &text);

// The text without the spaces at either end (only spaces: the search splits
// and trims at spaces alone).
QString TrimSpaces(const QString &text);

// The characters a term may follow to start a word in the name test.
inline bool IsWordSeparator(QChar c)
{
    // - , ( ) { } ; : . space ' " [ / \ < > as bits of the first 128 characters.
    constexpr uint64_t low = (uint64_t(1) << '-') | (uint64_t(1) << ',') | (uint64_t(1) << '(') |
                             (uint64_t(1) << ')') | (uint64_t(1) << ';') | (uint64_t(1) << ':') |
                             (uint64_t(1) << '.') | (uint64_t(1) << ' ') | (uint64_t(1) << '\'') |
                             (uint64_t(1) << '"') | (uint64_t(1) << '/') | (uint64_t(1) << '<') | (uint64_t(1) << '>');
    constexpr uint64_t high = (uint64_t(1) << ('{' - 64)) | (uint64_t(1) << ('}' - 64)) |
                              (uint64_t(1) << ('[' - 64)) | (uint64_t(1) << ('\\' - 64));
    const char16_t u = c.unicode();
    return u < 64 ? (low >> u) & 1 : u < 128 ? (high >> (u - 64)) & 1 : false;
}

// The characters before a word start in the keyword grouping's test.
inline bool IsWordBoundary(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u',': case u'(': case u')': case u'[': case u']': case u'{': case u'}': case u';':
    case u':': case u'.': case u'\'': case u'-': case u'/': case u'\\': case u'<': case u'>':
        return true;
    default:
        return false;
    }
}

inline bool SameUnits(const char16_t *a, const char16_t *b, qsizetype count)
{
    for (qsizetype k = 0; k < count; ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

// The term occurs in the text right after a word separator (never at index 0:
// the text is the name wrapped in commas, so index 1 is the start of the name).
inline bool OccursAfterSeparator(QStringView wrapped, QStringView term)
{
    const char16_t *w = wrapped.utf16();
    const char16_t *t = term.utf16();
    const qsizetype n = wrapped.size();
    const qsizetype m = term.size();
    if (m == 0)
        return n >= 1 && IsWordSeparator(wrapped[0]);
    // Names are short: a plain loop beats a general string search here.
    for (qsizetype i = 1; i + m <= n; ++i)
        if (w[i] == t[0] && IsWordSeparator(QChar(w[i - 1])) && SameUnits(w + i + 1, t + 1, m - 1))
            return true;
    return false;
}

// The first index of the needle in a short text, or -1 (an empty needle is at 0).
inline qsizetype FirstIndexIn(QStringView text, QStringView needle)
{
    const char16_t *w = text.utf16();
    const char16_t *t = needle.utf16();
    const qsizetype n = text.size();
    const qsizetype m = needle.size();
    if (m == 0)
        return 0;
    for (qsizetype i = 0; i + m <= n; ++i)
        if (w[i] == t[0] && SameUnits(w + i + 1, t + 1, m - 1))
            return i;
    return -1;
}

// The older list's wildcards: "?" any one character, "#" one digit, "*" any run.
inline bool IsWildcard(QChar c) { return c == u'?' || c == u'#' || c == u'*'; }
inline bool HasWildcard(QStringView term)
{
    for (QChar c : term)
        if (IsWildcard(c))
            return true;
    return false;
}
// The pattern matches the start of the text (anything may follow it).
bool WildPrefixMatch(QStringView text, QStringView pattern);
// The pattern matches right after a word separator in the wrapped name.
bool OccursAfterSeparatorWild(QStringView wrapped, QStringView pattern);
// The pattern matches somewhere in the text.
bool ContainsWild(QStringView text, QStringView pattern);

// The synonym a failing term is tried with (one way), or an empty view.
QStringView SynonymOf(QStringView term);

// The rank tier (1 to 3) of a folded name that passed, for folded terms.
int16_t RankTierOfFolded(QStringView name, const QStringList &terms);

// What was typed, as the order inside a tier reads it: the folded terms joined
// by blanks, the words they hold between commas, and the bits of the words'
// first characters (as the prepared names' masks hold them).
struct TypedLead {
    QString text;
    qsizetype plainLength = 0; // the text before its first comma or blank
    QStringList words;
    uint64_t firstChars = 0;
    explicit TypedLead(const QStringList &terms);
};

// Where the comma parts of a folded name begin, from the first, blanks after a
// comma skipped, and the bits of their first characters.
struct CommaParts {
    const int32_t *starts = nullptr;
    size_t count = 0;
    uint64_t firstChars = 0;
};

// The name begins with the text, a run of commas and blanks in the text
// standing for a run of either in the name, or for the name's end.
bool BeginsAsTyped(QStringView name, const TypedLead &typed);
// Each word begins one of the comma parts, every word a later part than the
// word before it.
bool WordsBeginCommaParts(QStringView name, const CommaParts &parts, const QStringList &words);

// Where a folded name that passed stands inside its tier: 0 when it begins with
// the typed text (commas and blanks alike), 1 when each typed word begins one
// of its comma parts, in the typed order, 2 for the rest, which keep the list's
// order. Every name that passed is asked while a keystroke is answered: the
// first characters rule most names out here, before any loop.
inline int LeadOfFolded(QStringView name, const CommaParts &parts, const TypedLead &typed)
{
    const qsizetype plain = typed.plainLength;
    if (plain > 0 ? name.size() >= plain && name.front() == typed.text.front() && BeginsAsTyped(name, typed)
                  : !typed.text.isEmpty() && BeginsAsTyped(name, typed))
        return 0;
    if (typed.words.isEmpty() || (parts.firstChars & typed.firstChars) != typed.firstChars)
        return 2;
    return WordsBeginCommaParts(name, parts, typed.words) ? 1 : 2;
}

} // namespace FoodSearch::Folded
