// What the user writes in a food list's row, after a food's name or in its
// Note cell, stays beside that food through every Update: a food added gets a
// row of its own with none of anyone's words, a food removed takes its row
// and only its row, foods reordered take their rows with them, and of a food
// listed twice each row keeps the place it had among the others.
#include "FoodListFixture.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace FoodListRowWordsTests {

using namespace FoodListFixture;
using PublishedFile::ShownMessages;

// The words the user writes beside the food of a row (by its place when the
// user wrote, from 0): after the food's name, and in its Note cell.
QString NameWords(int row) { return QStringLiteral("W%1 name").arg(row + 1); }
QString NoteWords(int row) { return QStringLiteral("W%1 note").arg(row + 1); }

// A recipe's table of Food, Quantity and Note over the foods.
void Publish(PublishedList &file, const QStringList &foods)
{
    ASSERT_NO_FATAL_FAILURE(InsertRecipeOf(file, foods));
}

// Types the words at the end of the cell (the table's row, from 0 the
// heading, and its cell), after the value and its blank.
void TypeAtTheEndOfTheCell(PublishedList &file, int row, int cell, const QString &words)
{
    const int paragraph = Docx::ReadTable(file.package, 0)->rows.at(size_t(row)).cells.at(size_t(cell));
    const QString text = file.package.Body().Paragraphs().at(size_t(paragraph)).text;
    file.package.Body().InsertText({paragraph, int(text.size())}, words);
    ASSERT_TRUE(file.package.Body().Paragraphs().at(size_t(paragraph)).text.endsWith(words));
}

// The table's rows as a reader sees them, the heading left out.
std::vector<QStringList> DataRows(const PublishedList &file)
{
    const std::vector<QStringList> rows = ListTableTexts(file.package, 0);
    return std::vector<QStringList>(rows.begin() + 1, rows.end());
}

// A row as it reads for a food and the words beside it ("" for none): the
// value and its blank, then the words; an empty note is a blank.
QStringList RowOf(const QString &food, const QString &quantity, const QString &nameWords, const QString &noteWords)
{
    return {food + QStringLiteral(" ") + nameWords, quantity + QStringLiteral(" "), QStringLiteral("  ") + noteWords};
}

// Each data row's names, one value a cell, by its place.
void ExpectNamedByPlace(const PublishedList &file, const char *step)
{
    const ListRows rows = ListRowsOf(file.package, 0);
    for (size_t r = 1; r < rows.size(); ++r) {
        QStringList tags;
        for (const auto &[tag, text] : rows[r])
            tags << tag;
        const QString n = QString::number(r);
        EXPECT_EQ(tags, QStringList({QStringLiteral("FL_") + n + QStringLiteral("_12"), QStringLiteral("FL_") + n + QStringLiteral("_13"),
                                     QStringLiteral("FL_") + n + QStringLiteral("_16")}))
            << step << ", row " << r;
    }
}

struct WordsCase {
    const char *name;
    QStringList before;     // the recipe's foods when the user wrote beside them
    std::vector<int> after; // the recipe's foods at Update, by their place before; -1 a new food
};

void PrintTo(const WordsCase &c, std::ostream *os) { *os << c.name; }

class WordsBesideTheFoods : public testing::TestWithParam<WordsCase> {};

TEST_P(WordsBesideTheFoods, StayBesideThemWhateverTheRecipeBecomes)
{
    const WordsCase &c = GetParam();
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, c.before));
    for (int r = 0; r < c.before.size(); ++r) {
        ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, r + 1, 0, NameWords(r)));
        ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, r + 1, 2, NoteWords(r)));
    }

    // The recipe changed in the program: its foods in their new order, each
    // with the quantity it had.
    file.source.items.rows = {FieldValueFakes::HeaderRow()};
    std::vector<QStringList> expected;
    int added = 0;
    for (const int was : c.after) {
        const QString food = was < 0 ? QStringLiteral("New food %1").arg(++added) : c.before.at(was);
        const QString quantity = was < 0 ? QStringLiteral("5 g") : QString::number(10 * (was + 1)) + QStringLiteral(" g");
        file.AddFood(food, quantity);
        expected.push_back(was < 0 ? RowOf(food, quantity, {}, {}) : RowOf(food, quantity, NameWords(was), NoteWords(was)));
    }
    // Twice: the second update finds the rows as the first left them.
    for (const char *step : {"first update", "second update"}) {
        file.Update();
        EXPECT_TRUE(ShownMessages().isEmpty()) << step << ": " << ShownMessages().join(u'|').toStdString();
        EXPECT_EQ(DataRows(file), expected) << step;
        ExpectNamedByPlace(file, step);
    }
}

