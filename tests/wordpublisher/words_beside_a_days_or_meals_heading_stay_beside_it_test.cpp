// Rows of a food record that show no food (a day, a meal, the blank row that
// ends a meal) are known by what they show, so the words the user typed
// beside a day's or a meal's heading stay beside it when the program adds a
// food before it, as when a food is typed in the blank row above a meal.
#include "FoodListFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace HeadingWordsTests {

using namespace FoodListFixture;

std::vector<QStringList> Simplified(std::vector<QStringList> rows)
{
    for (QStringList &row : rows)
        for (QString &cell : row)
            cell = cell.simplified();
    return rows;
}

class AMealHeadingsRow : public testing::TestWithParam<bool> {};

TEST_P(AMealHeadingsRow, KeepsItsWordsWhenAFoodIsTypedInTheBlankRowAboveIt)
{
    PublishedList file;
    file.FoodRecordOfTheSoup();
    file.AddFood({}, {}, QStringLiteral("Day 1"), {});
    file.AddFood({}, {}, {}, QStringLiteral("Breakfast"));
    file.AddFood(QStringLiteral("Oats"), QStringLiteral("40 g"));
    file.AddFood({}, {});
    file.AddFood({}, {}, {}, QStringLiteral("Lunch"));
    file.AddFood(QStringLiteral("Yogurt"), QStringLiteral("150 g"));
    file.AddFood({}, {});
    file.AddFood({}, {}, {}, QStringLiteral("Dinner"));
    file.AddFood(QStringLiteral("Rice"), QStringLiteral("100 g"));
    ASSERT_TRUE(file.InsertAtEnd());
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 5, 4, QStringLiteral("at work")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 7, 4, QStringLiteral("late")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 8, 4, QStringLiteral("at home")));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoesAgain(file.package));
    }
    // Strawberries typed in the blank row under breakfast's foods: the grid
    // puts a blank row of its own before Lunch again.
    file.source.items.rows.insert(4, FieldValueFakes::FoodRow({}, {}, {}, QStringLiteral("Strawberries"), QStringLiteral("60 g")));
    const std::vector<QStringList> expected = {
        {"Day ", "Meal ", "Food ", "Quantity ", "Note "},
        {"Day 1 ", "  ", "  ", "  ", "  "},
        {"  ", "Breakfast ", "  ", "  ", "  "},
        {"  ", "  ", "Oats ", "40 g ", "  "},
        {"  ", "  ", "Strawberries ", "60 g ", "  "},
        {"  ", "  ", "  ", "  ", "  "},
        {"  ", "Lunch ", "  ", "  ", "  at work"},
        {"  ", "  ", "Yogurt ", "150 g ", "  "},
        {"  ", "  ", "  ", "  ", "  late"},
        {"  ", "Dinner ", "  ", "  ", "  at home"},
        {"  ", "  ", "Rice ", "100 g ", "  "}};
    for (const char *step : {"first update", "second update"}) {
        file.Update();
        // Saved twice, the values keep no blank after them.
        EXPECT_EQ(GetParam() ? Simplified(ListTableTexts(file.package, 0)) : ListTableTexts(file.package, 0),
                  GetParam() ? Simplified(expected) : expected)
            << step;
        ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    }
}

// Saved again, the word processor drops the marks of every value that shows
// only a blank: the heading rows keep only their day's or meal's, the blank
// rows none, and each is still known by what it shows.
INSTANTIATE_TEST_SUITE_P(AsTheWordProcessorSavesIt, AMealHeadingsRow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "SavedTwice" : "SavedOnce");
                         });

// An empty row the user added, which shows nothing, is no blank row of the
// record's: the blank row that holds the user's words is the one kept.
TEST(ABlankRowWithWords, IsKeptBeforeAnEmptyRowBesideIt)
{
    PublishedList file;
    file.FoodRecordOfTheSoup();
    file.AddFood({}, {}, {}, QStringLiteral("Breakfast"));
    file.AddFood(QStringLiteral("Oats"), QStringLiteral("40 g"));
    file.AddFood({}, {});
    file.AddFood({}, {}, {}, QStringLiteral("Lunch"));
    file.AddFood(QStringLiteral("Yogurt"), QStringLiteral("150 g"));
    ASSERT_TRUE(file.InsertAtEnd());
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 3, 4, QStringLiteral("late")));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    ASSERT_NO_FATAL_FAILURE(InsertUsersRow(file.package, 0, 3, QString()));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    file.Update();
    const std::vector<QStringList> rows = ListTableTexts(file.package, 0);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.at(3), QStringList({"  ", "  ", "  ", "  ", "  late"}));
    EXPECT_EQ(rows.at(4).at(1), QStringLiteral("Lunch "));
}

} // namespace HeadingWordsTests
