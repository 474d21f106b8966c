// The label nutrient tree: the same nutrients and structure as the panel list,
// every node clear after a fill, the checked nodes handed over parents first,
// the four placeholder nodes before any database, and the cross-contact pane.
#include "LabelListsFixture.h"

#include "labelediting/widgets/CrossContactUC.h"
#include "labelediting/widgets/LabelNutrientsTreeView.h"
#include "nutrients/model/NutList.h"

#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using namespace LabelListsTest;

// Drives a real LabelNutrientsTreeView through its check boxes and reads the result back as a list
// of ids. Each test gets its own tree, shown at a fixed size and not yet filled; SetDB swaps the
// placeholder nodes for the nested label nutrients. Checks are set either by setNutList or on a
// node itself, and Handed then asks the tree for its current answer. The last test looks at the
// cross-contact pane and shares nothing with the tree.
class LabelNutrientTree : public LabelListsFixture {
protected:
    LabelNutrientTree()
    {
        tree.LoadProperties(PropertyBag());
        tree.resize(300, 260);
        tree.show();
    }
    QTreeWidgetItem *Node(const QString &text)
    {
        // The search has to be recursive because most of the nutrients looked up here sit below a
        // top-level node. No match gives null, which the tests use to show that a placeholder is
        // gone; of several matches the first is taken.
        const auto found = tree.TreeView()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    std::vector<int32_t> Handed() { return tree.NutList()->Ids(); }

    LabelNutrientsTreeView tree;
};

TEST_F(LabelNutrientTree, BeforeAnyDatabaseFourPlaceholdersStandAndTwelveCanBeChecked)
{
    QStringList texts;
    for (int i = 0; i < tree.TreeView()->topLevelItemCount(); ++i)
        texts << tree.TreeView()->topLevelItem(i)->text(0);
    EXPECT_EQ(texts, (QStringList{"xxiiiooo", "x555x", "x5x", "55xx"}));
    EXPECT_TRUE(Handed().empty());

    // A placeholder carries an id although no database is set: checking this one hands over 12.
    Node(QStringLiteral("xxiiiooo"))->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Handed(), std::vector<int32_t>{12});
}

TEST_F(LabelNutrientTree, SetDBFillsTheNestedLabelNutrientsEveryNodeClear)
{
    tree.SetDB(db.Session().get());

    EXPECT_EQ(tree.TreeView()->topLevelItemCount(), 6);
    QTreeWidgetItem *omega = Node(QStringLiteral("omega 3"));
    ASSERT_NE(omega, nullptr);
    // Two levels of nesting: "Fat, total" holds "saturated", which holds "omega 3".
    EXPECT_EQ(omega->parent(), Node(QStringLiteral("saturated")));
    EXPECT_EQ(omega->parent()->parent(), Node(QStringLiteral("Fat, total")));
    EXPECT_EQ(Node(QStringLiteral("xxiiiooo")), nullptr);
    EXPECT_TRUE(Handed().empty());
}

TEST_F(LabelNutrientTree, NutListCasesChecksHandsOverAndIsClearedByASecondFill)
{
    tree.SetDB(db.Session().get());
    const struct {
        // set is the order in which the ids are added, handed the order expected back from the
        // tree, which follows the nodes and not the adding.
        const char *what;
        std::vector<int32_t> set;
        std::vector<int32_t> handed;
    } cases[] = {
        {"a child without its parent checks the child only", {Omega3}, {Omega3}},
        {"parents come before children and siblings in label order", {VitaminC, Sugars, Fat, Carbohydrate, Omega3},
         {Fat, Omega3, Carbohydrate, Sugars, VitaminC}},
        {"ids without a node are ignored", {9999, Protein}, {Protein}},
        {"an empty list clears every node", {}, {}},
    };
    for (const auto &c : cases) {
        NutList ids;
        for (int32_t id : c.set)
            ids.Add(id);
        // All cases run on the same tree, so each call must also drop the checks of the case
        // before. The last one shows it: Protein is still checked when the empty list arrives.
        tree.setNutList(ids);
        EXPECT_EQ(Handed(), c.handed) << c.what;
    }
    // Checks two nodes first so that the second fill has something to clear.
    tree.setNutList(NutList{Energy, Fat});
    tree.SetDB(db.Session().get());
    EXPECT_TRUE(Handed().empty());
}

TEST_F(LabelNutrientTree, ANodeTheUserChecksOpensAndOneClearedCloses)
{
    tree.SetDB(db.Session().get());
    QTreeWidgetItem *fat = Node(QStringLiteral("Fat, total"));
    fat->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(fat->isExpanded());
    // The check opens the node but does not spread to its children.
    EXPECT_EQ(Node(QStringLiteral("saturated"))->checkState(0), Qt::Unchecked);
    fat->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(fat->isExpanded());
}

TEST(CrossContactPane, HoldsItsOneLabel)
{
    CrossContactUC pane;
    const auto labels = pane.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels.first()->text().startsWith(QStringLiteral("cross contact pane: follow-on from")));
    pane.DisableUI();
    EXPECT_FALSE(labels.first()->isEnabled());
}

} // namespace
