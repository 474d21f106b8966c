// What a message box shows: the first blank line splits main text from detail,
// line breaks are flattened, lines wrap after 40 characters, the product name
// follows the variant, and the stress test answers by itself.
#include "CommonTestSupport.h"

#include "common/MessageBoxes.h"

using namespace GlobalX;

namespace {

// The recorded messages and the stress switch are global, so each test starts with an empty list
// and ends with the switch off, even after a failed ASSERT. Last() needs at least one recorded
// message, since back() on an empty list is undefined.
class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override { ClearRecordedMessages(); }
    void TearDown() override { DebugMod::StressTestRunning = false; }
    const ComposedMessage &Last() const { return RecordedMessages().back(); }
};

} // namespace

TEST_F(MessageBoxes, ThreeParagraphsKeepOnlyTheFirstBlankLine)
{
    InformationBox("First paragraph.\r\n\r\nSecond paragraph.\r\n\r\nThird paragraph.");
    ASSERT_EQ(RecordedMessages().size(), 1u);
    // Only the first blank line survives as the border between main text and detail; the second
    // one becomes a single blank.
    EXPECT_EQ(Last().text, "First paragraph.\r\n\r\nSecond paragraph. Third paragraph.");
    EXPECT_EQ(Last().title, "Cibolux");
    EXPECT_EQ(Last().Buttons(), Msg::OKOnly);
    EXPECT_EQ(Last().Icon(), Msg::Information);
}

TEST_F(MessageBoxes, HundredCharactersWrapAtTheFirstBlankAfterEach40th)
{
    // "abcd " twenty times: a blank at every fifth character.
    const QString text = QStringLiteral("abcd ").repeated(20);
    ASSERT_EQ(text.size(), 100);
    WarningBox(text);
    // Blanks sit at indexes 4, 9, 14 and so on, so the 40th character, index 39, is one. It is
    // replaced by a carriage return rather than joined by one, which keeps the length at 100;
    // counting starts afresh and the next break falls at 79.
    QString expected = text;
    expected[39] = QLatin1Char('\r');
    expected[79] = QLatin1Char('\r');
    EXPECT_EQ(Last().text, expected);
    EXPECT_EQ(Last().Icon(), Msg::Exclamation);

    // Without a blank there is no place to break, and the text stays on one line.
    const QString solid = QStringLiteral("x").repeated(100);
    WarningBox(solid);
    EXPECT_EQ(Last().text, solid);
}

TEST_F(MessageBoxes, LineBreaksAndBlankRunsFlatten)
{
    InformationBox("one line\r\nand the next");
    EXPECT_EQ(Last().text, "one line and the next");
    InformationBox("a   b\r\n\r\nc   d");
    EXPECT_EQ(Last().text, "a  b\r\n\r\nc d") << "three blanks: two in the main text, one in the detail";
    InformationBox("lone\rcarriage\nand feed");
    EXPECT_EQ(Last().text, "lone carriage and feed");
}

TEST_F(MessageBoxes, ErrorBoxGluesItsDetailToTheTextsDetail)
{
    ErrorBox("Unable to save document.", "", "Disk full.");
    EXPECT_EQ(Last().text, "Unable to save document.\r\n\r\nDisk full.");
    EXPECT_EQ(Last().Icon(), Msg::Critical);
    // The blank line is added only if the text has no detail yet. Otherwise the new detail follows
    // directly, without even a space, so a caller who wants one has to supply it.
    ErrorBox("Main.\r\n\r\nDetail one.", "", "Detail two.");
    EXPECT_EQ(Last().text, "Main.\r\n\r\nDetail one.Detail two.");
}

TEST_F(MessageBoxes, TitleAndProductNameFollowTheVariant)
{
    {
        CommonTest::RunAs menuvo("mv");
        // Both spellings of the product name are replaced in the text, and the default title
        // changes too.
        InformationBox("Welcome to CIBOLUX and Cibolux.");
        EXPECT_EQ(Last().title, "Menuvo");
        EXPECT_EQ(Last().text, "Welcome to Menuvo and Menuvo.");
        InformationBox("x", " ");
        EXPECT_EQ(Last().title, " ") << "a blank title is not empty";
    }
    InformationBox("Welcome to Menuvo.", "Own title");
    EXPECT_EQ(Last().title, "Own title");
    // The replacement works in one direction only: outside the Menuvo variant that name is left
    // alone.
    EXPECT_EQ(Last().text, "Welcome to Menuvo.");
    // This form takes a title but shows the product name, and its style carries no icon.
    AskYesNoCancelPlain("Save?", Variant("ignored title"));
    EXPECT_EQ(Last().title, "Cibolux");
    EXPECT_EQ(Last().style, Msg::YesNoCancel);
}

