// The where-used tree over a program database: what it draws for a food, a
// self-use, blank quantities and data-source foods, where documents that use
// each other stop, the placeholders past 500 nodes and what expanding one
// loads, and the document icons.
#include "tests/editor/widgets/EditorFixture.h"

#include "data/access/MyDatabase.h"
#include "editor/widgets/DocWhereUsedCtl.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace TheWhereUsedTreeDrawsTheUsesOfAFoodGuiTest {
namespace {

using EditorTest::kDietTemplate;
using EditorTest::kRecipeTemplate;

// The tree as the user reads it, two blanks a level; "+" marks an open node.
void Draw(QTreeWidgetItem *item, int depth, QStringList &lines)
{
    // An open node without children gets no plus, so a leaf reads the same whether or not Qt holds
    // it as expanded. At depth 2 the text stands after four blanks.
    lines << QString(depth * 2, QLatin1Char(' ')) + item->text(0) +
                 (item->isExpanded() && item->childCount() > 0 ? QStringLiteral("  +") : QString());
    // Children are drawn for a collapsed node too. Its missing plus is then the sole sign that the
    // user doesn't see them, which is how a placeholder under a shut dish can be checked.
    for (int i = 0; i < item->childCount(); ++i)
        Draw(item->child(i), depth + 1, lines);
}
QStringList Draw(QTreeWidget *docs)
{
    QStringList lines;
    for (int i = 0; i < docs->topLevelItemCount(); ++i)
        Draw(docs->topLevelItem(i), 0, lines);
    return lines;
}

class WhereUsedTree : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so without this
        // check the tree would be built on a half-made fixture.
        if (HasFatalFailure())
            return;
        tree = new DocWhereUsedCtl(&form);
        tree->setObjectName(QStringLiteral("WhereUsed"));
        tree->LoadProperties(PropertyBag());
        tree->setGeometry(0, 0, 320, 480);
        tree->SetDB(control);
        form.show();
    }
    void TearDown() override
    {
        // The tree goes before the base takes down what it set up. Deleting a child widget takes
        // it off its parent, so the form doesn't delete it again. If SetUp returned early the
        // pointer is still null, and deleting null does nothing.
        delete tree;
        EditorFixture::TearDown();
    }

    // Documents and their food items, written through the session.
    void Exec(const QString &sql, const QVector<Variant> &values)
    {
        control->DB()->Execute(sql, Variant(int32_t(128)), values);
    }
    void Doc(int32_t id, const QString &name, int32_t templateId = kRecipeTemplate)
    {
        Exec(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, BasedOnTemplateID, DocType) "
                            "VALUES (?, ?, ?, ?, 1)"),
             {id, ProgramDatabase::MyDocumentsFolderId, name, templateId});
    }
    // The document uses the food (a document id, or data source:food) at the quantity ("" stores Null).
    void Use(int32_t user, const QString &food, const QString &quantity = QString())
    {
        // "1001:3" splits into data source 1001 and food 3. In "100" there is no colon, so indexOf
        // gives -1: the data source is stored as Null and mid(0) takes the whole text as document
        // id 100.
        const qsizetype colon = food.indexOf(QLatin1Char(':'));
        Exec(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodID, Qty) VALUES (?, ?, ?, ?, ?)"),
             {user, ++sequence[user], colon < 0 ? Variant::Null() : Variant(food.left(colon).toInt()),
              food.mid(colon + 1).toInt(), quantity.isEmpty() ? Variant::Null() : Variant(quantity)});
    }

    // The food's tree, built at once.
    QStringList Show(const QString &foodKey)
    {
        Reread();
        tree->SetSearchFoodID(foodKey);
        // Setting the key merely starts the tree's timer; Refresh builds before it returns, so the
        // lines can be read on the next line without an event loop.
        tree->Refresh();
        return Draw(tree->Docs());
    }
    // Null while the tree is empty. The pointer is good until the next build, which makes new
    // items.
    QTreeWidgetItem *Root() const { return tree->Docs()->topLevelItem(0); }

    DocWhereUsedCtl *tree = nullptr;
};

