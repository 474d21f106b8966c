// A food list the user split into two tables in the word processor keeps its
// parts through every Update: each food stays in the part that held it with
// the words typed beside it, a new food goes to the part of its meal (or of
// its place in the recipe), and no food is ever listed twice. Where the
// parts no longer follow the program's order they are written back as one
// table, every row with what it holds, and the update says so.
#include "FoodListFixture.h"

#include "wordpublisher/DocumentUpdate.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace SplitFoodListTests {

using namespace FoodListFixture;
using PublishedFile::ShownMessages;

// A row of the food record as the table shows it: Day, Meal, Food,
// Quantity and Note, each value followed by its blank, then the words typed
// after it.
QStringList Row(const QString &day, const QString &meal, const QString &food, const QString &quantity,
                const QString &note = {})
{
    const auto cell = [](const QString &value) { return (value.isEmpty() ? QStringLiteral(" ") : value) + QStringLiteral(" "); };
    return {cell(day), cell(meal), cell(food), cell(quantity), cell(QString()) + note};
}
QStringList DayRow(const QString &day) { return Row(day, {}, {}, {}); }
QStringList MealRow(const QString &meal, const QString &note = {}) { return Row({}, meal, {}, {}, note); }
QStringList FoodRow(const QString &food, const QString &quantity, const QString &note = {})
{
    return Row({}, {}, food, quantity, note);
}
QStringList BlankRow() { return Row({}, {}, {}, {}); }
// The word processor's copy of the heading row over the second part.
QStringList HeadingCopy() { return {"Day ", "Meal ", "Food ", "Quantity ", "Note "}; }

// The food record of the issue: a day, its breakfast, a blank row, then its
// lunch, as the grid lists them.
struct Line {
    QString day, meal, food, quantity;
};
const std::vector<Line> kDay = {{"Day 1", {}, {}, {}},        {{}, "Breakfast", {}, {}}, {{}, {}, "Oats", "40 g"},
                                {{}, {}, "Milk", "200 mL"},   {{}, {}, {}, {}},          {{}, "Lunch", {}, {}},
                                {{}, {}, "Yogurt", "150 g"},  {{}, {}, "Cheese", "30 g"}, {{}, {}, "Blueberries", "80 g"}};

void SetGrid(PublishedList &file, const std::vector<Line> &lines)
{
    file.source.items.rows = {FieldValueFakes::HeaderRow()};
    for (const Line &line : lines)
        file.AddFood(line.food, line.quantity, line.day, line.meal);
}

// The record published, words typed in three Note cells, saved by the word
// processor, and the table split before the Lunch row as its Split Table does.
void PublishTypeAndSplit(PublishedList &file, bool copyHeading)
{
    file.FoodRecordOfTheSoup();
    SetGrid(file, kDay);
    ASSERT_TRUE(file.InsertAtEnd()) << ShownMessages().join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 4, 4, QStringLiteral("cold")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 7, 4, QStringLiteral("plain")));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 8, 4, QStringLiteral("sliced")));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    ASSERT_NO_FATAL_FAILURE(SplitTable(file.package, 0, 6, copyHeading));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    ASSERT_EQ(file.package.Body().Tables().size(), 2u);
}

// Each food value stands once in the file, and every FL_ name once, by place
// from the first table's first row on.
void ExpectEachFoodOnce(const PublishedList &file, const char *step)
{
    for (int row = 1; row < file.source.items.rows.size(); ++row) {
        const QString food = file.source.items.rows[row][12];
        if (!food.isEmpty()) {
            EXPECT_EQ(TimesListed(file.package, food), 1) << step << ": " << food.toStdString();
        }
    }
    QStringList names, expected;
    for (const Docx::ContentControl &c : file.package.Body().Controls())
        if (c.tag.startsWith(QStringLiteral("FL_")) && NamePart3(c.tag) == QStringLiteral("12"))
            names << c.tag;
    for (int row = 1; row < file.source.items.rows.size(); ++row)
        expected << FoodListCellName(row, 12);
    EXPECT_EQ(names, expected) << step << ": one row a grid row, named by its place";
}

class ASplitFoodRecord : public testing::TestWithParam<bool> {};

TEST_P(ASplitFoodRecord, KeepsItsPartsWithTheirWordsWhenNothingChanged)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(PublishTypeAndSplit(file, GetParam()));
    std::vector<QStringList> second = {MealRow("Lunch"), FoodRow("Yogurt", "150 g", "plain"),
                                       FoodRow("Cheese", "30 g", "sliced"), FoodRow("Blueberries", "80 g")};
    if (GetParam())
        second.insert(second.begin(), HeadingCopy());
    for (const char *step : {"first update", "second update"}) {
        const FoodListOutcome outcome = file.Update();
        EXPECT_EQ(outcome.joinedLists, 0) << step;
        EXPECT_TRUE(outcome.unkeptRows.isEmpty()) << step;
        ASSERT_EQ(file.package.Body().Tables().size(), 2u) << step;
        EXPECT_EQ(ListTableTexts(file.package, 0),
                  (std::vector<QStringList>{HeadingCopy(), DayRow("Day 1"), MealRow("Breakfast"), FoodRow("Oats", "40 g"),
                                            FoodRow("Milk", "200 mL", "cold"), BlankRow()}))
            << step;
        EXPECT_EQ(ListTableTexts(file.package, 1), second) << step;
        ExpectEachFoodOnce(file, step);
        ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    }
}

