// A row the user adds to a food list in the word processor holds none of the
// list's values: it is the user's, and stays after the row it was put below,
// with its words, through every Update; a food the program adds gets a bare
// row of its own beside it, never the user's row. Where the list's rows cannot
// be told apart by their foods, so that its rows keep their places and the
// user's row would be written over or removed, the update asks before it
// writes, and No leaves the file as it was.
#include "FoodListFixture.h"

#include "wordpublisher/DocumentUpdate.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace UsersRowTests {

using namespace FoodListFixture;
using PublishedFile::ShownMessages;

const QStringList kHeading = {"Food ", "Quantity ", "Note "};

QStringList Food(const QString &food, const QString &quantity, const QString &note = {})
{
    return {food + QStringLiteral(" "), quantity + QStringLiteral(" "), QStringLiteral("  ") + note};
}
QStringList Users(const QString &words) { return {words, QString(), QString()}; }

// A recipe of the foods (10 g, 20 g, ...) published, with a note typed for
// the first, and saved by the word processor.
void Publish(PublishedList &file, const QStringList &foods)
{
    ASSERT_NO_FATAL_FAILURE(InsertRecipeOf(file, foods));
    ASSERT_NO_FATAL_FAILURE(TypeAtTheEnd(file.package, 0, 1, 2, QStringLiteral("fresh")));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
}

struct UsersRowCase {
    const char *name;
    int aboveRow;           // where the user put the row (0 the heading)
    std::vector<int> after; // the recipe's foods at Update, by their place before; -1 a new food
    std::vector<QStringList> expected;
};

void PrintTo(const UsersRowCase &c, std::ostream *os) { *os << c.name; }

class AUsersRow : public testing::TestWithParam<UsersRowCase> {};

const QStringList kFoods = {"Oats", "Milk", "Apples"};
const QString kMine = QStringLiteral("my own row");

TEST_P(AUsersRow, StaysWhereTheUserPutItWithItsWords)
{
    const UsersRowCase &c = GetParam();
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(Publish(file, kFoods));
    ASSERT_NO_FATAL_FAILURE(InsertUsersRow(file.package, 0, c.aboveRow, kMine));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    file.source.items.rows = {FieldValueFakes::HeaderRow()};
    for (const int was : c.after)
        file.AddFood(was < 0 ? QStringLiteral("Bananas") : kFoods.at(was),
                     was < 0 ? QStringLiteral("120 g") : QString::number(10 * (was + 1)) + QStringLiteral(" g"));
    for (const char *step : {"first update", "second update"}) {
        const FoodListOutcome outcome = file.Update();
        EXPECT_TRUE(outcome.unkeptRows.isEmpty()) << step << ": " << outcome.unkeptRows.join(u'|').toStdString();
        std::vector<QStringList> rows = ListTableTexts(file.package, 0);
        EXPECT_EQ(rows, c.expected) << step;
        // The list's rows are named by their places, the user's row passed over.
        int number = 0;
        for (const std::vector<NamedCell> &row : ListRowsOf(file.package, 0)) {
            if (row.empty() || row.front().first.startsWith(QStringLiteral("FLH_")))
                continue;
            ++number;
            EXPECT_EQ(row.front().first, FoodListCellName(number, 12)) << step;
        }
        EXPECT_EQ(number, int(c.after.size())) << step;
        ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WhatTheProgramDid, AUsersRow,
    testing::Values(
        UsersRowCase{"NothingAboveTheLastFood", 3, {0, 1, 2},
                     {kHeading, Food("Oats", "10 g", "fresh"), Food("Milk", "20 g"), Users(kMine), Food("Apples", "30 g")}},
        UsersRowCase{"AFoodAddedAfterTheRowAtTheEnd", 4, {0, 1, 2, -1},
                     {kHeading, Food("Oats", "10 g", "fresh"), Food("Milk", "20 g"), Food("Apples", "30 g"), Users(kMine),
                      Food("Bananas", "120 g")}},
        UsersRowCase{"AFoodAddedFirstUnderTheRowAtTheTop", 1, {-1, 0, 1, 2},
                     {kHeading, Users(kMine), Food("Bananas", "120 g"), Food("Oats", "10 g", "fresh"), Food("Milk", "20 g"),
                      Food("Apples", "30 g")}},
        UsersRowCase{"TheFoodAboveItRemoved", 3, {0, 2},
                     {kHeading, Food("Oats", "10 g", "fresh"), Users(kMine), Food("Apples", "30 g")}},
        UsersRowCase{"TheFoodBelowItRemoved", 3, {0, 1},
                     {kHeading, Food("Oats", "10 g", "fresh"), Food("Milk", "20 g"), Users(kMine)}},
        UsersRowCase{"TheFoodAboveItMovedFirst", 3, {1, 0, 2},
                     {kHeading, Food("Milk", "20 g"), Users(kMine), Food("Oats", "10 g", "fresh"), Food("Apples", "30 g")}},
        UsersRowCase{"EveryFoodButTheLastRemoved", 2, {2},
                     {kHeading, Users(kMine), Food("Apples", "30 g")}}),
    [](const testing::TestParamInfo<UsersRowCase> &info) { return std::string(info.param.name); });

// The food record of the issue: a row of the user's above the yogurt.
TEST(AUsersRowInAFoodRecord, StaysAboveTheFoodItWasPutAboveWhenNothingChanged)
{
    PublishedList file;
    file.FoodRecordOfTheSoup();
    file.AddFood({}, {}, {}, QStringLiteral("Breakfast"));
    file.AddFood(QStringLiteral("Oats"), QStringLiteral("40 g"));
    file.AddFood({}, {});
    file.AddFood({}, {}, {}, QStringLiteral("Lunch"));
    file.AddFood(QStringLiteral("Yogurt"), QStringLiteral("150 g"));
    file.AddFood(QStringLiteral("Cheese"), QStringLiteral("30 g"));
    ASSERT_TRUE(file.InsertAtEnd());
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    ASSERT_NO_FATAL_FAILURE(InsertUsersRow(file.package, 0, 5, kMine));
    ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
    const std::vector<QStringList> before = ListTableTexts(file.package, 0);
    ASSERT_EQ(before.at(5), QStringList({kMine, QString(), QString(), QString(), QString()}));
    for (const char *step : {"first update", "second update"}) {
        EXPECT_TRUE(file.Update().unkeptRows.isEmpty()) << step;
        EXPECT_EQ(ListTableTexts(file.package, 0), before) << step;
    }
    // Then a food added to the lunch and one taken from it.
    file.source.items.rows.removeAt(6);
    file.AddFood(QStringLiteral("Blueberries"), QStringLiteral("80 g"));
    file.Update();
    const std::vector<QStringList> rows = ListTableTexts(file.package, 0);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.at(4).at(1), QStringLiteral("Lunch "));
    EXPECT_EQ(rows.at(5).at(0), kMine);
    EXPECT_EQ(rows.at(6).at(2), QStringLiteral("Yogurt "));
    EXPECT_EQ(rows.at(7).at(2), QStringLiteral("Blueberries "));
}