TEST_F(WhereUsedTree, OfAnUnusedFoodIsItsRootAlone)
{
    // The odd capitals are the point: the root shows the stored "apple PIE" as "Apple pie".
    Doc(100, QStringLiteral("apple PIE"));
    // The spy has to stand before Show, as the one signal expected comes from inside Refresh.
    QSignalSpy built(tree, &DocWhereUsedCtl::UpdateComplete);
    EXPECT_EQ(Show(QStringLiteral("100")), QStringList{QStringLiteral("Apple pie is used in:")});
    EXPECT_EQ(tree->count(), 1);
    EXPECT_EQ(built.count(), 1);
    EXPECT_TRUE(tree->Docs()->isVisibleTo(tree));
    EXPECT_TRUE(tree->NotifyMsg()->isHidden());
}

TEST_F(WhereUsedTree, WithoutAKeyOrADatabaseIsEmptyAndAnnouncesNothing)
{
    Doc(100, QStringLiteral("Bread"));
    // A tree is built first, so that the empty tree checked below is a change and not the state
    // the widget started in. The spy comes after it and doesn't count this build.
    Show(QStringLiteral("100"));
    QSignalSpy built(tree, &DocWhereUsedCtl::UpdateComplete);
    for (const QString &key : {QString(), QStringLiteral("-1")}) {
        // A real key goes in first on both rounds, so that the blank key and then "-1" have
        // something to replace.
        tree->SetSearchFoodID(QStringLiteral("100"));
        tree->SetSearchFoodID(key);
        tree->Refresh();
        EXPECT_EQ(tree->count(), 0) << key.toStdString();
        EXPECT_EQ(tree->Docs()->topLevelItemCount(), 0);
        EXPECT_TRUE(tree->Docs()->isVisibleTo(tree));
    }
    // This connection is not opened, which tests a database object that is present but can't be
    // read, apart from the null pointer further down. The tree lets go of it before it leaves
    // scope.
    DBCC closed(&form);
    tree->SetDB(&closed);
    tree->SetSearchFoodID(QStringLiteral("100"));
    tree->Refresh();
    EXPECT_EQ(tree->count(), 0);
    tree->SetDB(nullptr);
    tree->SetSearchFoodID(QStringLiteral("100"));
    tree->Refresh();
    EXPECT_EQ(tree->count(), 0);
    // One spy covers the four refreshes above: two blank keys, the closed database and no
    // database.
    EXPECT_EQ(built.count(), 0);
}

TEST_F(WhereUsedTree, ShowsTheQuantityInBracketsUnlessItIsBlank)
{
    Doc(100, QStringLiteral("Flour"));
    Doc(101, QStringLiteral("Scones"));
    Doc(102, QStringLiteral("Pastry"));
    Doc(103, QStringLiteral("Gravy"));
    Doc(104, QStringLiteral("Tart"));
    Use(101, QStringLiteral("100"), QStringLiteral("2 cups"));
    // Three blanks must draw like the Null quantity of Gravy: the name alone, without empty
    // brackets.
    Use(102, QStringLiteral("100"), QStringLiteral("   "));
    Use(103, QStringLiteral("100"));
    Use(104, QStringLiteral("102"), QStringLiteral("1 sheet"));
    // The uses were entered as Scones, Pastry, Gravy and are drawn by name. Tart uses the pastry
    // and not the flour, so it stands one level deeper, with the quantity of pastry it takes.
    const QStringList expected{QStringLiteral("Flour is used in:  +"), QStringLiteral("  Gravy"),
                               QStringLiteral("  Pastry  +"), QStringLiteral("    Tart  [1 sheet]"),
                               QStringLiteral("  Scones  [2 cups]")};
    EXPECT_EQ(Show(QStringLiteral("100")), expected);
    EXPECT_EQ(tree->count(), 5);
}

