// The meal checklist's answers to the interviewer's ticks: NodeCheck first,
// then one structure event; the digit keys' weekly frequencies; ticks from code;
// the colours; the pass-1 nodes and the next ticked leaf.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace DietHistoryTest;

// One tick by the interviewer and the structure event it must raise. The steps run in order on one
// checklist, so the expected event of a row depends on the ticks left by the rows above it; moving
// or adding a row changes what the later ones must expect.
struct TickStep {
    const char *key;
    bool on;
    const char *event; // what follows NodeCheck
};

// In the recorded text an Insert carries the new path and, after the bar, the ticked leaf it goes
// in front of. K4 comes first with nothing ticked after it, hence Insert(Milk|); Bread stands
// above Milk in the tree, so its own tick gives Insert(Bread|Milk). A Replace carries the new path
// and then the one it displaces.
TEST(ChecklistStructureEvents, FollowTheTickAndTheOtherTickedChildren)
{
    MealChecklist checklist;
    checklist.LoadRows(ChecklistRows(BreadAndMilk()));
    // Created after the load, so the recording begins with the first tick.
    ChecklistEvents events(checklist);
    const TickStep steps[] = {
        {"K4", true, "Insert(Milk|)"},
        {"K1", true, "Insert(Bread|Milk)"},
        {"K2", true, "Replace(Bread\\White|Bread)"},            // the first child takes its parent's place
        {"K3", true, "Insert(Bread\\Wholemeal|Milk)"},          // a second child, before the next ticked leaf
        {"K3", false, "Delete(Bread\\Wholemeal)"},
        {"K2", false, "Replace(Bread|Bread\\White)"},           // the last child gives the place back
        {"K4", false, "Delete(Milk)"},
    };
    for (const TickStep &step : steps) {
        InterviewNode *node = checklist.getNode(QString::fromUtf8(step.key));
        checklist.UserChangedCheck(node, step.on);
        // The whole list is compared, so an extra event or a structure event ahead of NodeCheck
        // fails. Each step expects just its own two entries, which relies on Take emptying the
        // recorder.
        const QStringList expected = {QStringLiteral("Check(%1)").arg(node->Key()), QString::fromUtf8(step.event)};
        EXPECT_EQ(events.Take(), expected)
            << step.key << (step.on ? " ticked" : " unticked");
        EXPECT_EQ(node->Checked(), step.on);
    }
}

TEST(ChecklistStructureEvents, UseTheShortPathsOnceAskedFor)
{
    MealChecklist checklist;
    checklist.LoadRows(ChecklistRows(BreadAndMilk()));
    // This call is more than a check: it switches the tree's paths to the comma form for what
    // follows. Without it the last event would read Bread\Wholemeal, as in the test above.
    EXPECT_EQ(checklist.ShortFullName(checklist.getNode(QStringLiteral("K2"))), QStringLiteral("Bread, White"));
    ChecklistEvents events(checklist);
    checklist.UserChangedCheck(checklist.getNode(QStringLiteral("K1")), true);
    // Wholemeal is the second child but the first one ticked, so it takes Bread's place instead of
    // being inserted beside it. What counts is the other ticked children, not the position.
    checklist.UserChangedCheck(checklist.getNode(QStringLiteral("K3")), true);
    EXPECT_EQ(events.Take(), (QStringList{QStringLiteral("Check(K1)"), QStringLiteral("Insert(Bread|)"),
                                          QStringLiteral("Check(K3)"),
                                          QStringLiteral("Replace(Bread, Wholemeal|Bread)")}));
}

// Whether a ticked child is the first is decided by comparing texts without regard to case. White
// and WHITE therefore count as the same child, and a tick on one does not see the other's tick.
TEST(ChecklistStructureEvents, DoNotCountASiblingOfTheSameTextInAnotherCase)
{
    MealChecklist checklist;
    checklist.LoadRows(ChecklistRows({{1, "Bread"}, {2, "White", 1}, {3, "WHITE", 1}}));
    ChecklistEvents events(checklist);
    checklist.UserChangedCheck(checklist.getNode(QStringLiteral("K2")), true);
    checklist.UserChangedCheck(checklist.getNode(QStringLiteral("K3")), true);
    // White is already ticked, yet the event is a Replace of Bread, not the Insert that a second
    // ticked child of another text gets. last() skips the NodeChecks and the event of K2.
    EXPECT_EQ(events.Take().last(), QStringLiteral("Replace(Bread\\WHITE|Bread)"));
    checklist.UserChangedCheck(checklist.getNode(QStringLiteral("K3")), false);
    // White is still ticked here. With a sibling of another text ticked, this would be a Delete,
    // as for Wholemeal in the first test.
    EXPECT_EQ(events.Take().last(), QStringLiteral("Replace(Bread|Bread\\WHITE)"));
}

