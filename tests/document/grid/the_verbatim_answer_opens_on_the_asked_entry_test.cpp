// The verbatim answer dialog opens with the caret right after the asked
// entry's ":" and that entry's old answer selected, so typing replaces it; its
// question pushes the answer box down by its wrapped height.
#include "document/grid/VerbatimResponseRules.h"

#include <gtest/gtest.h>

namespace {

TEST(VerbatimAnswerCaret, TheRestOfTheAskedEntrysLineIsSelected)
{
    const QString twoEntries = QStringLiteral("BRAND:Acme\r\nHOW_MADE:baked\r\n");
    const struct {
        const char *name;
        QString text;
        int32_t position;
        int32_t start;
        QString selected;
    } cases[] = {
        {"second entry's answer", twoEntries, 21, 21, QStringLiteral("baked")},
        {"first entry's answer", twoEntries, 6, 6, QStringLiteral("Acme")},
        // The selection runs to the line break, a semicolon before it included.
        {"written with semicolons", QStringLiteral("BRAND:Acme;\r\nHOW_MADE:baked;\r\n"), 22, 22,
         QStringLiteral("baked;")},
        // A new entry at the end of the text: nothing follows, nothing is selected.
        {"new entry", QStringLiteral("BRAND:Acme\r\nHOW_MADE:"), 21, 21, QString()},
        {"empty answer", QStringLiteral("HOW_MADE:\r\nBRAND:Acme\r\n"), 9, 9, QString()},
        {"bare line feed", QStringLiteral("BRAND:Acme\nHOW_MADE:x"), 6, 6, QStringLiteral("Acme")},
        {"past the end", QStringLiteral("BRAND:"), 40, 6, QString()},
        {"before the start", QStringLiteral("A:b\r\n"), -3, 0, QStringLiteral("A:b")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const VerbatimSelection selection = VerbatimAnswerSelection(c.text, c.position);
        EXPECT_EQ(selection.start, c.start);
        EXPECT_EQ(c.text.mid(selection.start, selection.length), c.selected);
        EXPECT_EQ(selection.length, c.selected.size());
    }
}

TEST(VerbatimAnswerCaret, TheQuestionPushesTheBoxDownAndTheBoxKeepsItsBottom)
{
    const QRect box(8, 40, 440, 160);   // bottom edge at 200
    const struct {
        int32_t top;
        int32_t height;
        QRect answer;
    } cases[] = {
        {8, 16, QRect(8, 32, 440, 168)},
        {8, 48, QRect(8, 64, 440, 136)},
        // A question taller than the room leaves the box with no height.
        {8, 300, QRect(8, 316, 440, 0)},
    };
    for (const auto &c : cases) {
        const VerbatimPromptLayout layout = LayOutVerbatimPrompt(c.top, c.height, box);
        EXPECT_EQ(layout.prompt, QRect(8, c.top, 440, c.height));
        EXPECT_EQ(layout.answer, c.answer) << c.height;
    }
}

} // namespace
