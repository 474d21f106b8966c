// The interview's questions about whole meals: the before-meal question of each
// meal, where the single-food meals between two others are named in the next
// meal's question instead of having one of their own; whether the meals stand
// in time order; and the small phrase and row tests the prompts share.
#include "InterviewRowsSupport.h"

#include <vector>

namespace FoodGridEditingTest {
namespace {

using MealsGrid = InterviewRowsGrid;

// Breakfast at 7:00 am with three foods, coffee alone at 10:00 am, lunch at
// 12:30 pm with two foods; each meal's before-meal question pending.
TEST_F(MealsGrid, TheExampleDayAsksTwoQuestionsAndNoneForTheSingleCoffee)
{
    // Rows count from 1 and the empty ones count too: the meals stand in rows 1, 6 and 9, their
    // foods in 2 to 4, 7, and 10 to 11. The values of a row are its meal, quick-list text, food,
    // quantity and Spare cell, where "1" marks the pending question.
    Rows({{"7:00 am", "", "", "", "1"},
          {"", "toast"},
          {"", "egg"},
          {"", "juice"},
          {},
          {"10:00 am", "", "", "", "1"},
          {"", "coffee"},
          {},
          {"12:30 pm", "", "", "", "1"},
          {"", "sandwich"},
          {"", "apple"}});
    // No meal comes before the first one, so its span starts at midnight.
    EXPECT_EQ(edit().BetweenMealsQuestion(1),
              QStringLiteral("Did you have anything to eat or drink between midnight and the toast, egg and juice at "
                             "7:00 am?"));
    // The coffee is named, but the span still starts at 7:00 am, the time of the last meal with a
    // question of its own.
    EXPECT_EQ(edit().BetweenMealsQuestion(9),
              QStringLiteral("You had toast, egg and juice at 7:00 am, coffee at 10:00 am. Did you have anything else "
                             "between 7:00 am and the sandwich and apple at 12:30 pm?"));
    EXPECT_TRUE(edit().NeedsBeforeMealProbe(1));
    EXPECT_FALSE(edit().NeedsBeforeMealProbe(6)) << "one food between two meals";
    EXPECT_TRUE(edit().NeedsBeforeMealProbe(9));
    // Going up from row 7 the search passes row 6, although its Spare cell holds "1", and stops at
    // row 1.
    EXPECT_EQ(edit().PrevMealNeedingBeforeMealProbe(7), 1) << "the coffee's meal has no question of its own";
    EXPECT_EQ(edit().PrevMealNeedingBeforeMealProbe(10), 9) << "the search starts at the row above";
    EXPECT_EQ(edit().PrevMealNeedingBeforeMealProbe(1), -1) << "nothing above the first meal";
}

TEST_F(MealsGrid, GatheredSingleFoodMealsAreJoinedWithAndUntilThereAreThree)
{
    // With nothing gathered the question takes its short form and does not name the foods of the
    // earlier meal. With one or more it lists that meal first, then the gathered ones. At two
    // gathered meals the last is joined by "and"; at three there are commas alone.
    const struct {
        int gathered;
        const char *question;
    } cases[] = {
        {0, "Did you have anything to eat or drink between 7:00 am and the cake and tea at 3:00 pm?"},
        {1, "You had toast and egg at 7:00 am, coffee at 10:00 am. Did you have anything else between 7:00 am and "
            "the cake and tea at 3:00 pm?"},
        {2, "You had toast and egg at 7:00 am, coffee at 10:00 am and pie at 12:30 pm. Did you have anything else "
            "between 7:00 am and the cake and tea at 3:00 pm?"},
        {3, "You had toast and egg at 7:00 am, coffee at 10:00 am, pie at 12:30 pm, apple at 1:30 pm. Did you have "
            "anything else between 7:00 am and the cake and tea at 3:00 pm?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gathered);
        Rows({{"7:00 am", "", "", "", "1"}, {"", "toast"}, {"", "egg"}});
        // Rows 1 to 3 hold the first meal. Each gathered meal then takes two rows, its header and
        // its food, so with two of them the headers are in rows 4 and 6 and the 3:00 pm meal
        // starts in row 8.
        int32_t r = 4;
        const char *meals[][2] = {{"10:00 am", "coffee"}, {"12:30 pm", "pie"}, {"1:30 pm", "apple"}};
        for (int i = 0; i < c.gathered; ++i, r += 2) {
            cells().SetTextMatrix(r, Column::Meal, QString::fromLatin1(meals[i][0]));
            // A single-food meal is gathered only while its own question is pending; without this
            // mark it would become the start of the span instead.
            cells().SetTextMatrix(r, Column::Spare, QStringLiteral("1"));
            cells().SetTextMatrix(r + 1, Column::Description, QString::fromLatin1(meals[i][1]));
        }
        cells().SetTextMatrix(r, Column::Meal, QStringLiteral("3:00 pm"));
        cells().SetTextMatrix(r, Column::Spare, QStringLiteral("1"));
        cells().SetTextMatrix(r + 1, Column::Description, QStringLiteral("cake"));
        cells().SetTextMatrix(r + 2, Column::Description, QStringLiteral("tea"));
        EXPECT_EQ(edit().BetweenMealsQuestion(r), QString::fromLatin1(c.question));
    }
}

TEST_F(MealsGrid, ASingleFoodMealWhoseQuestionWasAskedIsNotGathered)
{
    // The coffee's header in row 3 has no mark, so the question in row 5 counts from 10:00 am and
    // does not mention the coffee.
    Rows({{"7:00 am", "", "", "", "1"}, {"", "toast"}, {"10:00 am"}, {"", "coffee"}, {"3:00 pm", "", "", "", "1"},
          {"", "cake"}});
    EXPECT_EQ(edit().BetweenMealsQuestion(5),
              QStringLiteral("Did you have anything to eat or drink between 10:00 am and the cake at 3:00 pm?"));
    // A meal of one food loses its question only between two other meals; at either end of the day
    // it keeps it.
    EXPECT_TRUE(edit().NeedsBeforeMealProbe(1)) << "a first meal of one food";
    EXPECT_TRUE(edit().NeedsBeforeMealProbe(5)) << "a last meal of one food";
}

TEST_F(MealsGrid, AMealsFoodsLeaveOutItsAdditionsAndIngredients)
{
    // Lunch runs from row 1 to the next header in row 7. The empty row 5 does not end it, so the
    // apple in row 6 still belongs to it, while the soup in row 8 is Dinner's.
    Rows({{"Lunch"}, {"", "sandwich"}, {"", "- ham"}, {"", "+ mustard"}, {}, {"", "apple"}, {"Dinner"}, {"", "soup"}});
    EXPECT_EQ(edit().CountMealFoods(1), 2);
    EXPECT_EQ(edit().MealFoodList(1), QStringLiteral("sandwich and apple"));
    EXPECT_EQ(edit().CountMealFoods(7), 1);
}

TEST_F(MealsGrid, MealsAreInTimeOrderWhileNoHeaderFallsOrRepeatsTheOneBefore)
{
    // Meal names and clock times are compared on one scale of hours, so "8:00 am" can stand before
    // "Lunch". 1:00 pm is hour 13 and 12:30 pm is hour 12, which makes that pair fall. Two headers
    // of the same hour are in order unless their texts are equal.
    const struct {
        const char *first;
        const char *second;
        bool inOrder;
    } cases[] = {
        {"Lunch", "Lunch", false},      // the same meal twice must be merged
        {"lunch", "LUNCH", false},      // whatever the case
        {"Tea", "Dinner", true},        // other texts of the same hour
        {"Lunch", "Breakfast", false},  // a falling hour
        {"Breakfast", "Lunch", true},
        {"1:00 pm", "12:30 pm", false}, // times read as hours of the day
        {"8:00 am", "Lunch", true},
    };
    for (const auto &c : cases) {
        Rows({{c.first}, {"", "toast"}, {}, {c.second}, {"", "tea"}});
        EXPECT_EQ(edit().AreMealsInTimeOrder(), c.inOrder) << c.first << " then " << c.second;
    }
}

TEST_F(MealsGrid, TextsAreJoinedWithCommasAndAFinalAnd)
{
    // The last text is joined by "and" without a comma before it. An empty list gives an empty
    // text and a single text comes back unchanged.
    const struct {
        QStringList texts;
        const char *joined;
    } cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b"}, "a and b"},
        {{"a", "b", "c"}, "a, b and c"},
        {{"a", "b", "c", "d"}, "a, b, c and d"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FoodItemsGridEditor::JoinWithAnd(c.texts), QString::fromLatin1(c.joined)) << c.joined;
}

TEST_F(MealsGrid, TheNextRowWithTextInTheMealTellsWhetherAnAdditionOrIngredientFollows)
{
    // Both tests start below the toast in row 2 and look at the first row that has text, passing
    // over empty ones. A meal header or a plain food there ends the search, so the "+ salt" under
    // the egg is not reported for the toast.
    const struct {
        const char *what;
        std::vector<InterviewRow> below;
        bool addition;
        bool ingredient;
    } cases[] = {
        {"an addition directly", {{"", "+ butter"}}, true, false},
        {"an ingredient after an empty row", {{}, {"", "- flour"}}, false, true},
        {"the next meal first", {{}, {"Lunch"}, {"", "+ jam"}}, false, false},
        {"another food", {{"", "egg"}, {"", "+ salt"}}, false, false},
        {"the end of the list", {}, false, false},
    };
    for (const auto &c : cases) {
        Rows({{"Breakfast"}, {"", "toast"}});
        // Rows 1 and 2 are the header and the toast, so the rows of the case go in from row 3.
        int32_t r = 3;
        for (const InterviewRow &row : c.below) {
            cells().SetTextMatrix(r, Column::Meal, QString::fromLatin1(row.meal));
            cells().SetTextMatrix(r, Column::Description, QString::fromLatin1(row.quick));
            ++r;
        }
        EXPECT_EQ(edit().IsAdditionBelow(2), c.addition) << c.what;
        EXPECT_EQ(edit().IsIngredientBelow(2), c.ingredient) << c.what;
    }
}

TEST_F(MealsGrid, AShortFoodTextEndsAtItsFirstCommaUnlessItIsADatabaseFood)
{
    // The text is trimmed and cut at its first comma, so one that starts with a comma becomes
    // empty. A leading ":" marks a database food, which is not cut: its comma turns into a blank,
    // and with the blank already there ":Bread, white" gets two.
    const struct {
        const char *text;
        const char *shortText;
    } cases[] = {
        {"  Bread, white, toasted ", "Bread"},
        {":Bread, white", ":Bread  white"},
        {" Apple ", "Apple"},
        {",Leading", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FoodItemsGridEditor::ShortFoodText(QString::fromLatin1(c.text)), QString::fromLatin1(c.shortText))
            << c.text;
}

TEST_F(MealsGrid, AMealIsCompleteWithItsTimeConfirmedAndNoFoodLeftToProbe)
{
    // The meal can be asked about from any of its rows: rows 2 and 5 are foods, row 1 below is a
    // header. What is still open stands in the Spare cells, in row 2 for the toast and in row 4
    // for lunch's header.
    Rows({{"Breakfast"}, {"", "toast", "Bread", "2 slices", "512"}, {}, {"Lunch", "", "", "", "16384"}, {"", "soup"}});
    EXPECT_FALSE(edit().IsMealComplete(2)) << "the toast's brand is still to ask";
    EXPECT_FALSE(edit().IsMealComplete(5)) << "lunch's time is not confirmed";
    // Emptying the two Spare cells is all that changes, and both meals become complete. The soup
    // has no food name or quantity, and that does not hold lunch back.
    cells().SetTextMatrix(2, Column::Spare, QString());
    cells().SetTextMatrix(4, Column::Spare, QString());
    EXPECT_TRUE(edit().IsMealComplete(1));
    EXPECT_TRUE(edit().IsMealComplete(5));
}

} // namespace
} // namespace FoodGridEditingTest