TEST(ChecklistTicks, OpenATickedNodeAndCloseAnUntickedOneLeavingItsChildren)
{
    MealChecklist checklist;
    checklist.LoadRows(ChecklistRows(BreadAndMilk()));
    InterviewNode *bread = checklist.getNode(QStringLiteral("K1"));
    InterviewNode *white = checklist.getNode(QStringLiteral("K2"));
    checklist.UserChangedCheck(bread, true);
    EXPECT_TRUE(bread->Expanded());
    checklist.UserChangedCheck(white, true);
    // Only Bread's own tick and its open state change. Unticking a parent does not pass down to
    // its children.
    checklist.UserChangedCheck(bread, false);
    EXPECT_FALSE(bread->Expanded());
    EXPECT_TRUE(white->Checked());
    // Shape writes a child as parent > child and marks a ticked node with a star. A ticked child
    // below an unticked parent is thus a valid state, and code that looks for ticked leaves cannot
    // stop at an unticked parent.
    EXPECT_EQ(Shape(checklist.Tree()), (QStringList{"Bread", "Bread > White*", "Bread > Wholemeal", "Milk"}));
}

TEST(ChecklistColours, MarkTheTickedLeafAndGreyTheUntickedUpToTheChangedNode)
{
    MealChecklist checklist;
    checklist.LoadRows(ChecklistRows(BreadAndMilk()));
    constexpr int32_t blue = MealChecklist::TickedLeafColour;
    constexpr int32_t grey = MealChecklist::UntickedColour;
    // The values hold red in the lowest byte and blue in the highest. Grey is 0x64 = 100 red, 0x8C
    // = 140 green and 0x8C = 140 blue; read the other way round, the ticked leaf would come out
    // red.
    EXPECT_EQ(blue, 0xFF0000);   // RGB(0, 0, 255)
    EXPECT_EQ(grey, 0x8C8C64);   // RGB(100, 140, 140)
    struct Step {
        const char *key;
        bool on;
        // The expected colours after this step, in tree order. The steps share one checklist, so a
        // colour set by an earlier step stays until a later tick reaches that node.
        std::vector<int32_t> colours; // K1 to K4
    } steps[] = {
        {"K1", true, {0, 0, 0, 0}},          // a ticked node with children is black
        {"K3", true, {0, grey, blue, 0}},     // White lies before the change and is unticked
        {"K1", false, {grey, grey, blue, 0}}, // unticked: black, then grey from the walk
        {"K4", true, {grey, grey, blue, blue}},
    };
    for (const Step &step : steps) {
        // The recolouring runs from the top of the tree to the changed node and leaves the rest
        // alone. Ticking K3 turns K2 grey, but Milk, also unticked, lies after it and keeps 0.
        // Unticking K1 touches K1 alone, so K3 stays blue.
        checklist.UserChangedCheck(checklist.getNode(QString::fromUtf8(step.key)), step.on);
        std::vector<int32_t> colours;
        for (int i = 0; i < checklist.Tree().Count(); ++i)
            colours.push_back(checklist.Tree().At(i)->ForeColour());
        EXPECT_EQ(colours, step.colours) << step.key;
    }
}

