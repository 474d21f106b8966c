// The allergen bolding rules: word list, marking and preview text. Searches for
// the marked words ignore letter case, as the label's keyword matching does.
#include "labelediting/AllergenBolding.h"

#include "common/TextConversions.h"
#include "nutrients/composition/AllergenKeywordModule.h"

#include <QSet>

namespace AllergenBolding {

namespace {

QString CollapseDoubleBlanks(QString text)
{
    // One pass halves a run of blanks at best, so four blanks become two and only the next pass
    // leaves one.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

} // namespace

std::vector<WordEntry> WordList(const QString &declarationName, const QString &statementGE5,
                                const QString &statementLT5)
{
    // The blanks keep the last word of one text from running into the first word of the next.
    QString joined = declarationName + QLatin1Char(' ') + statementGE5 + QLatin1Char(' ') + statementLT5;
    // A separator turns into a blank and not into nothing, so "Bread(Wheat" gives the two words
    // "Bread" and "Wheat".
    for (const char *separator : {",", "(", ")", "[", "]"})
        joined = GlobalX::ReplaceUntilStable(joined, QLatin1String(separator), QStringLiteral(" "));
    joined = CollapseDoubleBlanks(joined);

    std::vector<WordEntry> words;
    for (const QString &piece : joined.split(QLatin1Char(' '))) {
        QString word = piece.trimmed();
        // Blanks at either end of the joined text, as from an empty statement, give empty pieces;
        // they must not become entries.
        if (word.isEmpty())
            continue;
        bool marked = false;
        if (word.size() >= 2 && word.startsWith(QLatin1Char('{')) && word.endsWith(QLatin1Char('}'))) {
            word = word.mid(1, word.size() - 2);
            marked = true;
        }
        words.push_back({word, marked});
    }
    return words;
}

QString MarkCheckedWords(const QString &text, const std::vector<WordEntry> &words)
{
    QString marked = text;
    // Old marks go first: a word that is no longer ticked loses its braces, and a ticked one does
    // not get a second pair.
    AllergenKeywordModule::StripAllergenKeywordMarks(marked);
    // A "\r\n" pair becomes two blanks here, which the collapse below reduces to one.
    marked.replace(QLatin1Char('\r'), QLatin1Char(' '));
    marked.replace(QLatin1Char('\n'), QLatin1Char(' '));
    marked = CollapseDoubleBlanks(marked);

    // A second pass over the same word would find it again inside its braces.
    QSet<QString> done;
    for (const WordEntry &entry : words) {
        if (!entry.ticked || !marked.contains(entry.word, Qt::CaseSensitive))
            continue;
        const QString key = entry.word.toCaseFolded();
        if (done.contains(key))
            continue;
        done.insert(key);
        // Marking changes its argument, so it works on a copy; the bare word is still needed as
        // the search text.
        QString keyword = entry.word;
        AllergenKeywordModule::MarkAllergenKeyword(keyword, false);
        marked = GlobalX::ReplaceAll(marked, entry.word, keyword);
    }
    return marked;
}

QString PreviewText(const QString &markedName, const QString &markedGE5, const QString &markedLT5)
{
    QString text = markedName + QStringLiteral(" (") + markedGE5 + QLatin1Char(')');
    if (!markedLT5.isEmpty())
        text += QStringLiteral("\n--------\n") + markedName + QLatin1Char('(') + markedLT5 + QLatin1Char(')');
    return text;
}

} // namespace AllergenBolding
