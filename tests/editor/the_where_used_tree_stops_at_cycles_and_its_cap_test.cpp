// How far the where-used tree loads: documents that use each other stop where
// one meets itself again further up, a self-use stops one level down, an
// automatic build leaves everything past 500 nodes behind placeholders, and no
// branch goes below 20 ancestors.
#include "editor/WhereUsedNodes.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace TheWhereUsedTreeStopsAtCyclesAndItsCapTest {
namespace {

using namespace WhereUsedNodes;

// Uses held in memory: each food's rows in the order given; a document is
// named after its key unless given a name.
class UsesInMemory : public WhereUsedSource {
public:
    UsesInMemory &Add(const QString &food, const QString &user, const QString &quantity = QString())
    {
        rows[food].append({user, quantity});
        return *this;
    }
    QVector<WhereUsedRow> Uses(const QString &foodKey) override
    {
        ++queries;
        return rows.value(foodKey);
    }
    QString DisplayName(const QString &foodKey) override
    {
        return names.value(foodKey, QStringLiteral("Doc ") + foodKey);
    }
    QString Icon(const QString &foodKey) override { return foodKey.contains(QLatin1Char(':')) ? "4" : "1"; }

    QHash<QString, QVector<WhereUsedRow>> rows;
    QHash<QString, QString> names;
    int queries = 0;
};

// The tree as the user reads it, two blanks a level; "+" marks an expanded node.
void Draw(const WhereUsedTree &tree, int node, int depth, QStringList &lines)
{
    const WhereUsedTree::Node &n = tree.At(node);
    lines << QString(depth * 2, QLatin1Char(' ')) + n.text + (n.expanded && !n.children.empty() ? "  +" : "");
    for (int child : n.children)
        Draw(tree, child, depth + 1, lines);
}
QStringList Draw(const WhereUsedTree &tree)
{
    QStringList lines;
    if (tree.Root() >= 0)
        Draw(tree, tree.Root(), 0, lines);
    return lines;
}

int FirstWithText(const WhereUsedTree &tree, int node, const QString &text)
{
    if (tree.At(node).text == text)
        return node;
    for (int child : tree.At(node).children) {
        if (const int found = FirstWithText(tree, child, text); found >= 0)
            return found;
    }
    return -1;
}

TEST(TheWhereUsedTree, OfAnUnusedFoodIsItsRootAlone)
{
    UsesInMemory uses;
    uses.names.insert(QStringLiteral("1"), QStringLiteral("plain FLOUR"));
    WhereUsedTree tree(uses);
    tree.Build(QStringLiteral("1"));
    EXPECT_EQ(Draw(tree), QStringList{QStringLiteral("Plain flour is used in:")});
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(FoodKeyOf(tree.At(tree.Root()).key), QStringLiteral("1"));
}

TEST(TheWhereUsedTree, ListsUsesSortedWithQuantitiesAndTheirOwnUsesBelow)
{
    UsesInMemory uses;
    uses.Add("1", "3", "2 cups").Add("1", "2", "   ").Add("1", "3", "1 cup").Add("2", "4", "50 g");
    uses.Add("1001:4", "2", "10 g");
    uses.names.insert("3", "apple pie");
    WhereUsedTree tree(uses);
    tree.Build(QStringLiteral("1"));
    const QStringList expected{
        "Doc 1 is used in:  +", "  apple pie  [1 cup]", "  apple pie  [2 cups]", "  Doc 2  +", "    Doc 4  [50 g]",
    };
    EXPECT_EQ(Draw(tree), expected);
    EXPECT_EQ(tree.Count(), 5);

    tree.Build(QStringLiteral("1001:4"));
    EXPECT_EQ(Draw(tree), (QStringList{"Doc 1001:4 is used in:  +", "  Doc 2  [10 g]  +", "    Doc 4  [50 g]"}));
    EXPECT_EQ(tree.At(tree.Root()).icon, QStringLiteral("4"));
}

TEST(TheWhereUsedTree, StopsASelfUseOneLevelDown)
{
    UsesInMemory uses;
    uses.Add("5", "5", "100 g");
    WhereUsedTree tree(uses);
    tree.Build(QStringLiteral("5"));
    EXPECT_EQ(Draw(tree), (QStringList{"Doc 5 is used in:  +", "  Doc 5  [100 g]  +", "    Doc 5  [100 g]..."}));
}

// Without the stop at a repeated document, these run to the 20-ancestor bound
// in every branch: over a million nodes for three documents.
TEST(TheWhereUsedTree, StopsWhereADocumentMeetsItselfAgainFurtherUp)
{
    UsesInMemory threeWay;
    threeWay.Add("A", "B").Add("A", "C").Add("B", "A").Add("B", "C").Add("C", "A").Add("C", "B");
    WhereUsedTree tree(threeWay);
    tree.Build(QStringLiteral("A"));
    const QStringList whole{
        "Doc a is used in:  +", "  Doc B  +", "    Doc A...", "    Doc C  +", "      Doc A...", "      Doc B...",
        "  Doc C  +",           "    Doc A...", "    Doc B  +", "      Doc A...", "      Doc C...",
    };
    EXPECT_EQ(Draw(tree), whole);
    EXPECT_EQ(tree.Count(), 11);
    EXPECT_EQ(threeWay.queries, 5);

    UsesInMemory twice;
    twice.Add("7", "7", "100 g").Add("7", "7", "200 g");
    WhereUsedTree selfTwice(twice);
    selfTwice.Build(QStringLiteral("7"));
    const QStringList seven{
        "Doc 7 is used in:  +",    "  Doc 7  [100 g]  +",     "    Doc 7  [100 g]...",
        "    Doc 7  [200 g]...",   "  Doc 7  [200 g]  +",     "    Doc 7  [100 g]...",
        "    Doc 7  [200 g]...",
    };
    EXPECT_EQ(Draw(selfTwice), seven);
    EXPECT_EQ(selfTwice.Count(), 7);
}

TEST(TheWhereUsedTree, KeepsADocumentUsedByItselfBelowAnotherFood)
{
    // The repeat is the parent itself, which the cycle stop does not count:
    // the text decides, as for the root's own self-use.
    UsesInMemory uses;
    uses.Add("1", "2", "1 g").Add("2", "2", "5 g");
    WhereUsedTree tree(uses);
    tree.Build(QStringLiteral("1"));
    EXPECT_EQ(Draw(tree), (QStringList{"Doc 1 is used in:  +", "  Doc 2  [1 g]  +", "    Doc 2  [5 g]  +",
                                       "      Doc 2  [5 g]..."}));
}

TEST(TheWhereUsedTree, GoesNoDeeperThanTwentyAncestors)
{
    UsesInMemory chain;
    for (int k = 0; k < 30; ++k)
        chain.Add(QString::number(k), QString::number(k + 1));
    WhereUsedTree tree(chain);
    tree.Build(QStringLiteral("0"));
    EXPECT_EQ(tree.Count(), 22);
    const int deepest = FirstWithText(tree, tree.Root(), QStringLiteral("Doc 21"));
    ASSERT_GE(deepest, 0);
    EXPECT_EQ(tree.Ancestors(deepest), 21);
    EXPECT_TRUE(tree.At(deepest).children.empty());
}

// A food used by 505 documents, the last of which is used by a chain of two.
UsesInMemory WideUses()
{
    UsesInMemory uses;
    for (int k = 1; k <= 505; ++k)
        uses.Add("F", QStringLiteral("U%1").arg(k, 3, 10, QLatin1Char('0')));
    uses.Add("U505", "X").Add("X", "Y");
    return uses;
}

TEST(TheWhereUsedTree, PutsEveryUsePastFiveHundredNodesBehindAPlaceholder)
{
    UsesInMemory uses = WideUses();
    WhereUsedTree tree(uses);
    tree.Build(QStringLiteral("F"));
    const std::vector<int> &children = tree.At(tree.Root()).children;
    ASSERT_EQ(children.size(), 505u);
    // The root is node 1: U499 is node 500, U500 the 501st.
    for (size_t k = 0; k < children.size(); ++k) {
        const WhereUsedTree::Node &use = tree.At(children[k]);
        const bool pastCap = k + 1 >= 500;
        ASSERT_EQ(use.children.size(), pastCap ? 1u : 0u) << use.text.toStdString();
        if (pastCap) {
            EXPECT_FALSE(use.expanded);
            EXPECT_TRUE(tree.At(use.children.front()).IsPlaceholder());
            EXPECT_EQ(tree.At(use.children.front()).text, QStringLiteral("(...)"));
        }
    }
    EXPECT_EQ(tree.Count(), 1 + 505 + 6);

    const int last = children.back();
    EXPECT_TRUE(tree.LoadPlaceholder(last));
    EXPECT_EQ(Draw(tree).mid(Draw(tree).size() - 3),
              (QStringList{"  Doc U505  +", "    Doc X  +", "      Doc Y"}));
    EXPECT_EQ(tree.Count(), 1 + 505 + 5 + 2);
    EXPECT_FALSE(tree.LoadPlaceholder(last));
}

TEST(TheWhereUsedTree, MarksACycleRatherThanHidingItBehindAPlaceholder)
{
    // F is used by G, which 505 documents use and, last, F itself.
    UsesInMemory uses;
    uses.Add("F", "G");
    for (int k = 1; k <= 505; ++k)
        uses.Add("G", QStringLiteral("U%1").arg(k, 3, 10, QLatin1Char('0')));
    uses.Add("G", "F");
    WhereUsedTree tree(uses);
    tree.Build(QStringLiteral("F"));
    const int g = tree.At(tree.Root()).children.front();
    const WhereUsedTree::Node &repeat = tree.At(tree.At(g).children.front());
    EXPECT_EQ(repeat.text, QStringLiteral("Doc F..."));
    EXPECT_TRUE(repeat.children.empty());
    EXPECT_TRUE(tree.At(tree.At(g).children.back()).children.size() == 1) << "U505 waits behind a placeholder";
}

TEST(TheWhereUsedTree, SortsUsesByTextInAnyCase)
{
    UsesInMemory uses;
    uses.Add("1", "b").Add("1", "C").Add("1", "a").Add("1", "B2");
    uses.names = {{"b", "banana"}, {"C", "Cherry"}, {"a", "apple"}, {"B2", "Banana"}};
    WhereUsedTree tree(uses);
    tree.Build(QStringLiteral("1"));
    EXPECT_EQ(Draw(tree).mid(1), (QStringList{"  apple", "  banana", "  Banana", "  Cherry"}));
}

} // namespace
} // namespace TheWhereUsedTreeStopsAtCyclesAndItsCapTest