TEST(ChecklistDigitKeys, SetTheWeeklyFrequencyWithoutAnyEvent)
{
    MealChecklist checklist;
    checklist.LoadRows(ChecklistRows(BreadAndMilk()));
    InterviewNode *milk = checklist.getNode(QStringLiteral("K4"));
    // The key acts on the tree's selected node; the false result tells the caller that there was
    // none to act on.
    EXPECT_FALSE(checklist.DigitKey(3)) << "no node is selected";
    checklist.Tree().Select(milk);
    // The recorder is attached after the selection, so it hears nothing but the digit keys.
    ChecklistEvents events(checklist);

    struct Step {
        int digit;
        const char *text;
        bool checked;
    } steps[] = {{3, "Milk [3 per week]", true}, {5, "Milk [5 per week]", true}, {0, "Milk", false}};
    for (const Step &step : steps) {
        // A digit above 0 ticks the node and writes the frequency behind its name; 0 removes both.
        // The 5 after the 3 must replace the old suffix: the text becomes Milk [5 per week], not a
        // name with two brackets.
        EXPECT_TRUE(checklist.DigitKey(step.digit));
        EXPECT_EQ(milk->Text(), QString::fromUtf8(step.text));
        EXPECT_EQ(milk->Checked(), step.checked);
    }
    // Unlike UserChangedCheck, this path raises not even a NodeCheck, so a listener to the
    // checklist's events does not learn of these ticks.
    EXPECT_TRUE(events.seen.isEmpty()) << events.seen.join(QLatin1Char(' ')).toStdString();
    // Milk ends unticked and is still black. The digit keys do not run the recolouring, which
    // would have turned it grey.
    EXPECT_EQ(milk->ForeColour(), 0);
}

TEST(ChecklistTicksFromCode, RaiseOnlyNodeCheckAndSelectOnlyTopLevelNodes)
{
    MealChecklist checklist;
    checklist.LoadRows(ChecklistRows(BreadAndMilk()));
    ChecklistEvents events(checklist);
    InterviewNode *milk = checklist.getNode(QStringLiteral("K4"));
    InterviewNode *bread = checklist.getNode(QStringLiteral("K1"));
    InterviewNode *white = checklist.getNode(QStringLiteral("K2"));

    // Setting the state the node already has still raises NodeCheck, so a handler cannot take the
    // event as proof of a change.
    checklist.SetNodeCheck(QStringLiteral("K4"), false); // its present state
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("Check(K4)")});
    EXPECT_EQ(checklist.Tree().Selected(), milk);

    checklist.SetNodeCheck(QStringLiteral("K2"), true);
    // White is the first ticked child of Bread, which through UserChangedCheck would add a
    // Replace. From code there is no structure event, so the caller has to bring a dependent list
    // up to date itself.
    EXPECT_EQ(events.Take(), QStringList{QStringLiteral("Check(K2)")});
    EXPECT_TRUE(white->Checked());
    EXPECT_TRUE(bread->Expanded()) << "the closed parent opens";
    EXPECT_EQ(checklist.Tree().Selected(), milk) << "a node below the top is not selected";
    // A ticked leaf stays black here, since ticks from code skip the recolouring as well.
    EXPECT_EQ(white->ForeColour(), 0);

    // A key that is not in the tree is passed over without an event.
    checklist.SetNodeCheck(QStringLiteral("K99"), true);
    EXPECT_TRUE(events.seen.isEmpty());
}

TEST(ChecklistLookups, FindSelectAndNumberTheNodes)
{
    MealChecklist checklist;
    // Id 0 belongs to a real node and gives the key K0, so it must not be taken as a mark for no
    // node.
    checklist.LoadRows(ChecklistRows({{0, "Fruit"}, {123, "Apple", 0}}));
    EXPECT_EQ(MealChecklist::NodeKey(0), QStringLiteral("K0"));
    ASSERT_NE(checklist.getNode(QStringLiteral("K0")), nullptr);
    EXPECT_EQ(checklist.NodeID(checklist.getNode(QStringLiteral("K123"))), 123);
    EXPECT_EQ(checklist.getNode(QStringLiteral("K5")), nullptr);
    // SetNode takes the bare id as text, while getNode takes the key with its K.
    checklist.SetNode(QStringLiteral("123"));
    EXPECT_EQ(checklist.Tree().Selected()->Key(), QStringLiteral("K123"));
    // An unknown id and an empty text both leave the selection on K123 instead of clearing it.
    checklist.SetNode(QStringLiteral("77"));
    checklist.SetNode(QString());
    EXPECT_EQ(checklist.Tree().Selected()->Key(), QStringLiteral("K123"));
    EXPECT_FALSE(checklist.IsBefore(1, 2));
}