TEST_F(WhereUsedTree, StopsARecipeThatUsesItselfOneLevelDown)
{
    Doc(200, QStringLiteral("Sourdough"));
    Use(200, QStringLiteral("200"), QStringLiteral("100 g"));
    // The self-use right below the root is still opened once; the same document below that gets
    // the dots and no children. Without the stop the branch would go on repeating.
    const QStringList expected{QStringLiteral("Sourdough is used in:  +"), QStringLiteral("  Sourdough  [100 g]  +"),
                               QStringLiteral("    Sourdough  [100 g]...")};
    EXPECT_EQ(Show(QStringLiteral("200")), expected);
}

TEST_F(WhereUsedTree, ListsDataSourceFoodsOncePerDocumentAndQuantity)
{
    Doc(300, QStringLiteral("Pancakes"));
    Doc(301, QStringLiteral("Crepes"));
    Use(300, CalcTest::Milk, QStringLiteral("1 cup"));
    // This second row equals the one before it and must not add a line: Milk shows Pancakes once.
    Use(300, CalcTest::Milk, QStringLiteral("1 cup"));
    Use(301, CalcTest::Milk, QStringLiteral("50 ml"));
    Use(301, QStringLiteral("300"), QStringLiteral("1"));
    // Here the repeated food is a document, and both rows are drawn: Crepes stands twice under
    // Pancakes. Merging equal rows applies to data-source foods alone.
    Use(301, QStringLiteral("300"), QStringLiteral("1"));
    const QStringList expected{QStringLiteral("Milk is used in:  +"), QStringLiteral("  Crepes  [50 ml]"),
                               QStringLiteral("  Pancakes  [1 cup]  +"), QStringLiteral("    Crepes  [1]"),
                               QStringLiteral("    Crepes  [1]")};
    EXPECT_EQ(Show(CalcTest::Milk), expected);
    // docid and DocName answer for the selected node, so the root has to be selected first. For a
    // data-source food the id is the whole key text, not a number.
    Root()->setSelected(true);
    EXPECT_EQ(tree->docid(), QVariant(CalcTest::Milk));
    EXPECT_EQ(tree->DocName(), QStringLiteral("Milk is used in:"));
}

// Left unmended, each of these runs to the 20-ancestor bound in every branch;
// the three documents alone to over a million nodes and queries.
TEST_F(WhereUsedTree, StopsDocumentsThatUseEachOtherWhereOneComesBack)
{
    Doc(401, QStringLiteral("A"));
    Doc(402, QStringLiteral("B"));
    Doc(403, QStringLiteral("C"));
    for (int32_t user : {401, 402, 403}) {
        for (int32_t food : {401, 402, 403}) {
            // Leaving out the self-uses gives six rows, each document using the other two, so that
            // the loops here run through a second document.
            if (food != user)
                Use(user, QString::number(food));
        }
    }
    // A node is stopped when its document already stands between it and the root. C below B is
    // opened although C is also a child of the root, because that one is on another branch; A
    // below B is stopped, as A is the root.
    const QStringList expected{
        QStringLiteral("A is used in:  +"), QStringLiteral("  B  +"),    QStringLiteral("    A..."),
        QStringLiteral("    C  +"),         QStringLiteral("      A..."), QStringLiteral("      B..."),
        QStringLiteral("  C  +"),           QStringLiteral("    A..."),   QStringLiteral("    B  +"),
        QStringLiteral("      A..."),       QStringLiteral("      C..."),
    };
    EXPECT_EQ(Show(QStringLiteral("401")), expected);
    // The root, 2 uses of it, 4 nodes below those and 4 below the two that were opened: 1 + 2 + 4
    // + 4 = 11.
    EXPECT_EQ(tree->count(), 11);

    Doc(500, QStringLiteral("Stock"));
    Use(500, QStringLiteral("500"), QStringLiteral("100 g"));
    Use(500, QStringLiteral("500"), QStringLiteral("200 g"));
    // Two self-uses with different quantities: both are opened below the root, and each then lists
    // both again, stopped. That makes 1 + 2 + 4 = 7 nodes. The stop goes by document, as the 200 g
    // line is stopped below the 100 g one.
    const QStringList stock{
        QStringLiteral("Stock is used in:  +"),   QStringLiteral("  Stock  [100 g]  +"),
        QStringLiteral("    Stock  [100 g]..."),  QStringLiteral("    Stock  [200 g]..."),
        QStringLiteral("  Stock  [200 g]  +"),    QStringLiteral("    Stock  [100 g]..."),
        QStringLiteral("    Stock  [200 g]..."),
    };
    EXPECT_EQ(Show(QStringLiteral("500")), stock);
    EXPECT_EQ(tree->count(), 7);
}

