// The question pane's rules: the questions a summary node needs, their stacking
// with step numbers, and when Next may be pressed.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include "interview/dietaryhistory/QuestionPane.h"

#include <gtest/gtest.h>

namespace {

using namespace DietHistoryTest;
using QuestionPane::Questions;

// The expected answers are traced by the row labels: a node that matches nothing in the checklist
// still asks frequency and quantity, a leaf asks the same two, and a group asks for refinement or
// nothing.
TEST(QuestionChoice, FollowsTheKindOfTheCurrentNode)
{
    // The node's values read in order: it answers a checklist node, it is a group there, it is a
    // cut-off node, and the number of additions on offer. The leaf rows have the cut-off flag set
    // and still get no refinement question, and the last row has 3 additions on offer but a group
    // does not ask about them.
    const struct {
        const char *what;
        QuestionPane::CurrentNode node;
        Questions shown; // frequency, quantity, refinement, additions
    } cases[] = {
        {"answers no checklist node", {false, false, false, 0}, {true, true, false, false}},
        {"a checklist leaf with additions on offer", {true, false, true, 2}, {true, true, false, true}},
        {"a checklist leaf without additions", {true, false, true, 0}, {true, true, false, false}},
        {"a group that is a cut-off node", {true, true, true, 0}, {false, false, true, false}},
        {"a group that is no cut-off node", {true, true, false, 3}, {false, false, false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuestionPane::ChooseQuestions(c.node), c.shown) << c.what;
}

// The same choice, made from a summary node, the checklist and a count of additions on offer
// instead of ready-made flags.
TEST(QuestionChoice, ReadsTheSummaryNodeAndTheChecklist)
{
    WiredMeal meal(BreadAndMilk());
    meal.Tick("K1");
    meal.Tick("K2");
    // SetNodeAddition takes no food argument and grows the addition under the selected summary
    // node, so White has to be selected before the call that creates K2-A1.
    meal.summary.Tree().Select(meal.Summarised("K2"));
    meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Butter"), true);
    const Questions leaf{true, true, false, false};
    const Questions group{false, false, true, false};
    EXPECT_EQ(QuestionPane::ChooseQuestions(meal.Summarised("K1"), &meal.checklist, 0), group);
    EXPECT_EQ(QuestionPane::ChooseQuestions(meal.Summarised("K2"), &meal.checklist, 0), leaf);
    // The count of 4 does not bring up the additions question, because K2-A1 has no checklist node
    // of its own.
    EXPECT_EQ(QuestionPane::ChooseQuestions(meal.Summarised("K2-A1"), &meal.checklist, 4), leaf)
        << "an addition answers no checklist node";
    // The summary node holds its own copy of the record, so clearing the flag here leaves the
    // checklist's record as it was. The answer still drops from refinement to nothing, which shows
    // that the flag is read from the summary side.
    meal.Summarised("K1")->Record()->IsPass1CutoffNode = false; // as for a restored node
    const Questions nothing{false, false, false, false};
    EXPECT_EQ(QuestionPane::ChooseQuestions(meal.Summarised("K1"), &meal.checklist, 0), nothing);
}

// Next waits for both texts when frequency and quantity are shown. Refinement and additions hold
// nothing back, so the cut-off group and the pane without questions have Next enabled with both
// texts empty.
TEST(NextButtons, WaitForTheShownFrequencyAndQuantity)
{
    const struct {
        Questions shown;
        const char *frequency;
        const char *quantity;
        bool enabled;
    } cases[] = {
        {{true, true, false, false}, "", "", false},
        {{true, true, false, false}, "Daily", "", false},
        {{true, true, false, false}, "", "2", false},
        {{true, true, false, false}, "Daily", "2", true},
        {{false, false, true, false}, "", "", true},
        {{false, false, false, false}, "", "", true},
        {{true, true, false, true}, "Daily", "1", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuestionPane::NextEnabled(c.shown, QString::fromUtf8(c.frequency), QString::fromUtf8(c.quantity)),
                  c.enabled)
            << c.frequency << "/" << c.quantity;
}

// Frequency and quantity have fixed heights here, 1000 and 2000, while refinement and additions
// get what the pane has left. The expected tops and heights below all follow from these numbers.
QuestionPane::StepsInput questionPaneOf(Questions shown, int32_t width = 4000, int32_t height = 6000)
{
    QuestionPane::StepsInput in;
    in.innerWidth = width;
    in.innerHeight = height;
    in.frequencyHeight = 1000;
    in.quantityHeight = 2000;
    in.shown = shown;
    return in;
}

// Writes each visible step as caption@top, so that one list comparison checks the numbering, the
// positions and that no further step is shown.
QStringList stepLabelsOf(const QuestionPane::StepsLayout &l)
{
    QStringList out;
    for (const auto &s : l.steps)
        if (s.visible)
            out << QStringLiteral("%1@%2").arg(s.caption).arg(s.top);
    return out;
}

TEST(QuestionSteps, StackTheShownQuestionsWithTheirNumbers)
{
    // The top bar is 420 high and each shown question is followed by a gap of
    // 4 pixels of 15 twips; the column starts at 225 and keeps 150 free on the right.
    const auto leaf = QuestionPane::ArrangeSteps(questionPaneOf({true, true, false, false}));
    // The width is 4000 - 225 - 150 = 3625.
    EXPECT_EQ(leaf.navigation, (TwipsRect{225, 0, 3625, 420}));
    // The tops add up from the bar: 420 + 60 = 480 for frequency, 480 + 1000 + 60 = 1540 for
    // quantity, and 1540 + 2000 + 60 = 3600 for whatever comes next.
    EXPECT_EQ(leaf.frequency, (TwipsRect{225, 480, 3625, 1000}));
    EXPECT_EQ(leaf.quantity, (TwipsRect{225, 1540, 3625, 2000}));
    EXPECT_EQ(stepLabelsOf(leaf), (QStringList{"1@480", "2@1540"}));
    EXPECT_EQ(leaf.bottomBar, (TwipsRect{225, 3600, 3625, 420}));
    EXPECT_TRUE(leaf.bottomBarVisible);
    // The step number is as wide as the margin left of the column.
    EXPECT_EQ(leaf.steps[0].width, 225);

    const auto withAdditions = QuestionPane::ArrangeSteps(questionPaneOf({true, true, false, true}));
    EXPECT_EQ(withAdditions.additions, (TwipsRect{225, 3600, 3625, 1880})); // 6000 - 3600 - 100 - 420
    EXPECT_EQ(stepLabelsOf(withAdditions), (QStringList{"1@480", "2@1540", "3@3600"}));
    // The bar follows the additions block and its gap: 3600 + 1880 + 60 = 5540.
    EXPECT_EQ(withAdditions.bottomBar.top, 5540);

    const auto cutoff = QuestionPane::ArrangeSteps(questionPaneOf({false, false, true, false}));
    // Refinement alone starts right under the top bar and takes the remaining height: 6000 - 480 -
    // 100 - 420 = 5000. It also becomes step 1, since numbers go to shown questions and not to
    // fixed places.
    EXPECT_EQ(cutoff.refinement, (TwipsRect{225, 480, 3625, 5000}));
    EXPECT_EQ(stepLabelsOf(cutoff), QStringList{"1@480"});
    EXPECT_TRUE(cutoff.bottomBarVisible);

    const auto none = QuestionPane::ArrangeSteps(questionPaneOf({false, false, false, false}));
    EXPECT_EQ(none.stepCount, 0);
    EXPECT_TRUE(stepLabelsOf(none).isEmpty());
    EXPECT_FALSE(none.bottomBarVisible);

    // With both stretching questions shown, the 1880 left after quantity is halved to 940 each,
    // and additions start at 3600 + 940 + 60 = 4600.
    const auto design = QuestionPane::ArrangeSteps(questionPaneOf({true, true, true, true}));
    EXPECT_EQ(design.refinement, (TwipsRect{225, 3600, 3625, 940}));
    EXPECT_EQ(design.additions, (TwipsRect{225, 4600, 3625, 940}));
    EXPECT_EQ(stepLabelsOf(design), (QStringList{"1@480", "2@1540", "3@3600", "4@4600"}));
}

TEST(QuestionSteps, ANarrowOrLowPaneGivesZeroSizes)
{
    // 300 - 225 - 150 is negative, so the widths are held at 0.
    const auto narrow = QuestionPane::ArrangeSteps(questionPaneOf({true, true, false, false}, 300));
    EXPECT_EQ(narrow.navigation.width, 0);
    EXPECT_EQ(narrow.frequency.width, 0);
    EXPECT_EQ(narrow.bottomBar.width, 0);
    // The fixed questions already reach down to 3600 in a pane 1000 high, so nothing is left for
    // the two that stretch.
    const auto low = QuestionPane::ArrangeSteps(questionPaneOf({true, true, true, true}, 4000, 1000));
    EXPECT_EQ(low.refinement.height, 0);
    EXPECT_EQ(low.additions.height, 0);
}

} // namespace