const QStringList kFour = {QStringLiteral("Oats"), QStringLiteral("Milk"), QStringLiteral("Bananas"),
                           QStringLiteral("Blueberries")};

INSTANTIATE_TEST_SUITE_P(
    WhatTheProgramDid, WordsBesideTheFoods,
    testing::Values(WordsCase{"AFoodAddedAtTheEnd", kFour, {0, 1, 2, 3, -1}},
                    WordsCase{"AFoodAddedFirst", kFour, {-1, 0, 1, 2, 3}},
                    WordsCase{"TwoFoodsAddedBetweenOthers", kFour, {0, -1, 1, 2, -1, 3}},
                    WordsCase{"AMiddleFoodRemoved", kFour, {0, 1, 3}},
                    WordsCase{"TheFirstFoodRemoved", kFour, {1, 2, 3}},
                    WordsCase{"TheLastFoodRemoved", kFour, {0, 1, 2}},
                    WordsCase{"TwoFoodsReordered", kFour, {0, 2, 1, 3}},
                    WordsCase{"TheOrderTurnedRound", kFour, {3, 2, 1, 0}},
                    WordsCase{"AFoodAddedOneRemovedAndTwoReordered", kFour, {0, 3, -1, 2}},
                    WordsCase{"AFoodReplacedByAnother", kFour, {0, -1, 2, 3}},
                    WordsCase{"EveryFoodReplaced", kFour, {-1, -1}},
                    WordsCase{"NothingChanged", kFour, {0, 1, 2, 3}},
                    WordsCase{"TheFirstOfTwoOfTheSameFoodRemoved",
                              {QStringLiteral("Oats"), QStringLiteral("Milk"), QStringLiteral("Oats"), QStringLiteral("Honey")},
                              {1, 2, 3}},
                    WordsCase{"TheSecondOfTwoOfTheSameFoodRemoved",
                              {QStringLiteral("Oats"), QStringLiteral("Milk"), QStringLiteral("Oats"), QStringLiteral("Honey")},
                              {0, 1, 3}},
                    WordsCase{"TwoOfTheSameFoodAroundAnotherThatMoved",
                              {QStringLiteral("Oats"), QStringLiteral("Milk"), QStringLiteral("Oats"), QStringLiteral("Honey")},
                              {0, 2, 1, 3}}),
    [](const testing::TestParamInfo<WordsCase> &info) { return std::string(info.param.name); });

// Rows the user cut, copied or moved in the word processor, each with the
// words written in it, and the recipe as it was: the table ends one row a
// food in the recipe's order, each row with its own food's words.
struct RearrangedCase {
    const char *name;
    std::vector<int> order; // the table's rows left, by their place (the heading 0)
    std::vector<bool> keepsWords; // for each food, whether a row with its words is left
};

void PrintTo(const RearrangedCase &c, std::ostream *os) { *os << c.name; }

class WordsInRowsTheUserRearranged : public testing::TestWithParam<RearrangedCase> {};