TEST_P(ASplitFoodRecord, TakesANewFoodIntoThePartOfItsMeal)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(PublishTypeAndSplit(file, GetParam()));
    // Strawberries typed in the blank row under breakfast, apples after the
    // blueberries; the grid keeps its blank row before Lunch.
    std::vector<Line> lines = kDay;
    lines.insert(lines.begin() + 4, Line{{}, {}, "Strawberries", "60 g"});
    lines.push_back(Line{{}, {}, "Apples", "120 g"});
    SetGrid(file, lines);
    std::vector<QStringList> second = {MealRow("Lunch"), FoodRow("Yogurt", "150 g", "plain"),
                                       FoodRow("Cheese", "30 g", "sliced"), FoodRow("Blueberries", "80 g"),
                                       FoodRow("Apples", "120 g")};
    if (GetParam())
        second.insert(second.begin(), HeadingCopy());
    for (const char *step : {"first update", "second update"}) {
        EXPECT_EQ(file.Update().joinedLists, 0) << step;
        ASSERT_EQ(file.package.Body().Tables().size(), 2u) << step;
        EXPECT_EQ(ListTableTexts(file.package, 0),
                  (std::vector<QStringList>{HeadingCopy(), DayRow("Day 1"), MealRow("Breakfast"), FoodRow("Oats", "40 g"),
                                            FoodRow("Milk", "200 mL", "cold"), FoodRow("Strawberries", "60 g"),
                                            BlankRow()}))
            << step;
        EXPECT_EQ(ListTableTexts(file.package, 1), second) << step;
        ExpectEachFoodOnce(file, step);
        ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    }
}

TEST_P(ASplitFoodRecord, LetsAFoodRemovedFromEitherPartTakeOnlyItsOwnRow)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(PublishTypeAndSplit(file, GetParam()));
    std::vector<Line> lines = kDay;
    lines.erase(lines.begin() + 7); // the cheese
    lines.erase(lines.begin() + 2); // the oats
    SetGrid(file, lines);
    file.Update();
    ASSERT_EQ(file.package.Body().Tables().size(), 2u);
    EXPECT_EQ(ListTableTexts(file.package, 0),
              (std::vector<QStringList>{HeadingCopy(), DayRow("Day 1"), MealRow("Breakfast"), FoodRow("Milk", "200 mL", "cold"),
                                        BlankRow()}));
    std::vector<QStringList> second = {MealRow("Lunch"), FoodRow("Yogurt", "150 g", "plain"), FoodRow("Blueberries", "80 g")};
    if (GetParam())
        second.insert(second.begin(), HeadingCopy());
    EXPECT_EQ(ListTableTexts(file.package, 1), second);
    ExpectEachFoodOnce(file, "after the removals");
}

INSTANTIATE_TEST_SUITE_P(AsTheWordProcessorSplitsIt, ASplitFoodRecord, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "WithTheHeadingCopied" : "WithoutAHeading");
                         });

// A recipe's list split between its second and third food.
void PublishRecipeAndSplit(PublishedList &file, const QStringList &foods)
{
    ASSERT_NO_FATAL_FAILURE(InsertRecipeOf(file, foods));
    for (int r = 1; r <= foods.size(); ++r)
        ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, r, 2, QStringLiteral("W") + foods.at(r - 1)));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    ASSERT_NO_FATAL_FAILURE(SplitTable(file.package, 0, 3, false));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
}

QStringList RecipeRow(const QString &food, const QString &quantity, bool words)
{
    return {food + QStringLiteral(" "), quantity + QStringLiteral(" "), QStringLiteral("  ") + (words ? QStringLiteral("W") + food : QString())};
}

TEST(ASplitRecipe, TakesAFoodAddedBetweenItsPartsIntoThePartBefore)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(PublishRecipeAndSplit(file, {"Oats", "Milk", "Bananas", "Honey"}));
    file.source.items.rows.insert(3, FieldValueFakes::FoodRow({}, {}, {}, QStringLiteral("Apples"), QStringLiteral("5 g")));
    file.source.items.rows.insert(1, FieldValueFakes::FoodRow({}, {}, {}, QStringLiteral("Pears"), QStringLiteral("7 g")));
    EXPECT_EQ(file.Update().joinedLists, 0);
    ASSERT_EQ(file.package.Body().Tables().size(), 2u);
    EXPECT_EQ(ListTableTexts(file.package, 0),
              (std::vector<QStringList>{{"Food ", "Quantity ", "Note "}, RecipeRow("Pears", "7 g", false),
                                        RecipeRow("Oats", "10 g", true), RecipeRow("Milk", "20 g", true),
                                        RecipeRow("Apples", "5 g", false)}));
    EXPECT_EQ(ListTableTexts(file.package, 1),
              (std::vector<QStringList>{RecipeRow("Bananas", "30 g", true), RecipeRow("Honey", "40 g", true)}));
    ExpectEachFoodOnce(file, "after the additions");
}

