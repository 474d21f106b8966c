// Loading the food-description tree from a database in each host: which names
// come in, the nodes and keys they make, the cap on the tree's size and the
// rework each host runs after a load.
#include "tests/curation/fddtree/FDDTreeDatabase.h"

#include <gtest/gtest.h>

using namespace FDDTreeTest;

namespace {

// The case tables name a host by this value, and fddLoadRules turns it into the rule set that the
// case's tree is built with.
enum class FddLoadHost { Control, Window };

FDDTreeHostRules fddLoadRules(FddLoadHost host)
{
    return host == FddLoadHost::Control ? FDDTreeHostRules::Control() : FDDTreeHostRules::Window();
}

struct FddLoadCase {
    const char *title;
    FddLoadHost host;
    QString keyword;
    QStringList names;
    // Keys number the nodes in the order they were made, so a gap shows nodes that the rework took
    // out. In the second case Fresh was k6 and Packaged k7; both are gone and their group is the
    // next number, k8.
    QString outline; // with keys
};

// The list is out of order on purpose, since the query sorts it without regard to case. "dk,Drink"
// comes first and makes k1 and k2, then "Drink,,Water" makes k3 to k5 with an empty term as k4.
// "Drink,dk" and "Drink,Packaged,DK" add nothing, and "drink,Fresh" joins k3 because only the case
// differs.
const QStringList kFddLoadDrinks = {"Drink,dk", "Drink,Packaged,DK", "dk,Drink", "Drink,Packaged", "drink,Fresh",
                                    "Drink,,Water"};

} // namespace

TEST_F(FDDTreeDatabase, EachHostLoadsTheNamesAsAnOutlineOfTheirTerms)
{
    const FddLoadCase cases[] = {
        {"a dk after the first term leaves the name out; an empty term is a node", FddLoadHost::Window, {},
         kFddLoadDrinks, "k0:root(k1:dk(k2:Drink), k3:Drink(k4:(k5:Water), k6:Fresh, k7:Packaged))"},
        {"the control without a keyword loads every name too, then groups the leaves", FddLoadHost::Control, {},
         kFddLoadDrinks, "k0:root(k1:dk(k2:Drink), k3:Drink(k4:(k5:Water), k8:{Fresh|Packaged}))"},
        {"the control under a keyword", FddLoadHost::Control, "Drink", kFddLoadDrinks,
         "k0:root(k1:Drink(k2:(k3:Water), k6:{Fresh|Packaged}))"},
        {"names share a term whatever its case; the first name by sort spells it", FddLoadHost::Window, {},
         {"Drink,Packaged", "drink,Fresh"}, "k0:root(k1:drink(k2:Fresh, k3:Packaged))"},
        {"a keyword selects its names whatever their case", FddLoadHost::Control, "DRINK",
         {"Drink,Packaged", "drink,Fresh"}, "k0:root(k1:drink(k4:{Fresh|Packaged}))"},
        {"a name equal to the keyword makes only the level-1 node", FddLoadHost::Control, "Drink",
         {"Drink", "Drinks,Hot", "Drink Mix,Cold"}, "k0:root(k1:Drink)"},
        {"the same term under two parents makes two nodes", FddLoadHost::Window, {}, {"Tea,Hot", "Coffee,Hot"},
         "k0:root(k1:Coffee(k2:Hot), k3:Tea(k4:Hot))"},
        {"a keyword with an apostrophe selects exactly its own names", FddLoadHost::Control, "Baker's",
         {"Baker's,Bread", "baker's,Roll", "Baker's", "Bakers,Bun", "Baker''s,Cake"},
         "k0:root(k1:Baker's(k4:{Bread|Roll}))"},
        {"a star in the keyword is no wildcard", FddLoadHost::Control, "Pie*", {"Pie*,Meat", "Pies,Apple", "Pie,Apple"},
         "k0:root(k1:Pie*(k2:Meat))"},
        {"brackets and a hash in the keyword stand for themselves", FddLoadHost::Control, "Tin [No. #1]",
         {"Tin [No. #1],Peas", "Tin N,Beans", "Tin [No. 51],Corn", "Tin 1,Corn"}, "k0:root(k1:Tin [No. #1](k2:Peas))"},
        {"a keyword without names leaves the root alone", FddLoadHost::Control, "Nothing", {"Drink,Hot"}, "k0:root"},
        {"names equal to the root's text are terms like any other", FddLoadHost::Control, "Root",
         {"Root,Beet", "Root,Carrot"}, "k0:root(k1:Root(k4:{Beet|Carrot}))"},
        {"the control merges after the load", FddLoadHost::Control, "Milk",
         {"Milk,Skim,Fresh,A", "Milk,Skim,Fresh,B", "Milk,Skim,Frozen,A", "Milk,Skim,Frozen,B"},
         "k0:root(k1:Milk(k2:Skim(k3:{Fresh|Frozen}(k9:{A|B}))))"},
        {"the window only bubbles", FddLoadHost::Window, {},
         {"Milk,Skim,Fresh,A", "Milk,Skim,Fresh,B", "Milk,Skim,Frozen,A", "Milk,Skim,Frozen,B"},
         "k0:root(k1:Milk(k2:Skim(k3:Fresh(k4:A, k5:B), k6:Frozen(k7:A, k8:B))))"},
    };
    for (const FddLoadCase &c : cases) {
        SCOPED_TRACE(c.title);
        // Each case gets its own database file, as names left over from an earlier case would add
        // nodes and shift the keys.
        FDDTreeDatabaseFile file;
        file.AddNames(c.names);
        FDDTree tree(fddLoadRules(c.host));
        // Cases that give {} pass a null keyword here, which selects every name in either host.
        tree.populatetreeview(file.Open(), c.keyword);
        EXPECT_EQ(Outline(tree, true), c.outline);
    }
}