TEST(ChecklistPassOne, HoldsExactlyTheTopLevelNodes)
{
    MealChecklist checklist;
    // Three levels deep, so that a grandchild is tested too: Sliced hangs below White, and neither
    // belongs to pass 1.
    checklist.LoadRows(ChecklistRows({{1, "Bread"}, {2, "White", 1}, {5, "Sliced", 2}, {4, "Milk"}}));
    for (int i = 0; i < checklist.Tree().Count(); ++i) {
        const InterviewNode *node = checklist.Tree().At(i);
        EXPECT_EQ(checklist.IsPass1(node), node->Parent() == nullptr) << node->Key().toStdString();
    }
}

TEST(ChecklistNextTickedLeaf, SkipsTickedNodesWithChildrenAndEndsAtTheLastNode)
{
    MealChecklist checklist;
    // Tea has the highest id but is loaded first, so a search that went by id instead of tree
    // order would fail the K5 case.
    checklist.LoadRows(ChecklistRows({{5, "Tea"}, {1, "Bread"}, {2, "White", 1}, {3, "Wholemeal", 1}, {4, "Milk"}}));
    // The ticks are set on the nodes themselves, without going through the checklist, because the
    // search reads just the ticked state.
    for (const char *key : {"K1", "K3", "K4"})
        checklist.getNode(QString::fromUtf8(key))->SetChecked(true);
    struct Case {
        const char *from;
        const char *next; // "" for none
    } cases[] = {{"K5", "K3"}, {"K1", "K3"}, {"K2", "K3"}, {"K3", "K4"}, {"K4", ""}};
    // From K5 the search passes K1, which is ticked but has children, and K2, which is unticked,
    // and stops at K3. The start node is never its own answer: K3 leads on to K4, and K4 leads to
    // none. It need not be ticked either, as K2 shows.
    for (const Case &c : cases) {
        const InterviewNode *from = checklist.getNode(QString::fromUtf8(c.from));
        const InterviewNode *next = checklist.GetNextCheckedNode(from);
        EXPECT_EQ(next ? next->Key() : QString(), QString::fromUtf8(c.next)) << c.from;
    }
    EXPECT_EQ(checklist.GetNextCheckedNodePath(checklist.getNode(QStringLiteral("K2"))),
              QStringLiteral("Bread\\Wholemeal"));
    // A null start is allowed and gives no node, so a caller may pass on an empty selection.
    EXPECT_EQ(checklist.GetNextCheckedNode(nullptr), nullptr);
    EXPECT_EQ(checklist.GetNextCheckedNodePath(checklist.getNode(QStringLiteral("K4"))), QString());
}

struct LoadCase {
    const char *what;
    std::vector<ChecklistRow> rows;
    QStringList shape;
};

// Rows are taken in the order given, and a parent is looked up among the nodes already made. White
// asks for id 1 before Bread exists, goes to the top and is not moved later; Wholemeal comes after
// Bread and finds it.
TEST(ChecklistRows, ThatBreakTheLoadingOrderAreKeptInView)
{
    // Takes the ids as optionals, so that a case can leave out an id or a parent id, as a Null in
    // the table would.
    auto row = [](const char *name, int16_t level, std::optional<int32_t> id, std::optional<int32_t> parent) {
        ChecklistRow r;
        r.name = QString::fromUtf8(name);
        r.level = level;
        r.nodeId = id;
        r.parentNodeId = parent;
        return r;
    };
    const LoadCase cases[] = {
        {"a child before its parent stands at the top",
         {row("White", 1, 2, 1), row("Bread", 0, 1, {}), row("Wholemeal", 1, 3, 1)},
         {"White", "Bread", "Bread > Wholemeal"}},
        {"a repeated id is passed over",
         {row("Bread", 0, 1, {}), row("Toast", 0, 1, {}), row("White", 1, 2, 1)},
         {"Bread", "Bread > White"}},
        {"a row without an id is passed over", {row("Bread", 0, {}, {}), row("Milk", 0, 4, {})}, {"Milk"}},
        {"a child without a parent id stands at the top", {row("Bread", 0, 1, {}), row("White", 1, 2, {})},
         {"Bread", "White"}},
    };
    for (const LoadCase &c : cases) {
        // A new checklist for each case, since several cases use the same ids.
        MealChecklist checklist;
        checklist.LoadRows(c.rows);
        EXPECT_EQ(Shape(checklist.Tree()), c.shape) << c.what;
    }
}

} // namespace