TEST(ASplitRecipe, WhosePartsFoodsAllWentLosesThatTableAndTheParagraphBeforeIt)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(PublishRecipeAndSplit(file, {"Oats", "Milk", "Bananas", "Honey"}));
    const size_t paragraphs = file.package.Body().Paragraphs().size();
    file.source.items.rows.removeAt(4);
    file.source.items.rows.removeAt(3);
    EXPECT_EQ(file.Update().joinedLists, 0);
    ASSERT_EQ(file.package.Body().Tables().size(), 1u);
    EXPECT_EQ(ListTableTexts(file.package, 0),
              (std::vector<QStringList>{{"Food ", "Quantity ", "Note "}, RecipeRow("Oats", "10 g", true),
                                        RecipeRow("Milk", "20 g", true)}));
    // The two rows' six cells and the empty paragraph between the tables.
    EXPECT_EQ(file.package.Body().Paragraphs().size(), paragraphs - 7);
    ExpectEachFoodOnce(file, "after the removals");
}

// Foods moved in the program across the parts: no part can keep its foods
// in the program's order, so the list is one table again, every row with its
// words, each food once, and the user is told.
TEST(ASplitRecipe, WhosePartsCannotBeToldApartIsWrittenBackAsOneTableAndSaysSo)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(PublishRecipeAndSplit(file, {"Oats", "Milk", "Bananas", "Honey"}));
    file.source.items.rows.move(4, 1); // the honey first
    const std::vector<QStringList> joined = {{"Food ", "Quantity ", "Note "}, RecipeRow("Honey", "40 g", true),
                                             RecipeRow("Oats", "10 g", true), RecipeRow("Milk", "20 g", true),
                                             RecipeRow("Bananas", "30 g", true)};
    EXPECT_EQ(file.Update().joinedLists, 1);
    ASSERT_EQ(file.package.Body().Tables().size(), 1u);
    EXPECT_EQ(ListTableTexts(file.package, 0), joined);
    ExpectEachFoodOnce(file, "after the join");
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    EXPECT_EQ(file.Update().joinedLists, 0) << "one table stays one";
    EXPECT_EQ(ListTableTexts(file.package, 0), joined);
}

TEST(ASplitRecipe, WrittenBackAsOneTableIsNamedInABoxOnceTheFileIsWritten)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(PublishRecipeAndSplit(file, {"Oats", "Milk", "Bananas", "Honey"}));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Porridge.docx"));
    ASSERT_TRUE(file.package.Save(path));
    file.source.items.rows.move(4, 1);
    PublishedFile::FakeEditor editor;
    editor.source = &file.source;
    FieldValueTable values;
    GlobalX::ClearRecordedMessages();
    EXPECT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Updated);
    EXPECT_EQ(ShownMessages(), QStringList{PublishedFile::Flat(JoinedListsMessage(1, QStringLiteral("Porridge.docx")))});
    EXPECT_TRUE(ShownMessages().value(0).contains(QStringLiteral("Porridge.docx")));
    const Docx::DocxPackage written = PublishedFile::ReadPublished(PublishedFile::ReadFileBytes(path));
    EXPECT_EQ(written.Body().Tables().size(), 1u);
    for (const QString &food : {QStringLiteral("Oats"), QStringLiteral("Milk"), QStringLiteral("Bananas"), QStringLiteral("Honey")})
        EXPECT_EQ(TimesListed(written, food), 1) << food.toStdString();
}

// A second food list of references to the first's values, whose heading row
// the user deleted, is no part of the first: it follows the grid alone.
TEST(ASecondListOfReferences, WithoutItsHeadingsIsNoPartOfTheFirst)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(InsertRecipeOf(file, {"Oats", "Milk"}));
    ASSERT_TRUE(file.InsertAtEnd());
    ASSERT_EQ(file.package.Body().Tables().size(), 2u);
    ASSERT_TRUE(Docx::DeleteTableRows(file.package, 1, 0, 1));
    file.AddFood(QStringLiteral("Honey"), QStringLiteral("30 g"));
    file.Update();
    ASSERT_EQ(file.package.Body().Tables().size(), 2u);
    EXPECT_EQ(ListTableTexts(file.package, 0).size(), 4u);
    const ListRows second = ListRowsOf(file.package, 1);
    ASSERT_EQ(second.size(), 3u);
    for (size_t r = 0; r < second.size(); ++r)
        EXPECT_EQ(second[r].front(), NamedCell(QStringLiteral("REF FL_%1_12").arg(r + 1), file.source.items.rows[int(r) + 1][12]));
}

} // namespace SplitFoodListTests
