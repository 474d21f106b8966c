// The answer summary beside a checklist: the ticked foods mirrored in the order
// first ticked, the additions grown under a food, and the cursor that Next and
// Back move from answer stop to answer stop.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace DietHistoryTest;

// Unticking keeps the food's node and clears its tick, so ticking Wholemeal again finds the old
// node in its old place before White instead of adding a second one at the end. The node opens and
// closes with its tick.
TEST(SummaryMirror, KeepsOneNodePerFoodInThePlaceItWasFirstTicked)
{
    WiredMeal meal(BreadAndMilk());
    meal.Tick("K1");
    meal.Tick("K3"); // Wholemeal before White, though the checklist lists White first
    meal.Tick("K2");
    meal.Tick("K3", false);
    EXPECT_EQ(Shape(meal.summary.Tree()), (QStringList{"Bread*", "Bread > Wholemeal", "Bread > White*"}));
    EXPECT_FALSE(meal.Summarised("K3")->Expanded());
    meal.Tick("K3");
    EXPECT_EQ(Shape(meal.summary.Tree()), (QStringList{"Bread*", "Bread > Wholemeal*", "Bread > White*"}));
    EXPECT_EQ(meal.summary.Tree().Count(), 3);
    EXPECT_TRUE(meal.Summarised("K3")->Expanded());
}

TEST(SummaryMirror, CopiesTheChecklistRecordAndRaisesNoEvent)
{
    WiredMeal meal(BreadAndMilk());
    // Listening starts before the tick, so an event raised while the node is being created would
    // be caught.
    SummaryEvents events(meal.summary);
    meal.Tick("K4");
    const CheckListNode *record = meal.Summarised("K4")->Record();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->FullName, QStringLiteral("Milk"));
    EXPECT_EQ(record->NodeID, 4);
    EXPECT_EQ(record->AdditionsID, 7);
    EXPECT_TRUE(record->IsPass1CutoffNode);
    // Because the record is a copy, a quantity or frequency written to a summary node does not
    // reach the checklist's record.
    EXPECT_NE(record, meal.Listed("K4")->Record()) << "a copy, not the checklist's record";
    EXPECT_TRUE(events.seen.isEmpty());
}

// White's parent in the checklist is Bread, but Bread has no summary node to hang it under. The
// food is still recorded, and no unticked Bread is made up for it.
TEST(SummaryMirror, PutsAFoodWhoseGroupWasNeverTickedAtTheTopLevel)
{
    WiredMeal meal(BreadAndMilk());
    meal.Tick("K2");
    EXPECT_EQ(Shape(meal.summary.Tree()), QStringList{"White*"});
}

// SetNodeCheck must lead to the same summary as the ticks the other tests make.
TEST(SummaryMirror, FollowsTicksFromCodeToo)
{
    WiredMeal meal(BreadAndMilk());
    meal.checklist.SetNodeCheck(QStringLiteral("K1"), true);
    meal.checklist.SetNodeCheck(QStringLiteral("K2"), true);
    EXPECT_EQ(Shape(meal.summary.Tree()), (QStringList{"Bread*", "Bread > White*"}));
}

// Next and Back stop at these nodes. A group with foods under it is passed over, since its foods
// are the ones to be answered.
TEST(SummaryAnswerStops, AreTickedLeavesAndFoodsWithAdditions)
{
    WiredMeal meal(BreadAndMilk());
    meal.Tick("K1");
    meal.Tick("K2");
    meal.Tick("K4");
    EXPECT_FALSE(AnswerSummary::IsAnswerStop(meal.Summarised("K1"))) << "a group with a food under it";
    EXPECT_TRUE(AnswerSummary::IsAnswerStop(meal.Summarised("K2")));
    EXPECT_TRUE(AnswerSummary::IsAnswerStop(meal.Summarised("K4"))) << "a ticked group without foods";
    // The node stays in the summary after unticking, so the tick has to be tested as well as the
    // lack of foods.
    meal.Tick("K4", false);
    EXPECT_FALSE(AnswerSummary::IsAnswerStop(meal.Summarised("K4")));
    meal.summary.Tree().Select(meal.Summarised("K2"));
    meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Butter"), true);
    // White now has a node under it, as Bread has, but that node is an addition and not a food, so
    // White remains a stop.
    EXPECT_TRUE(AnswerSummary::IsAnswerStop(meal.Summarised("K2"))) << "a food with an addition";
}

