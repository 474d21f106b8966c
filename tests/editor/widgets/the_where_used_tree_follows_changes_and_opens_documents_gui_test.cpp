// The where-used tree as a host and the user meet it: which search keys it
// takes, the rebuild 50 ms after a burst of change notices with the selection
// kept, and the clicks, keys and menu command that ask to open a document.
#include "tests/editor/widgets/EditorFixture.h"

#include "data/access/MyDatabase.h"
#include "editor/widgets/DocWhereUsedCtl.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace TheWhereUsedTreeFollowsChangesAndOpensDocumentsGuiTest {
namespace {

// Flour (700) is used in bread (701) and cake (702); bread in toast (703).
class WhereUsedTreeInAHost : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        Doc(700, QStringLiteral("Flour"));
        Doc(701, QStringLiteral("Bread"));
        Doc(702, QStringLiteral("Cake"));
        Doc(703, QStringLiteral("Toast"));
        Use(701, 700, QStringLiteral("500 g"));
        Use(702, 700, QStringLiteral("200 g"));
        Use(703, 701, QStringLiteral("2 slices"));
        Reread();
        tree = new DocWhereUsedCtl(&form);
        tree->LoadProperties(PropertyBag());
        tree->setGeometry(0, 0, 320, 480);
        tree->SetDB(control);
        form.show();
        // With the tree as context object the connection ends when TearDown deletes the tree. The
        // signal passes the id by reference, hence the parameter type.
        QObject::connect(tree, &DocWhereUsedCtl::OpenDocument, tree, [this](int32_t &id) { opened << id; });
    }
    void TearDown() override
    {
        delete tree;
        EditorFixture::TearDown();
    }

    void Exec(const QString &sql, const QVector<Variant> &values)
    {
        control->DB()->Execute(sql, Variant(int32_t(128)), values);
    }
    void Doc(int32_t id, const QString &name)
    {
        Exec(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, BasedOnTemplateID, DocType) "
                            "VALUES (?, ?, ?, ?, 1)"),
             {id, ProgramDatabase::MyDocumentsFolderId, name, EditorTest::kRecipeTemplate});
    }
    // Unlike a data-source food, the food here is a document id, so the row leaves out the data
    // source column.
    void Use(int32_t user, int32_t food, const QString &quantity)
    {
        Exec(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, Qty) VALUES (?, ?, ?, ?)"),
             {user, ++sequence[user], food, quantity});
    }

    // The first node with the text, in the order the tree shows them.
    QTreeWidgetItem *Node(const QString &text) const
    {
        // The match is on the whole drawn text, so callers give the quantity too, with two blanks
        // before the bracket: "Cake  [200 g]".
        const QList<QTreeWidgetItem *> found =
            tree->Docs()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // value(0) gives null when nothing matches, where indexing an empty list would be an
        // error.
        return found.value(0);
    }
    // The point is in viewport coordinates, so the mouse events below go to viewport() and not to
    // the tree widget itself. The item must be visible: one below a collapsed parent has no
    // rectangle to click.
    QPoint At(QTreeWidgetItem *item) const { return tree->Docs()->visualItemRect(item).center(); }
    bool Built(QSignalSpy &spy, int times) const
    {
        // Waiting runs the event loop, without which the timer can't fire. The result is false if
        // the builds haven't come within two seconds.
        return QTest::qWaitFor([&] { return spy.count() >= times; }, 2000);
    }

    DocWhereUsedCtl *tree = nullptr;
    QList<int32_t> opened;
};

TEST_F(WhereUsedTreeInAHost, TakesANewKeyAndBuildsItFiftyMillisecondsLater)
{
    QSignalSpy built(tree, &DocWhereUsedCtl::UpdateComplete);
    tree->SetSearchFoodID(QStringLiteral("700"));
    EXPECT_EQ(tree->SearchFoodID(), QStringLiteral("700"));
    // No event loop has run since the key was set, so a signal here would mean that the setter
    // builds by itself.
    EXPECT_EQ(built.count(), 0);
    EXPECT_TRUE(tree->Timer()->isActive());
    EXPECT_EQ(tree->Timer()->interval(), 50);
    ASSERT_TRUE(Built(built, 1));
    // Flour, Bread, Toast below Bread, and Cake: four nodes.
    EXPECT_EQ(tree->count(), 4);
}

