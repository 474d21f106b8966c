// The interview prompt's buttons (clicked, or F11 and F12) carry out the answer
// their action code stands for: the next pass, a confirmed time, a probe
// answered "No" or "Don't know", a meal's question answered, the rows sorted,
// the interview saved. Each answer is a "Button click" undo step of its own,
// and a prompt built for another cell is never acted on.
#include "InterviewRowsSupport.h"

#include "common/MessageBoxes.h"
#include "tests/common/CommonTestSupport.h"

#include <memory>

namespace FoodGridEditingTest {
namespace {

// Answers the verbatim question by typing after the asked entry, or cancels.
class AnswerButtonsVerbatimDialog : public GridVerbatimDialog {
public:
    void ShowModal() override
    {
        ++shown;
        // Sets the outcome the editor reads after the dialog closes. On a cancel the text stays
        // just as it was opened, which is why OpenedWith cuts nothing off in that case.
        mCancelled = cancel;
        if (!cancel)
            mText += typed;
    }
    QString typed;
    bool cancel = false;
    int shown = 0;
    // The text the dialog opened with.
    QString OpenedWith() const { return mText.left(mText.size() - (cancel ? 0 : typed.size())); }
};

// Brings together a verbatim dialog that answers by itself, a fixed set of rows around the toast,
// and Answer, which builds a prompt on a cell and presses one of its buttons. The tests then read
// the pass, the flags, the cursor and the undo steps that the press left behind.
class PromptButtonsGrid : public InterviewRowsGrid {
protected:
    void SetUp() override
    {
        InterviewRowsGrid::SetUp();
        // A fatal failure in the base SetUp only ends that function, so without this check the
        // lines below would go on to use a grid that may not have been set up.
        if (HasFatalFailure())
            return;
        dialog = std::make_shared<AnswerButtonsVerbatimDialog>();
        // The test keeps its own pointer to the dialog, so it can set the typed text or a cancel
        // beforehand and read the question and the count afterwards.
        edit().SetVerbatimDialog(dialog);
    }
    void TearDown() override
    {
        // The presenter is global and the save test's one captures that test's locals by
        // reference, so it must be gone before another test can show a message.
        GlobalX::SetMessagePresenter({});
        InterviewRowsGrid::TearDown();
    }

    // Breakfast with tea and toast (its additions to ask), then lunch with soup;
    // every food named, measured and timed. Row 4 is the empty row before lunch,
    // where the toast's answers go.
    void ToastWithAdditions(const char *toastFlags = "8192", const char *lunchFlags = "")
    {
        // Rows count from 1: Breakfast 1, tea 2, toast 3, empty 4, Lunch 5, soup 6. The fifth
        // entry of a row is its flags, read back with FlagsText and written directly through the
        // Spare column. The row numbers in the tests below rest on this layout.
        Rows({{"Breakfast"},
              {"", "tea", "Tea", "1 cup"},
              {"", "toast", "Bread", "2 slices", toastFlags},
              {},
              {"Lunch", "", "", "", lunchFlags},
              {"", "soup", "Soup", "1 bowl"}});
    }

    // The button's answer on the cell, with the prompt built there.
    void Answer(int32_t row, int32_t col, const QString &action0, const QString &action1 = QString(),
                int16_t button = 0)
    {
        // The cell is chosen before the prompt is built, because a press is ignored when the
        // prompt belongs to another cell.
        Place(row, col);
        Prompt(action0, action1);
        // With the timer stopped here, a later PromptTimerKicked() can only be true because of the
        // button press.
        StopPromptTimer();
        edit().PromptButtonAction(button);
    }

    // Undoes every step while it collects the captions, so the grid is back at its oldest recorded
    // state afterwards. Call it last in a case, after the rows and flags have been checked.
    QStringList UndoCaptions()
    {
        QStringList captions;
        GridUndoRedo &history = edit().UndoHistory();
        while (history.IsUndo()) {
            // Drops the six characters of "&Undo ", so "&Undo Button click" gives "Button click".
            // Prepending turns the newest-first walk into a list with the oldest step first.
            captions.prepend(history.UndoCaption().mid(6));
            history.Undo(cells());
        }
        return captions;
    }

