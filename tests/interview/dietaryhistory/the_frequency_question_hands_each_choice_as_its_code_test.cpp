// The frequency question: the codes of its two lists, the stored code selecting
// its row, and each choice handed to the summary as its code.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include "interview/dietaryhistory/FrequencyQuestion.h"

#include <gtest/gtest.h>

namespace {

using namespace DietHistoryTest;
using FrequencyChoices::ListMode;

// A code is a count and a unit. Counts from 1W to 6W fall on row 7 minus the count, so 3W gives 4
// and 6W gives 1; 7W means daily and shares row 0 with 1D. Text that no row stands for gives -1,
// among it 75%, which belongs to the other list.
TEST(FrequencyCodes, SelectTheirRows)
{
    const struct {
        const char *code;
        int row;
    } cases[] = {{"1D", 0}, {"6W", 1}, {"3W", 4}, {"1W", 6}, {"1F", 7}, {"1M", 8}, {"0", 9},
                 {"7W", 0}, {"2D", -1}, {"8W", -1}, {"", -1}, {"W", -1}, {"x3W", -1}, {"75%", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(FrequencyChoices::RowOfCode(ListMode::Times, QString::fromUtf8(c.code)), c.row) << c.code;
}

// Going from row to code and back must return to the same row, otherwise a stored answer would
// come up as another choice. 7W is read but not produced: row 0 always gives 1D.
TEST(FrequencyCodes, OfEveryTimesRowSelectThatRowAgain)
{
    const QStringList expected = {"1D", "6W", "5W", "4W", "3W", "2W", "1W", "1F", "1M", "0"};
    ASSERT_EQ(FrequencyChoices::TimesList().size(), size_t(10));
    for (int row = 0; row < 10; ++row) {
        const QString code = FrequencyChoices::CodeOfRow(ListMode::Times, row);
        EXPECT_EQ(code, expected[row]);
        EXPECT_EQ(FrequencyChoices::RowOfCode(ListMode::Times, code), row) << code.toStdString();
    }
    // No selected row gives an empty code, not the code of the first row.
    EXPECT_EQ(FrequencyChoices::CodeOfRow(ListMode::Times, -1), QString());
}

TEST(FrequencyCodes, OfTheShareRowsArePercentages)
{
    QStringList codes;
    for (int row = 0; row < 5; ++row)
        codes << FrequencyChoices::CodeOfRow(ListMode::Share, row);
    EXPECT_EQ(codes, (QStringList{"100%", "75%", "50%", "25%", "0%"}));
    EXPECT_EQ(FrequencyChoices::ShareList().back().caption, QStringLiteral("Occcasionally or never - 0%"));
    // CodeOf can build a code that the list does not offer: 2D has no row, and RowOfCode answers
    // -1 for it above.
    EXPECT_EQ(FrequencyChoices::CodeOf(ListMode::Times, 56), QStringLiteral("2D"));
}

// Bread with Toast, and Milk, ticked; the question bound to the summary.
class FrequencyAsked : public ::testing::Test {
protected:
    FrequencyAsked() : meal({{1, "Bread"}, {2, "Toast", 1}, {3, "Milk"}})
    {
        // The ticks fill the summary, from which the tests then fetch their nodes by key with
        // Summarised.
        for (const char *key : {"K1", "K2", "K3"})
            meal.Tick(key);
        // From here on a click on a summary node puts that node before the question, and the
        // question hands its choices back to the same summary.
        question.setSummaryChecklist(&meal.summary);
        // Notes each handover as key=code, so a test can check the node together with the code.
        QObject::connect(&meal.summary, &AnswerSummary::FoodFreqHandedOver, &meal.summary,
                         [this](const QString &key, const QString &code) { handed << key + QLatin1Char('=') + code; });
    }
    WiredMeal meal;
    FrequencyQuestion question;
    QStringList handed;
};

TEST_F(FrequencyAsked, AStoredCodeIsSelectedWithoutBeingHandedOver)
{
    // The code has to be in the record before the node is clicked, because the click is what makes
    // the question read it.
    meal.Summarised("K2")->Record()->Fq = QStringLiteral("3W");
    int changes = 0;
    QObject::connect(&question, &FrequencyQuestion::QuestionChanged, &question, [&] {
        ++changes;
        // The click arrives while the question is still announcing its change. It must neither be
        // handed over as an answer nor raise QuestionChanged again, or merely showing a node would
        // write to it; the count of 1 and the empty list below check both.
        question.ChoiceClicked(question.CurrentRow()); // a view that selects the row by a click
    });
    meal.summary.UserClickedNode(meal.Summarised("K2"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(question.Mode(), ListMode::Times);
    // value() is the caption the interviewer sees, Frequency() the code that is stored.
    EXPECT_EQ(question.value(), QStringLiteral("3 x Week"));
    EXPECT_EQ(question.Frequency(), QStringLiteral("3W"));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(question.Question(), QStringLiteral("How often do you eat |<b>Toast| at |<b>breakfast|?"));
}

TEST_F(FrequencyAsked, ClicksHandTheirCodes)
{
    meal.summary.UserClickedNode(meal.Summarised("K3"));
    // A node without a stored code starts with no row selected, so that nobody takes a default for
    // an answer.
    EXPECT_EQ(question.CurrentRow(), -1);
    EXPECT_EQ(question.value(), QString());
    for (int row : {0, 1, 6})
        question.ChoiceClicked(row);
    // SetNodeAddition works on the summary's selected node, so the food is selected first; the
    // addition's key then becomes K3-A1.
    meal.summary.Tree().Select(meal.Summarised("K3"));
    meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Sugar"), true);
    meal.summary.UserClickedNode(meal.Summarised("K3-A1"));
    // An addition is asked as a share, so the same row means something else: row 1 handed 6W for
    // the food and hands 75% here. The selection is also cleared with the change of list.
    EXPECT_EQ(question.Mode(), ListMode::Share);
    EXPECT_EQ(question.CurrentRow(), -1);
    for (int row : {1, 4})
        question.ChoiceClicked(row);
    EXPECT_EQ(handed, (QStringList{"K3=1D", "K3=6W", "K3=1W", "K3-A1=75%", "K3-A1=0%"}));
    EXPECT_TRUE(meal.Summarised("K3")->Record()->Fq.isEmpty()) << "the question stores nothing";
}

TEST_F(FrequencyAsked, AnAdditionsQuestionNamesItsFood)
{
    meal.summary.Tree().Select(meal.Summarised("K2"));
    meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Butter"), true);
    meal.summary.UserClickedNode(meal.Summarised("K2-A1"));
    EXPECT_EQ(question.Question(),
              QStringLiteral("How often do you have |<b>Butter| with |<b>Toast| at |<b>breakfast|?"));
    // Five rows are the share list; the food's own question has ten.
    EXPECT_EQ(question.Rows().size(), size_t(5));
}

TEST_F(FrequencyAsked, AClickBeforeAnyNodeWritesNothing)
{
    // With no node asked about, the choice is kept in the question, which reports 1D, but there is
    // no key to hand it to.
    question.ChoiceClicked(0);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(question.Frequency(), QStringLiteral("1D"));
}

TEST_F(FrequencyAsked, EveryMealAsksAboutBreakfast)
{
    meal.summary.UserClickedNode(meal.Summarised("K3"));
    EXPECT_TRUE(question.Question().endsWith(QStringLiteral("| at |<b>breakfast|?")));
}

} // namespace