TEST_F(FDDTreeDatabase, OnlyNamesOutsideTemplatesDeletedItemsAndUnderscoreFoldersAreLoaded)
{
    // The names go in as Red, Mine, Snack but are expected as Mine, Red, Snack, so the outlines
    // also show the sorting by name.
    database.AddNames({"Apple,Red"});
    database.AddNames({"Apple,Mine"}, ProgramDatabase::MyDocumentsFolderId);
    database.AddNames({"Apple,Snack"}, kNamedFolder);
    database.AddNames({"Apple,Old"}, kArchivedFolder);
    database.AddNames({"Apple,Gone"}, kSupercededFolder);
    database.AddNames({"Apple,Deleted"}, ProgramDatabase::DeletedItemsFolderId);
    database.AddNames({"Apple,Template"}, ProgramDatabase::TemplatesFolderId);
    const struct {
        FddLoadHost host;
        // Both hosts load the same three names. The window leaves them ungrouped because Apple has
        // no subtrees beside its leaves.
        const char *outline;
    } cases[] = {
        {FddLoadHost::Window, "root(Apple(Mine, Red, Snack))"},
        {FddLoadHost::Control, "root(Apple({Mine|Red|Snack}))"},
    };
    for (const auto &c : cases) {
        FDDTree tree(fddLoadRules(c.host));
        tree.populatetreeview(database.Open(), QString());
        EXPECT_EQ(Outline(tree), QString::fromUtf8(c.outline));
    }
}

TEST_F(FDDTreeDatabase, NewTermNodesOpenAtLevelOneInTheControlAndBelowItInTheWindow)
{
    database.AddNames({"Drink,Hot,Tea", "Soup,Pea", "Soup,Tomato"});
    const struct {
        FddLoadHost host;
        // The texts follow the order of adding and are read after the rework. In the control Pea
        // and Tomato have already given way to their group, which is open, while Hot and Tea stay
        // closed. The window keeps Drink and Soup closed, and its leaves carry the open mark too.
        QStringList expanded;
    } cases[] = {
        {FddLoadHost::Control, {"root", "Drink", "Soup", "{Pea|Tomato}"}},
        {FddLoadHost::Window, {"root", "Hot", "Tea", "Pea", "Tomato"}},
    };
    for (const auto &c : cases) {
        FDDTree tree(fddLoadRules(c.host));
        tree.populatetreeview(database.Open(), QString());
        QStringList expanded;
        for (const FDDTreeNodes::Id node : tree.Nodes().Order())
            if (tree.Nodes().Expanded(node))
                expanded << tree.Nodes().Text(node);
        EXPECT_EQ(expanded, c.expanded) << Outline(tree).toStdString();
    }
}

