// Sorting rows into meal order puts each meal's rows under the time of day its
// name or time reads as, in the order they had, however many rows there are.
#include "FoodGridFixture.h"

#include <QLocale>

namespace FoodGridTest {
namespace {

// The used rows as meal headers ("=Name") and food names, blank rows left out.
QStringList mealsAndFoods(const FooditemsArrayCore &grid)
{
    // The equals sign keeps headers apart from foods in one flat list, so a comparison shows both
    // the order of the meals and which foods stand under which. Row 0 is the caption row and is
    // left out. A row with a meal name is listed as a header even if it also has a food.
    QStringList names;
    for (int32_t r = 1; r < grid.UsedRowCount(); ++r) {
        if (!grid.MealName(r).isEmpty())
            names << QLatin1Char('=') + grid.MealName(r);
        else if (!grid.FoodName(r).isEmpty())
            names << grid.FoodName(r);
    }
    return names;
}

TEST(MealTimeValue, ANameOrATimeReadsAsAnHourOfTheDay)
{
    // The value is a sort key with the minutes written as decimals, not as a fraction of an hour:
    // 7:30 pm is 19.3 and 7:05 is 7.05. An hour of 12 without pm counts as 0, so 12:15 gives 0.15,
    // while 12:30 PM stays 12.3. Names match whatever their case, outer spaces or hyphens, and
    // short forms work too. A text that reads as neither name nor time gives 99 and so sorts
    // behind the known meals.
    const struct {
        const char *text;
        float hour;
    } cases[] = {
        {"7:30 pm", 19.3f}, {"12:15", 0.15f}, {"7.45pm", 7.45f}, {"12:30 PM", 12.3f}, {"7:05", 7.05f},
        {"Breakfast", 8}, {"BFAST", 8}, {"br", 8}, {"b", 8},
        {"mid morning", 10}, {"MM", 10}, {"Morning Tea", 10}, {"mid-morning", 10}, {"morning-tea", 10},
        {"  Lunch ", 12}, {"L", 12}, {"lu", 12},
        {"mid afternoon", 15}, {"ma", 15}, {"Afternoon Tea", 15}, {"mid-afternoon", 15}, {"afternoon-tea", 15},
        {"Dinner", 18}, {"D", 18}, {"Tea", 18}, {"t", 18},
        {"Supper", 20}, {"S", 20}, {"SU", 20}, {"midnight", 24},
        {"Elevenses", 99}, {"Infant feed", 99}, {"", 99},
    };
    // Values such as 19.3 have no exact float form, hence the tolerance; at 0.0001 it is still far
    // below the 0.01 that separates two minutes.
    for (const auto &c : cases)
        EXPECT_NEAR(FooditemsArrayCore::MealTimeValue(QString::fromLatin1(c.text)), c.hour, 1e-4) << c.text;
}

TEST(MealTimeValue, APointReadsAsThePointInEveryLocale)
{
    // This captures the default locale and must come before setDefault, or there would be nothing
    // to go back to.
    const QLocale before;
    // German writes decimals with a comma and groups digits with a point, so a conversion that
    // followed the locale would not read 7.45 as intended.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_NEAR(FooditemsArrayCore::MealTimeValue(QStringLiteral("7.45pm")), 7.45f, 1e-4);
    EXPECT_NEAR(FooditemsArrayCore::MealTimeValue(QStringLiteral("7:30 pm")), 19.3f, 1e-4);
    // The default locale is shared by the whole process, so later tests would run in German
    // without this. The checks above are EXPECT and not ASSERT, so a failed one still reaches this
    // line.
    QLocale::setDefault(before);
}

TEST_F(FoodItemsView, MealsInCapitalsSortIntoTheirTimeOfDay)
{
    WriteRows(*grid, {
                         {.meal = QStringLiteral("DINNER")},
                         {.food = QStringLiteral("d1")},
                         {.food = QStringLiteral("d2")},
                         {.meal = QStringLiteral("BREAKFAST")},
                         {.food = QStringLiteral("b1")},
                         {.food = QStringLiteral("b2")},
                         {},
                         {.meal = QStringLiteral("LUNCH")},
                         {.food = QStringLiteral("l1")},
                     });
    grid->SortRowsIntoMealOrder();
    EXPECT_EQ(mealsAndFoods(*grid),
              QStringList({"=BREAKFAST", "b1", "b2", "=LUNCH", "l1", "=DINNER", "d1", "d2"}));
    EXPECT_EQ(grid->Model().RowOutlineLevel(1), 2);
    // Breakfast takes row 1 and its two foods rows 2 and 3, which leaves row 4 for the separating
    // blank.
    EXPECT_TRUE(grid->RowIsEmpty3(4)) << "a blank row stands before the next meal";
    // The loop runs to RowCount, not UsedRowCount, so the rows below the last used one are checked
    // as well.
    for (int32_t r = 1; r < grid->RowCount(); ++r)
        EXPECT_FALSE(grid->Model().TextMatrix(r, Column::Meal).contains(QLatin1String("###"))) << r;
}

TEST_F(FoodItemsView, NamedMealsAndTimesSortThroughTheDay)
{
    WriteRows(*grid, {
                         {.meal = QStringLiteral("Supper")},
                         {.food = QStringLiteral("s1")},
                         {.meal = QStringLiteral("Breakfast")},
                         {.food = QStringLiteral("b1")},
                         {.food = QStringLiteral("b2")},
                         {.meal = QStringLiteral("7:30 pm")},
                         {.food = QStringLiteral("p1")},
                         {.meal = QStringLiteral("Morning Tea")},
                         {.food = QStringLiteral("m1")},
                         {.meal = QStringLiteral("Lunch")},
                         {.food = QStringLiteral("l1")},
                         {.meal = QStringLiteral("Dinner")},
                         {.food = QStringLiteral("d1")},
                         {.food = QStringLiteral("d2")},
                     });
    // The keys are 8, 10, 12, 18, 19.3 and 20, so the meal named by a time, 7:30 pm, has to fall
    // between Dinner and Supper.
    grid->SortRowsIntoMealOrder();
    EXPECT_EQ(mealsAndFoods(*grid), QStringList({"=Breakfast", "b1", "b2", "=Morning Tea", "m1", "=Lunch", "l1",
                                                 "=Dinner", "d1", "d2", "=7:30 pm", "p1", "=Supper", "s1"}));
}

TEST_F(FoodItemsView, WithNineHundredAndFiftyRowsAMealsRowsKeepTheirOrder)
{
    QVector<GridRow> rows;
    QStringList dinner, breakfast;
    rows.append({.meal = QStringLiteral("Dinner")});
    for (int i = 1; i <= 500; ++i) {
        dinner << QStringLiteral("d%1").arg(i);
        rows.append({.food = dinner.last()});
    }
    rows.append({.meal = QStringLiteral("Breakfast")});
    // Dinner and its foods take 501 entries and the Breakfast header one more, so this adds b1 to
    // b447. With the caption row the grid then has 950 used rows.
    while (rows.size() < 949) {
        breakfast << QStringLiteral("b%1").arg(breakfast.size() + 1);
        rows.append({.food = breakfast.last()});
    }
    WriteRows(*grid, rows);
    ASSERT_EQ(grid->UsedRowCount(), 950);

    grid->SortRowsIntoMealOrder();
    // The foods must keep the order they were written in. Sorting them as text would put d10
    // before d2, and an unstable sort could mix rows of the same meal.
    const QStringList expected = QStringList{QStringLiteral("=Breakfast")} + breakfast +
                                 QStringList{QStringLiteral("=Dinner")} + dinner;
    EXPECT_EQ(mealsAndFoods(*grid), expected);
}

} // namespace
} // namespace FoodGridTest