TEST_P(WordsInRowsTheUserRearranged, StayWithTheirFoodsInTheRecipesOrder)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, kFour));
    for (int r = 0; r < kFour.size(); ++r) {
        ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, r + 1, 0, NameWords(r)));
        ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, r + 1, 2, NoteWords(r)));
    }
    ASSERT_NO_FATAL_FAILURE(RearrangeRows(file.package, GetParam().order));
    std::vector<QStringList> expected;
    for (int r = 0; r < kFour.size(); ++r) {
        const QString quantity = QString::number(10 * (r + 1)) + QStringLiteral(" g");
        const bool kept = GetParam().keepsWords[size_t(r)];
        expected.push_back(RowOf(kFour.at(r), quantity, kept ? NameWords(r) : QString(), kept ? NoteWords(r) : QString()));
    }
    for (const char *step : {"first update", "second update"}) {
        file.Update();
        EXPECT_EQ(DataRows(file), expected) << step;
        ExpectNamedByPlace(file, step);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WhatTheUserDid, WordsInRowsTheUserRearranged,
    testing::Values(RearrangedCase{"TwoRowsSwapped", {0, 1, 3, 2, 4}, {true, true, true, true}},
                    RearrangedCase{"ARowMovedToTheTop", {0, 4, 1, 2, 3}, {true, true, true, true}},
                    RearrangedCase{"ARowCut", {0, 1, 3, 4}, {true, false, true, true}},
                    RearrangedCase{"ARowCopiedBelowItself", {0, 1, 2, 2, 3, 4}, {true, true, true, true}},
                    RearrangedCase{"ARowCopiedToTheEnd", {0, 1, 2, 3, 4, 1}, {true, true, true, true}}),
    [](const testing::TestParamInfo<RearrangedCase> &info) { return std::string(info.param.name); });

// The user's way through several Updates, each after words typed in the
// rows: the last row's words never reach the new row grown below it, and a
// food removed takes its own words and no other row's.
TEST(WordsBesideTheFoods, StayThroughAnAdditionARemovalAndAReorderEachUpdated)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, kFour));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 3, 2, QStringLiteral("W1 ripe ones")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 2, 2, QStringLiteral("W5 cold")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 4, 0, QStringLiteral("W4 frozen ok")));

    file.AddFood(QStringLiteral("Apples"), QStringLiteral("90 g"));
    file.Update();
    EXPECT_EQ(DataRows(file), (std::vector<QStringList>{RowOf(QStringLiteral("Oats"), QStringLiteral("10 g"), {}, {}),
                                                        RowOf(QStringLiteral("Milk"), QStringLiteral("20 g"), {}, QStringLiteral("W5 cold")),
                                                        RowOf(QStringLiteral("Bananas"), QStringLiteral("30 g"), {}, QStringLiteral("W1 ripe ones")),
                                                        RowOf(QStringLiteral("Blueberries"), QStringLiteral("40 g"), QStringLiteral("W4 frozen ok"), {}),
                                                        RowOf(QStringLiteral("Apples"), QStringLiteral("90 g"), {}, {})}))
        << "the new row has none of the row above's words";

    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 5, 2, QStringLiteral("W7 peel")));
    file.source.items.rows.removeAt(3); // the bananas
    file.Update();
    EXPECT_EQ(DataRows(file), (std::vector<QStringList>{RowOf(QStringLiteral("Oats"), QStringLiteral("10 g"), {}, {}),
                                                        RowOf(QStringLiteral("Milk"), QStringLiteral("20 g"), {}, QStringLiteral("W5 cold")),
                                                        RowOf(QStringLiteral("Blueberries"), QStringLiteral("40 g"), QStringLiteral("W4 frozen ok"), {}),
                                                        RowOf(QStringLiteral("Apples"), QStringLiteral("90 g"), {}, QStringLiteral("W7 peel"))}))
        << "the bananas' words went with their row, and only theirs";

    file.source.items.rows.swapItemsAt(1, 2); // milk before oats
    file.Update();
    EXPECT_EQ(DataRows(file), (std::vector<QStringList>{RowOf(QStringLiteral("Milk"), QStringLiteral("20 g"), {}, QStringLiteral("W5 cold")),
                                                        RowOf(QStringLiteral("Oats"), QStringLiteral("10 g"), {}, {}),
                                                        RowOf(QStringLiteral("Blueberries"), QStringLiteral("40 g"), QStringLiteral("W4 frozen ok"), {}),
                                                        RowOf(QStringLiteral("Apples"), QStringLiteral("90 g"), {}, QStringLiteral("W7 peel"))}));
    ExpectNamedByPlace(file, "after the reorder");
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(u'|').toStdString();
}

