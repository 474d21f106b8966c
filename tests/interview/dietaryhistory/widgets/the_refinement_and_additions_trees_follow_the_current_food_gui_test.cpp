// The refinement question on screen asks about a food group's sub-items with
// the checklist's ticks, and a tick in its tree ticks the checklist; the
// additions question's tree stays empty, as nothing fills it yet.
#include "tests/interview/dietaryhistory/widgets/QuestionControlsFixture.h"
#include "tests/interview/dietaryhistory/DietHistoryDatabase.h"

#include "interview/dietaryhistory/widgets/InterviewTreeView.h"
#include "interview/dietaryhistory/widgets/TIVENAdditions.h"
#include "interview/dietaryhistory/widgets/TIVENRefineCtl.h"

#include <QSignalSpy>

namespace {

using namespace DietHistoryTest;

// Drives the refinement and additions controls through a wired meal, whose checklist and summary
// supply the clicks they answer. A click on a node there sets a control's caption and tree, and a
// tick in the refinement tree travels back to the checklist node and on to the summary. The
// controls hold pointers into the meal, so each fixture declares the meal first and it is
// destroyed last. The tests on a stored diet record repeat the caption check for five meals and
// need the layout switch on while they run.
class RefinementControl : public InterviewLayoutOn {
protected:
    // Each entry is a node number, a name and, below the top, the parent's number: {5, "Sliced",
    // 2} is K5 under White (K2), which is under Bread (K1). The third level lets a test move from
    // the group's tree to that of one sub-item.
    RefinementControl()
        : meal({{1, "Bread"}, {2, "White", 1}, {5, "Sliced", 2}, {6, "Unsliced", 2}, {3, "Wholemeal", 1}, {4, "Milk"}})
    {
        refiner.setMealChecklist(&meal.checklist);
        refiner.resize(320, 240);
        refiner.show();
    }
    // Goes from the key to the node of the question's own tree and from there to its widget item.
    // A rebuild replaces the items, so look one up afresh for each click instead of keeping the
    // pointer.
    QTreeWidgetItem *shown(const char *key) { return tree().itemOf(refiner.Question().Tree().FindNode(QString::fromUtf8(key))); }
    InterviewTreeView &tree() { return *refiner.TreeView(); }

