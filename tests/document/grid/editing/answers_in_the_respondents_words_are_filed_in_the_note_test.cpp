// An answer in the respondent's words opens the row's note one entry a line,
// the caret at the entry asked (added at the end when missing), and the lines
// come back as the note's entries; a cancel gives the note back as it was.
#include "EditingFixture.h"

#include "tests/common/CommonTestSupport.h"

namespace FoodGridEditingTest {
namespace {

// A dialog that types over the asked entry's answer and presses Close, or
// presses Cancel after typing.
class TypingDialog : public GridVerbatimDialog {
public:
    QString typed;
    bool cancel = false;
    int shown = 0;
    void ShowModal() override
    {
        ++shown;
        // The answer runs from after the ":" to the end of its line.
        const qsizetype end = mText.indexOf(QLatin1Char('\r'), mPosition);
        mText = mText.left(mPosition + 1) + typed + (end < 0 ? QString() : mText.mid(end));
        mCancelled = cancel;
    }
};

class VerbatimAnswers : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        dialog = std::make_shared<TypingDialog>();
        editor().SetVerbatimDialog(dialog);
    }
    std::shared_ptr<TypingDialog> dialog;
};

TEST_F(VerbatimAnswers, TheAskedEntryIsAnsweredAndTheOthersKept)
{
    const struct {
        const char *note;
        const char *tag;
        const char *text;    // what the dialog opens with
        int position;        // the asked entry's ":"
        const char *typed;
        const char *result;
    } cases[] = {
        {"BRAND:Acme; HOW_MADE:baked", "HOW_MADE", "BRAND:Acme\r\nHOW_MADE:baked\r\n", 20, "grilled",
         "BRAND:Acme; HOW_MADE:grilled; "},
        {"BRAND:Acme;HOW_MADE:baked;", "how_made", "BRAND:Acme\r\nHOW_MADE:baked\r\n", 20, "grilled",
         "BRAND:Acme; HOW_MADE:grilled; "},
        {"", "HOW_MADE", "HOW_MADE:", 9, "fried in oil", "HOW_MADE:fried in oil"},
        {"HOW_MADE:fried in oil", "BRAND", "HOW_MADE:fried in oil\r\nBRAND:", 29, "Acme",
         "HOW_MADE:fried in oil; BRAND:Acme"},
        {"served cold", "BRAND", "served cold\r\nBRAND:", 19, "Acme", "served cold; BRAND:Acme"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        dialog->typed = QString::fromLatin1(c.typed);
        bool cancelled = true;
        const QString note = editor().AskVerbatimResponse(QStringLiteral("How was it made?"), QString::fromLatin1(c.note),
                                                          QString::fromLatin1(c.tag), false, cancelled);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(note, QString::fromLatin1(c.result));
        EXPECT_EQ(dialog->Position(), c.position);
        EXPECT_EQ(dialog->Prompt(), QStringLiteral("How was it made?"));
        EXPECT_FALSE(dialog->IsResponseRequired());
    }
    QString opened = QStringLiteral("BRAND:Acme; HOW_MADE:baked");
    QString text = FoodItemsGridEditor::VerbatimDialogText(opened);
    EXPECT_EQ(FoodItemsGridEditor::VerbatimEntryPosition(text, QStringLiteral("HOW_MADE")), 20);
    EXPECT_EQ(text, QStringLiteral("BRAND:Acme\r\nHOW_MADE:baked\r\n"));
}

TEST_F(VerbatimAnswers, ACancelGivesTheNoteBackAsItWas)
{
    dialog->typed = QStringLiteral("grilled");
    dialog->cancel = true;
    bool cancelled = false;
    const QString note = editor().AskVerbatimResponse(QStringLiteral("?"), QStringLiteral("BRAND:Acme"),
                                                      QStringLiteral("BRAND"), true, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(note, QStringLiteral("BRAND:Acme"));
    EXPECT_TRUE(dialog->IsResponseRequired());
}

TEST_F(VerbatimAnswers, WithoutADialogTheAnswerIsCancelledAndAnEmptyTagIsAsserted)
{
    editor().SetVerbatimDialog(nullptr);
    bool cancelled = false;
    EXPECT_EQ(editor().AskVerbatimResponse(QStringLiteral("?"), QStringLiteral("BRAND:Acme"), QStringLiteral("BRAND"),
                                           false, cancelled),
              QStringLiteral("BRAND:Acme"));
    EXPECT_TRUE(cancelled);
    CommonTest::ExpectReports reports;
    editor().AskVerbatimResponse(QStringLiteral("?"), QString(), QString(), false, cancelled);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FooditemsArray.AskVe")));
}

TEST(VerbatimNote, EveryKindOfLineBreakBecomesAnEntrySeparator)
{
    EXPECT_EQ(FoodItemsGridEditor::NoteFromVerbatimText(QStringLiteral("A:1\r\nB:2\nC:3\rD:4")),
              QStringLiteral("A:1; B:2; C:3; D:4"));
    EXPECT_EQ(FoodItemsGridEditor::VerbatimDialogText(QStringLiteral("  ")), QString());
}

} // namespace
} // namespace FoodGridEditingTest