// A food used by 505 documents; the last of them is used in a stew, which a
// menu uses.
class WideUse : public WhereUsedTree {
protected:
    void SetUp() override
    {
        WhereUsedTree::SetUp();
        if (HasFatalFailure())
            return;
        // Over a thousand rows follow; one transaction writes them together instead of committing
        // them one by one.
        control->DB()->BeginTrans();
        Doc(1000, QStringLiteral("Salt"));
        for (int32_t k = 1; k <= 505; ++k) {
            // The tree sorts by name, so the number is padded to three digits: "Dish 002" comes
            // before "Dish 010". Without the padding Dish(k) would return the wrong node.
            Doc(1000 + k, QStringLiteral("Dish %1").arg(k, 3, 10, QLatin1Char('0')));
            Use(1000 + k, QStringLiteral("1000"));
        }
        Doc(2000, QStringLiteral("Stew"));
        Doc(2001, QStringLiteral("Menu"));
        Use(2000, QStringLiteral("1505"), QStringLiteral("1 dish"));
        Use(2001, QStringLiteral("2000"));
        control->DB()->CommitTrans();
        Show(QStringLiteral("1000"));
    }
    // Children count from 0 and dishes from 1, so Dish 505 is child 504.
    QTreeWidgetItem *Dish(int k) const { return Root()->child(k - 1); }
};

TEST_F(WideUse, LeavesEveryUseFromTheFiveHundredAndFirstNodeCollapsed)
{
    ASSERT_EQ(Root()->childCount(), 505);
    // The root is the first node: Dish 499 the 500th, Dish 500 the 501st.
    EXPECT_EQ(Dish(499)->childCount(), 0);
    // Dishes 500 to 504 are used nowhere and still get a placeholder: past the limit the tree
    // doesn't look for uses until asked. Dish 499 was looked up, and has no child because nothing
    // uses it.
    for (int k = 500; k <= 505; ++k) {
        ASSERT_EQ(Dish(k)->childCount(), 1) << k;
        EXPECT_EQ(Dish(k)->child(0)->text(0), QStringLiteral("(...)"));
        EXPECT_FALSE(Dish(k)->isExpanded());
    }
    // Placeholders count as nodes: the root, 505 dishes and 6 placeholders make 512.
    EXPECT_EQ(tree->count(), 1 + 505 + 6);
}

TEST_F(WideUse, LoadsAPlaceholdersWholeSubtreeWhenTheUserExpandsIt)
{
    tree->Docs()->setCurrentItem(Dish(505));
    // The Right key opens a collapsed current item in a Qt tree, so the loading is set off by the
    // user's own way of expanding and not by a call to the widget.
    QTest::keyClick(tree->Docs(), Qt::Key_Right);
    const QStringList expected{QStringLiteral("  Dish 505  +"), QStringLiteral("    Stew  [1 dish]  +"),
                               QStringLiteral("      Menu")};
    const QStringList lines = Draw(tree->Docs());
    // Dish 505 is the last child of the root, so its branch is the last three lines. Menu is there
    // as well, which shows that the load goes below the first level.
    EXPECT_EQ(lines.mid(lines.size() - 3), expected);
    // One of the 6 placeholders has given way to Stew and Menu, so 5 are left: 513 nodes.
    EXPECT_EQ(tree->count(), 1 + 505 + 5 + 2);
}