// Bread with Crumpet, Toast (F, with the additions Butter and Jam) and Roll
// (G), and Milk, all ticked but Milk.
class SummaryWalk : public ::testing::Test {
protected:
    // Milk is left unticked so that one checklist node, K5, has no counterpart in the summary.
    SummaryWalk() : meal({{1, "Bread"}, {2, "Crumpet", 1}, {3, "Toast", 1}, {4, "Roll", 1}, {5, "Milk"}})
    {
        for (const char *key : {"K1", "K2", "K3", "K4"})
            meal.Tick(key);
        // Both additions go to the selected food, so Toast is selected once before them. The first
        // call does not move the selection, or Jam would land elsewhere.
        meal.summary.Tree().Select(meal.Summarised("K3"));
        meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Butter"), true);
        meal.summary.SetNodeAddition(QStringLiteral("A2"), QStringLiteral("Jam"), true);
    }
    // Needs a selected node. Tests that clear the selection compare Selected() with nullptr
    // instead of calling this.
    QString Current() const { return meal.summary.Tree().Selected()->Text(); }
    WiredMeal meal;
};

// The walk goes down the tree in order, a food first and then its additions. Bread is not met
// because it has foods under it.
TEST_F(SummaryWalk, NextGoesIntoTheAdditionsAndOnToTheNextFood)
{
    meal.summary.Tree().Select(meal.Summarised("K2"));
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        meal.summary.GotoNext();
        visited << Current();
    }
    EXPECT_EQ(visited, (QStringList{"Toast", "with Butter", "with Jam", "Roll"}));
}

// Back is not the exact reverse of Next: from Roll it lands on Toast first, then goes through its
// additions from last to first, and leaves for Crumpet from Butter.
TEST_F(SummaryWalk, BackReachesTheFoodBeforeItsAdditions)
{
    meal.summary.Tree().Select(meal.Summarised("K4"));
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        meal.summary.GotoPrevious();
        visited << Current();
    }
    EXPECT_EQ(visited, (QStringList{"Toast", "with Jam", "with Butter", "Crumpet"}));
}

// A step of the cursor raises the same two events as a click and also carries the tick over to the
// checklist.
TEST_F(SummaryWalk, RaisesNodeClickThenAfterNodeClickAndTellsTheChecklist)
{
    meal.summary.Tree().Select(meal.Summarised("K3"));
    // Set on the node directly and not through the checklist, so the summary does not hear of it
    // and Toast stays ticked there.
    meal.Listed("K3")->SetChecked(false); // the checklist has drifted
    SummaryEvents events(meal.summary);
    meal.summary.GotoNext();
    // Take hands over the events seen so far and empties the list, so a later check covers just
    // what came after.
    EXPECT_EQ(events.Take(), (QStringList{"Click(K3-A1)", "After(K3-A1)"}));
    EXPECT_TRUE(meal.Listed("K3")->Checked()) << "the addition's tick reaches its food";
}

// Crumpet is the first stop, as just Bread lies before it, and Roll is the last. Select raises no
// events, so the empty list at the end speaks for the steps alone.
TEST_F(SummaryWalk, StandsStillAtEitherEndAndWithoutACurrentNode)
{
    SummaryEvents events(meal.summary);
    meal.summary.Tree().Select(meal.Summarised("K4"));
    meal.summary.GotoNext();
    EXPECT_EQ(Current(), QStringLiteral("Roll"));
    meal.summary.Tree().Select(meal.Summarised("K2"));
    meal.summary.GotoPrevious();
    EXPECT_EQ(Current(), QStringLiteral("Crumpet"));
    meal.summary.Tree().Select(nullptr);
    meal.summary.GotoNext();
    meal.summary.GotoPrevious();
    EXPECT_EQ(meal.summary.Tree().Selected(), nullptr);
    EXPECT_TRUE(events.seen.isEmpty());
}

TEST_F(SummaryWalk, AnAdditionGivenTwiceChangesOnlyItsTick)
{
    meal.summary.Tree().Select(meal.Summarised("K3"));
    SummaryEvents events(meal.summary);
    // The key matches A1 regardless of case. The existing addition keeps its caption and its name,
    // and Margarine is ignored; its tick is the one thing that changes.
    meal.summary.SetNodeAddition(QStringLiteral("a1"), QStringLiteral("Margarine"), false);
    EXPECT_EQ(Shape(meal.summary.Tree()),
              (QStringList{"Bread*", "Bread > Crumpet*", "Bread > Toast*", "Bread > Toast > with Butter",
                           "Bread > Toast > with Jam*", "Bread > Roll*"}));
    EXPECT_EQ(meal.Summarised("K3-A1")->Record()->FullName, QStringLiteral("Butter"));
    EXPECT_TRUE(events.seen.isEmpty());
    EXPECT_TRUE(meal.Listed("K3")->Checked()) << "the checklist is not told";

    meal.summary.Tree().Select(nullptr);
    meal.summary.SetNodeAddition(QStringLiteral("A3"), QStringLiteral("Honey"), true);
    // Without a current food the call adds nothing. The six are Bread, Crumpet, Toast, its two
    // additions and Roll.
    EXPECT_EQ(meal.summary.Tree().Count(), 6);
}

