// The quantity question: the stored quantity's amount selected, every change of
// the amount handed over, and a change of the measure stored in the node.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include "interview/dietaryhistory/QuantityQuestion.h"

#include <gtest/gtest.h>

namespace {

using namespace DietHistoryTest;

// Just the first character is read, and a digit from 1 up gives the row below its value: 3 gives
// row 2, and 12 slices gives row 0 because the 2 is not looked at. A 0, a letter or an empty text
// selects nothing.
TEST(StoredQuantities, SelectTheAmountOfTheirFirstCharacter)
{
    const struct {
        const char *stored;
        int row;
    } cases[] = {{"3 <measure 2>", 2}, {"12 slices", 0}, {"", -1}, {"a cup", -1}, {"0 cups", -1}, {"6", 5}};
    for (const auto &c : cases)
        EXPECT_EQ(QuantityQuestion::AmountRowOfStoredQuantity(QString::fromUtf8(c.stored)), c.row) << c.stored;
}

// Binds the question to a summary that already holds Toast, and keeps two records: the amounts
// handed over and the events of the summary.
class QuantityAsked : public ::testing::Test {
protected:
    QuantityAsked() : meal({{1, "Bread"}, {2, "Toast", 1}})
    {
        meal.Tick("K1");
        meal.Tick("K2");
        question.setSummaryChecklist(&meal.summary);
        QObject::connect(&meal.summary, &AnswerSummary::FoodQuantityHandedOver, &meal.summary,
                         [this](const QString &key, const QString &qty) { handed << key + QLatin1Char('=') + qty; });
        // Made only after the ticks, so what they raise in the summary is not recorded.
        events = std::make_unique<SummaryEvents>(meal.summary);
    }
    WiredMeal meal;
    QuantityQuestion question;
    QStringList handed;
    std::unique_ptr<SummaryEvents> events;
};

TEST_F(QuantityAsked, AStoredQuantitySelectsItsAmount)
{
    meal.Summarised("K2")->Record()->Qty = QStringLiteral("3 <measure 2>");
    meal.summary.UserClickedNode(meal.Summarised("K2"));
    EXPECT_EQ(question.AmountRow(), 2);
    EXPECT_EQ(question.AmountText(), QStringLiteral("3"));
    EXPECT_EQ(question.value(), QStringLiteral("3"));
    EXPECT_EQ(question.Question(), QStringLiteral("How often do you eat |<b>Toast| at |<b>breakfast|?"));
    // Selecting the stored amount counts as a change, so the click alone hands it over, unlike a
    // stored frequency. The text is the amount with kg, whatever measure was stored.
    EXPECT_EQ(handed, QStringList{"K2=3 kg"});
}

TEST_F(QuantityAsked, AnEmptyStoredQuantityKeepsTheAmount)
{
    meal.summary.UserClickedNode(meal.Summarised("K2"));
    EXPECT_EQ(question.AmountRow(), -1);
    // No row is picked, but the amount's text keeps its 1. As it did not change, nothing is handed
    // over.
    EXPECT_EQ(question.AmountText(), QStringLiteral("1"));
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(QuantityAsked, TypingHandsTheAmountAndAMeasureStoresTheQuantity)
{
    meal.summary.UserClickedNode(meal.Summarised("K2"));
    // Drops what the click on the node raised, so the Update below can come only from the measure.
    events->Take();
    question.setAmountText(QStringLiteral("2"));
    EXPECT_EQ(handed, QStringList{"K2=2 kg"});
    EXPECT_TRUE(meal.Summarised("K2")->Record()->Qty.isEmpty()) << "the amount alone is not stored";
    // The measures count from 0, so 3 is the fourth. A change of the measure is what writes amount
    // and measure together into the record and raises Update.
    question.MeasureClicked(3);
    EXPECT_EQ(question.MeasureText(), QStringLiteral("<measure 4>"));
    EXPECT_EQ(meal.Summarised("K2")->Record()->Qty, QStringLiteral("2 <measure 4>"));
    EXPECT_EQ(events->Take(), QStringList{"Update(K2)"});
    // Quantity() takes the amount from the picked row and not from the typed text. With no row
    // picked, the part before the space stays empty, although the record holds the typed 2.
    EXPECT_EQ(question.Quantity(), QStringLiteral(" <measure 4>")) << "no amount was picked from the list";

    // With an empty amount a new measure clears the stored quantity instead of storing a measure
    // alone. The handover then is kg without a leading space.
    question.setAmountText(QString());
    question.setMeasureText(QStringLiteral("<measure 1>"));
    EXPECT_TRUE(meal.Summarised("K2")->Record()->Qty.isEmpty());
    EXPECT_EQ(handed.last(), QStringLiteral("K2=kg"));
}

TEST_F(QuantityAsked, AChangeBeforeAnyNodeWritesNothing)
{
    // Both kinds of change are tried before a node is clicked: with no record to write to, neither
    // a handover nor an Update may follow.
    question.setAmountText(QStringLiteral("4"));
    question.MeasureClicked(1);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(events->seen.isEmpty());
}

TEST_F(QuantityAsked, AnAdditionIsAskedWithItsFood)
{
    meal.summary.Tree().Select(meal.Summarised("K2"));
    meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Butter"), true);
    meal.summary.UserClickedNode(meal.Summarised("K2-A1"));
    EXPECT_EQ(question.Question(),
              QStringLiteral("How much |<b>Butter| would you usually have with |<b>Toast| at |<b>breakfast|?"));
    // Row 4 is the amount 5. It is handed over under the addition's own key, not under that of its
    // food.
    question.AmountClicked(4);
    EXPECT_EQ(handed, QStringList{"K2-A1=5 kg"});
}

} // namespace