    std::shared_ptr<AnswerButtonsVerbatimDialog> dialog;
};

// Button 0 holds NEXT, which takes pass 256 to 512; button 1, when it has a code, holds
// INITIALREVIEWSTART, which stores the pass negated as -256. The pass afterwards therefore tells
// which of the two buttons the key pressed.
TEST_F(PromptButtonsGrid, F12WithOnlyTheFirstButtonShownActsAsTheFirstButton)
{
    const struct {
        int key;
        const char *action1;
        int32_t passAfter;
    } cases[] = {
        {123, "", 512},                    // F12, button 1 hidden
        {122, "", 512},                    // F11
        {123, "INITIALREVIEWSTART", -256}, // F12 with button 1 shown
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        Rows({{"", "toast"}});
        Pass(256);
        // Row 2 is the empty row under the toast, which is the only food and stands in row 1.
        Place(2, Column::Description);
        Prompt(QStringLiteral("NEXT"), QString::fromLatin1(c.action1));
        // The handler takes the key by reference and sets it to 0 once it has used it, so each
        // case needs a fresh variable.
        int key = c.key;
        view->UserControl_KeyDown(key, 0);
        EXPECT_EQ(key, 0) << "the key is consumed";
        EXPECT_EQ(view->RecallPass0(), c.passAfter);
    }
}

// Each case spoils one condition after a valid prompt has been built on row 2. A press that got
// through would take the pass from 256 to 512 and leave an undo step.
TEST_F(PromptButtonsGrid, APromptThatIsNotTheCurrentCellsDoesNothing)
{
    const struct {
        const char *what;
        bool barVisible;
        bool button0Visible;
        bool cursorMoved;
    } cases[] = {
        {"the cursor moved since the prompt was built", true, true, true},
        {"the bar is hidden", false, true, false},
        {"the first button is hidden", true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Rows({{"", "toast"}});
        Pass(256);
        // Emptied first, so that IsUndo() at the end speaks only for the button press.
        edit().UndoHistory().Clear();
        Place(2, Column::Description);
        Prompt(QStringLiteral("NEXT"));
        // Visibility is set after Prompt, which builds the bar for the cell; set earlier, it could
        // be overwritten.
        edit().PromptBar().SetVisible(c.barVisible);
        edit().PromptBar().SetButtonVisible(0, c.button0Visible);
        if (c.cursorMoved)
            cells().Select(3, Column::Description, 3, Column::Description);
        const QString before = AllText();
        edit().PromptButtonAction(0);
        // The pass, the cell text and the undo history are checked apart, because a press could
        // change one and leave the others alone.
        EXPECT_EQ(view->RecallPass0(), 256);
        EXPECT_EQ(AllText(), before);
        EXPECT_FALSE(edit().UndoHistory().IsUndo());
    }
}

TEST_F(PromptButtonsGrid, NextMovesToTheNextPassAndItsFirstQuestion)
{
    const struct {
        int32_t pass;
        int32_t passAfter;
        int32_t row;
        int32_t col;
    } cases[] = {
        {1, 2, 6, Column::Description},       // the cursor stays
        {256, 512, 6, Column::Description},
        {512, 1024, 3, Column::Meal},         // the tea's time
        {2048, 4096, 3, Column::Meal},
        {8192, 16384, 8, Column::Description}, // below the first row after the list
        {16384, 16384, 8, Column::Description}, // no pass follows the last
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pass);
        ToastWithAdditions("");
        // Row 3 is the only row with a flag. Passes 1024 and 4096 thus find one open question, in
        // its Meal column, while pass 16384 finds none and the cursor goes to row 8.
        cells().SetTextMatrix(3, Column::Spare, QStringLiteral("16384"));
        Pass(c.pass);
        // The code is in lower case here and in upper case in the other tests, so this also holds
        // the match to ignoring case.
        Answer(6, Column::Description, QStringLiteral("next"));
        EXPECT_EQ(view->RecallPass0(), c.passAfter) << "a new pass starts fresh";
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(Col(), c.col);
        // The timer is started even when the pass stays at 16384 or the cursor does not move.
        EXPECT_TRUE(PromptTimerKicked());
    }
}

// The answer is given in row 3 but the flags belong to the toast above it in row 2. One "No"
// clears one category: 8193 is 8192 + 1, the 1 goes first, and 8192 is left for the next question.
TEST_F(PromptButtonsGrid, NoToAProbeClearsItsCategoryAndRemovesTheEmptyAnswerRow)
{
    const struct {
        const char *what;
        const char *toastFlags;
        bool mealBelow;
        const char *flagsAfter;
        bool removed;
    } cases[] = {
        {"the last category, a food below", "8192", false, "0", true},
        {"the last category, the next meal below", "8192", true, "0", false},
        {"another category left", "8193", false, "8192", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The toast's empty answer row 3, then tea or the next meal.
        Rows({{"Breakfast"}, {"", "toast", "Bread", "2 slices", c.toastFlags}, {}});
        cells().SetTextMatrix(4, c.mealBelow ? Column::Meal : Column::Description,
                              c.mealBelow ? QStringLiteral("Lunch") : QStringLiteral("tea"));
        Pass(4096);
        const QStringList before = QuickColumn();
        Answer(3, Column::Description, QStringLiteral("ADDITIONNO"));
        EXPECT_EQ(FlagsText(2), QString::fromLatin1(c.flagsAfter));
        // The empty row goes only when the last category is answered and a food stands below. It
        // stays in front of a meal header, and it stays while the toast still has a category to
        // ask.
        QStringList expected = before;
        if (c.removed)
            expected.removeAt(2);
        // The list starts at row 1, so index 2 is row 3, the empty answer row.
        EXPECT_EQ(QuickColumn(), expected);
        if (c.removed) {
            EXPECT_EQ(UndoCaptions(), QStringList({"Button click", "Delete"}));
        }
    }
}

// The answer clears the review flag 2 on the meal's header. On Lunch, the last meal, it also sets
// 4, so the flags go from 2 to 4 and the cursor stays on row 5. On Breakfast they go from 2 to 0,
// and with no other flag set the cursor moves to row 8.
TEST_F(PromptButtonsGrid, ReviewingTheLastMealAsksWhatCameAfterIt)
{
    const struct {
        const char *what;
        int32_t mealRow;
        const char *flagsAfter;
        int32_t row;
    } cases[] = {
        {"the last meal", 5, "4", 5},     // its after-last-meal question comes next
        {"an earlier meal", 1, "0", 8},   // nothing left: on to the final review
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ToastWithAdditions("");
        cells().SetTextMatrix(c.mealRow, Column::Spare, QStringLiteral("2"));
        Pass(4096);
        Answer(c.mealRow, Column::Meal, QStringLiteral("MEALREVIEWOK"));
        EXPECT_EQ(FlagsText(c.mealRow), QString::fromLatin1(c.flagsAfter));
        EXPECT_EQ(Row(), c.row);
    }
}

// The press is on button 1, so the second code is the one carried out. Two rows go in at row 5,
// which moves Lunch from 5 to 7 and soup from 6 to 8, and the cursor waits in the first new row.
// Each inserted row is an undo step after the button's own.
TEST_F(PromptButtonsGrid, YesToTheBeforeMealQuestionOpensTwoRowsBeforeTheMeal)
{
    ToastWithAdditions("", "1");
    Pass(4096);
    Answer(5, Column::Meal, QStringLiteral("BEFOREMEALNO"), QStringLiteral("BEFOREMEALYES"), 1);
    EXPECT_EQ(view->MealName(7), QStringLiteral("Lunch"));
    EXPECT_EQ(Quick(8), QStringLiteral("soup"));
    EXPECT_TRUE(view->RowIsEmpty3(5));
    EXPECT_TRUE(view->RowIsEmpty3(6));
    EXPECT_EQ(Row(), 5);
    EXPECT_EQ(Col(), Column::Description);
    EXPECT_EQ(UndoCaptions(), QStringList({"Button click", "Insert Row", "Insert Row"}));
}

// Each answer takes away only its own flag: 3 less 1 for the question before the meal, 6 less 4
// for the one after the last meal. Both leave 2, the meal's review, which keeps the cursor on the
// same header.
TEST_F(PromptButtonsGrid, NoToAMealsQuestionClearsItAndAsksTheNext)
{
    const struct {
        const char *action;
        const char *flags;
        const char *flagsAfter;
    } cases[] = {
        {"BEFOREMEALNO", "3", "2"},
        {"AFTERLASTMEALNO", "6", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        ToastWithAdditions("", c.flags);
        Pass(4096);
        Answer(5, Column::Meal, QString::fromLatin1(c.action));
        EXPECT_EQ(FlagsText(5), QString::fromLatin1(c.flagsAfter));
        // Lunch's review is asked next.
        EXPECT_EQ(Row(), 5);
        EXPECT_EQ(Col(), Column::Meal);
    }
}

// The toast's flag decides both the question and the tag. The dialog opens with the food's whole
// note, then the tag on a new line, and the interviewer types after the colon. When the text is
// stored the line break becomes "; ", so the older BRAND entry is kept in front. The flag is then
// cleared as it is for a "No".
TEST_F(PromptButtonsGrid, DontKnowFilesTheAnswerInTheFoodsNoteUnderTheCategory)
{
    const struct {
        const char *flags;
        const char *question;
        const char *tag;
    } cases[] = {
        {"8192", "Is there anything else you can tell me about the additions for the toast?", "ADDITIONS_DK"},
        {"2",
         "Is there anything else you can tell me about the toast? (e.g. description, colour, taste, texture, main "
         "ingredients, other names)",
         "INGREDIENTS_DK"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        ToastWithAdditions(c.flags);
        view->SetFoodNote(3, QStringLiteral("BRAND:Acme"));
        dialog->typed = QStringLiteral("jam");
        Pass(4096);
        Answer(3, Column::Description, QStringLiteral("ADDITIONDK"));
        EXPECT_EQ(dialog->Prompt(), QString::fromLatin1(c.question));
        // The interviewer may leave the answer empty, since the respondent has already said they
        // do not know.
        EXPECT_FALSE(dialog->IsResponseRequired());
        EXPECT_EQ(dialog->OpenedWith(), QStringLiteral("BRAND:Acme\r\n") + QString::fromLatin1(c.tag) +
                                            QStringLiteral(":"));
        EXPECT_EQ(view->FoodNote(3), QStringLiteral("BRAND:Acme; ") + QString::fromLatin1(c.tag) +
                                         QStringLiteral(":jam"));
        EXPECT_EQ(FlagsText(3), QStringLiteral("0"));
        EXPECT_EQ(UndoCaptions(), QStringList({"Button click", "Additions"}));
    }
}

TEST_F(PromptButtonsGrid, CancellingTheDontKnowAnswerChangesNothing)
{
    ToastWithAdditions("8192");
    view->SetFoodNote(3, QStringLiteral("BRAND:Acme"));
    dialog->cancel = true;
    Pass(4096);
    Place(3, Column::Description);
    // Taken after Place and before the press, so the comparison covers the button's work alone.
    const QString before = AllText();
    Answer(3, Column::Description, QStringLiteral("ADDITIONDK"));
    EXPECT_EQ(dialog->shown, 1);
    EXPECT_EQ(AllText(), before);
    // The button's own step is recorded before the dialog opens, so it is there even after a
    // cancel; no "Additions" step follows it.
    EXPECT_EQ(UndoCaptions(), QStringList({"Button click"}));
}

TEST_F(PromptButtonsGrid, UndoBackToTheButtonClickGivesBackTheGrid)
{
    const struct {
        const char *action;
        int32_t row;
        int32_t col;
        const char *toastFlags;
        const char *lunchFlags;
    } cases[] = {
        {"BEFOREMEALYES", 5, Column::Meal, "", "1"},
        {"ADDITIONNO", 4, Column::Description, "8192", ""},
        {"ADDITIONYES", 3, Column::Description, "8192", ""},
        {"SORTTIMES", 2, Column::Description, "", ""},
        {"ADDITIONDK", 3, Column::Description, "8192", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        ToastWithAdditions(c.toastFlags, c.lunchFlags);
        // Dinner now stands above Lunch, which gives SORTTIMES something to move. In time order
        // the sort would change nothing and the ASSERT_NE below would fail.
        cells().SetTextMatrix(1, Column::Meal, QStringLiteral("Dinner"));
        // Leaves the button's steps as the only ones to undo, so the loop below cannot run into
        // the setup.
        edit().UndoHistory().Clear();
        Pass(4096);
        Place(c.row, c.col);
        const QString before = AllText();
        Answer(c.row, c.col, QString::fromLatin1(c.action));
        // An answer that changed nothing would make the comparison after the undo pass without
        // proving anything.
        ASSERT_NE(AllText(), before);
        // The caption is read before each undo and tested after it, so the loop ends once the
        // "Button click" step itself has been undone. BEFOREMEALYES takes three rounds: two
        // "Insert Row" steps, then the button's. IsUndo() ends the loop if that caption never
        // comes.
        for (QString caption; caption != QLatin1String("&Undo Button click") && edit().UndoHistory().IsUndo();) {
            caption = edit().UndoHistory().UndoCaption();
            edit().UndoAction();
        }
        EXPECT_EQ(AllText(), before);
    }
}

// Both codes ask the same question. Answer 6 sends the request once and 7 sends none, and in
// neither case does the grid change its rows or its pass.
TEST_F(PromptButtonsGrid, TheSaveQuestionAsksBeforeTheInterviewIsSavedAndClosed)
{
    const struct {
        const char *action;
        int answer;
        int requests;
    } cases[] = {
        {"SAVEANDNEXT", 6, 1},
        {"SAVEANDNEXT", 7, 0},
        {"FINISH", 6, 1},
        {"FINISH", 7, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.action) + QString::number(c.answer)).toStdString());
        ToastWithAdditions("");
        Pass(16384);
        QStringList asked;
        // Stands in for the message box: it keeps the text that was asked and gives back the
        // case's answer at once.
        GlobalX::SetMessagePresenter([&](const GlobalX::ComposedMessage &box) {
            asked << box.text;
            return c.answer;
        });
        int requests = 0;
        const auto connection =
            QObject::connect(view.get(), &FoodItemsGridCore::RequestSaveAndClose, [&] { ++requests; });
        Place(8, Column::Description);
        const QString before = AllText();
        Answer(8, Column::Description, QString::fromLatin1(c.action));
        // The view outlives the loop body while the counter does not, so the connection must end
        // before the next case or its signal would write to a dead variable.
        QObject::disconnect(connection);
        EXPECT_EQ(asked, QStringList({"Save this interview and start next?"}));
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(AllText(), before);
        EXPECT_EQ(view->RecallPass0(), 16384);
    }
}

// Rows 1, 2 and 3 all start with the flag 16384 in pass 1024. Confirming row 1 clears rows 1 and 2
// and leads to row 3; confirming row 3 clears only itself and leads back up to row 1, so open
// times above the cursor are found too.
TEST_F(PromptButtonsGrid, TimeAnswersConfirmTheRowAndMoveOnToTheNextTime)
{
    const struct {
        const char *action;
        int32_t row;
        const char *flags2After;
        const char *flags3After;
        int32_t nextRow;
    } cases[] = {
        // The breakfast header's time stands for its first food too.
        {"CORRECTTIME", 1, "0", "16384", 3},
        {"SAMETIMEASABOVE", 3, "16384", "0", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        ToastWithAdditions("16384");
        cells().SetTextMatrix(1, Column::Spare, QStringLiteral("16384"));
        cells().SetTextMatrix(2, Column::Spare, QStringLiteral("16384"));
        Pass(1024);
        Answer(c.row, Column::Meal, QString::fromLatin1(c.action));
        EXPECT_EQ(FlagsText(c.row), QStringLiteral("0"));
        EXPECT_EQ(FlagsText(2), QString::fromLatin1(c.flags2After));
        EXPECT_EQ(FlagsText(3), QString::fromLatin1(c.flags3After));
        EXPECT_EQ(Row(), c.nextRow);
        EXPECT_EQ(Col(), Column::Meal);
    }
}

// FINISHED and GOTOPASS4 go to a fixed pass, while SORTTIMESANDNEXT goes on from the current one,
// 1024 to 2048. INITIALREVIEWSTART keeps the pass but stores it negated. An empty code and NEXTQL
// leave it as it was.
TEST_F(PromptButtonsGrid, PassAnswersSetThePassTheyName)
{
    const struct {
        const char *action;
        int32_t pass;
        int32_t stored;
    } cases[] = {
        {"FINISHED", 8192, 16384},
        {"GOTOPASS4", 16384, 4096},
        {"INITIALREVIEWSTART", 2048, -2048},
        {"SORTTIMESANDNEXT", 1024, 2048},
        {"", 1024, 1024},
        {"NEXTQL", 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        ToastWithAdditions("");
        // Lunch before breakfast: the sort puts breakfast first.
        cells().SetTextMatrix(1, Column::Meal, QStringLiteral("Dinner"));
        Pass(c.pass);
        Answer(6, Column::Description, QString::fromLatin1(c.action));
        EXPECT_EQ(view->RecallPass0(), c.stored);
        EXPECT_EQ(edit().UndoHistory().UndoCaption().startsWith(QLatin1String("&Undo")), true);
        // Holds for the two codes that leave the pass alone as well.
        EXPECT_TRUE(PromptTimerKicked());
    }
}

TEST_F(PromptButtonsGrid, SortingFromThePromptPutsTheMealsInOrderAndAsksTheNextQuestion)
{
    ToastWithAdditions("512");
    // The rows now run Dinner, tea, toast, Lunch, soup, so the sort has to move a whole meal
    // together with its foods.
    cells().SetTextMatrix(1, Column::Meal, QStringLiteral("Dinner"));
    Pass(4096);
    Answer(6, Column::Description, QStringLiteral("SORTTIMES"));
    EXPECT_TRUE(edit().AreMealsInTimeOrder());
    QStringList listed = QuickColumn();
    // Blank rows are left out, so only the order of headers and foods is compared, not where the
    // sort leaves gaps.
    listed.removeAll(QString());
    EXPECT_EQ(listed, QStringList({"[Lunch]", "soup", "[Dinner]", "tea", "toast"}));
    // The toast's brand is asked in the row under it.
    EXPECT_EQ(Quick(Row() - 1), QStringLiteral("toast"));
    EXPECT_EQ(Col(), Column::Description);
    // Only the first two steps are compared; whatever the move to the next question may add is
    // left open.
    EXPECT_EQ(UndoCaptions().mid(0, 2), QStringList({"Button click", "Sort foods"}));
}

// A fresh row is opened under the toast although row 4 is empty already, so Lunch moves from row 5
// to 6. The editor is left in insert mode, ready for the added food.
TEST_F(PromptButtonsGrid, YesToAnAdditionOpensARowUnderTheCursor)
{
    ToastWithAdditions("8192");
    Pass(4096);
    Answer(3, Column::Description, QStringLiteral("ADDITIONYES"));
    EXPECT_EQ(Row(), 4);
    EXPECT_TRUE(view->RowIsEmpty3(4));
    EXPECT_EQ(view->MealName(6), QStringLiteral("Lunch"));
    EXPECT_TRUE(edit().InsertMode);
    EXPECT_TRUE(edit().JustInsertedAddition());
    EXPECT_EQ(UndoCaptions(), QStringList({"Button click", "Additions"}));
}

// The cursor is on the soup in row 6, but the flag is cleared on its meal's header in row 5. From
// 3, the review code takes 2 and leaves 1, and the between-meals code takes 1 and leaves 2.
TEST_F(PromptButtonsGrid, AMealQuestionAskedElsewhereIsMarkedDoneOnTheMealsHeader)
{
    const struct {
        const char *action;
        const char *flagsAfter;
    } cases[] = {{"HASKEDMEALREVIEWPROBE", "1"}, {"HASKEDBETWEENMEALPROBE", "2"}};
    for (const auto &c : cases) {
        ToastWithAdditions("", "3");
        Pass(4096);
        Answer(6, Column::Description, QString::fromLatin1(c.action));
        EXPECT_EQ(FlagsText(5), QString::fromLatin1(c.flagsAfter)) << c.action;
    }
}

// "Yes" only moves the cursor, to row 8 past the end of the list; the flag 4 stays on Lunch, where
// a "No" would have cleared it.
TEST_F(PromptButtonsGrid, YesToAnythingAfterTheLastMealGoesBelowTheList)
{
    ToastWithAdditions("", "4");
    Pass(4096);
    Answer(5, Column::Meal, QStringLiteral("AFTERLASTMEALNO"), QStringLiteral("AFTERLASTMEALYES"), 1);
    EXPECT_EQ(Row(), 8);
    EXPECT_EQ(Col(), Column::Description);
    EXPECT_EQ(FlagsText(5), QStringLiteral("4")) << "asked again until answered No";
}

} // namespace
} // namespace FoodGridEditingTest