TEST_F(SummaryWalk, AClickOnAnUntickedAdditionUnticksItsFood)
{
    meal.summary.Tree().Select(meal.Summarised("K3"));
    // This changes the addition's tick alone. It is the click below that passes the tick on to the
    // food, in the checklist and in the summary.
    meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Butter"), false);
    SummaryEvents events(meal.summary);
    meal.summary.UserClickedNode(meal.Summarised("K3-A1"));
    EXPECT_FALSE(meal.Listed("K3")->Checked());
    EXPECT_FALSE(meal.Summarised("K3")->Checked());
    EXPECT_EQ(events.Take(), (QStringList{"Click(K3-A1)", "After(K3-A1)"}));
}

// A change of tick raises Check and neither Click nor After. Roll's node closes but stays in the
// summary.
TEST_F(SummaryWalk, UntickingInTheSummaryUnticksTheChecklistNode)
{
    SummaryEvents events(meal.summary);
    meal.summary.UserChangedCheck(meal.Summarised("K4"), false);
    EXPECT_FALSE(meal.Listed("K4")->Checked());
    EXPECT_FALSE(meal.Summarised("K4")->Expanded());
    EXPECT_EQ(events.Take(), QStringList{"Check(K4)"});

    // The tick goes to the food the addition belongs to, though Butter, the other addition, is
    // still ticked.
    meal.summary.UserChangedCheck(meal.Summarised("K3-A2"), false);
    EXPECT_FALSE(meal.Summarised("K3")->Checked()) << "unticking an addition unticks its food";
}

TEST_F(SummaryWalk, AClickInTheChecklistMovesTheCursorWhereTheSummaryHasTheFood)
{
    SummaryEvents events(meal.summary);
    meal.checklist.UserClickedNode(meal.Listed("K2"));
    EXPECT_EQ(Current(), QStringLiteral("Crumpet"));
    EXPECT_EQ(events.Take(), (QStringList{"Click(K2)", "After(K2)"}));
    // Milk has no summary node, so the cursor stays on Crumpet and no event is raised.
    meal.checklist.UserClickedNode(meal.Listed("K5"));
    EXPECT_EQ(Current(), QStringLiteral("Crumpet"));
    EXPECT_TRUE(events.seen.isEmpty());
}

TEST_F(SummaryWalk, TheRightClickMenuNamesTheCurrentAnswer)
{
    meal.Summarised("K3")->Record()->Qty = QStringLiteral("2 slices");
    meal.summary.Tree().Select(meal.Summarised("K3"));
    // An unanswered value leaves its label with nothing after it, here fq=. Without a current node
    // there is no caption at all, which differs from an empty one.
    EXPECT_EQ(meal.summary.PopupCaption(), QStringLiteral("Toast  qty=2 slices  fq="));
    meal.summary.Tree().Select(nullptr);
    EXPECT_FALSE(meal.summary.PopupCaption().has_value());
}

TEST_F(SummaryWalk, ACaptionFollowsTheRecordAndAnnouncesTheUpdate)
{
    InterviewNode *toast = meal.Summarised("K3");
    toast->Record()->Fq = QStringLiteral("3W");
    toast->Record()->Qty = QStringLiteral("2 slices");
    SummaryEvents events(meal.summary);
    // The caption is built again from the record, with the frequency before the quantity in the
    // brackets. Code that changes a record has to make this call for the new answer to show.
    meal.summary.UpdateNodeCaption(toast);
    EXPECT_EQ(toast->Text(), QStringLiteral("Toast [3W, 2 slices]"));
    EXPECT_EQ(events.Take(), QStringList{"Update(K3)"});
}

// An addition's key is the food's key, a dash and its own, so K3-A2 leads back to K3, while a
// food's key is returned unchanged.
TEST_F(SummaryWalk, KeysNameTheChecklistNodeTheyBelongTo)
{
    EXPECT_EQ(AnswerSummary::BaseKey(meal.Summarised("K3-A2")), QStringLiteral("K3"));
    EXPECT_EQ(AnswerSummary::BaseKey(meal.Summarised("K3")), QStringLiteral("K3"));
    EXPECT_TRUE(AnswerSummary::IsAdditionNode(meal.Summarised("K3-A2")));
    EXPECT_FALSE(AnswerSummary::IsAdditionNode(meal.Summarised("K3")));
    // The word "with" belongs to the caption and is not part of the recorded name.
    EXPECT_EQ(meal.Summarised("K3-A2")->Record()->FullName, QStringLiteral("Jam"));
}

} // namespace