    WiredMeal meal;
    TIVENRefineCtl refiner;
};

TEST_F(RefinementControl, AGroupClickedShowsItsSubItemsWithTheirTicksUnderTheQuestion)
{
    EXPECT_EQ(ShownCaption(*refiner.Label()), QStringLiteral("label"));
    EXPECT_TRUE(tree().checkBoxes());
    // Both ticks are made before the group is clicked, so the tree has to pick them up while it is
    // being built.
    meal.Tick("K1");
    meal.Tick("K2");
    meal.checklist.UserClickedNode(meal.Listed("K1"));
    EXPECT_EQ(ShownCaption(*refiner.Label()),
              QStringLiteral("What types of |*Bread*| would you eat most often at |*breakfast*|?"));
    // In these texts "*" marks a tick and "+" an open item. Bread is ticked too but is not listed,
    // because the tree holds only what lies below the clicked group.
    EXPECT_EQ(ShownTree(tree()), (QStringList{"White*+", "White > Sliced", "White > Unsliced", "Wholemeal"}));
    // The tree takes all the height the label leaves: with a label 40 high it would be at y 40 and
    // 200 high in this 240 high control.
    EXPECT_EQ(tree().geometry(), QRect(0, refiner.Label()->height(), refiner.width(),
                                       refiner.height() - refiner.Label()->height()));
    EXPECT_FALSE(tree().rootIsDecorated());

}

TEST_F(RefinementControl, ATickInItsTreeTicksTheChecklistNodeAndOpensItsParent)
{
    meal.checklist.UserClickedNode(meal.Listed("K1"));
    QSignalSpy announced(&refiner, &TIVENRefineCtl::NodeCheck);
    // Has to be closed beforehand, or the check after the click could not credit the opening to
    // the tick.
    ASSERT_FALSE(meal.Listed("K1")->Expanded());
    ClickCheckBox(tree(), shown("K3"));
    EXPECT_TRUE(meal.Listed("K3")->Checked());
    EXPECT_TRUE(meal.Listed("K1")->Expanded()) << "its parent opens in the checklist";
    EXPECT_NE(meal.Summarised("K3"), nullptr) << "the summary records it";
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(ShownTree(tree()), (QStringList{"White", "White > Sliced", "White > Unsliced", "Wholemeal*"}));

    // The group is still the selected node here, so ticking White opens it in place and does not
    // replace the tree by its sub-items.
    ClickCheckBox(tree(), shown("K2"));
    EXPECT_EQ(ShownTree(tree()).first(), QStringLiteral("White*+")) << "a ticked sub-item with its own opens";
    ClickCheckBox(tree(), shown("K3"));
    EXPECT_FALSE(meal.Listed("K3")->Checked());
}

TEST_F(RefinementControl, ATickOfTheChecklistsSelectedSubItemShowsThatItemsOwnSubItems)
{
    meal.checklist.UserClickedNode(meal.Listed("K1"));
    meal.checklist.UserClickedNode(meal.Listed("K2"));
    // The four are White, Sliced, Unsliced and Wholemeal. Only the caption follows the click to
    // White; the tree changes with the tick below.
    EXPECT_EQ(ShownTree(tree()).size(), 4) << "a node below the top keeps the group's tree";
    EXPECT_TRUE(ShownCaption(*refiner.Label()).contains(QStringLiteral("|*White*|")));
    // The tree is rebuilt from inside the click on its own item.
    ClickCheckBox(tree(), shown("K2"));
    EXPECT_EQ(ShownTree(tree()), (QStringList{"Sliced", "Unsliced"}));
    // Lets the event loop run, so that work the rebuild left pending is done before the next click
    // on a new item.
    QTest::qWait(1);
    ClickCheckBox(tree(), shown("K5"));
    EXPECT_TRUE(meal.Listed("K5")->Checked());
}

// The meal pages of a diet record made from the wizard template.
class RefinementOnEveryMeal : public DietHistoryDatabase {
protected:
    void SetUp() override
    {
        DietHistoryDatabase::SetUp();
        MainModule::TivenLayoutMode = true;
    }
    void TearDown() override
    {
        // The switch is static and outlives the fixture, so it has to be cleared or later tests in
        // the same program would run with it on.
        MainModule::TivenLayoutMode = false;
        DietHistoryDatabase::TearDown();
    }
};

TEST_F(RefinementOnEveryMeal, TheQuestionNamesBreakfastOnEveryPage)
{
    Open();
    DocumentClass &record = Document(kRecord);
    for (const char *mealName : {"Brekfast", "Lunch", "Dinner", "Snacks", "Beverages"}) {
        MealPanes meal(record, QString::fromUtf8(mealName));
        // Never shown: its caption is still wrapped at the width it was given.
        TIVENRefineCtl refiner;
        refiner.resize(600, 240);
        refiner.setMealChecklist(&meal.checklist);
        // The checklist must be set before this click, since the click is what makes the question
        // fill its caption and tree.
        meal.checklist.UserClickedNode(meal.checklist.getNode(QStringLiteral("K1")));
        EXPECT_EQ(ShownCaption(*refiner.Label()),
                  QStringLiteral("What types of |*Bread*| would you eat most often at |*breakfast*|?"))
            << mealName;
        EXPECT_EQ(ShownTree(*refiner.TreeView()), (QStringList{"White", "Wholemeal"})) << mealName;
    }
}

// The additions question listens to the summary, not the checklist, so a food has to be ticked
// first and then clicked in the summary.
class AdditionsControl : public InterviewLayoutOn {
protected:
    AdditionsControl() : meal(BreadAndMilk())
    {
        additions.setSummaryChecklist(&meal.summary);
        additions.resize(320, 240);
        additions.show();
    }
    WiredMeal meal;
    TIVENAdditions additions;
};

TEST_F(AdditionsControl, EveryFoodAnnouncedLeavesTheTreeEmptyUnderItsQuestion)
{
    meal.Tick("K4");
    InterviewNode *milk = meal.Summarised("K4");
    // Checked on the node itself first, so that the 7 the control reports later is known to come
    // from the clicked food.
    ASSERT_EQ(AnswerSummary::cln(milk)->AdditionsID, 7);
    meal.summary.UserClickedNode(milk);
    EXPECT_EQ(ShownCaption(*additions.Label()), QStringLiteral("What would you usually eat with |*Milk*| at |*breakfast*|?"));
    EXPECT_EQ(additions.AdditionID(), 7);
    EXPECT_EQ(additions.count(), 0);
    EXPECT_EQ(additions.TreeView()->topLevelItemCount(), 0);
    EXPECT_TRUE(additions.TreeView()->checkBoxes());
    EXPECT_EQ(additions.TreeView()->geometry(),
              QRect(0, additions.Label()->height(), additions.width(), additions.height() - additions.Label()->height()));

    // An addition of the summary is asked about by its own name.
    meal.summary.SetNodeAddition(QStringLiteral("K8"), QStringLiteral("Sugar"), true);
    // An addition's key in the summary joins the food's key and its own: K8 added while K4 is the
    // clicked node is found as "K4-K8".
    meal.summary.UserClickedNode(meal.Summarised("K4-K8"));
    EXPECT_EQ(ShownCaption(*additions.Label()), QStringLiteral("What would you usually eat with |*Sugar*| at |*breakfast*|?"));
    EXPECT_EQ(additions.count(), 0);
}

} // namespace
