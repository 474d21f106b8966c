// The interview's tree model: keys unique in a tree, children in the order
// added, and the signals a view follows (one Reset for a bulk load).
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace DietHistoryTest;

// Writes down the tree's signals as text, in the order they arrive, so a test can compare both
// their number and their sequence.
class TreeSignals {
public:
    explicit TreeSignals(InterviewTree &tree)
    {
        // The tree is both sender and context, so the connection lasts as long as the tree, while
        // the lambda writes into this recorder. The recorder therefore has to be there whenever
        // the tree signals.
        QObject::connect(&tree, &InterviewTree::NodeAdded, &tree,
                         [this](InterviewNode *n) { seen << "added " + n->Key(); });
        QObject::connect(&tree, &InterviewTree::NodeChanged, &tree,
                         [this](InterviewNode *n) { seen << "changed " + n->Key(); });
        // The signal carries null when nothing is selected, hence the test before the key is read.
        QObject::connect(&tree, &InterviewTree::SelectionChanged, &tree,
                         [this](InterviewNode *n) { seen << "selected " + (n ? n->Key() : QStringLiteral("none")); });
        QObject::connect(&tree, &InterviewTree::Reset, &tree, [this] { seen << QStringLiteral("reset"); });
    }
    QStringList seen;
};

TEST(InterviewTreeModel, KeepsKeysUniqueAndChildrenInTheirOrder)
{
    InterviewTree tree;
    InterviewNode *bread = tree.Add(nullptr, QStringLiteral("K1"), QStringLiteral("Bread"));
    InterviewNode *white = tree.Add(bread, QStringLiteral("K2"), QStringLiteral("White"));
    InterviewNode *rye = tree.Add(bread, QStringLiteral("K3"), QStringLiteral("Rye"));
    // K2 already exists below Bread. Keys are unique in the whole tree and not just among
    // siblings, so the addition is refused with null, as is the empty key below, and the count
    // stays at 3.
    EXPECT_EQ(tree.Add(nullptr, QStringLiteral("K2"), QStringLiteral("Again")), nullptr);
    EXPECT_EQ(tree.Add(nullptr, QString(), QStringLiteral("No key")), nullptr);
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(bread->Children(), (std::vector<InterviewNode *>{white, rye}));
    EXPECT_EQ(white->NextSibling(), rye);
    EXPECT_EQ(rye->PreviousSibling(), white);
    EXPECT_EQ(bread->NextSibling(), nullptr);
    // The index counts through the whole tree: Bread 0, White 1, Rye 2. Among its siblings Rye
    // would be 1.
    EXPECT_EQ(rye->Index(), 2);
    EXPECT_EQ(tree.FullPath(rye), QStringLiteral("Bread\\Rye"));
    // The separator belongs to the tree, and paths are put together when asked for, so nodes added
    // earlier take the new form too.
    tree.SetPathSeparator(QStringLiteral(", "));
    EXPECT_EQ(tree.FullPath(rye), QStringLiteral("Bread, Rye"));
    EXPECT_EQ(InterviewTree::NextNodeInTreeOrder(bread), white);
    EXPECT_EQ(InterviewTree::NextNodeInTreeOrder(rye), nullptr);
    // The mirror order goes from a node to its last child first, so Bread leads to Rye. It is not
    // the tree order run backwards, in which nothing would come before Bread.
    EXPECT_EQ(InterviewTree::PreviousNodeInMirrorOrder(bread), rye);
    EXPECT_EQ(InterviewTree::PreviousNodeInMirrorOrder(white), nullptr);
}

TEST(InterviewTreeModel, TellsItsViewsOfEachChangeAndOfABulkLoadOnce)
{
    InterviewTree tree;
    TreeSignals heard(tree);
    InterviewNode *milk = tree.Add(nullptr, QStringLiteral("K4"), QStringLiteral("Milk"));
    milk->SetChecked(true);
    // Setting the same value again is silent. The three changed entries below come from the first
    // tick, the text and the colour.
    milk->SetChecked(true);
    milk->SetText(QStringLiteral("Milk [3 per week]"));
    milk->SetForeColour(MealChecklist::TickedLeafColour);
    tree.Select(milk);
    EXPECT_EQ(heard.seen, (QStringList{"added K4", "changed K4", "changed K4", "changed K4", "selected K4"}));
    heard.seen.clear();

    MealChecklist checklist;
    // Attached before the load, so it would hear each node being added. Four nodes give a single
    // reset, after which a view has to read the tree anew.
    TreeSignals loading(checklist.Tree());
    checklist.LoadRows(ChecklistRows(BreadAndMilk()));
    EXPECT_EQ(loading.seen, QStringList{"reset"});

    // Clear also drops the selection and the keys but reports just the reset, so a view must let
    // go of its own selected node at that signal.
    tree.Clear();
    EXPECT_EQ(heard.seen, QStringList{"reset"});
    EXPECT_EQ(tree.Selected(), nullptr);
    EXPECT_EQ(tree.FindNode(QStringLiteral("K4")), nullptr);
}

} // namespace
