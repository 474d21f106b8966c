// A food replaced in its own row of the grid (a new name typed over the old,
// the quantity kept) is the same row of the recipe: its row of the food list
// shows the new food and keeps every word the user typed in it. A food
// removed and another added, whose row is not the removed one's, is no
// replacement: the removed food's words go with it and the new one's row is
// bare.
#include "FoodListFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace ReplacedFoodTests {

using namespace FoodListFixture;
using PublishedFile::ShownMessages;

// A row of the recipe's table: the food with words after it, the quantity,
// the note's words.
QStringList Row(const QString &food, const QString &quantity, const QString &nameWords = {}, const QString &note = {})
{
    return {food + QStringLiteral(" ") + nameWords, quantity + QStringLiteral(" "), QStringLiteral("  ") + note};
}

// A recipe of milk, butter and apples published with Food, Quantity and Note
// (or without the Quantity column) and the user's words typed: "cold" in the
// milk's Note, "peel" after the apples' name and "red" in their Note.
void Publish(PublishedList &file, bool quantities)
{
    file.RecipeOfTheSoup();
    if (!quantities)
        file.source.items.widths[13] = 0;
    file.AddFood(QStringLiteral("Milk"), QStringLiteral("200 g"));
    file.AddFood(QStringLiteral("Butter"), QStringLiteral("30 g"));
    file.AddFood(QStringLiteral("Apples"), QStringLiteral("150 g"));
    ASSERT_TRUE(file.InsertAtEnd()) << ShownMessages().join(u'|').toStdString();
    const int note = quantities ? 2 : 1;
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 1, note, QStringLiteral("cold")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 3, 0, QStringLiteral("peel")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 3, note, QStringLiteral("red")));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
}

// The grid row's food replaced, its quantity as given.
void Replace(PublishedList &file, int row, const QString &food, const QString &quantity)
{
    file.source.items.rows[row][12] = food;
    file.source.items.rows[row][13] = quantity;
}

TEST(AFoodReplacedInItsGridRow, KeepsTheWordsOfItsRowAndShowsTheNewFood)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, true));
    Replace(file, 1, QStringLiteral("Milk,reduced fat"), QStringLiteral("200 g"));
    Replace(file, 3, QStringLiteral("Raspberries"), QStringLiteral("150 g"));
    const std::vector<QStringList> expected = {
        {"Food ", "Quantity ", "Note "}, Row("Milk,reduced fat", "200 g", {}, "cold"), Row("Butter", "30 g"),
        Row("Raspberries", "150 g", "peel", "red")};
    for (const char *step : {"first update", "second update"}) {
        file.Update();
        EXPECT_EQ(ListTableTexts(file.package, 0), expected) << step;
        EXPECT_EQ(TimesListed(file.package, QStringLiteral("Milk")), 0) << step;
        EXPECT_EQ(TimesListed(file.package, QStringLiteral("Apples")), 0) << step;
        ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    }
}

TEST(AFoodReplacedInItsGridRow, KeepsItsWordsWhileAFoodIsAddedAboveIt)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, true));
    Replace(file, 3, QStringLiteral("Raspberries"), QStringLiteral("150 g"));
    file.source.items.rows.insert(1, FieldValueFakes::FoodRow({}, {}, {}, QStringLiteral("Eggs"), QStringLiteral("100 g")));
    file.Update();
    EXPECT_EQ(ListTableTexts(file.package, 0),
              (std::vector<QStringList>{{"Food ", "Quantity ", "Note "}, Row("Eggs", "100 g"), Row("Milk", "200 g", {}, "cold"),
                                        Row("Butter", "30 g"), Row("Raspberries", "150 g", "peel", "red")}));
}

TEST(AFoodReplacedInItsGridRow, WithoutAQuantityColumnIsKnownByItsGridRow)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, false));
    Replace(file, 1, QStringLiteral("Milk,reduced fat"), QStringLiteral("250 g"));
    file.Update();
    EXPECT_EQ(ListTableTexts(file.package, 0),
              (std::vector<QStringList>{{"Food ", "Note "},
                                        {"Milk,reduced fat ", "  cold"},
                                        {"Butter ", "  "},
                                        {"Apples peel", "  red"}}));
}

// No replacement: the removed food's words go with it.
struct NotReplacedCase {
    const char *name;
    QString quantity; // the new food's
    int at;           // its grid row
    bool removeMilk;
};

void PrintTo(const NotReplacedCase &c, std::ostream *os) { *os << c.name; }

class AFoodRemovedAndAnotherAdded : public testing::TestWithParam<NotReplacedCase> {};

TEST_P(AFoodRemovedAndAnotherAdded, LeavesNoWordsOfTheRemovedFoodInTheNewFoodsRow)
{
    const NotReplacedCase &c = GetParam();
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, true));
    if (c.removeMilk)
        file.source.items.rows.removeAt(1);
    file.source.items.rows.insert(c.at, FieldValueFakes::FoodRow({}, {}, {}, QStringLiteral("Cream"), c.quantity));
    file.Update();
    const std::vector<QStringList> rows = ListTableTexts(file.package, 0);
    for (const QStringList &row : rows)
        EXPECT_FALSE(row.join(u'|').contains(QStringLiteral("cold"))) << row.join(u'|').toStdString();
    bool found = false;
    for (const QStringList &row : rows)
        if (row.at(0) == QStringLiteral("Cream ")) {
            found = true;
            EXPECT_EQ(row, Row("Cream", c.quantity));
        }
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(
    WhatTheProgramDid, AFoodRemovedAndAnotherAdded,
    testing::Values(NotReplacedCase{"InItsPlaceWithAnotherQuantity", "100 g", 1, true},
                    NotReplacedCase{"ElsewhereWithItsQuantity", "200 g", 3, true}),
    [](const testing::TestParamInfo<NotReplacedCase> &info) { return std::string(info.param.name); });

} // namespace ReplacedFoodTests
