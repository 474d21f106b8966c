// Plural and singular forms, edit distance and the token diff of two texts.
#include "common/WordForms.h"

#include <algorithm>
#include <vector>

namespace GlobalX {

namespace {

bool endsWith(const QString &word, const QString &ending)
{
    return word.endsWith(ending, Qt::CaseInsensitive);
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiou").contains(c.toLower());
}

// The character before the given ending, or a null QChar.
QChar charBefore(const QString &word, int endingLength)
{
    const qsizetype i = word.size() - endingLength - 1;
    return i >= 0 ? word.at(i) : QChar();
}

} // namespace

QString Plural(const QString &word)
{
    if (endsWith(word, QStringLiteral("y"))) {
        if (isVowel(charBefore(word, 1)))
            return word + QLatin1Char('s');
        return word.left(word.size() - 1) + QStringLiteral("ies");
    }
    if (endsWith(word, QStringLiteral("hs")) || endsWith(word, QStringLiteral("os")))
        return word + QLatin1Char('s');
    if (endsWith(word, QStringLiteral("ss")))
        return word + QStringLiteral("es");
    if (endsWith(word, QStringLiteral("s")))
        return word;
    return word + QLatin1Char('s');
}

QString Singular(const QString &word)
{
    if (word.isEmpty())
        return word;
    if (endsWith(word, QStringLiteral("ies")))
        return word.left(word.size() - 3) + QLatin1Char('y');
    if (endsWith(word, QStringLiteral("oes")) || endsWith(word, QStringLiteral("hes")))
        return word.left(word.size() - 2);
    if (endsWith(word, QStringLiteral("ses"))) {
        if (isVowel(charBefore(word, 3)))
            return word.left(word.size() - 1);
        return word.left(word.size() - 2);
    }
    if (endsWith(word, QStringLiteral("us")))
        return word;
    if (!endsWith(word, QStringLiteral("s")))
        return word;
    return word.left(word.size() - 1);
}

int16_t MinOfThree(int16_t a, int16_t b, int16_t c)
{
    return std::min({a, b, c});
}

int EditDistance(const QString &a, const QString &b)
{
    // Folded once, so each cell compares two characters; two rows of the table
    // are enough, since each cell needs only the row above.
    const QString fa = a.toCaseFolded();
    const QString fb = b.toCaseFolded();
    const int n = static_cast<int>(fa.size());
    const int m = static_cast<int>(fb.size());
    if (n == 0)
        return m;
    if (m == 0)
        return n;
    std::vector<int> above(m + 1), row(m + 1);
    for (int j = 0; j <= m; ++j)
        above[j] = j;
    for (int i = 1; i <= n; ++i) {
        row[0] = i;
        for (int j = 1; j <= m; ++j) {
            const int cost = fa.at(i - 1) == fb.at(j - 1) ? 0 : 1;
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + cost});
        }
        std::swap(above, row);
    }
    return above[m];
}

QString ListItem(const QStringList &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

QString DiffSpan(const QString &text, const QString &className)
{
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<span class=") + className + QLatin1Char('>') + text.toHtmlEscaped() +
           QStringLiteral("</span>");
}

namespace {

QStringList diffTokens(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QLatin1Char(','), QStringLiteral("|,"));
    return t.split(QLatin1Char('|'));
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString DiffToHtml(const QString &oldText, const QString &newText)
{
    static const QString kUnchanged = QStringLiteral("UnchangedText");
    static const QString kDeleted = QStringLiteral("DeletedText");
    static const QString kNew = QStringLiteral("NewText");

    const QStringList olds = diffTokens(oldText);
    const QStringList news = diffTokens(newText);
    QString html;
    int i = 0;
    int j = 0;
    while (true) {
        if (i >= olds.size()) {
            for (; j < news.size(); ++j)
                html += DiffSpan(news.at(j), kNew);
            break;
        }
        const QString &a = olds.at(i);
        const QString b = ListItem(news, j);
        if (sameText(a, b)) {
            html += DiffSpan(a, kUnchanged);
            ++i;
            ++j;
            continue;
        }
        if (!b.isEmpty()) {
            bool skipped = false;
            for (int ahead = 1; ahead <= 3; ++ahead) {
                if (sameText(ListItem(news, j + ahead), a)) {
                    for (int k = 0; k < ahead; ++k)
                        html += DiffSpan(news.at(j + k), kNew);
                    j += ahead;
                    skipped = true;
                    break;
                }
            }
            if (skipped)
                continue;
            const qsizetype p = a.indexOf(b, 0, Qt::CaseInsensitive);
            if (p >= 0) {
                html += DiffSpan(a.left(p), kDeleted);
                html += DiffSpan(a.mid(p, b.size()), kUnchanged);
                html += DiffSpan(a.mid(p + b.size()), kDeleted);
                ++i;
                ++j;
                continue;
            }
            if (b.startsWith(a, Qt::CaseInsensitive)) {
                html += DiffSpan(b.left(a.size()), kUnchanged);
                html += DiffSpan(b.mid(a.size()), kNew);
                ++i;
                ++j;
                continue;
            }
        }
        html += DiffSpan(a, kDeleted);
        ++i;
    }
    return html;
}

bool StartsWith(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool Contains(const QString &text, const QString &part)
{
    return part.isEmpty() || text.contains(part, Qt::CaseInsensitive);
}

bool IsCaseSeparator(QChar c)
{
    static const QString kSeparators = QStringLiteral("[{}!() ,-<>:") + QChar(0x00B0);
    return kSeparators.contains(c);
}

bool IsCaseSeparator(const QString &character)
{
    return character.isEmpty() || IsCaseSeparator(character.at(0));
}

} // namespace GlobalX