TEST_F(FDDTreeDatabase, ALoadStopsBeforeTheNameAfterTheCapAndStillReworks)
{
    // Nine nodes below the root first, then three a name: the 997th of those
    // takes the counter from 2998 to 3001, and no name is taken after it.
    QStringList names = {"0,a", "0,b,x", "0,c,y", "1,p", "1,q"};
    // Padding to four digits makes the order by text match the order by number, so the first 997
    // of these names are N0001 to N0997. Unpadded, N10 would come before N2. The names under "0"
    // and "1" sort ahead of them all.
    for (int i = 1; i <= 1100; ++i)
        names << QStringLiteral("N%1,x,y").arg(i, 4, 10, QLatin1Char('0'));
    database.AddNames(names);
    const struct {
        FddLoadHost host;
        // Each host groups under a different parent. Under "0" the leaf a stands beside the
        // subtrees b and c, which only the window groups; under "1" two plain leaves stand alone,
        // which only the control groups. Either way exactly one group is made, so both hosts end
        // on the same counter.
        const char *groupUnder0;
        const char *groupUnder1;
    } cases[] = {
        {FddLoadHost::Control, "a", "{p|q}"},
        {FddLoadHost::Window, "{a}", "p"},
    };
    for (const auto &c : cases) {
        FDDTree tree(fddLoadRules(c.host));
        tree.populatetreeview(database.Open(), QString());
        const FDDTreeNodes &nodes = tree.Nodes();
        EXPECT_NE(tree.FindChildByText(tree.Root(), QStringLiteral("N0997")), FDDTreeNodes::None);
        // Together with the check before it this pins the stopping point: N0997 starts below the
        // cap and is finished, and the next name is not begun.
        EXPECT_EQ(tree.FindChildByText(tree.Root(), QStringLiteral("N0998")), FDDTreeNodes::None);
        EXPECT_EQ(nodes.ChildCount(tree.Root()), 2 + 997);
        // The follow-up rework added one group to the 3001 nodes made.
        EXPECT_EQ(tree.NodeCounter(), 3002);
        const FDDTreeNodes::Id under0 = tree.FindChildByText(tree.Root(), QStringLiteral("0"));
        const FDDTreeNodes::Id under1 = tree.FindChildByText(tree.Root(), QStringLiteral("1"));
        EXPECT_NE(tree.FindChildByText(under0, QString::fromUtf8(c.groupUnder0)), FDDTreeNodes::None)
            << Outline(nodes, under0).toStdString();
        EXPECT_NE(tree.FindChildByText(under1, QString::fromUtf8(c.groupUnder1)), FDDTreeNodes::None)
            << Outline(nodes, under1).toStdString();
    }
}

TEST_F(FDDTreeDatabase, EachLoadDiscardsTheTreeBeforeAndCountsKeysAfresh)
{
    database.AddNames({"Fruit,Fresh", "Fruit,other", "Fruit,Tinned", "Veg,Raw"});
    FDDTree tree(FDDTreeHostRules::Control());
    tree.populatetreeview(database.Open(), QStringLiteral("Veg"));
    EXPECT_EQ(Outline(tree, true), QStringLiteral("k0:root(k1:Veg(k2:Raw))"));
    // The same tree object is loaded again, so anything kept from Veg would show up here. Fresh,
    // other and Tinned take k2 to k4 and the group k5.
    tree.populatetreeview(database.Open(), QStringLiteral("Fruit"));
    EXPECT_EQ(Outline(tree, true), QStringLiteral("k0:root(k1:Fruit(k5:{Fresh|Tinned}))"));
    // The counter is the next free number, not a count of nodes: only three nodes are left in the
    // tree.
    EXPECT_EQ(tree.NodeCounter(), 6);
}

TEST(FDDTreeStatement, TheNamesQueryReadsAsTheDatabaseExpectsIt)
{
    const QString all = QStringLiteral("SELECT d.ID AS ID,d.Name AS name FROM Documents d, Folders f WHERE "
                                       "d.FolderId<>1 AND d.FolderId<>2 AND d.FolderId=f.ID AND NOT f.Name LIKE "
                                       "'_*' ORDER BY d.Name;");
    EXPECT_EQ(FDDTree::NamesStatement(1, 2, QString()), all);
    // The apostrophe is doubled to stay inside the SQL text. The comma before the star keeps
    // longer first terms out, as "Drinks,Hot" for the keyword "Drink", and the equality adds the
    // name that is the keyword alone. Without the brackets the OR would let that name in from the
    // excluded folders.
    EXPECT_EQ(FDDTree::NamesStatement(1, 2, QStringLiteral("Baker's")),
              QString(all).replace(QStringLiteral(" ORDER BY"),
                                   QStringLiteral(" AND (d.Name LIKE 'Baker''s,*' OR d.Name='Baker''s') ORDER BY")));
}
