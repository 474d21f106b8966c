// The allergen bolding rules: the words offered, the texts handed back with
// exactly the ticked words in braces, and the preview's lines.
#include "labelediting/AllergenBolding.h"

#include <gtest/gtest.h>

namespace allergen_bolding_marks_exactly_the_ticked_words_test {
namespace {

using namespace AllergenBolding;

// Puts "[x]" or "[ ]" directly before each word, so one comparison of string lists checks the
// words, their order and their ticks together.
QStringList Listed(const std::vector<WordEntry> &words)
{
    QStringList out;
    for (const WordEntry &w : words)
        out << (w.ticked ? QStringLiteral("[x]") : QStringLiteral("[ ]")) + w.word;
    return out;
}

// Works on its own copy of the list and returns it. The comparison is exact in letter case, a word
// the list lacks changes nothing, and ticks already set stay set.
std::vector<WordEntry> Ticking(std::vector<WordEntry> words, const QString &word)
{
    for (WordEntry &w : words)
        if (w.word == word)
            w.ticked = true;
    return words;
}

// The name comes first as one entry, then the words of the two statements. Commas and parentheses
// separate words, but a line feed does not, so "wheat\nflour" stays one word. "{milk}" loses its
// braces and gains a tick, while "[egg]" loses its brackets and stays unticked. "{milk solids}"
// splits at the blank, which leaves a lone brace on each half and no tick.
TEST(AllergenWords, TheListHoldsEveryWordAndTicksTheMarkedOnes)
{
    struct Case {
        QString name, ge5, lt5;
        QStringList listed;
    } cases[] = {
        {"Custard", "milk, sugar (cane)", "", {"[ ]Custard", "[ ]milk", "[ ]sugar", "[ ]cane"}},
        {"Custard", "{milk}, [egg]", "", {"[ ]Custard", "[x]milk", "[ ]egg"}},
        {"", "{milk solids}", "", {"[ ]{milk", "[ ]solids}"}},
        {"Mix", "wheat\nflour", "soy", {"[ ]Mix", "[ ]wheat\nflour", "[ ]soy"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Listed(WordList(c.name, c.ge5, c.lt5)), c.listed) << c.ge5.toStdString();
}

// Runs of white space shrink to one blank, and braces around unticked words go. A ticked word
// matches in any letter case, even inside a longer word, and its own spelling replaces the text's:
// "buttermilk" becomes "butter{Milk}".
TEST(AllergenWords, MarkingPutsExactlyTheTickedWordsInBraces)
{
    struct Case {
        QString text;
        QString ticked;
        QString marked;
    } cases[] = {
        {"milk,  sugar\r\nsalt", "", "milk, sugar salt"},
        {"{milk}, sugar", "", "milk, sugar"},
        {"Milk, milk, MILK, buttermilk", "Milk", "{Milk}, {Milk}, {Milk}, butter{Milk}"},
        {"{milk solids}", "", "milk solids"},
        {"sugar", "Milk", "sugar"},
    };
    for (const Case &c : cases) {
        std::vector<WordEntry> words = WordList(QString(), c.text, QString());
        // WordList ticks what the text already has in braces, so the ticks are cleared to leave
        // the case's own word as the only one.
        for (WordEntry &w : words)
            w.ticked = false;
        words = Ticking(words, c.ticked);
        // A word the text does not hold is added as a ticked entry. Without it the "sugar" case
        // would run with no tick at all and prove nothing about a word that has no match.
        if (!c.ticked.isEmpty() && words.end() == std::find_if(words.begin(), words.end(),
                                                                [&](const WordEntry &w) { return w.ticked; }))
            words.push_back({c.ticked, true});
        EXPECT_EQ(MarkCheckedWords(c.text, words), c.marked) << c.text.toStdString();
    }
}

// The word is braced in both statements, yet each text must come back with a single pair, never
// "{{milk}}", even when it arrives already braced.
TEST(AllergenWords, ATickedWordInBothStatementsIsMarkedOnce)
{
    const std::vector<WordEntry> words = WordList(QStringLiteral("Custard"), QStringLiteral("{milk}, egg"),
                                                  QStringLiteral("{milk}"));
    EXPECT_EQ(MarkCheckedWords(QStringLiteral("milk, egg"), words), QStringLiteral("{milk}, egg"));
    EXPECT_EQ(MarkCheckedWords(QStringLiteral("{milk}"), words), QStringLiteral("{milk}"));
}

TEST(AllergenWords, TheNameThatIsTheTickedWordComesBackBraced)
{
    const std::vector<WordEntry> words = Ticking(WordList(QStringLiteral("Peanuts"), QStringLiteral("peanuts, salt"), QString()),
                                                 QStringLiteral("Peanuts"));
    EXPECT_EQ(MarkCheckedWords(QStringLiteral("Peanuts"), words), QStringLiteral("{Peanuts}"));
}

// The comparison is exact, including the blank before the first parenthesis and none before the
// one in the last line.
TEST(AllergenWords, ThePreviewHasOneLineOrThree)
{
    EXPECT_EQ(PreviewText(QStringLiteral("Custard"), QStringLiteral("{milk}"), QString()),
              QStringLiteral("Custard ({milk})"));
    EXPECT_EQ(PreviewText(QStringLiteral("Custard"), QStringLiteral("{milk}"), QStringLiteral("dairy")),
              QStringLiteral("Custard ({milk})\n--------\nCustard(dairy)"));
}

} // namespace
} // namespace allergen_bolding_marks_exactly_the_ticked_words_test