TEST_F(WideUse, LoadsAPlaceholdersUsesWhenTheUserOpensIt)
{
    int opened = 0;
    QObject::connect(tree, &DocWhereUsedCtl::OpenDocument, tree, [&opened](int32_t &) { ++opened; });
    // Selected as the Open command finds it, its collapsed parent left so.
    Dish(505)->child(0)->setSelected(true);
    // A placeholder stands for no document, so the command loads the uses in its place and sends
    // no open request; the counter must stay at 0.
    tree->findChild<QAction *>(QStringLiteral("OpenCmd"))->trigger();
    EXPECT_EQ(opened, 0);
    // No plus after Dish 505: its children are loaded, but the node stays shut. Stew, which came
    // with the load, is open.
    const QStringList expected{QStringLiteral("  Dish 505"), QStringLiteral("    Stew  [1 dish]  +"),
                               QStringLiteral("      Menu")};
    const QStringList lines = Draw(tree->Docs());
    EXPECT_EQ(lines.mid(lines.size() - 3), expected);
    EXPECT_FALSE(Dish(505)->isExpanded());
    EXPECT_EQ(tree->count(), 1 + 505 + 5 + 2);
}

TEST_F(WhereUsedTree, DrawsEachDocumentWithItsTemplatesIcon)
{
    // A template with icon number 42 and a document based on it give the case of a number that has
    // no picture.
    database.Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, Icon, DocType) VALUES (?, ?, ?, ?, 1)"),
                     {9003, ProgramDatabase::TemplatesFolderId, QStringLiteral("Odd"), 42});
    Doc(600, QStringLiteral("Oats"));
    Doc(601, QStringLiteral("Breakfast"), kDietTemplate);
    Doc(602, QStringLiteral("Muesli"));
    Doc(603, QStringLiteral("Odd one"), 9003);
    Use(601, QStringLiteral("600"));
    Use(602, QStringLiteral("600"));
    Use(603, QStringLiteral("600"));
    Use(602, CalcTest::Flour);
    Show(QStringLiteral("600"));
    // The children come by name: Breakfast, Muesli, Odd one. The check of the third name guards
    // the order that these three pointers rest on.
    const QTreeWidgetItem *diet = Root()->child(0);
    const QTreeWidgetItem *recipe = Root()->child(1);
    const QTreeWidgetItem *odd = Root()->child(2);
    ASSERT_EQ(odd->text(0), QStringLiteral("Odd one"));
    EXPECT_FALSE(Root()->icon(0).isNull());
    EXPECT_FALSE(diet->icon(0).isNull());
    // Icons that share their data have the same cacheKey. Different templates must give different
    // keys, while the root and Muesli, both recipes, must give the same one.
    EXPECT_NE(diet->icon(0).cacheKey(), recipe->icon(0).cacheKey());
    EXPECT_EQ(Root()->icon(0).cacheKey(), recipe->icon(0).cacheKey());
    EXPECT_TRUE(odd->icon(0).isNull()) << "an icon number beyond the document icons draws none";

    // The number is copied because the next Show rebuilds the tree, and the recipe pointer must
    // not be used after that.
    const qint64 recipeIcon = recipe->icon(0).cacheKey();
    Show(CalcTest::Flour);
    EXPECT_FALSE(Root()->icon(0).isNull());
    // A data-source food has no template, yet its root draws an icon, and not the one of a recipe.
    EXPECT_NE(Root()->icon(0).cacheKey(), recipeIcon);
}

} // namespace
} // namespace TheWhereUsedTreeDrawsTheUsesOfAFoodGuiTest
