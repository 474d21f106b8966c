// The refinement question over a food group's sub-items, whose ticks reach the
// checklist, and the additions question, whose tree nothing fills yet.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include "interview/dietaryhistory/AdditionsQuestion.h"
#include "interview/dietaryhistory/RefinementQuestion.h"

#include <gtest/gtest.h>

namespace {

using namespace DietHistoryTest;

// Bread with White (Sliced, Unsliced under it) and Wholemeal, and Milk.
class Refinement : public ::testing::Test {
protected:
    // Each entry gives a number, a name and the number of its parent, and a node's key is K
    // followed by its number. The refiner has to be given the checklist before a test clicks,
    // since it takes its group from the checklist's clicks.
    Refinement()
        : meal({{1, "Bread"}, {2, "White", 1}, {5, "Sliced", 2}, {6, "Unsliced", 2}, {3, "Wholemeal", 1}, {4, "Milk"}})
    {
        refiner.setChecklist(&meal.checklist);
    }
    // Declared before the refiner, so it is destroyed after it and the checklist outlives the
    // question that was given its address.
    WiredMeal meal;
    RefinementQuestion refiner;
};

TEST_F(Refinement, AGroupClickedAsksAboutItsSubItemsWithTheirTicks)
{
    // Until a group has been clicked the question still has its placeholder text.
    EXPECT_EQ(refiner.Question(), QStringLiteral("label"));
    meal.Tick("K1");
    meal.Tick("K2");
    meal.checklist.UserClickedNode(meal.Listed("K1"));
    // Bars separate the runs of the caption and <b> marks a bold run.
    EXPECT_EQ(refiner.Question(),
              QStringLiteral("What types of |<b>Bread| would you eat most often at |<b>breakfast|?"));
    // The group itself is left out of the tree and its sub-items become the top level. Milk, which
    // lies outside Bread, does not appear.
    EXPECT_EQ(Shape(refiner.Tree()),
              (QStringList{"White*", "White > Sliced", "White > Unsliced", "Wholemeal"}));
    EXPECT_TRUE(refiner.Tree().FindNode(QStringLiteral("K2"))->Expanded());
    // Nodes of this tree carry no record, so code that handles them has to allow for a null
    // Record().
    EXPECT_EQ(refiner.Tree().FindNode(QStringLiteral("K2"))->Record(), nullptr);
}

// Ticks go through the refiner's own node, and the checklist node with the same key must follow.
TEST_F(Refinement, ATickReachesTheChecklistAndOpensItsParentThere)
{
    meal.checklist.UserClickedNode(meal.Listed("K1"));
    int announced = 0;
    QObject::connect(&refiner, &RefinementQuestion::NodeCheck, &refiner, [&](InterviewNode *) { ++announced; });
    refiner.UserChangedCheck(refiner.Tree().FindNode(QStringLiteral("K3")), true);
    EXPECT_TRUE(meal.Listed("K3")->Checked());
    EXPECT_TRUE(meal.Listed("K1")->Expanded());
    EXPECT_EQ(announced, 1);
    // The count covers White, Sliced, Unsliced and Wholemeal. As Bread is the checklist's selected
    // node and not Wholemeal, the tick leaves the tree standing, which is why the same node can be
    // looked up again and unticked.
    EXPECT_EQ(refiner.Tree().Count(), 4) << "not rebuilt";
    refiner.UserChangedCheck(refiner.Tree().FindNode(QStringLiteral("K3")), false);
    EXPECT_FALSE(meal.Listed("K3")->Checked());

    refiner.UserChangedCheck(refiner.Tree().FindNode(QStringLiteral("K2")), true);
    EXPECT_TRUE(refiner.Tree().FindNode(QStringLiteral("K2"))->Expanded()) << "a ticked sub-item with its own opens";
}

// The question and the tree can be about different nodes: after the second click the text names
// White while the tree still shows the sub-items of Bread.
TEST_F(Refinement, ATickOfTheChecklistsSelectedSubItemRebuildsFromIt)
{
    meal.checklist.UserClickedNode(meal.Listed("K1"));
    meal.checklist.UserClickedNode(meal.Listed("K2")); // selected in the checklist
    EXPECT_EQ(Shape(refiner.Tree()).size(), 4) << "a node below the top keeps the group's tree";
    EXPECT_EQ(refiner.Question(),
              QStringLiteral("What types of |<b>White| would you eat most often at |<b>breakfast|?"));
    int announced = 0;
    QObject::connect(&refiner, &RefinementQuestion::NodeCheck, &refiner, [&](InterviewNode *) { ++announced; });
    // Ticking the node that is selected in the checklist rebuilds the tree from that node. The
    // node passed in is gone when the call returns, so it must not be used afterwards, and
    // NodeCheck is not raised for it.
    refiner.UserChangedCheck(refiner.Tree().FindNode(QStringLiteral("K2")), true);
    EXPECT_EQ(Shape(refiner.Tree()), (QStringList{"Sliced", "Unsliced"}));
    EXPECT_EQ(announced, 0) << "the ticked node went with the old tree";
}

TEST_F(Refinement, TheSummarysNextMakesTheGroupCurrent)
{
    meal.Tick("K1");
    meal.Tick("K4");
    meal.summary.Tree().Select(meal.Summarised("K4"));
    // The step back moves the summary's cursor from Milk to Bread, the checklist selects the same
    // node, and the refiner follows the checklist as it does for a click.
    meal.summary.GotoPrevious(); // Bread has no foods ticked: an answer stop
    EXPECT_EQ(meal.checklist.Tree().Selected(), meal.Listed("K1"));
    EXPECT_EQ(Shape(refiner.Tree()).size(), 4);
    EXPECT_TRUE(refiner.Question().contains(QStringLiteral("|<b>Bread|")));
}

// A node without sub-items still renews the question text, even though there is nothing to offer
// under it.
TEST_F(Refinement, ALeafGroupGivesAnEmptyTree)
{
    meal.checklist.UserClickedNode(meal.Listed("K4"));
    EXPECT_EQ(refiner.Tree().Count(), 0);
    EXPECT_TRUE(refiner.Question().contains(QStringLiteral("|<b>Milk|")));
}

// QuestionChanged is raised once for the click, and the tree has no entries either for a food or
// for an addition.
TEST(Additions, TheTreeStaysEmptyAndTheQuestionNamesTheNode)
{
    WiredMeal meal({{1, "Toast"}});
    meal.Tick("K1");
    AdditionsQuestion additions;
    additions.setSummaryChecklist(&meal.summary);
    int laidOut = 0;
    QObject::connect(&additions, &AdditionsQuestion::QuestionChanged, &additions, [&] { ++laidOut; });
    meal.summary.UserClickedNode(meal.Summarised("K1"));
    EXPECT_EQ(additions.count(), 0);
    EXPECT_EQ(additions.Question(), QStringLiteral("What would you usually eat with |<b>Toast| at |<b>breakfast|?"));
    EXPECT_EQ(laidOut, 1);

    meal.summary.SetNodeAddition(QStringLiteral("A1"), QStringLiteral("Butter"), true);
    meal.summary.UserClickedNode(meal.Summarised("K1-A1"));
    // The question uses the plain name Butter, not the summary's caption "with Butter".
    EXPECT_EQ(additions.Question(), QStringLiteral("What would you usually eat with |<b>Butter| at |<b>breakfast|?"));
    EXPECT_EQ(additions.count(), 0);
}

TEST(Additions, HandTheirTicksToTheSummaryAndKeepTheDatabase)
{
    WiredMeal meal({{1, "Toast"}});
    meal.Tick("K1");
    // The ticks below are handed to the summary's current food, so Toast must be selected first.
    meal.summary.Tree().Select(meal.Summarised("K1"));
    AdditionsQuestion additions;
    additions.setSummaryChecklist(&meal.summary);
    // A tree that something filled, as the question's members expect it.
    InterviewNode *butter = additions.Tree().Add(nullptr, QStringLiteral("K9"), QStringLiteral("Butter"));
    butter->SetRecord(CheckListNode());
    EXPECT_TRUE(additions.IsPass1(butter));
    additions.UserChangedCheck(butter, true);
    // The addition's key in the summary joins the food's key and its own, here K1-K9. Unticking it
    // later clears the tick and leaves the node in place.
    EXPECT_EQ(Shape(meal.summary.Tree()), (QStringList{"Toast*", "Toast > with Butter*"}));
    additions.UserChangedCheck(butter, false);
    EXPECT_FALSE(meal.Summarised("K1-K9")->Checked());

    int checks = 0;
    QObject::connect(&additions, &AdditionsQuestion::NodeCheck, &additions, [&](InterviewNode *) { ++checks; });
    additions.SetNodeCheck(QStringLiteral("K9"), false);
    // K7 is not in the tree, so this call raises no NodeCheck and leaves butter selected. The
    // single event counted comes from K9.
    additions.SetNodeCheck(QStringLiteral("K7"), true);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(additions.Tree().Selected(), butter);

    // An empty pointer is enough, since the check is that DB() hands back what setDB was given.
    // count() is 0 afterwards although a node was added to the tree above.
    auto db = std::shared_ptr<MyDatabase>();
    additions.setDB(db);
    EXPECT_EQ(additions.count(), 0);
    EXPECT_EQ(additions.DB(), db);
}

} // namespace