// A list whose rows keep their places (one of its rows has merged cells):
// the user's row would be written over, so the update asks first.
class AUsersRowTheUpdateCannotKeep : public PublishedFile::PublishedFileTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Publish(file, kFoods));
        ASSERT_NO_FATAL_FAILURE(InsertUsersRow(file.package, 0, 2, kMine));
        // The milk's Note and Quantity cells merged in the word processor.
        const QString main = file.package.MainPartName();
        QString xml = QString::fromUtf8(file.package.PartBytes(main));
        const qsizetype milk = xml.indexOf(QStringLiteral("FL_2_13"));
        ASSERT_GT(milk, 0);
        const qsizetype cell = xml.lastIndexOf(QStringLiteral("<w:tc>"), milk);
        xml.insert(cell + 6, QStringLiteral("<w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr>"));
        const qsizetype next = xml.indexOf(QStringLiteral("<w:tc>"), milk);
        xml.remove(next, xml.indexOf(QStringLiteral("</w:tc>"), next) + 7 - next);
        ASSERT_TRUE(Docx::RewriteParts(file.package, {{main, xml.toUtf8()}}));
        ASSERT_NO_FATAL_FAILURE(SaveAsTheWordProcessorDoes(file.package));
        ASSERT_TRUE(file.package.Save(path));
        before = PublishedFile::ReadFileBytes(path);
        file.AddFood(QStringLiteral("Bananas"), QStringLiteral("120 g"));
        editor.source = &file.source;
    }
    PublishedList file;
    QByteArray before;
};

TEST_F(AUsersRowTheUpdateCannotKeep, IsNamedBeforeTheUpdateWritesAndNoLeavesTheFile)
{
    const UpdateResult result = UpdateDocument(path, editor, values);
    EXPECT_EQ(result.outcome, UpdateOutcome::Refused);
    const QString question = PublishedFile::Flat(UnkeptRowsQuestion({kMine}, QStringLiteral("Pumpkin soup.docx")));
    EXPECT_EQ(ShownMessages(), QStringList{question});
    EXPECT_TRUE(question.contains(QStringLiteral("\"my own row\""))) << question.toStdString();
    EXPECT_EQ(GlobalX::RecordedMessages().at(0).Buttons(), GlobalX::Msg::YesNo);
    EXPECT_TRUE(GlobalX::RecordedMessages().at(0).SecondIsDefault()) << "No leaves the file";
    EXPECT_EQ(PublishedFile::ReadFileBytes(path), before) << "nothing written";
}

TEST_F(AUsersRowTheUpdateCannotKeep, YesWritesTheFoodsInTheirPlaces)
{
    const GlobalX::MessagePresenter previous =
        GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultYes; });
    const UpdateResult result = UpdateDocument(path, editor, values);
    GlobalX::SetMessagePresenter(previous);
    EXPECT_EQ(result.outcome, UpdateOutcome::Updated);
    EXPECT_NE(PublishedFile::ReadFileBytes(path), before);
}

} // namespace UsersRowTests
