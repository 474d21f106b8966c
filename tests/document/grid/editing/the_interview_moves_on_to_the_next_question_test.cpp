// Enter in an interview moves the cursor to the next cell that needs an answer in
// the current pass: below the list while foods are listed, the first food whose
// time is not confirmed in the time passes, then each food's name and amount,
// the answer row of its detail questions and the meals' own questions; with
// nothing left, on to the final review. The sort into time order and the
// restart each are one undo step.
#include "InterviewRowsSupport.h"

#include <vector>

namespace FoodGridEditingTest {
namespace {

// Works on the interview rows set up by the base class. Most tests store a pass, place the cursor,
// call GotoNextQuestion and then check the cursor cell, and where it matters the pass, the prompt
// timer and the undo history.
class NextQuestionGrid : public InterviewRowsGrid {
protected:
    // Breakfast and lunch, every food named and measured and every time
    // confirmed: nothing is left to ask.
    void AnsweredDay()
    {
        // Row 1 is Breakfast, 2 toast, 3 tea, 4 the empty separator, 5 Lunch and 6 soup, so row 7
        // is the first free one. The numbers in the tests that use this day rest on this order.
        Rows({{"Breakfast"},
              {"", "toast", "Bread", "2 slices"},
              {"", "tea", "Tea", "1 cup"},
              {},
              {"Lunch"},
              {"", "soup", "Soup", "1 bowl"}});
    }
};

TEST_F(NextQuestionGrid, WhileFoodsAreListedTheCursorGoesBelowTheList)
{
    // A stored pass between two known ones counts as the lower: 3 lies between 2 and 4, 600
    // between 512 and 1024. The stored number itself is not corrected, so RecallPass() still gives
    // 600 afterwards.
    const struct {
        int32_t pass;
        const char *what;
    } cases[] = {{1, "the quick list"}, {256, "the last forgotten foods"}, {512, "the time pass's introduction"},
                 {3, "a stored 3 reads as 2"}, {600, "a stored 600 reads as 512"}};
    for (const auto &c : cases) {
        Rows({{"", "toast"}, {"", "tea"}});
        Pass(c.pass);
        Place(1, Column::Description);
        // Stopped after the cursor is placed, so that a running timer at the end can come only
        // from GotoNextQuestion.
        StopPromptTimer();
        edit().GotoNextQuestion(1);
        EXPECT_EQ(Row(), 3) << c.what;
        EXPECT_EQ(Col(), Column::Description) << c.what;
        EXPECT_EQ(view->RecallPass(), c.pass) << c.what;
        EXPECT_TRUE(PromptTimerKicked()) << c.what;
    }
}

TEST_F(NextQuestionGrid, AMovePastTheLastRowGrowsTheGridByTenRows)
{
    Rows({{"", "toast"}, {"", "tea"}});
    // The rows are now 0 to 2 and the target is row 3, so the grid grows to 3 + 10 = 13 before the
    // cursor moves.
    view->SetRowCount(3);
    Pass(1);
    Place(1, Column::Description);
    edit().GotoNextQuestion(1);
    EXPECT_EQ(view->RowCount(), 13);
    EXPECT_EQ(Row(), 3);
}

TEST_F(NextQuestionGrid, TheTimePassesAskForTheFirstUnconfirmedTime)
{
    // An unconfirmed time goes before everything else. The passes from 8192 on are set back to
    // 4096 to ask for it, while 1024, 2048 and 4096 stay as they are. A stored 9000 reads as 8192
    // and so goes back as well.
    const struct {
        int32_t pass;
        bool untimed;
        int32_t row;
        int32_t col;
        int32_t passAfter;
    } cases[] = {
        // Every time confirmed: on below the list in the time passes.
        {1024, false, 7, Column::Meal, 1024},
        {2048, false, 7, Column::Meal, 2048},
        // The tea's time is not confirmed.
        {1024, true, 3, Column::Meal, 1024},
        {2048, true, 3, Column::Meal, 2048},
        {4096, true, 3, Column::Meal, 4096},
        // A later pass goes back to the details for it.
        {8192, true, 3, Column::Meal, 4096},
        {16384, true, 3, Column::Meal, 4096},
        {9000, true, 3, Column::Meal, 4096},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pass);
        AnsweredDay();
        // The Spare column holds the row's flags as decimal text. This 16384 is a flag of the food
        // and has nothing to do with the pass of the same number in the table.
        if (c.untimed)
            cells().SetTextMatrix(3, Column::Spare, QStringLiteral("16384"));
        Pass(c.pass);
        // The cursor starts below the tea in row 3, so the search must also find a row above the
        // place it starts from.
        Place(6, Column::Description);
        StopPromptTimer();
        edit().GotoNextQuestion(6);
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(Col(), c.col);
        EXPECT_EQ(view->RecallPass(), c.passAfter);
        EXPECT_TRUE(PromptTimerKicked());
    }
}

TEST_F(NextQuestionGrid, AFoodIsNamedThenMeasuredAfterTheIngredientsBelowIt)
{
    // The order for one food is its name, then the name and amount of its ingredients, then its
    // own amount, then its additions. A sandwich without an amount sends the cursor to "- bread"
    // in row 3 first, and back to its own Quantity in row 2 once the bread has a name and "2
    // slices".
    const struct {
        const char *what;
        std::vector<InterviewRow> rows;
        int32_t row;
        int32_t col;
    } cases[] = {
        {"no food name", {{"Lunch"}, {"", "sandwich"}}, 2, Column::Food},
        {"no quantity", {{"Lunch"}, {"", "sandwich", "Sandwich"}}, 2, Column::Quantity},
        {"an ingredient to name first",
         {{"Lunch"}, {"", "sandwich", "Sandwich"}, {"", "- bread"}}, 3, Column::Food},
        {"an ingredient to measure first",
         {{"Lunch"}, {"", "sandwich", "Sandwich"}, {"", "- bread", "Bread"}}, 3, Column::Quantity},
        {"its ingredients answered",
         {{"Lunch"}, {"", "sandwich", "Sandwich"}, {"", "- bread", "Bread", "2 slices"}}, 2, Column::Quantity},
        {"an addition to name",
         {{"Lunch"}, {"", "sandwich", "Sandwich", "1"}, {"", "+ mustard"}}, 3, Column::Food},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the grid of the case before; the rows are then written one lower than their
        // index, because row 0 is the caption.
        Rows({});
        for (size_t i = 0; i < c.rows.size(); ++i) {
            cells().SetTextMatrix(int32_t(i) + 1, Column::Meal, QString::fromLatin1(c.rows[i].meal));
            cells().SetTextMatrix(int32_t(i) + 1, Column::Description, QString::fromLatin1(c.rows[i].quick));
            cells().SetTextMatrix(int32_t(i) + 1, Column::Food, QString::fromLatin1(c.rows[i].food));
            cells().SetTextMatrix(int32_t(i) + 1, Column::Quantity, QString::fromLatin1(c.rows[i].qty));
        }
        Pass(4096);
        Place(2, Column::Description);
        edit().GotoNextQuestion(2);
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(Col(), c.col);
        // The in-cell editor opens on the food or amount to enter.
        EXPECT_TRUE(edit().IsEditing());
        EXPECT_EQ(edit().EditRow(), c.row);
        EXPECT_EQ(edit().EditCol(), c.col);
        // Closes the editor, so that no open edit is carried into the rows of the next case.
        edit().CommitCellEdit(true);
    }
}

TEST_F(NextQuestionGrid, TheFoodAndQuantityColumnsAreShownForAFoodToName)
{
    Rows({{"Lunch"}, {"", "sandwich"}});
    // Both columns are hidden first. Both must come back although the cursor needs just Food now,
    // since the amount is asked for next.
    view->SetColumnVisible(Column::Food, false, -1);
    view->SetColumnVisible(Column::Quantity, false, -1);
    Pass(4096);
    Place(2, Column::Description);
    edit().GotoNextQuestion(2);
    EXPECT_FALSE(view->ColHidden(Column::Food));
    EXPECT_FALSE(view->ColHidden(Column::Quantity));
    EXPECT_EQ(Col(), Column::Food);
}

TEST_F(NextQuestionGrid, AProbeIsAnsweredInAFreshRowUnderTheFoodsLastAddition)
{
    // The flag 8192 on the toast marks a detail question waiting for an answer. The answer goes
    // below the last "+" or "-" row of the food: with butter in row 3 and egg in row 4, a new row
    // 4 is inserted and the egg moves to row 5. If row 4 is already empty it is used as it is, and
    // nothing is inserted.
    const struct {
        const char *what;
        std::vector<InterviewRow> rows;
        int32_t row;
        bool inserted;
    } cases[] = {
        {"another food right after the addition",
         {{"Breakfast"},
          {"", "toast", "Bread", "1", "8192"},
          {"", "+ butter", "Butter", "1 tsp"},
          {"", "egg", "Egg", "1"}},
         4, true},
        {"an empty row after the addition",
         {{"Breakfast"}, {"", "toast", "Bread", "1", "8192"}, {"", "+ butter", "Butter", "1 tsp"}, {},
          {"", "egg", "Egg", "1"}},
         4, false},
        {"no addition yet",
         {{"Breakfast"}, {"", "toast", "Bread", "1", "8192"}, {"", "egg", "Egg", "1"}}, 3, true},
        {"the next meal's header after an ingredient",
         {{"Breakfast"}, {"", "toast", "Bread", "1", "8192"}, {"", "- flour", "Flour", "1"}, {"Lunch"},
          {"", "soup", "Soup", "1"}},
         4, true},
        {"the separator before the next meal",
         {{"Breakfast"}, {"", "toast", "Bread", "1", "8192"}, {}, {"Lunch"}, {"", "soup", "Soup", "1"}}, 3, false},
        {"the last food of the list", {{"Breakfast"}, {"", "toast", "Bread", "1", "8192"}}, 3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Rows({});
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const int32_t r = int32_t(i) + 1;
            cells().SetTextMatrix(r, Column::Meal, QString::fromLatin1(c.rows[i].meal));
            cells().SetTextMatrix(r, Column::Description, QString::fromLatin1(c.rows[i].quick));
            cells().SetTextMatrix(r, Column::Food, QString::fromLatin1(c.rows[i].food));
            cells().SetTextMatrix(r, Column::Quantity, QString::fromLatin1(c.rows[i].qty));
            cells().SetTextMatrix(r, Column::Spare, QString::fromLatin1(c.rows[i].flags));
        }
        // The undo history, insert mode and the mark of a fresh addition outlast a case, so they
        // are cleared to make the checks below speak for this move alone.
        edit().UndoHistory().Clear();
        edit().InsertMode = false;
        edit().ClearJustInsertedAddition();
        const int32_t usedBefore = view->UsedRowCount();
        // Read before the move, to check afterwards that an inserted row pushed this text down by
        // one and did not overwrite it.
        const QString belowBefore = Quick(c.row);
        Pass(4096);
        Place(2, Column::Description);
        edit().GotoNextQuestion(2);
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(Col(), Column::Description);
        EXPECT_TRUE(view->RowIsEmpty3(c.row));
        EXPECT_FALSE(edit().IsEditing());
        EXPECT_EQ(view->UsedRowCount(), usedBefore + (c.inserted ? 1 : 0));
        // Inserting a row is a step the user can undo. Moving into a row that was already empty
        // changes nothing, so the history stays empty.
        EXPECT_EQ(edit().UndoHistory().UndoCaption(),
                  c.inserted ? QStringLiteral("&Undo Additions") : QStringLiteral("Can't Undo"));
        // Insert mode and the mark of a fresh addition are both set when a row was inserted, and
        // stay off when an empty one was used.
        EXPECT_EQ(edit().InsertMode, c.inserted);
        EXPECT_EQ(edit().JustInsertedAddition(), c.inserted);
        if (c.inserted) {
            EXPECT_EQ(Quick(c.row + 1), belowBefore) << "the row that stood there moved down";
        }
    }
}

TEST_F(NextQuestionGrid, TheMealsOwnQuestionsComeWhenItsFoodsAreAnswered)
{
    // The flags stand on the meal's header: 1 is the question before the meal, 2 its review, 4 the
    // question after the last meal. A single header is flagged in each case. From row 2 the search
    // runs on to Lunch in row 5, and from row 6 it comes back to Breakfast in row 1, so the
    // starting meal does not limit it.
    const struct {
        const char *what;
        const char *breakfastFlags;
        const char *lunchFlags;
        int32_t from;
        int32_t row;
    } cases[] = {
        {"breakfast's before-meal question", "1", "", 2, 1},
        {"breakfast's review", "2", "", 3, 1},
        {"the question after the last meal", "", "4", 6, 5},
        {"lunch's review, from breakfast", "", "2", 2, 5},
        {"an earlier meal's question, from lunch", "2", "", 6, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AnsweredDay();
        cells().SetTextMatrix(1, Column::Spare, QString::fromLatin1(c.breakfastFlags));
        cells().SetTextMatrix(5, Column::Spare, QString::fromLatin1(c.lunchFlags));
        Pass(4096);
        Place(c.from, Column::Description);
        edit().GotoNextQuestion(c.from);
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(Col(), Column::Meal);
        EXPECT_FALSE(edit().IsEditing());
    }
}

TEST_F(NextQuestionGrid, ASingleFoodMealBetweenTwoOthersIsAskedAboutWithTheMealBefore)
{
    // Coffee in row 6 is the one food of the 10:00 meal, which stands between two larger meals.
    // Both headers carry the flag 1, yet the cursor goes to the 7:00 header in row 1 and not to
    // the coffee's own header in row 5.
    Rows({{"7:00 am", "", "", "", "1"},
          {"", "toast", "Bread", "1"},
          {"", "egg", "Egg", "1"},
          {},
          {"10:00 am", "", "", "", "1"},
          {"", "coffee", "Coffee", "1 cup"},
          {},
          {"12:30 pm"},
          {"", "sandwich", "Sandwich", "1"},
          {"", "apple", "Apple", "1"}});
    Pass(4096);
    Place(6, Column::Description);
    edit().GotoNextQuestion(6);
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Col(), Column::Meal);
}

TEST_F(NextQuestionGrid, WithNothingLeftToAskTheFinalReviewFollowsOnceTheMealsAreInOrder)
{
    // The list ends at row 6 and row 7 is the first free row, so the cursor goes to row 8. With
    // the meals out of order the cursor stays on row 6; pass 4096 is kept and 8192 falls back to
    // it, so the final review does not begin before the sort.
    const struct {
        int32_t pass;
        bool inOrder;
        int32_t passAfter;
        int32_t row;
    } cases[] = {
        {4096, true, 8192, 8},     // below the first row after the list
        {4096, false, 4096, 6},    // nothing moves: the prompt asks for a sort
        {8192, true, 8192, 8},
        {8192, false, 4096, 6},
        {16384, true, 16384, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pass);
        AnsweredDay();
        if (!c.inOrder)
            cells().SetTextMatrix(1, Column::Meal, QStringLiteral("Dinner"));
        Pass(c.pass);
        Place(6, Column::Description);
        StopPromptTimer();
        edit().GotoNextQuestion(6);
        EXPECT_EQ(view->RecallPass(), c.passAfter);
        EXPECT_EQ(Row(), c.row);
        EXPECT_EQ(Col(), Column::Description);
        EXPECT_TRUE(PromptTimerKicked());
    }
}

TEST_F(NextQuestionGrid, ARowBelongsToTheFoodAboveItsAdditionsAndIngredientsWithinItsMeal)
{
    // The first entry is row 1. The list mixes additions, ingredients, empty rows and headers with
    // and without a food, so that each rule for finding the food above has its own row.
    Rows({{"", "+ jam"},
          {"Lunch"},
          {"", "- bread"},
          {"", "sandwich"},
          {"", "- ham"},
          {"", "+ mustard"},
          {},
          {"", "- orphan"},
          {},
          {"Dinner", "", "Soup"},
          {"", "+ croutons"}});
    // A parent equal to the row means that the row is itself a food, and -1 means there is none.
    // Row 7 is empty but still belongs to the sandwich in row 4, as the place for an answer; row 8
    // lies beyond that empty row and so finds no food.
    const struct {
        int32_t row;
        int32_t parent;
        const char *what;
    } cases[] = {
        {1, -1, "an addition in row 1"},
        {2, -1, "a meal header under an addition in row 1"},
        {3, -1, "an ingredient under a header without a food"},
        {4, 4, "a food"},
        {5, 4, "an ingredient"},
        {6, 4, "an addition after an ingredient"},
        {7, 4, "the empty answer row after them"},
        {8, -1, "an ingredient after an empty row"},
        {11, 10, "an addition under a header that names a food"},
        {0, -1, "the header row"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view->ParentFoodRow(c.row), c.parent) << c.what;
}

TEST_F(NextQuestionGrid, TheFoodWordIsTheLowerCaseTextBeforeTheFirstComma)
{
    // A leading "+", "-" or ";" and the blanks around the text are dropped, and the rest is cut at
    // the first comma. Blanks within the name stay, so "- Brown rice, boiled" gives "brown rice".
    const struct {
        const char *text;
        const char *word;
    } cases[] = {
        {"Rice, white, boiled,", "rice"},
        {"+ Butter", "butter"},
        {"", ""},
        {"- Brown rice, boiled", "brown rice"},
        {"  Toast  ", "toast"},
        {";Note, more", "note"},
        {"Milk,", "milk"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FooditemsArrayCore::ProbeFoodWord(QString::fromLatin1(c.text)), QString::fromLatin1(c.word))
            << c.text;
}

TEST_F(NextQuestionGrid, SortingPutsTheMealsInTimeOrderUnderOneStep)
{
    Rows({{"Lunch"}, {"", "soup"}, {}, {"Breakfast"}, {"", "toast"}});
    // The cursor starts on the toast, which moves up in the sort. It does not follow the row but
    // ends on the first meal.
    Place(5, Column::Description);
    edit().SortFoodsIntoTimeOrder();
    EXPECT_EQ(edit().UndoHistory().UndoCaption(), QStringLiteral("&Undo Sort foods"));
    QStringList listed = QuickColumn();
    // The empty rows between the meals are left out, since it is the order of the meals and foods
    // that is checked. QuickColumn writes a meal header in brackets.
    listed.removeAll(QString());
    EXPECT_EQ(listed, QStringList({"[Breakfast]", "toast", "[Lunch]", "soup"}));
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Col(), Column::Meal);
    EXPECT_TRUE(edit().AreMealsInTimeOrder());
}

TEST_F(NextQuestionGrid, AnEditLeftOpenIsCommittedBeforeTheRowsAreSortedOrEmptied)
{
    // The editor is still open on row 5 when the rows change. Committed too late, "toasted" would
    // be written into whatever row 5 has become: another food after the sort, or a row that should
    // be empty after the restart.
    const struct {
        bool restart;
        const char *listedAfter;
    } cases[] = {
        {false, "[Breakfast]|toasted|[Lunch]|soup"}, // the typed text moved with its row
        {true, ""},                                  // and nothing is written into the new grid
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.restart);
        Rows({{"Lunch"}, {"", "soup"}, {}, {"Breakfast"}, {"", "toast"}});
        Pass(4096);
        Place(5, Column::Description);
        edit().BeginCellEdit(QStringLiteral("toasted"), false);
        // The test stops here if no edit opened, as the rest would then prove nothing about the
        // commit.
        ASSERT_TRUE(edit().IsEditing());
        if (c.restart)
            edit().RestartInterview();
        else
            edit().SortFoodsIntoTimeOrder();
        EXPECT_FALSE(edit().IsEditing());
        QStringList listed = QuickColumn();
        listed.removeAll(QString());
        EXPECT_EQ(listed.join(QLatin1Char('|')), QString::fromLatin1(c.listedAfter));
        // One undo takes back the sort or the restart. Row 5 then reads "toasted" and not "toast",
        // so the commit came before the rows were recorded for the step.
        edit().UndoAction();
        EXPECT_EQ(Quick(5), QStringLiteral("toasted")) << "the step holds the committed text";
    }
}

TEST_F(NextQuestionGrid, ARestartEmptiesTheGridAndUndoBringsBackItsRowsAndFlags)
{
    // The flags include a negative number and stand on a header as well as on foods, so the undo
    // must bring them back exactly as text, sign included.
    Rows({{"Breakfast", "", "", "", "2"},
          {"", "toast", "Bread", "1", "-8194"},
          {},
          {"Lunch"},
          {"", "soup", "", "", "16384"}});
    // The second argument stores the pass as -4096, as the last checks show through RecallPass0().
    // The restart must replace it with a positive 1, and the undo must bring back the sign too.
    Pass(4096, false);
    Place(2, Column::Description);
    // The text of the whole grid, so that the undo is compared in every cell and not just in the
    // rows named here.
    const QString before = AllText();
    StopPromptTimer();
    edit().RestartInterview();
    EXPECT_EQ(view->RowCount(), 50);
    // An empty grid counts one used row and not zero.
    EXPECT_EQ(view->UsedRowCount(), 1);
    EXPECT_EQ(view->RecallPass0(), 1) << "the first pass, fresh";
    // The flags must go with the rows, or the old -8194 would apply to the next food entered in
    // row 2.
    EXPECT_EQ(FlagsText(2), QString());
    EXPECT_TRUE(PromptTimerKicked());
    EXPECT_EQ(edit().UndoHistory().UndoCaption(), QStringLiteral("&Undo Restart Interview"));

    // A single undo has to restore the text, the pass and the flags together; a second step would
    // leave the interview half restored in between.
    edit().UndoAction();
    EXPECT_EQ(AllText(), before);
    EXPECT_EQ(view->RecallPass0(), -4096);
    EXPECT_EQ(FlagsText(2), QStringLiteral("-8194"));
}

} // namespace
} // namespace FoodGridEditingTest
