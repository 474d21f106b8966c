// In a recall interview the prompt bar asks what the pass, the cursor's cell and
// the row flags call for: the listing passes' questions on an empty quick-list
// cell, a food's time in the Meal column, a food's detail questions on its
// answer row, the meal questions, the final questions below the list, and
// otherwise the way back to the question. The prompt timer rebuilds it; Food and
// Quantity show from the detail pass on.
#include "EditingFixture.h"

#include "common/diagnostics/DebugMod.h"
#include "document/grid/InterviewPrompts.h"
#include "document/widgets/DocumentControl.h"

namespace FoodGridEditingTest {
namespace {

// A row as the interview sees it: meal text, quick-list text, food name and the
// column-2 flag number.
struct PromptRow {
    // The four fields are written to the Meal, Description, Food and Spare columns. An empty
    // string leaves the cell empty, so a row with only meal set is a meal heading and the rows
    // with quick text below it are its foods.
    const char *meal;
    const char *quick;
    const char *food;
    // Kept as text because it goes into a text cell. The cases use positive and negative whole
    // numbers, and an empty string for a row with no flags.
    const char *flags;
};

// The prompt texts are compared character for character, so the \r\n breaks and the spaces around
// them count too. This one is shared by the table of cases and by the test that types the first
// entry.
const QString kPromptIntroduction = QStringLiteral(
    "First we will make a list of the foods you ate and drank yesterday. It may help you remember what you ate by "
    "thinking about where you were, who you were with, or what you were doing yesterday, like going to work, eating "
    "out, or watching television.\r\n\r\n Please tell me everything you had to eat or drink yesterday, from midnight "
    "to midnight. Include everything you had at home and away, even snacks, coffee, drinks and alcoholic drinks. I "
    "will ask you for specific details and amounts for foods in a few minutes. At this time just tell me what you "
    "had.");
const QString kPromptTimeInfo = QStringLiteral(
    "Enter time as AM or PM. For multiple times, enter times separated with a comma.\r\n\r\nIf the time is not known "
    "enter BREAKFAST, MID-MORNING, LUNCH, MID-AFTERNOON, DINNER or SUPPER.");
const QString kPromptReviewInfo = QStringLiteral(
    "Now review the information you have collected so far. For example, check for simple spelling mistakes and that "
    "the times you entered are correct.\r\n\r\nWhen ready, click Continue to start the next pass.");
const QString kPromptDetailIntroduction = QStringLiteral(
    "I will now be asking you more detailed questions about the foods reported so far as well as about additional "
    "foods and drinks you may have had.\r\n\r\nWhen I ask you how much you ate you can use the drawings and food "
    "photos from the Food Model Booklet to help.");
// Expected as info, with an empty message, wherever the cursor's cell has no question of its own
// and the list needs no sort.
const QString kPromptResume = QStringLiteral("To resume probing questions click Resume.");
const QString kPromptUntimed = QStringLiteral("Some food items have not been assigned a time when consumed.");

// A button as "caption:ACTION", "[caption]:ACTION" while hidden, "" for none.
QString DescribePromptButton(const InterviewPromptButton &button)
{
    // Both conditions are needed. A hidden button that still has an action must show up in the
    // result, while one that is hidden and has no action counts as absent even if an old caption
    // remains on it.
    if (!button.visible && button.action.isEmpty())
        return QString();
    // A visible No button with action NEXT reads "No:NEXT". The introduction's hidden OK button
    // with action NEXTQL reads "[OK]:NEXTQL", so one string comparison covers caption, visibility
    // and action together.
    const QString caption = button.visible ? button.caption : QLatin1Char('[') + button.caption + QLatin1Char(']');
    return caption + QLatin1Char(':') + button.action;
}

// Reads a button back from the live bar into the same structure a computed prompt uses, so both
// are checked in one notation.
QString DescribeBarButton(const GridPromptBar &bar, int16_t index)
{
    InterviewPromptButton button;
    button.caption = bar.Buttontext(index);
    button.visible = bar.ButtonVisible(index);
    button.action = bar.ButtonAction(index);
    return DescribePromptButton(button);
}

// Adds to the interview fixture a way to fill the grid from PromptRow lists, and short access to
// the prompt bar and the prompt timer. Tests follow the order Write, Place, then either
// CurrentCellPrompt to compute a prompt or UpdatePromptsAction to put it on the bar.
class InterviewPromptGrid : public InterviewGrid {
protected:
    void SetUp() override
    {
        InterviewGrid::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this test the
        // code below would go on to use a view that may not exist.
        if (HasFatalFailure())
            return;
        view->BuildProbeTables();
    }
    // The rows from row 1 on, on an emptied grid, and the pass.
    void Write(const std::vector<PromptRow> &rows, int32_t pass, bool fresh)
    {
        // Shrinking to the caption row drops the cells of the previous case. Only growing the grid
        // would leave old rows in place when several cases run in one test.
        view->SetRowCount(1);
        // Leaves empty rows below the list, where several cases put the cursor. Five rows give
        // max(30, 16) = 30; from 20 rows on the second term wins, as 20 + 11 = 31.
        view->SetRowCount(std::max<int32_t>(30, int32_t(rows.size()) + 11));
        for (size_t i = 0; i < rows.size(); ++i) {
            // Row 0 is the caption row, so the first element lands in grid row 1. The row numbers
            // in the cases are grid rows: with one element, row 2 is the empty row just below it.
            const int32_t r = int32_t(i) + 1;
            cells().SetTextMatrix(r, Column::Meal, QString::fromUtf8(rows[i].meal));
            cells().SetTextMatrix(r, Column::Description, QString::fromUtf8(rows[i].quick));
            cells().SetTextMatrix(r, Column::Food, QString::fromUtf8(rows[i].food));
            // A named food has its amount: only the questions a case sets up are left.
            cells().SetTextMatrix(r, Column::Quantity, *rows[i].food ? QStringLiteral("1 serve") : QString());
            cells().SetTextMatrix(r, Column::Spare, QString::fromUtf8(rows[i].flags));
        }
        view->SetRecallPass(pass);
        // This flag selects between a pass's opening question and its follow-up. Pass 1 on an
        // empty quick-list cell gives the introduction when it is true and "Did you have anything
        // else?" when it is false.
        view->SetRecallRunning(fresh);
    }
    GridPromptBar &bar() { return edit().PromptBar(); }
    // The cast is unchecked and relies on the fixture having given the view a ManualGridTimer.
    // With it a test moves time forward by hand and does not wait.
    ManualGridTimer &promptTimer() { return static_cast<ManualGridTimer &>(view->UpdatePromptTimer()); }
};

// Breakfast of toast and egg, lunch of a sandwich; every time confirmed.
const std::vector<PromptRow> kTwoMeals = {
    {"Breakfast", "", "", ""}, {"", "toast", "", ""}, {"", "egg", "", ""},
    {"Lunch", "", "", ""},     {"", "sandwich", "", ""},
};
// The same meals with every food named and its amount given: nothing left to ask.
const std::vector<PromptRow> kTwoMealsEaten = {
    {"Breakfast", "", "", ""}, {"", "toast", "Bread,white,toasted", ""}, {"", "egg", "Egg,whole,raw,fresh", ""},
    {"Lunch", "", "", ""},     {"", "sandwich", "Sandwich,ham", ""},
};
// The same meals with lunch first: out of time order.
const std::vector<PromptRow> kMealsOutOfOrder = {
    {"Lunch", "", "", ""}, {"", "sandwich", "", ""}, {"Breakfast", "", "", ""}, {"", "toast", "", ""},
};

// Runs one table of situations through CurrentCellPrompt alone. The bar is not touched here, so a
// failure points at the choice of the prompt and not at how it is shown.
TEST_F(InterviewPromptGrid, EachPassAsksWhatTheCursorsCellAndTheRowsCallFor)
{
    using PassCode = std::pair<int32_t, bool>;
    // The cases are filled by position, so a field that is added or moved here must be changed in
    // every entry as well.
    const struct {
        const char *what;
        // The pass number as stored, then the fresh flag. The number need not be a pass of its
        // own: 3 is expected to ask the question of pass 2, and 600 that of pass 512.
        PassCode pass;
        std::vector<PromptRow> rows;
        // The cursor's cell, which may lie below the rows of the case. With kTwoMealsEaten filling
        // rows 1 to 5, rows 6, 7 and 8 are below the list.
        int32_t row, col;
        // The question goes in message and help or instructions go in info. A way back to the
        // question has an empty message and its whole text in info, while a food's time question
        // fills both.
        QString message, info;
        // Written in the notation of DescribePromptButton. For a food's time with no meal above,
        // "Same As Above" is expected in brackets: the button keeps its action but is hidden; with
        // Breakfast above, the brackets go.
        const char *button0;
        const char *button1;
        // Not tied to whether there is a question: the meal review asks one from the corner, while
        // the notice about foods without a time is an info text beside the cell.
        PromptPlacement placement;
    } cases[] = {
        // The listing passes.
        {"pass 1 fresh on an empty quick-list cell",
         {1, true}, {}, 1, Column::Description, kPromptIntroduction,
         QStringLiteral("Type foods into the Quick List column, one per line."), "[OK]:NEXTQL", "",
         PromptPlacement::BesideCell},
        {"pass 1 after an entry",
         {1, false}, {{"", "toast", "", ""}}, 2, Column::Description, QStringLiteral("Did you have anything else?"),
         QString(), "No:NEXT", "", PromptPlacement::BesideCell},
        {"pass 2 fresh",
         {2, true}, {{"", "toast", "", ""}}, 2, Column::Description,
         QStringLiteral("In addition to the foods you have already told me about did you have any tea, coffee, soft "
                        "drinks, milk or juice?"),
         QString(), "No:NEXT", "", PromptPlacement::BesideCell},
        {"pass 128 after an entry",
         {128, false}, {}, 1, Column::Description,
         QStringLiteral("Did you have anything other vitamin, mineral or other supplements?"), QString(), "No:NEXT",
         "", PromptPlacement::BesideCell},
        {"a stored 3 reads as pass 2",
         {3, false}, {}, 1, Column::Description,
         QStringLiteral("Did you have any other tea, coffee, soft drinks, milk or juice?"), QString(), "No:NEXT", "",
         PromptPlacement::BesideCell},
        {"pass 32 on a filled quick-list cell",
         {32, true}, {{"", "toast", "", ""}}, 1, Column::Description, QString(), kPromptResume,
         "Resume:RESUMEPROBES", "", PromptPlacement::Corner},
        {"pass 1 away from the quick list",
         {1, true}, {}, 1, Column::Meal, QString(), kPromptResume, "Resume:RESUMEPROBES", "",
         PromptPlacement::Corner},
        {"pass 512 anywhere",
         {512, true}, {{"", "toast", "", ""}}, 1, Column::Meal,
         QStringLiteral("I am now going to ask about the time you ate each food."), QString(), "Continue:NEXT", "",
         PromptPlacement::BesideCell},
        {"a stored 600 reads as pass 512",
         {600, false}, {}, 1, Column::Description,
         QStringLiteral("I am now going to ask about the time you ate each food."), QString(), "Continue:NEXT", "",
         PromptPlacement::BesideCell},

        // The time pass.
        {"a food's time with no meal above",
         {1024, true}, {{"", "toast", "", "16384"}}, 1, Column::Meal,
         QStringLiteral("What time did you start to consume the toast?"), kPromptTimeInfo,
         "[Same As Above]:SAMETIMEASABOVE", "", PromptPlacement::BesideCell},
        {"a food's time under a meal",
         {1024, true}, {{"Breakfast", "", "", ""}, {"", "toast", "", ""}, {"", "egg", "", "16384"}}, 3, Column::Meal,
         QStringLiteral("What time did you start to consume the egg?"), kPromptTimeInfo,
         "Same As Above:SAMETIMEASABOVE", "", PromptPlacement::BesideCell},
        {"a meal's time read back",
         {1024, true}, {{"Breakfast", "", "", "16385"}, {"", "toast", "", ""}}, 1, Column::Meal,
         QStringLiteral("You said you had toast at Breakfast. Is that correct?"), QString(), "Yes:CORRECTTIME", "",
         PromptPlacement::BesideCell},
        {"1024 with every time confirmed and the meals in order",
         {1024, false}, kTwoMeals, 2, Column::Meal, QString(), kPromptReviewInfo, "Continue:SORTTIMESANDNEXT", "",
         PromptPlacement::BesideCell},
        {"1024 with every time confirmed and the meals out of order",
         {1024, false}, kMealsOutOfOrder, 2, Column::Meal, QString(),
         QStringLiteral("You have now collected times for all foods entered so far. When ready, click Sort to sort "
                        "into chronological order and continue."),
         "Sort:SORTTIMES", "", PromptPlacement::BesideCell},
        {"1024 with a time still to collect elsewhere",
         {1024, false}, {{"", "toast", "", ""}, {"", "egg", "", "16384"}}, 1, Column::Meal, QString(), kPromptResume,
         "Resume:RESUMEPROBES", "", PromptPlacement::Corner},

        {"before the detail pass the way back needs no sort",
         {1024, false}, {{"Lunch", "", "", ""}, {"", "sandwich", "", "16384"}, {"Breakfast", "", "", ""}},
         2, Column::Quantity, QString(), kPromptResume, "Resume:RESUMEPROBES", "", PromptPlacement::Corner},

        // The detail pass's introduction.
        {"2048 in order",
         {2048, true}, kTwoMeals, 1, Column::Meal, kPromptDetailIntroduction, QString(), "Continue:NEXT", "",
         PromptPlacement::BesideCell},
        {"2048 out of order",
         {2048, true}, kMealsOutOfOrder, 1, Column::Meal, QString(),
         QStringLiteral("You must sort again before the next questions can be asked."), "Sort:SORTTIMES", "",
         PromptPlacement::Corner},
        {"2048 with a time still to collect",
         {2048, true}, {{"", "toast", "", "16384"}}, 1, Column::Description, QString(), kPromptUntimed,
         "Resume:RESUMEPROBES", "", PromptPlacement::BesideCell},

        // A food's detail questions.
        {"the answer row under toast, brand first asked",
         {4096, true}, {{"", "toast", "Bread, white, toasted", "512"}}, 2, Column::Description,
         QStringLiteral("Do you know the brand or product name of the toast?"), QString(), "DK:ADDITIONDK", "",
         PromptPlacement::BesideCell},
        {"the answer row under toast, additions first asked",
         {4096, true}, {{"", "toast", "", "8192"}}, 2, Column::Description,
         QStringLiteral("Did you add anything to the toast?"), QString(), "No:ADDITIONNO", "DK:ADDITIONDK",
         PromptPlacement::BesideCell},
        {"the answer row under an addition, asked before",
         {4096, true}, {{"", "Rice, white, boiled,", "", "-8194"}, {"", "- salt", "Salt", ""}}, 3,
         Column::Description, QStringLiteral("Were there any other ingredients?"), QString(), "No:ADDITIONNO",
         "DK:ADDITIONDK", PromptPlacement::BesideCell},
        {"the food row after one additions answer",
         {4096, false}, {{"", "toast", "", "-8192"}, {"", "+ butter", "Butter", ""}}, 1, Column::Description,
         QStringLiteral("Did you add anything else?"), QString(), "No More:ADDITIONNO", "",
         PromptPlacement::BesideCell},
        {"the food row before any answer",
         {4096, false}, {{"", "toast", "", "8192"}}, 1, Column::Description,
         QStringLiteral("Did you add anything to the toast?"), QString(), "No:ADDITIONNO", "",
         PromptPlacement::BesideCell},
        {"the food row, brand first asked",
         {4096, false}, {{"", "toast", "", "512"}}, 1, Column::Description,
         QStringLiteral("Do you know the brand or product name of the toast?"), QString(), "DK:ADDITIONDK", "",
         PromptPlacement::BesideCell},
        {"a listed food without its food",
         {4096, false}, {{"", "toast", "", ""}}, 1, Column::Food, QString(),
         QStringLiteral("To start probing questions for toast press Enter"), "", "", PromptPlacement::BesideCell},
        {"4096 anywhere else",
         {4096, false}, kTwoMeals, 2, Column::Quantity, QString(), kPromptResume, "Resume:RESUMEPROBES", "",
         PromptPlacement::Corner},
        {"4096 anywhere else, the meals out of order",
         {4096, false}, kMealsOutOfOrder, 2, Column::Quantity, QString(),
         QStringLiteral("You must sort again to continue."), "Sort:SORTTIMES", "", PromptPlacement::Corner},

        // The meal questions.
        {"the before-meal question of the first meal",
         {4096, false},
         {{"Breakfast", "", "", "1"}, {"", "toast", "", ""}, {"", "egg", "", ""}, {"Lunch", "", "", ""},
          {"", "sandwich", "", ""}},
         1, Column::Meal,
         QStringLiteral("Did you have anything to eat or drink between midnight and the toast and egg at Breakfast?"),
         QString(), "No:BEFOREMEALNO", "Yes:BEFOREMEALYES", PromptPlacement::BesideCell},
        {"the before-meal question, the meals out of order",
         {4096, false}, {{"Lunch", "", "", "1"}, {"", "sandwich", "", ""}, {"Breakfast", "", "", ""},
                         {"", "toast", "", ""}},
         1, Column::Meal, QString(), QStringLiteral("You must sort again before all meal questions can be asked."),
         "Sort:SORTTIMES", "", PromptPlacement::Corner},
        {"the before-meal question, a time still to collect",
         {4096, false}, {{"Breakfast", "", "", "1"}, {"", "toast", "", "16384"}}, 1, Column::Meal, QString(),
         kPromptUntimed, "Resume:RESUMEPROBES", "", PromptPlacement::BesideCell},
        {"the meal review",
         {4096, false},
         {{"Breakfast", "", "", ""}, {"", "toast", "", ""}, {"Lunch", "", "", "2"}, {"", "sandwich", "", ""}}, 3,
         Column::Meal,
         QStringLiteral("At Lunch you had <list foods and amounts>.  Is this correct? Did you have anything else at "
                        "Lunch?"),
         QString(), "No Changes:MEALREVIEWOK", "", PromptPlacement::Corner},
        {"the after-last-meal question",
         {4096, false},
         {{"Breakfast", "", "", ""}, {"", "toast", "", ""}, {"Lunch", "", "", "4"}, {"", "sandwich", "", ""},
          {"", "apple", "", ""}},
         3, Column::Meal,
         QStringLiteral("Did you have anything to eat or drink after the sandwich and apple at Lunch and before "
                        "midnight yesterday?"),
         QString(), "No:AFTERLASTMEALNO", "Yes:AFTERLASTMEALYES", PromptPlacement::BesideCell},

        // The final passes.
        {"8192 fresh below the list",
         {8192, true}, kTwoMealsEaten, 7, Column::Description,
         QStringLiteral("Do you remember anything else you ate or drank yesterday, even small amounts, anything you "
                        "ate in the car, in meetings, or while shopping, cooking or cleaning up?"),
         QString(), "No:FINISHED", "", PromptPlacement::BesideCell},
        {"8192 after an entry below the list",
         {8192, false}, kTwoMealsEaten, 6, Column::Description, QStringLiteral("Thank-you."), QString(),
         "Save:SAVEANDNEXT", "", PromptPlacement::BesideCell},
        {"8192 on an empty quick-list cell above the last used row",
         {8192, true}, {{"", "toast", "Bread,white,toasted", ""}, {"", "", "", ""}, {"", "egg", "Egg,whole,raw,fresh", ""}},
         2, Column::Description,
         QString(), kPromptResume, "Resume:RESUMEPROBES", "", PromptPlacement::Corner},
        {"8192 away from the quick list",
         {8192, true}, kTwoMealsEaten, 7, Column::Meal, QString(), kPromptResume, "Resume:RESUMEPROBES", "",
         PromptPlacement::Corner},
        {"16384 below the list",
         {16384, true}, kTwoMealsEaten, 8, Column::Description, QStringLiteral("Thank-you."), QString(),
         "Save:SAVEANDNEXT", "", PromptPlacement::BesideCell},
    };
    for (const auto &c : cases) {
        // Write has to come before Place, because it cuts the grid down to one row and would take
        // away the row the cursor stands in.
        Write(c.rows, c.pass.first, c.pass.second);
        Place(c.row, c.col);
        const InterviewPrompt prompt = edit().CurrentCellPrompt();
        // True for the plain way back as well. It is false only where no prompt is to be shown,
        // which the test of the caption row and selections covers.
        EXPECT_TRUE(prompt.reachedShow) << c.what;
        EXPECT_EQ(prompt.message, c.message) << c.what;
        EXPECT_EQ(prompt.info, c.info) << c.what;
        EXPECT_EQ(DescribePromptButton(prompt.buttons[0]), QString::fromUtf8(c.button0)) << c.what;
        EXPECT_EQ(DescribePromptButton(prompt.buttons[1]), QString::fromUtf8(c.button1)) << c.what;
        EXPECT_EQ(prompt.placement, c.placement) << c.what;
        EXPECT_TRUE(prompt.barVisible) << c.what;
        // Holds for passes 8192 and 16384 too, since their cases name a food for every quick-list
        // entry. The next test covers lists where that is not so.
        EXPECT_FALSE(prompt.backToDetails) << c.what;
        // The limit is the detail pass: 2048, its introduction, still expects the columns hidden,
        // and 4096 expects them shown.
        EXPECT_EQ(prompt.foodColumnsHidden, c.pass.first < 4096) << c.what;
        // The stored number must survive unrounded: after the case with 600 it is still 600,
        // although the question was that of pass 512.
        EXPECT_EQ(view->RecallPass(), c.pass.first) << c.what << ": building the prompt changes nothing";
    }
}

TEST_F(InterviewPromptGrid, TheFinalPassesGoBackToTheDetailsWhileAFoodIsStillToName)
{
    for (const int32_t pass : {8192, 16384}) {
        // kTwoMeals has quick-list text but an empty Food column, which is what sends these passes
        // back. The same meals in kTwoMealsEaten get the final questions.
        Write(kTwoMeals, pass, true);
        // The list fills rows 1 to 5, so this is an empty quick-list cell below it, a place where
        // pass 8192 would otherwise ask its last question.
        Place(7, Column::Description);
        const InterviewPrompt prompt = edit().CurrentCellPrompt();
        EXPECT_TRUE(prompt.backToDetails) << pass;
        EXPECT_EQ(prompt.info, kPromptResume) << pass;
        EXPECT_EQ(DescribePromptButton(prompt.buttons[0]), QStringLiteral("Resume:RESUMEPROBES")) << pass;
        // CurrentCellPrompt only reports that the interview must go back. The pass itself changes
        // here, when the prompt is put on the bar.
        edit().UpdatePromptsAction();
        EXPECT_EQ(view->RecallPass(), 4096) << pass << ": the rebuild sets the pass back";
        EXPECT_TRUE(bar().Visible()) << pass;
    }
}

TEST_F(InterviewPromptGrid, ThePromptGoesOnTheBarButtonsAndAllAndMarksItCurrent)
{
    // Food row and answer row give different button counts for the same flag: row 2, below toast,
    // has two buttons, and row 1 has one. The test uses both.
    Write({{"", "toast", "", "8192"}}, 4096, false);
    // Gives the second button a caption and action from another prompt, so the check below passes
    // only if the rebuild overwrites them.
    bar().SetButtontext(1, QStringLiteral("Sort"));
    bar().SetButtonVisible(1, true);
    bar().SetButtonAction(1, QStringLiteral("SORTTIMES"));
    Place(2, Column::Description);
    edit().UpdatePromptsAction();
    EXPECT_TRUE(bar().Visible());
    EXPECT_TRUE(edit().IsPromptPlaced());
    EXPECT_EQ(bar().Message(), QStringLiteral("Did you add anything to the toast?"));
    EXPECT_EQ(DescribeBarButton(bar(), 0), QStringLiteral("No:ADDITIONNO"));
    EXPECT_EQ(DescribeBarButton(bar(), 1), QStringLiteral("DK:ADDITIONDK"));

    // The next cell's prompt has one button: the other one's answer goes with it.
    Place(1, Column::Description);
    // Takes back the mark set by the first rebuild, so that the last expectation can be met only
    // by the second one.
    edit().ClearPromptPlaced();
    edit().UpdatePromptsAction();
    EXPECT_EQ(DescribeBarButton(bar(), 0), QStringLiteral("No:ADDITIONNO"));
    // An empty description means hidden and without an action. Had the bar only hidden the button,
    // this would read "[DK]:ADDITIONDK" or similar.
    EXPECT_EQ(DescribeBarButton(bar(), 1), QString());
    EXPECT_TRUE(edit().IsPromptPlaced());
}

TEST_F(InterviewPromptGrid, TheCaptionRowAndASelectionOfRowsHideTheBar)
{
    Write(kTwoMeals, 1024, false);
    const struct {
        const char *what;
        // rowSel is the other end of the selection. Equal to row it means a single row; 3 with 2
        // is a block that reaches upwards, so both directions are covered.
        int32_t row, col, rowSel;
    } cases[] = {
        {"two rows selected", 2, Column::Meal, 3},
        {"a block from the row above", 3, Column::Meal, 2},
        {"the caption row", 0, Column::Meal, 0},
    };
    for (const auto &c : cases) {
        // Shown beforehand so that a hidden bar afterwards is the work of the rebuild and not left
        // over from the previous case.
        bar().SetVisible(true);
        edit().ClearPromptPlaced();
        Place(c.row, c.col, c.rowSel);
        EXPECT_FALSE(edit().CurrentCellPrompt().reachedShow) << c.what;
        edit().UpdatePromptsAction();
        EXPECT_FALSE(bar().Visible()) << c.what;
        // With no prompt shown the mark must stay clear as well, otherwise the bar would count as
        // current while it is hidden.
        EXPECT_FALSE(edit().IsPromptPlaced()) << c.what;
    }
}

TEST_F(InterviewPromptGrid, TheWayBackStaysOutOfTheWayOfAnOpenEditorOrList)
{
    // Pass 32 on a filled quick-list cell has only the Resume prompt, which is the kind that gives
    // way to open lists and editors.
    Write({{"", "toast", "", ""}}, 32, false);
    Place(1, Column::Description);
    // The starting point for the three checks that follow; without it they could pass because the
    // bar was never due to show.
    EXPECT_TRUE(edit().CurrentCellPrompt().barVisible);
    edit().FoodList().setVisible(true);
    EXPECT_FALSE(edit().CurrentCellPrompt().barVisible) << "the food list";
    // Each list is closed before the next one opens, so that every check has a single cause.
    edit().FoodList().setVisible(false);
    edit().MeasuresList().setVisible(true);
    EXPECT_FALSE(edit().CurrentCellPrompt().barVisible) << "the measures list";
    edit().MeasuresList().setVisible(false);
    edit().BeginCellEdit(QStringLiteral("toast"), false);
    EXPECT_FALSE(edit().CurrentCellPrompt().barVisible) << "the in-cell editor";
    // Closing the editor must bring the prompt back without another change of cell or pass.
    edit().CommitCellEdit(true);
    EXPECT_TRUE(edit().CurrentCellPrompt().barVisible);

    // The food list Enter opens hides the prompt that offers it.
    Write({{"", "toast", "", ""}}, 4096, false);
    // A listed food with an empty Food cell gets the hint to press Enter, so this covers an info
    // text without buttons as well as the Resume prompt above.
    Place(1, Column::Food);
    EXPECT_TRUE(edit().CurrentCellPrompt().barVisible);
    edit().FoodList().setVisible(true);
    EXPECT_FALSE(edit().CurrentCellPrompt().barVisible);
    edit().FoodList().setVisible(false);
}

TEST_F(InterviewPromptGrid, TheFirstEntryOfTheListTurnsTheIntroductionIntoItsQuestion)
{
    // An empty list in a fresh pass 1. Nothing later in the test sets the fresh flag again, so the
    // change of question has to come from the entry itself.
    Write({}, 1, true);
    Place(1, Column::Description);
    edit().UpdatePromptsAction();
    EXPECT_EQ(bar().Message(), kPromptIntroduction);
    // The introduction has an OK button with an action, but it is hidden until something changes
    // it, so the caption alone would not be enough to check.
    EXPECT_FALSE(bar().ButtonVisible(0));

    // The text goes in through the editor and not straight into the cell, because it is the
    // committed entry that moves the interview on from its introduction.
    edit().BeginCellEdit(QStringLiteral("toast"), false);
    edit().CommitCellEdit(false);
    // Stops the test if the entry did not land in row 1, since the follow-up question would then
    // mean nothing.
    ASSERT_EQ(view->QuickCode(1), QStringLiteral("toast"));
    // The next empty quick-list cell; a filled one would get the Resume prompt and not the
    // question.
    Place(2, Column::Description);
    edit().UpdatePromptsAction();
    EXPECT_EQ(bar().Message(), QStringLiteral("Did you have anything else?"));
    EXPECT_EQ(DescribeBarButton(bar(), 0), QStringLiteral("No:NEXT"));
}

TEST_F(InterviewPromptGrid, FoodAndQuantityShowFromTheDetailPassOnButNotUnderTheCursor)
{
    const struct {
        const char *what;
        int32_t pass;
        // Opposite to the wanted state in the first four cases, so that a rebuild doing nothing
        // fails them. In the cursor cases it equals hiddenAfter, because there the columns must be
        // left alone.
        bool hiddenBefore;
        int32_t col;
        // With the cursor in Food at pass 1 the columns would normally be hidden but stay shown;
        // in Quantity or Note at pass 4096 they would be shown but stay hidden.
        bool hiddenAfter;
    } cases[] = {
        {"listing: hidden", 2, false, Column::Description, true},
        {"time pass: hidden", 1024, false, Column::Meal, true},
        {"detail pass: shown", 4096, true, Column::Meal, false},
        {"final review: shown", 8192, true, Column::Description, false},
        {"already as wanted", 4096, false, Column::Description, false},
        {"the cursor in Food", 1, false, Column::Food, false},
        {"the cursor in Quantity", 4096, true, Column::Quantity, true},
        {"the cursor in Note", 4096, true, Column::Note, true},
    };
    for (const auto &c : cases) {
        Write({{"", "toast", "", ""}}, c.pass, false);
        // SetColumnVisible takes the visible state, hence the negation of hiddenBefore.
        view->SetColumnVisible(Column::Food, !c.hiddenBefore, -1);
        view->SetColumnVisible(Column::Quantity, !c.hiddenBefore, -1);
        Place(1, c.col);
        edit().UpdatePromptsAction();
        EXPECT_EQ(cells().ColHidden(Column::Food), c.hiddenAfter) << c.what;
        EXPECT_EQ(cells().ColHidden(Column::Quantity), c.hiddenAfter) << c.what;
        EXPECT_FALSE(cells().ColHidden(Column::Note)) << c.what;
    }
    // The Note column takes the room the two columns leave.
    Write({{"", "toast", "", ""}}, 1, false);
    view->SetColumnVisible(Column::Food, true, -1);
    view->SetColumnVisible(Column::Quantity, true, -1);
    // Settles the Note width while both columns are still shown, so that the width read next is a
    // proper starting value.
    view->FitNoteColumn(-1);
    const int32_t noteWidth = cells().ColWidth(Column::Note);
    // Description is used because a cursor in Food, Quantity or Note would keep the columns from
    // being hidden.
    Place(1, Column::Description);
    edit().UpdatePromptsAction();
    // The two widths are read after the columns are hidden, so the sum relies on a hidden column
    // still reporting its width. For example, widths of 200, 80 and 60 must give a Note column of
    // 340.
    EXPECT_EQ(cells().ColWidth(Column::Note),
              noteWidth + cells().ColWidth(Column::Food) + cells().ColWidth(Column::Quantity));
}

TEST_F(InterviewPromptGrid, OutsideAnInterviewTheBarStaysAsItWas)
{
    docControl->Doc()->SetInterviewMode(false);
    // The same rows, pass and cell give the introduction during an interview, so the mode is the
    // only difference.
    Write({}, 1, true);
    // Text, visibility and position are set to recognisable values, so that any write to the bar
    // by the rebuild shows up below.
    bar().SetPrompt(QStringLiteral("left"), QStringLiteral("as it was"));
    bar().SetVisible(true);
    bar().Move(10, 20);
    Place(1, Column::Description);
    EXPECT_FALSE(edit().CurrentCellPrompt().interview);
    edit().UpdatePromptsAction();
    EXPECT_TRUE(bar().Visible());
    EXPECT_EQ(bar().Message(), QStringLiteral("left"));
    EXPECT_EQ(bar().Left(), 10);
    EXPECT_FALSE(edit().IsPromptPlaced());
    // In an interview pass 1 would hide this column, so the column rule must be skipped too and
    // not just the bar.
    EXPECT_FALSE(cells().ColHidden(Column::Food));
}

TEST_F(InterviewPromptGrid, EachTickOfThePromptTimerRebuildsThePromptOnce)
{
    Write({{"", "toast", "", ""}}, 512, true);
    Place(1, Column::Meal);
    view->KickPromptTimer();
    // The steps of 99 and 1 below are built on this interval, so the test stops here if it
    // differs.
    ASSERT_EQ(promptTimer().Interval(), 100);
    // One short of the interval: the prompt must not appear early.
    promptTimer().Advance(99);
    EXPECT_FALSE(bar().Visible());
    promptTimer().Advance(1);
    EXPECT_TRUE(bar().Visible());
    EXPECT_EQ(bar().Message(), QStringLiteral("I am now going to ask about the time you ate each food."));
    // The timer stops itself after the rebuild, so a single kick gives a single tick until
    // something kicks it again.
    EXPECT_FALSE(promptTimer().IsRunning());
    EXPECT_EQ(promptTimer().Ticks(), 1);
}

TEST_F(InterviewPromptGrid, WhileAReportOrCloseIsUnderWayTheTickDoesNothing)
{
    Write({{"", "toast", "", ""}}, 512, true);
    Place(1, Column::Meal);
    view->KickPromptTimer();
    // Sets the flag for the length of a scope and clears it in the destructor. The flag is shared
    // by the whole program, so leaving it set would also silence the prompt timer in later tests.
    struct ReportingGuard {
        ReportingGuard() { DebugMod::ReportingOrClosing = true; }
        ~ReportingGuard() { DebugMod::ReportingOrClosing = false; }
    };
    {
        ReportingGuard reporting;
        // A full interval, so the tick does come due; it is the flag that keeps the bar hidden and
        // the mark clear.
        promptTimer().Advance(100);
        EXPECT_FALSE(bar().Visible());
        EXPECT_FALSE(edit().IsPromptPlaced());
    }
    // The timer was left running: the next tick rebuilds.
    promptTimer().Advance(100);
    EXPECT_TRUE(bar().Visible());
    // Unlike the skipped tick, the one that rebuilds the prompt does stop the timer.
    EXPECT_FALSE(promptTimer().IsRunning());
}

} // namespace
} // namespace FoodGridEditingTest