// Words typed into the food's value itself, not after it: the row still
// shows its food, and stays beside it with the words of its other cells.
TEST(WordsBesideTheFoods, TypedIntoTheFoodsValueLeaveTheRowBesideItsFood)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, kFour));
    const Docx::ContentControl bananas = file.package.Body().ControlsTagged(QStringLiteral("FL_3_12")).at(0);
    ASSERT_TRUE(file.package.Body().SetControlText(bananas.id, QStringLiteral("Bananas W3 in the value")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 3, 2, NoteWords(2)));

    file.source.items.rows.removeAt(1); // the oats
    file.Update();
    const std::vector<QStringList> rows = DataRows(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], RowOf(QStringLiteral("Bananas"), QStringLiteral("30 g"), {}, NoteWords(2)))
        << "the value shows the food again, the note's words stay";
    EXPECT_EQ(rows[2], RowOf(QStringLiteral("Blueberries"), QStringLiteral("40 g"), {}, {}));
}

// A row whose food's value the user deleted shows no food: it takes, in
// order, the food no other row shows, and keeps its words.
TEST(WordsBesideTheFoods, InARowThatLostItsFoodsValueStayWithTheFoodLeftInItsPlace)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, kFour));
    const Docx::ContentControl milk = file.package.Body().ControlsTagged(QStringLiteral("FL_2_12")).at(0);
    ASSERT_TRUE(file.package.Body().RemoveControl(milk.id, false));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 2, 2, NoteWords(1)));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 4, 2, NoteWords(3)));

    file.source.items.rows.removeAt(3); // the bananas
    file.Update();
    const std::vector<QStringList> rows = DataRows(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].at(2), QStringLiteral("  ") + NoteWords(1)) << "the milk's row";
    EXPECT_TRUE(rows[1].at(0).startsWith(QStringLiteral("Milk "))) << rows[1].at(0).toStdString();
    EXPECT_EQ(rows[2], RowOf(QStringLiteral("Blueberries"), QStringLiteral("40 g"), {}, NoteWords(3)));
}

// Rows moved or taken away are no rows built: no progress window for them;
// a food added steps one, as a grown table's row does.
TEST(WordsBesideTheFoods, RowsMovedOrRemovedShowNoProgressAndEachNewRowOneStep)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, kFour));
    file.progress.told.clear();
    file.source.items.rows.removeAt(2);
    file.source.items.rows.swapItemsAt(1, 2);
    file.Update();
    EXPECT_TRUE(file.progress.told.isEmpty()) << file.progress.told.join(u'|').toStdString();
    file.AddFood(QStringLiteral("Apples"), QStringLiteral("90 g"));
    file.AddFood(QStringLiteral("Pears"), QStringLiteral("80 g"));
    file.Update();
    EXPECT_EQ(file.progress.told, QStringList({"show 2 Building table", "step", "step", "close"}));
}

// A food record lists a food on each day it was eaten: the same food twice,
// each row with its own day, meal and words.
TEST(WordsBesideTheFoods, OfAFoodRecordStayWithTheDayAndMealTheyWereWrittenBeside)
{
    PublishedList file;
    file.FoodRecordOfTheSoup();
    file.AddFood(QStringLiteral("Milk"), QStringLiteral("200 mL"), QStringLiteral("Day 1"), QStringLiteral("Breakfast"));
    file.AddFood(QStringLiteral("Bread"), QStringLiteral("2 slices"), QStringLiteral("Day 1"), QStringLiteral("Lunch"));
    file.AddFood(QStringLiteral("Milk"), QStringLiteral("250 mL"), QStringLiteral("Day 2"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(file.InsertAtEnd()) << ShownMessages().join(u'|').toStdString();
    ASSERT_EQ(ListRowTexts(file.package, 0, 0), QStringList({"Day ", "Meal ", "Food ", "Quantity ", "Note "}));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 1, 4, QStringLiteral("W1 warm")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfTheCell(file, 3, 4, QStringLiteral("W3 cold")));

    file.source.items.rows.removeAt(1); // the first day's milk
    file.Update();
    const std::vector<QStringList> rows = DataRows(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"Day 1 ", "Lunch ", "Bread ", "2 slices ", "  "}));
    EXPECT_EQ(rows[1], QStringList({"Day 2 ", "Breakfast ", "Milk ", "250 mL ", "  W3 cold"}));
}

} // namespace FoodListRowWordsTests
