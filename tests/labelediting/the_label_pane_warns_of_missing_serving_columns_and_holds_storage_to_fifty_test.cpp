// The editing pane's two window-less rules: the compliance warning over the
// three serving boxes, and the 50-character limit of the storage instructions.
#include "labelediting/LabelPaneTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace LabelPaneTexts;

// Checks the plain functions behind the pane's warning and its storage limit, with no window and
// no event loop. Each ComplianceCase pairs three shown or not shown flags with the full text
// expected from ComplianceText, and runs as a test of its own. The storage tests call the cutting
// of a whole text and the refusal of a single typed character separately.
struct ComplianceCase {
    bool perServe, serveSize, servesPerPack;
    const char *text;
};

class TheComplianceWarning : public testing::TestWithParam<ComplianceCase> {};

TEST_P(TheComplianceWarning, NamesWhatIsNotShownInOrder)
{
    const ComplianceCase &c = GetParam();
    EXPECT_EQ(ComplianceText(c.perServe, c.serveSize, c.servesPerPack), QString::fromUtf8(c.text));
}

// The missing parts are joined by a comma and a blank in a fixed order. With the first and third
// missing, the text names the Per Serving column, then Servings Per Package, and nothing in
// between.
INSTANTIATE_TEST_SUITE_P(
    Cases, TheComplianceWarning,
    testing::Values(
        ComplianceCase{true, true, true, ""},
        ComplianceCase{true, false, true, "Warning: Label may not be fully compliant with code (no Serving Size)."},
        ComplianceCase{false, true, true, "Warning: Label may not be fully compliant with code (no Per Serving column)."},
        ComplianceCase{true, true, false,
                       "Warning: Label may not be fully compliant with code (no Servings Per Package)."},
        ComplianceCase{false, true, false, "Warning: Label may not be fully compliant with code (no Per Serving column, "
                                           "Servings Per Package)."},
        ComplianceCase{false, false, false, "Warning: Label may not be fully compliant with code (no Per Serving column, "
                                            "Serving Size, Servings Per Package)."}));

TEST(StorageInstructions, ALongerTextIsCutToFiftyWithTheCaretKeptInside)
{
    const QString sixty = QString(60, QLatin1Char('k'));
    // The caret is held to the cut length: 60 becomes 50, while 12 below already lies inside and
    // stays.
    CutText kept = CutStorageInstructions(sixty, 60);
    EXPECT_TRUE(kept.cut);
    EXPECT_EQ(kept.text, QString(50, QLatin1Char('k')));
    EXPECT_EQ(kept.caret, 50);
    kept = CutStorageInstructions(sixty, 12);
    EXPECT_EQ(kept.caret, 12) << "the caret where it was";
    // The cut flag tells a shortened text from one that just fits, so 50 characters come back
    // unmarked.
    kept = CutStorageInstructions(QString(50, QLatin1Char('k')), 50);
    EXPECT_FALSE(kept.cut) << "exactly 50 stays";
}

TEST(StorageInstructions, AtFiftyRefuseEveryTypedCharacterButBackspace)
{
    EXPECT_FALSE(RefusesTypedCharacter(49, QLatin1Char('a')));
    // The first argument is the length before the key: at 49 there is room for one more, at 50
    // there is none.
    EXPECT_TRUE(RefusesTypedCharacter(50, QLatin1Char('a')));
    EXPECT_TRUE(RefusesTypedCharacter(51, QLatin1Char(' ')));
    // Character 8 is backspace. It must pass at the limit, or a full box could not be shortened
    // with it.
    EXPECT_FALSE(RefusesTypedCharacter(50, QChar(8)));
    EXPECT_TRUE(RefusesTypedCharacter(50, QChar(22))) << "Ctrl+V's character, as a typed key";
}

} // namespace
