// How the database compares text: without regard to letter case (also for letters
// beyond ASCII), and Jet's LIKE patterns ("*", "?", "#", "[a-z]", "[!x]", and
// "[*]" for a literal star). The SQLite engine, the server dialect and the
// in-memory criteria of FindFirst all use these same rules.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace JetText {

// <0, 0, >0: the texts compared with letter case folded, then by code point.
int Compare(QStringView a, QStringView b);
// The same on UTF-8 bytes (the SQLite collation); pure ASCII never leaves bytes.
int CompareUtf8(const char *a, int lengthA, const char *b, int lengthB);
bool Equal(QStringView a, QStringView b);

// A pattern whose only wildcards are stars at its start or end ("*salt*",
// "salt*", "*salt", "salt"; a bracketed single character such as "[*]" stands
// for itself): the text between them, and whether anything may come before and
// after it. Such a pattern needs no pattern language: it is a search for the text.
struct PlainPattern {
    QString text;
    bool anyBefore = false;
    bool anyAfter = false;
};
std::optional<PlainPattern> PlainLike(QStringView pattern);

// A compiled Jet pattern. Matching covers the whole text, letter case ignored.
class LikePattern {
public:
    explicit LikePattern(QStringView pattern);
    bool Matches(QStringView text) const;

private:
    struct Element {
        enum Kind { Literal, AnyOne, Digit, AnyRun, Set } kind;
        char16_t ch = 0;
        bool negated = false;
        std::vector<std::pair<char16_t, char16_t>> ranges; // for Set
    };
    bool matchOne(const Element &e, char16_t c) const;
    std::vector<Element> elements_;
    // A plain pattern is a search for its text, whose cost stays linear where
    // matching by elements can take the product of the two lengths.
    std::optional<PlainPattern> plain_;
};

bool Like(QStringView text, QStringView pattern);

// The pattern as a POSIX regular expression anchored at both ends, for an engine
// that matches case-insensitively by regular expression.
QString LikeToRegex(QStringView pattern);

// The pattern as an SQL LIKE pattern with "\" as escape; "#" and sets have no
// LIKE form and become "_" (one character), which is the closest match.
QString LikeToSqlLike(QStringView pattern);

// The text as a pattern that matches only itself: each "*", "?", "#" and "["
// in it stands in brackets. Names and keywords are data, and one of these
// characters must neither widen a match nor make the pattern malformed.
QString LiteralPattern(QStringView text);

} // namespace JetText