TEST_F(WhereUsedTreeInAHost, KeepsItsTreeForAKeyItAlreadyShows)
{
    tree->SetSearchFoodID(QStringLiteral("700"));
    // Refresh builds now and leaves the timer stopped, so a running timer in the loop below could
    // come from the new key alone.
    tree->Refresh();
    struct Case {
        QString key;
        const char *why;
    };
    const Case cases[] = {
        {QStringLiteral("701"), "bread stands in the tree"},
        {QStringLiteral("703"), "toast stands two levels down"},
    };
    for (const Case &c : cases) {
        tree->SetSearchFoodID(c.key);
        // The key is refused, not just left unbuilt: SearchFoodID still answers the root's key.
        EXPECT_EQ(tree->SearchFoodID(), QStringLiteral("700")) << c.why;
        EXPECT_FALSE(tree->Timer()->isActive()) << c.why;
        EXPECT_EQ(tree->count(), 4) << c.why;
    }

    // A database bound again forgets the key built, so the same key builds anew.
    tree->SetDB(control);
    // Binding empties the tree at once, before a new key is given.
    EXPECT_EQ(tree->count(), 0);
    tree->SetSearchFoodID(QStringLiteral("700"));
    EXPECT_TRUE(tree->Timer()->isActive());
}

TEST_F(WhereUsedTreeInAHost, EmptiesAtOnceOnAChangeAndRebuildsOnceAfterTheBurst)
{
    tree->SetSearchFoodID(QStringLiteral("700"));
    tree->Refresh();
    ASSERT_EQ(tree->count(), 4);
    QSignalSpy built(tree, &DocWhereUsedCtl::UpdateComplete);
    QElapsedTimer sinceLast;
    for (int32_t changed : {701, 702, 703}) {
        if (changed != 701) {
            // Each notice comes once the wait for the one before is half over.
            ASSERT_TRUE(QTest::qWaitFor([this] { return tree->Timer()->remainingTime() < 30; }, 1000));
        }
        // The notice goes out through the application's event hub; the tree hears it without a
        // call from this test.
        AppEventHub->AdviseDocumentChanged(changed);
        sinceLast.start();
        EXPECT_EQ(tree->count(), 0);
        EXPECT_EQ(tree->Docs()->topLevelItemCount(), 0);
        // A restarted wait has nearly 50 ms left; the 10 ms of slack is for the time the lines
        // above take.
        EXPECT_GT(tree->Timer()->remainingTime(), 40) << "the wait starts again";
    }
    EXPECT_EQ(built.count(), 0);
    // This use is written after the last notice but before the rebuild. It puts a second Toast,
    // below Cake, in the tree: 4 + 1 = 5 nodes.
    Use(703, 702, QStringLiteral("1 slice"));
    ASSERT_TRUE(Built(built, 1));
    // The bound is 45 and not 50 because a timer may fire slightly early.
    EXPECT_GE(sinceLast.elapsed(), 45);
    // This waits out the full 200 ms when things are right, as the second build it looks for must
    // not come.
    EXPECT_FALSE(QTest::qWaitFor([&] { return built.count() > 1; }, 200));
    EXPECT_EQ(tree->count(), 5) << "the rebuild reads the database as it is now";
}

TEST_F(WhereUsedTreeInAHost, KeepsTheSelectedDocumentAcrossARebuild)
{
    tree->SetSearchFoodID(QStringLiteral("700"));
    tree->Refresh();
    tree->Docs()->setCurrentItem(Node(QStringLiteral("Toast  [2 slices]")));
    QSignalSpy built(tree, &DocWhereUsedCtl::UpdateComplete);
    // The notice empties the tree and with it the selected item, so the selection has to come back
    // by document on the new item.
    AppEventHub->AdviseDocumentChanged(703);
    ASSERT_TRUE(Built(built, 1));
    // docid holds the key as text, so it is compared with the string "703" and not with a number.
    EXPECT_EQ(tree->docid(), QVariant(QStringLiteral("703")));
    EXPECT_EQ(tree->DocName(), QStringLiteral("Toast  [2 slices]"));

    // A direct Refresh, with no notice before it, must keep the selection as well.
    tree->Refresh();
    EXPECT_EQ(tree->docid(), QVariant(QStringLiteral("703")));
}

