// The tree's node collection: the order of adding that scans walk, removal of
// whole subtrees, the relatives of a node and bringing one into view.
#include "curation/fddtree/FDDTreeNodes.h"

#include "common/CxError.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Reads the collection by the order that scans walk, as keys, so that a failed comparison names
// the nodes.
QStringList fddNodesKeysInOrder(const FDDTreeNodes &nodes)
{
    QStringList keys;
    for (const FDDTreeNodes::Id id : nodes.Order())
        keys << nodes.Key(id);
    return keys;
}

// root(a(a1(a11), a2), b(b1))
struct FddNodesSample {
    FDDTreeNodes nodes;
    FDDTreeNodes::Id root, a, a1, a11, a2, b, b1;
    // The nodes are added across the branches, b before a1 and b1 before a11, so the order of
    // adding (r, a, b, a1, b1, a11, a2) differs from a walk down the tree (r, a, a1, a11, a2, b,
    // b1). A test that expects one would fail on the other.
    FddNodesSample()
    {
        root = nodes.Add(FDDTreeNodes::None, QStringLiteral("r"), QStringLiteral("root"));
        a = nodes.Add(root, QStringLiteral("a"), QStringLiteral("A"));
        b = nodes.Add(root, QStringLiteral("b"), QStringLiteral("B"));
        a1 = nodes.Add(a, QStringLiteral("a1"), QStringLiteral("A1"));
        b1 = nodes.Add(b, QStringLiteral("b1"), QStringLiteral("{x|y}"));
        a11 = nodes.Add(a1, QStringLiteral("a11"), QStringLiteral("A11"));
        a2 = nodes.Add(a, QStringLiteral("a2"), QStringLiteral("A2"));
    }
};

} // namespace

TEST(FDDTreeNodes, NodesStandInTheOrderOfAddingAndChildrenInTheirParentsOrder)
{
    FddNodesSample s;
    EXPECT_EQ(fddNodesKeysInOrder(s.nodes), QStringList({"r", "a", "b", "a1", "b1", "a11", "a2"}));
    EXPECT_EQ(s.nodes.Children(s.a), std::vector<FDDTreeNodes::Id>({s.a1, s.a2}));
    EXPECT_EQ(s.nodes.FirstChild(s.a), s.a1);
    EXPECT_EQ(s.nodes.FirstChild(s.a2), FDDTreeNodes::None);
    EXPECT_EQ(s.nodes.FirstSibling(s.a2), s.a1);
    EXPECT_EQ(s.nodes.NextSibling(s.a1), s.a2);
    EXPECT_EQ(s.nodes.NextSibling(s.a2), FDDTreeNodes::None);
    // The root has no parent to ask for a first child, so it counts as its own first sibling.
    EXPECT_EQ(s.nodes.FirstSibling(s.root), s.root);
    EXPECT_EQ(s.nodes.Parent(s.a11), s.a1);
    EXPECT_EQ(s.nodes.Level(s.a11), 3);
    EXPECT_EQ(s.nodes.Find(QStringLiteral("b1")), s.b1);
    EXPECT_TRUE(s.nodes.IsGroup(s.b1));
    // A plain leaf has neither children nor a group's text: b1 fails by its text, a1 by its child
    // a11.
    EXPECT_FALSE(s.nodes.IsPlainLeaf(s.b1));
    EXPECT_TRUE(s.nodes.IsPlainLeaf(s.a2));
    EXPECT_FALSE(s.nodes.IsPlainLeaf(s.a1));
}

TEST(FDDTreeNodes, RemovingANodeTakesItsSubtreeOutOfTheOrderAndTheKeys)
{
    FddNodesSample s;
    // Taking out a1 also takes a11, which leaves five of the seven nodes. The checks below depend
    // on this, hence the assertion that ends the test.
    ASSERT_TRUE(s.nodes.Remove(QStringLiteral("a1")));
    EXPECT_EQ(fddNodesKeysInOrder(s.nodes), QStringList({"r", "a", "b", "b1", "a2"}));
    EXPECT_EQ(s.nodes.Count(), 5);
    EXPECT_EQ(s.nodes.Find(QStringLiteral("a11")), FDDTreeNodes::None);
    EXPECT_FALSE(s.nodes.Contains(s.a11));
    EXPECT_EQ(s.nodes.FirstChild(s.a), s.a2);
    // A scan standing on a node that is then removed goes on with the next one left.
    EXPECT_EQ(s.nodes.Next(s.a1), s.b1);
    // a11 stood between b1 and a2 and went with its parent, so the scan steps over it.
    EXPECT_EQ(s.nodes.Next(s.b1), s.a2);
    EXPECT_FALSE(s.nodes.Remove(QStringLiteral("a1")));
    // A removed node's key may not come back, but a new node may take it.
    EXPECT_NO_THROW(s.nodes.Add(s.b, QStringLiteral("a1"), QStringLiteral("again")));
    // The id of a removed node still serves Next, but asking for its text throws.
    EXPECT_THROW(s.nodes.Text(s.a11), CxError);
}

TEST(FDDTreeNodes, AKeyTheTreeHoldsOrAParentItLacksAddsNothing)
{
    FddNodesSample s;
    EXPECT_THROW(s.nodes.Add(s.a, QStringLiteral("b1"), QStringLiteral("twice")), CxError);
    s.nodes.Remove(QStringLiteral("b"));
    EXPECT_THROW(s.nodes.Add(s.b, QStringLiteral("new"), QStringLiteral("orphan")), CxError);
    // Removing b took b1 along, so seven nodes became five; the two refused additions left nothing
    // behind.
    EXPECT_EQ(s.nodes.Count(), 5);
    s.nodes.Clear();
    EXPECT_EQ(s.nodes.Count(), 0);
    EXPECT_TRUE(s.nodes.Order().empty());
}

TEST(FDDTreeNodes, BringingANodeIntoViewExpandsItsAncestorsOnly)
{
    FddNodesSample s;
    s.nodes.EnsureVisible(s.a11);
    EXPECT_TRUE(s.nodes.Expanded(s.root));
    EXPECT_TRUE(s.nodes.Expanded(s.a));
    EXPECT_TRUE(s.nodes.Expanded(s.a1));
    EXPECT_FALSE(s.nodes.Expanded(s.a11));
    EXPECT_FALSE(s.nodes.Expanded(s.b));
    EXPECT_EQ(s.nodes.VisibleNode(), s.a11);
    // The visible node a11 goes with its ancestor a, and the collection must then forget it rather
    // than keep the id of a removed node.
    s.nodes.Remove(QStringLiteral("a"));
    EXPECT_EQ(s.nodes.VisibleNode(), FDDTreeNodes::None);
}

TEST(FDDTreeNodes, AGroupIsJudgedByItsTextAsItChanges)
{
    FddNodesSample s;
    const struct {
        const char *text;
        bool group;
    } cases[] = {{"{a}", true}, {"{}", true}, {"{a|b}", true}, {"{", false}, {"a}", false}, {"{a", false}, {"x{a}", false}};
    for (const auto &c : cases) {
        // One node is given each text in turn, so an answer remembered from an earlier text would
        // fail. The node has no children, which makes plain leaf the exact opposite of group here.
        s.nodes.SetText(s.a2, QString::fromUtf8(c.text));
        EXPECT_EQ(s.nodes.IsGroup(s.a2), c.group) << c.text;
        EXPECT_EQ(s.nodes.IsPlainLeaf(s.a2), !c.group) << c.text;
    }
}
