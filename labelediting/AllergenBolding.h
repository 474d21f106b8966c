// The rules of the allergen bolding dialog, without a window: the words of a
// declaration name and its two sub-ingredient statements as a check list, the
// marked copy of a text with exactly the ticked words in braces, and the text
// the dialog previews.
#pragma once

#include <QString>
#include <vector>

namespace AllergenBolding {

struct WordEntry {
    QString word;
    bool ticked = false;
};

// One entry per word, in the order the words occur in the name and the two
// statements; a word in braces comes ticked without them. A mark around
// several words gives entries that keep their brace and come unticked.
std::vector<WordEntry> WordList(const QString &declarationName, const QString &statementGE5,
                                const QString &statementLT5);

// The text without its marks and line breaks, with each ticked word that occurs
// in it marked, in any letter case and inside longer words. A word ticked in
// several entries is marked once, in the letter case of its first ticked entry.
QString MarkCheckedWords(const QString &text, const std::vector<WordEntry> &words);

// The name and the statement in parentheses; with a statement for under 5
// percent, a dashed line and the name with that statement after it.
QString PreviewText(const QString &markedName, const QString &markedGE5, const QString &markedLT5);

} // namespace AllergenBolding