TEST_F(MessageBoxes, QuestionsReturnThePressedButton)
{
    {
        CommonTest::AnswerBoxes no(Msg::ResultNo);
        EXPECT_FALSE(AskYesNo("Delete?"));
        EXPECT_EQ(no.boxes.back().style, Msg::Question + Msg::YesNo);
        // The last argument adds a Cancel button. The result is a bool, so No and Cancel both come
        // back as false; a caller who must tell them apart needs AskYesNoCancel, which returns the
        // button's code.
        EXPECT_FALSE(AskYesNo("Delete?", "", true));
        EXPECT_EQ(no.boxes.back().style, Msg::Question + Msg::YesNoCancel);
        EXPECT_EQ(AskYesNoCancel("Save?"), Msg::ResultNo);
        EXPECT_FALSE(AskYesNoWarning("Overwrite?", "T", false));
        EXPECT_EQ(no.boxes.back().style, Msg::Exclamation + Msg::YesNo);
    }
    {
        CommonTest::AnswerBoxes cancel(Msg::ResultCancel);
        EXPECT_FALSE(AskYesNo("Delete?", "", true));
        EXPECT_FALSE(ConfirmYesNoCancel("Go?"));
        EXPECT_FALSE(AskRetry("Again?"));
        EXPECT_EQ(cancel.boxes.back().style, Msg::RetryCancel);
    }
    {
        CommonTest::AnswerBoxes yes(Msg::ResultYes);
        EXPECT_TRUE(AskYesNo("Delete?"));
        EXPECT_TRUE(ConfirmYesNoCancel("Go?"));
    }
    EXPECT_TRUE(RecordedMessages().empty()) << "answered boxes are not recorded";
}

// With nobody to answer, the style decides: Yes for a yes/no question, Cancel for a retry, Abort
// for the three-button box, OK for OK/Cancel. A retry loop therefore ends instead of spinning.
TEST_F(MessageBoxes, WithoutPresenterTheDefaultAnswerIsGiven)
{
    EXPECT_TRUE(AskYesNo("Continue?"));
    EXPECT_EQ(ShowMessage("Retry?", Msg::RetryCancel), Msg::ResultCancel);
    EXPECT_EQ(ShowMessage("Abort?", Msg::AbortRetryIgnore), Msg::ResultAbort);
    EXPECT_EQ(ShowMessage("OK?", Msg::OKCancel), Msg::ResultOK);
    EXPECT_EQ(RecordedMessages().size(), 4u);
}

TEST_F(MessageBoxes, StressTestClosesNoticesAndAnswersYes)
{
    DebugMod::StressTestRunning = true;
    // The presenter answers No to everything, so results that differ from No below come from the
    // stress mode and not from the presenter.
    CommonTest::AnswerBoxes presenter(Msg::ResultNo);

    // A notice that closes itself returns 0, which stands for no button pressed.
    EXPECT_EQ(ShowMessage("Note", Msg::OKOnly + Msg::Information, ""), 0);
    InformationBox("Saved.");
    WarningBox("Careful.");
    ErrorBox("Failed.");
    ShowError("Failed again.");
    ASSERT_EQ(presenter.boxes.size(), 5u);
    for (const ComposedMessage &box : presenter.boxes) {
        EXPECT_TRUE(box.autoClose);
        EXPECT_EQ(box.autoCloseMs, 2000);
        EXPECT_EQ(box.testCaption, "") << "the caption is the title as passed";
    }

    // Emptied so that index 0 below is the new question and not the first notice.
    presenter.boxes.clear();
    // True although the presenter said No. The given answer is added to the text as its detail, so
    // it can be seen on the box.
    EXPECT_TRUE(AskYesNo("Replace the food?", "Replace"));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_TRUE(presenter.boxes[0].autoClose);
    EXPECT_EQ(presenter.boxes[0].text, "Replace the food?\r\n\r\nTEST RESPONSE=YES");
    EXPECT_EQ(presenter.boxes[0].testCaption, "Replace");

    presenter.boxes.clear();
    EXPECT_FALSE(AskRetry("Try again?")) << "other questions still wait for the user";
    EXPECT_FALSE(presenter.boxes[0].autoClose);
}

TEST(SplitAtFirst, FindsTheSeparatorIgnoringCase)
{
    QString before, after;
    SplitAtFirst("keyXYvalueXYmore", "xy", before, after);
    EXPECT_EQ(before, "key");
    EXPECT_EQ(after, "valueXYmore");
    // The same variables are used again on purpose of the check: without a separator the second
    // part must be emptied, not left at "valueXYmore".
    SplitAtFirst("plain", "xy", before, after);
    EXPECT_EQ(before, "plain");
    EXPECT_EQ(after, "");
}
