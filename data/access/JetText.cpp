// Case-insensitive comparison and Jet's LIKE. Comparison folds letter case the
// Unicode way; ASCII-only texts are compared byte by byte for speed, since the
// SQLite collation runs for every comparison of a sort or an index lookup.
#include "data/access/JetText.h"

#include <algorithm>

namespace JetText {

namespace {

inline char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

int compareFolded(QStringView a, QStringView b)
{
    const QString fa = a.toString().toCaseFolded();
    const QString fb = b.toString().toCaseFolded();
    const int c = QStringView(fa).compare(QStringView(fb), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

int Compare(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        if (ca >= 0x80 || cb >= 0x80)
            return compareFolded(a.mid(i), b.mid(i));
        const char16_t fa = foldAscii(ca);
        const char16_t fb = foldAscii(cb);
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // The longer text may still hold a non-ASCII letter that folds to nothing
    // shorter; plain length decides for ASCII.
    return a.size() < b.size() ? -1 : 1;
}

int CompareUtf8(const char *a, int lengthA, const char *b, int lengthB)
{
    const int n = std::min(lengthA, lengthB);
    for (int i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80) {
            // Back to the start of the character, then compare the rest as text.
            int j = i;
            while (j > 0 && (static_cast<unsigned char>(a[j]) & 0xC0) == 0x80)
                --j;
            return compareFolded(QString::fromUtf8(a + j, lengthA - j), QString::fromUtf8(b + j, lengthB - j));
        }
        if (ca >= 'A' && ca <= 'Z')
            ca += 32;
        if (cb >= 'A' && cb <= 'Z')
            cb += 32;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (lengthA == lengthB)
        return 0;
    return lengthA < lengthB ? -1 : 1;
}

bool Equal(QStringView a, QStringView b)
{
    return Compare(a, b) == 0;
}

LikePattern::LikePattern(QStringView patternIn)
{
    // A plain pattern is a search for its text with both texts in capitals, as
    // a server does it: letters whose capitals are two ("ß" as "SS") then
    // match alike on every engine.
    plain_ = PlainLike(patternIn);
    if (plain_) {
        plain_->text = plain_->text.toUpper();
        return;
    }
    const QString pattern = patternIn.toString().toCaseFolded();
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = pattern[i].unicode();
        Element e;
        if (c == u'*') {
            // Runs of stars are one star.
            if (!elements_.empty() && elements_.back().kind == Element::AnyRun)
                continue;
            e.kind = Element::AnyRun;
        } else if (c == u'?') {
            e.kind = Element::AnyOne;
        } else if (c == u'#') {
            e.kind = Element::Digit;
        } else if (c == u'[') {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            if (close < 0) {
                // An open bracket without its partner stands for itself.
                e.kind = Element::Literal;
                e.ch = c;
            } else {
                qsizetype j = i + 1;
                e.kind = Element::Set;
                if (j < close && pattern[j] == u'!') {
                    e.negated = true;
                    ++j;
                }
                // "[!]" is a literal "!", "[]" matches nothing of one character.
                if (e.negated && j == close) {
                    e.negated = false;
                    e.ranges.push_back({u'!', u'!'});
                }
                while (j < close) {
                    const char16_t from = pattern[j].unicode();
                    if (j + 2 < close && pattern[j + 1] == u'-') {
                        const char16_t to = pattern[j + 2].unicode();
                        e.ranges.push_back({std::min(from, to), std::max(from, to)});
                        j += 3;
                    } else {
                        e.ranges.push_back({from, from});
                        ++j;
                    }
                }
                i = close;
            }
        } else {
            e.kind = Element::Literal;
            e.ch = c;
        }
        elements_.push_back(std::move(e));
    }
}

bool LikePattern::matchOne(const Element &e, char16_t c) const
{
    switch (e.kind) {
    case Element::Literal:
        return e.ch == c;
    case Element::AnyOne:
        return true;
    case Element::Digit:
        return c >= u'0' && c <= u'9';
    case Element::Set: {
        bool in = false;
        for (const auto &r : e.ranges)
            if (c >= r.first && c <= r.second) {
                in = true;
                break;
            }
        return in != e.negated;
    }
    case Element::AnyRun:
        break;
    }
    return false;
}

bool LikePattern::Matches(QStringView textIn) const
{
    if (plain_) {
        const QString text = textIn.toString().toUpper();
        if (plain_->anyBefore && plain_->anyAfter)
            return text.contains(plain_->text);
        if (plain_->anyAfter)
            return text.startsWith(plain_->text);
        if (plain_->anyBefore)
            return text.endsWith(plain_->text);
        return text == plain_->text;
    }
    const QString text = textIn.toString().toCaseFolded();
    const qsizetype n = text.size();
    const size_t m = elements_.size();
    qsizetype t = 0;
    size_t p = 0;
    // Greedy match with one backtrack point: the last star seen.
    qsizetype starText = -1;
    size_t starPattern = 0;
    while (t < n) {
        if (p < m && elements_[p].kind == Element::AnyRun) {
            starPattern = ++p;
            starText = t;
        } else if (p < m && matchOne(elements_[p], text[t].unicode())) {
            ++p;
            ++t;
        } else if (starText >= 0) {
            p = starPattern;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < m && elements_[p].kind == Element::AnyRun)
        ++p;
    return p == m;
}

bool Like(QStringView text, QStringView pattern)
{
    return LikePattern(pattern).Matches(text);
}

QString LikeToRegex(QStringView pattern)
{
    QString out = QStringLiteral("^");
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            out += QStringLiteral(".*");
        } else if (c == u'?') {
            out += QLatin1Char('.');
        } else if (c == u'#') {
            out += QStringLiteral("[0-9]");
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            qsizetype j = i + 1;
            QString set = QStringLiteral("[");
            if (j < close && pattern[j] == u'!' && j + 1 < close) {
                set += QLatin1Char('^');
                ++j;
            }
            for (; j < close; ++j) {
                const QChar s = pattern[j];
                // Inside a bracket expression only these have a meaning of their own.
                if (s == u'\\' || s == u'^' || s == u'[')
                    set += QLatin1Char('\\');
                set += s;
            }
            set += QLatin1Char(']');
            if (close == i + 1)
                set = QStringLiteral("(?!)"); // "[]": nothing of one character
            out += set;
            i = close;
        } else {
            if (QStringLiteral(".^$|()[]{}+*?\\").contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
    }
    out += QLatin1Char('$');
    return out;
}

std::optional<PlainPattern> PlainLike(QStringView pattern)
{
    PlainPattern plain;
    qsizetype from = 0;
    qsizetype to = pattern.size();
    while (from < to && pattern[from] == u'*') {
        plain.anyBefore = true;
        ++from;
    }
    while (to > from && pattern[to - 1] == u'*') {
        plain.anyAfter = true;
        --to;
    }
    // Stars alone: any text.
    plain.anyAfter = plain.anyAfter || (plain.anyBefore && from == to);
    plain.text.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = pattern[i];
        if (c == u'*' || c == u'?' || c == u'#')
            return std::nullopt;
        if (c == u'[') {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            // Only "[x]" stands for one character; "[!]" is "!" as LikePattern reads it.
            if (close == i + 2 && close < to) {
                plain.text += pattern[i + 1];
                i = close;
                continue;
            }
            // An open bracket without its partner stands for itself.
            if (close < 0) {
                plain.text += c;
                continue;
            }
            return std::nullopt;
        }
        plain.text += c;
    }
    return plain;
}

QString LikeToSqlLike(QStringView pattern)
{
    QString out;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            out += QLatin1Char('%');
        } else if (c == u'?' || c == u'#') {
            out += QLatin1Char('_');
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            const QStringView inside = pattern.mid(i + 1, close - i - 1);
            // A bracketed single character is that character itself.
            if (inside.size() == 1) {
                const QChar s = inside[0];
                if (s == u'%' || s == u'_' || s == u'\\')
                    out += QLatin1Char('\\');
                out += s;
            } else {
                out += QLatin1Char('_');
            }
            i = close;
        } else {
            if (c == u'%' || c == u'_' || c == u'\\')
                out += QLatin1Char('\\');
            out += c;
        }
    }
    return out;
}

QString LiteralPattern(QStringView text)
{
    QString pattern;
    pattern.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') {
            pattern += QLatin1Char('[');
            pattern += c;
            pattern += QLatin1Char(']');
        } else {
            pattern += c;
        }
    }
    return pattern;
}

} // namespace JetText
