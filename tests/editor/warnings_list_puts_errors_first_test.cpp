// The warnings list's rows, counts and summary caption: errors before warnings,
// trimmed parts, empty parts dropped, and the caption's grammar.
#include "editor/WarningsRows.h"

#include <gtest/gtest.h>

namespace WarningsListPutsErrorsFirstTest {

struct SplitCase {
    const char *name;
    // Each string may hold several parts joined by "|". The parts of all the strings are ranked
    // together, so "Error: e2" in the third item still comes before "Warning: w1" in the first.
    // Within errors and within warnings the input order stays.
    QStringList items;
    QStringList rows;
    // In each case errors plus warnings equals the number of rows, because a part that survives
    // trimming gives one row and is counted once.
    int32_t errors;
    int32_t warnings;
};

// The text up to the colon decides the kind, case included: "Error:x" counts as an error, while
// "error: x" and "Errors found" count as warnings.
TEST(WarningsListPutsErrorsFirst, SplitsItemsIntoRowsWithErrorsFirst)
{
    const SplitCase cases[] = {
        {"one item, warning before errors", {"Warning: b|Error: a|Error: c"},
         {"Error: a", "Error: c", "Warning: b"}, 2, 1},
        {"errors of later items still lead", {"Warning: w1", "Error: e1|Warning: w2", "Error: e2"},
         {"Error: e1", "Error: e2", "Warning: w1", "Warning: w2"}, 2, 2},
        {"empty and blank parts uncounted", {"Warning: a||  |Error: b|", "", "   "},
         {"Error: b", "Warning: a"}, 1, 1},
        {"parts trimmed", {"  Error: x  |\tWarning: y "}, {"Error: x", "Warning: y"}, 1, 1},
        {"no blank after the colon is an error", {"Error:x"}, {"Error:x"}, 1, 0},
        {"lower case is a warning", {"error: x"}, {"error: x"}, 0, 1},
        {"any other text is a warning", {"Errors found", "Note"}, {"Errors found", "Note"}, 0, 2},
        {"duplicates kept", {"Error: a|Error: a", "Error: a"}, {"Error: a", "Error: a", "Error: a"}, 3, 0},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const WarningRows got = WarningsRules::SplitWarnings(c.items);
        EXPECT_EQ(got.rows, c.rows);
        EXPECT_EQ(got.errors, c.errors);
        EXPECT_EQ(got.warnings, c.warnings);
    }
}

struct CaptionCase {
    int rows;
    int32_t errors;
    int32_t warnings;
    bool unfolded;
    const char *caption;
};

// The verb follows the first count named: 1 error and 3 warnings take "is", 2 errors and 1 warning
// take "are". A count of 0 drops out of the sentence.
TEST(WarningsListPutsErrorsFirst, CaptionCountsWithItsGrammar)
{
    const CaptionCase cases[] = {
        {3, 2, 1, false, "There are 2 errors and 1 warning. Click here to show..."},
        {1, 1, 0, false, "There is 1 error. Click here to show..."},
        {3, 1, 2, false, "There is 1 error and 2 warnings. Click here to show..."},
        {4, 1, 3, true, "There is 1 error and 3 warnings. Click here to hide..."},
        {1, 0, 1, false, "There is 1 warning. Click here to show..."},
        {2, 0, 2, true, "There are 2 warnings. Click here to hide..."},
        {2, 2, 0, false, "There are 2 errors. Click here to show..."},
        {2, 1, 1, true, "There is 1 error and 1 warning. Click here to hide..."},
        {12, 10, 2, false, "There are 10 errors and 2 warnings. Click here to show..."},
        // No rows: whatever counts were last taken.
        {0, 2, 1, false, "There are no errors or warnings."},
        {0, 0, 0, true, "There are no errors or warnings."},
    };
    for (const CaptionCase &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(WarningsRules::SummaryCaption(c.rows, c.errors, c.warnings, c.unfolded),
                  QString::fromUtf8(c.caption));
    }
}

TEST(WarningsListPutsErrorsFirst, PlacesTheStripBelowTheListOrAloneAtTheTop)
{
    // A control 6000 by 1000 twips at 15 twips a pixel, a strip 300 high.
    const QRect scale(0, 0, 6000, 1000);
    // Handed to the folded call as the frame's present place. The open calls pass an empty
    // rectangle and still expect a computed frame.
    const QRect oldFrame(30, 30, 5940, 670);
    const WarningsPlaces open = WarningsRules::Places(scale, 300, true, QRect(), 15, 15);
    // The top is 1000 - 300 = 700, and the width is 6000 less 50 on the left and 30 on the right.
    EXPECT_EQ(open.strip, QRect(50, 700, 5920, 300));
    EXPECT_EQ(open.frame, QRect(30, 30, 5940, 670));
    // One pixel (15 twips) beyond the frame's size on each side: 5940 + 30 wide and 670 + 30 high.
    EXPECT_EQ(open.list, QRect(-15, -15, 5970, 700));
    EXPECT_TRUE(open.frameVisible);

    // Folded, the control is only as high as its strip, so the strip's top is 300 - 300 = 0.
    const WarningsPlaces folded = WarningsRules::Places(QRect(0, 0, 6000, 300), 300, false, oldFrame, 15, 15);
    EXPECT_EQ(folded.strip, QRect(50, 0, 5920, 300));
    EXPECT_FALSE(folded.frameVisible);
    EXPECT_EQ(folded.frame, oldFrame) << "the hidden frame stays put";

    // Too narrow and too low: nothing negative.
    const WarningsPlaces tiny = WarningsRules::Places(QRect(0, 0, 40, 100), 300, true, QRect(), 15, 15);
    // Both 40 - 80 and 100 - 300 fall below zero and become 0, but the left edge and the strip's
    // height are kept.
    EXPECT_EQ(tiny.strip, QRect(50, 0, 0, 300));
    EXPECT_EQ(tiny.frame, QRect(30, 30, 0, 0));
}

} // namespace WarningsListPutsErrorsFirstTest