TEST_F(WhereUsedTreeInAHost, AnswersNoDocumentWhileNothingIsSelected)
{
    tree->SetSearchFoodID(QStringLiteral("700"));
    tree->Refresh();
    EXPECT_TRUE(tree->docid().isNull());
    EXPECT_EQ(tree->DocName(), QString());
    // The tree is 320 by 480 and its four rows stand at the top, so this point hits the empty
    // space below them.
    QTest::mouseClick(tree->Docs()->viewport(), Qt::LeftButton, {}, QPoint(300, 460));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(WhereUsedTreeInAHost, AsksToOpenTheDocumentTheUserClicks)
{
    tree->SetSearchFoodID(QStringLiteral("700"));
    tree->Refresh();
    QTreeWidgetItem *cake = Node(QStringLiteral("Cake  [200 g]"));
    QTest::mouseClick(tree->Docs()->viewport(), Qt::LeftButton, {}, At(cake));
    EXPECT_EQ(opened, QList<int32_t>{702});

    opened.clear();
    // A double click as the mouse gives it: a click, then the double click
    // and its release.
    QTest::mouseClick(tree->Docs()->viewport(), Qt::LeftButton, {}, At(cake));
    QTest::mouseDClick(tree->Docs()->viewport(), Qt::LeftButton, {}, At(cake));
    QTest::mouseRelease(tree->Docs()->viewport(), Qt::LeftButton, {}, At(cake));
    // The first click and the double click ask once each; the release after it must not ask a
    // third time.
    EXPECT_EQ(opened, (QList<int32_t>{702, 702})) << "the click, then the double click";

    opened.clear();
    QTest::mouseClick(tree->Docs()->viewport(), Qt::LeftButton, {}, At(tree->Docs()->topLevelItem(0)));
    EXPECT_EQ(opened, QList<int32_t>{700}) << "the root is a document of the database too";
}

TEST_F(WhereUsedTreeInAHost, OpensWithEnterAloneAndExpandsWithAnyEnter)
{
    tree->SetSearchFoodID(QStringLiteral("700"));
    tree->Refresh();
    QTreeWidgetItem *bread = Node(QStringLiteral("Bread  [500 g]"));
    // Builds leave the nodes open, so Bread is shut first; otherwise the check that Enter expands
    // it would prove nothing.
    bread->setExpanded(false);
    tree->Docs()->setCurrentItem(bread);
    // With Shift held, Enter expands the node and sends no open request.
    QTest::keyClick(tree->Docs(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(bread->isExpanded());

    QTest::keyClick(tree->Docs(), Qt::Key_Return);
    // The Enter key of the number pad arrives with the keypad modifier, which must not count as a
    // held key: it opens like plain Return, giving 701 twice.
    QTest::keyClick(tree->Docs(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, (QList<int32_t>{701, 701}));
}

TEST_F(WhereUsedTreeInAHost, OpensFromItsPopUpMenu)
{
    tree->SetSearchFoodID(QStringLiteral("700"));
    tree->Refresh();
    QTreeWidgetItem *toast = Node(QStringLiteral("Toast  [2 slices]"));
    QTest::mouseClick(tree->Docs()->viewport(), Qt::RightButton, {}, At(toast));
    auto *menu = tree->findChild<QMenu *>(QStringLiteral("DocumentsContextMenu"));
    // The menu may come up a little after the click, so the test waits for it before using its
    // command.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
    EXPECT_TRUE(opened.isEmpty()) << "the right button alone opens nothing";
    menu->findChild<QAction *>(QStringLiteral("OpenCmd"))->trigger();
    // Triggering the action from code doesn't close the menu, so it is hidden by hand.
    menu->hide();
    EXPECT_EQ(opened, QList<int32_t>{703});
}

TEST_F(WhereUsedTreeInAHost, OpensNothingForADataSourceFood)
{
    // Use in this fixture writes document foods alone, so the row with a data source is written
    // out here. It adds to Cake the food that CalcTest::Sugar names, and the tree has two nodes:
    // Sugar and Cake.
    Exec(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodID, Qty) VALUES (?, ?, ?, ?, ?)"),
         {702, ++sequence[702], 1001, 3, QStringLiteral("100 g")});
    tree->SetSearchFoodID(CalcTest::Sugar);
    tree->Refresh();
    ASSERT_EQ(tree->count(), 2);
    QTreeWidgetItem *root = tree->Docs()->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Sugar is used in:"));
    QTest::mouseClick(tree->Docs()->viewport(), Qt::LeftButton, {}, At(root));
    EXPECT_TRUE(opened.isEmpty());
    // The click did select the root, so the missing request is due to the kind of food and not to
    // a click that missed.
    EXPECT_EQ(tree->docid(), QVariant(CalcTest::Sugar));
    QTest::mouseClick(tree->Docs()->viewport(), Qt::LeftButton, {}, At(root->child(0)));
    // The document below the same root still opens, which shows that the limit is on the node and
    // not on the whole tree.
    EXPECT_EQ(opened, QList<int32_t>{702});
}

} // namespace
} // namespace TheWhereUsedTreeFollowsChangesAndOpensDocumentsGuiTest
