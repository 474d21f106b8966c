// The navigation pane on a copy of the shipped database, driven as a user does:
// Enter in the list, the where-used pane shown for a recipe and hidden for a diet
// record, a folder chosen ending a search that "All Folders" keeps, the tree's
// reports passed on (most of them refreshing the pane), the position text, the
// stress test's actions and the folder splitter dragged with the mouse.
#include "ShippedDatabaseWindow.h"

#include "common/widgets/WindowPlacementUi.h"
#include "editor/widgets/DocWhereUsedCtl.h"
#include "ui/controls/ResizerBar.h"
#include "ui/controls/TextBox2.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTreeWidget>

namespace TheNavigationPaneFollowsTest {
namespace {

using namespace MainWinDocumentTest;

// The accessors look the list and the tree up by widget type at the moment of the call, so the
// fixture keeps no pointers of its own to them. The click helpers send mouse events to the
// viewports, so the pane's own handlers run as they would for a user.
class ThePane : public ShippedDatabaseWindow {
protected:
    DBView *Pane() const { return window_->View(); }
    QListWidget *List() const { return Pane()->Documents()->findChild<QListWidget *>(); }
    QTreeWidget *Tree() const { return Pane()->Folders()->findChild<QTreeWidget *>(); }
    // Searches nested folders too and takes the first exact match, or null when no node has the
    // text. Of two folders with one name, the second cannot be reached this way.
    QTreeWidgetItem *Node(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The node is scrolled into view first, because visualItemRect gives viewport coordinates and
    // a click outside the viewport would miss it. ShowListNow follows the click, so a caller can
    // look for the folder's rows at once. A failed assertion here leaves just this helper; the
    // calling test runs on.
    void ClickNode(const QString &text)
    {
        QTreeWidgetItem *node = Node(text);
        ASSERT_NE(node, nullptr) << text.toStdString();
        Tree()->scrollToItem(node);
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(node).center());
        MainWinDocumentTest::ShowListNow(Pane()->Documents());
    }
    QListWidgetItem *Row(const QString &text) const
    {
        for (int i = 0; i < List()->count(); ++i)
            if (List()->item(i)->text() == text)
                return List()->item(i);
        return nullptr;
    }
    void ClickRow(const QString &text)
    {
        // The row texts are gathered before the assertion, so that a failure can show what the
        // list did hold.
        QListWidgetItem *row = Row(text);
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        ASSERT_NE(row, nullptr) << text.toStdString() << " among " << rows.join(QLatin1Char('|')).toStdString();
        List()->scrollToItem(row);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(row).center());
    }
    // A saved document of the template, named.
    int32_t Saved(int32_t templateId, const QString &name)
    {
        // A new document is saved through Save As, so the script has to accept and carry the name
        // before Save is called. The name is cleared afterwards so that it does not linger for a
        // later save. The saved document stays open, and its id is read from there.
        bool cancel = false;
        window_->CreateNew(templateId, cancel);
        Doc()->NameBox()->setText(name);
        saveAs_.cancel = false;
        saveAs_.name = name;
        window_->Save(cancel);
        EXPECT_FALSE(cancel);
        saveAs_.name.clear();
        return Doc()->docid();
    }
    // isVisibleTo asks whether the control would show if the pane did, so the answer does not
    // depend on the window being on screen.
    bool WhereUsedShows() const { return Pane()->WhereUsed()->isVisibleTo(Pane()); }
};

TEST_F(ThePane, StartsOnAllFoldersWithTheSearchPromptAndNoWhereUsedPane)
{
    EXPECT_EQ(Pane()->FolderID(), -1);
    EXPECT_EQ(Pane()->Documents()->FolderID(), -1);
    EXPECT_EQ(Pane()->SearchBox()->Box()->text(), QStringLiteral("Search"));
    EXPECT_TRUE(Pane()->SearchBox()->Text().isEmpty());
    EXPECT_FALSE(WhereUsedShows());
    EXPECT_FALSE(Pane()->SplitterBarUnderDocs()->isVisibleTo(Pane()));
}

TEST_F(ThePane, EnterInTheListRaisesClickTwiceAndOpensTheDocumentOnce)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    bool cancel = false;
    // Saving left Soup open. A new recipe takes its place, since otherwise the docid check below
    // would hold even if Enter opened nothing.
    window_->CreateNew(kRecipe, cancel);
    ClickNode(QStringLiteral("Recipes"));
    QListWidgetItem *row = Row(QStringLiteral("Soup"));
    ASSERT_NE(row, nullptr);
    List()->setCurrentItem(row);
    // The spy is made after the row became current, so both counted signals come from the Return
    // key.
    QSignalSpy clicks(Pane(), &DBView::Click);
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(Doc()->docid(), soup);
    EXPECT_FALSE(Doc()->isnew());
}

TEST_F(ThePane, ARecipeShowsTheWhereUsedPaneADietRecordHidesItAgain)
{
    SavedRecipe(QStringLiteral("Unused soup"));
    const int32_t monday = Saved(kFoodRecord, QStringLiteral("Monday"));
    DBClass *db = window_->DB()->DBClass();
    // The folder's name is taken from the database, so the test does not depend on where the diet
    // record was filed.
    const QString recordsFolder = db->FolderName(db->DocFolderID(monday));
    ClickNode(QStringLiteral("Recipes"));

    ClickRow(QStringLiteral("Unused soup"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WhereUsedShows(); }, 2000)) << "a recipe no document uses still shows it";
    EXPECT_TRUE(Pane()->SplitterBarUnderDocs()->isVisibleTo(Pane()));
    // QRect::bottom() is the last row inside the rectangle, so the list and the splitter bar do
    // not overlap when this holds.
    EXPECT_LE(Pane()->Documents()->geometry().bottom(), Pane()->SplitterBarUnderDocs()->geometry().top());
    // The height is kept in twips: at 15 twips per pixel, 1368 make about 91 pixels. One pixel of
    // rounding is allowed.
    EXPECT_NEAR(Pane()->WhereUsed()->height(), 1368 / Win32API::TwipsPerPixelY(), 1) << "its first height";

    ClickNode(recordsFolder);
    ClickRow(QStringLiteral("Monday"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !WhereUsedShows(); }, 2000)) << "hidden once the search completes";
    EXPECT_EQ(Pane()->Documents()->geometry().bottom(), Pane()->height() - 1) << "the list reaches the bottom";
}

TEST_F(ThePane, EnterWithNothingSelectedSearchesMinusOne)
{
    SavedRecipe(QStringLiteral("Soup"));
    ClickNode(QStringLiteral("Recipes"));
    ClickRow(QStringLiteral("Soup"));
    // The id searched for has to be the recipe's first; otherwise the -1 at the end would not show
    // that the second Click changed it.
    ASSERT_EQ(Pane()->WhereUsed()->SearchFoodID(), QString::number(Pane()->docid()));
    List()->clearSelection();
    // clearSelection leaves the current item in place, so that has to be dropped separately before
    // the pane's docid is -1.
    List()->setCurrentItem(nullptr);
    ASSERT_EQ(Pane()->docid(), -1);
    // The signal is emitted directly, because a real click on a row would select it again.
    emit Pane()->Documents()->Click();
    EXPECT_EQ(Pane()->WhereUsed()->SearchFoodID(), QStringLiteral("-1"));
}

TEST_F(ThePane, AFolderChosenEndsTheSearchAllFoldersKeepsIt)
{
    QLineEdit *box = Pane()->SearchBox()->Box();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("soup"));
    ASSERT_EQ(Pane()->SearchBox()->Text(), QStringLiteral("soup"));
    EXPECT_EQ(Pane()->Documents()->Filter(), QStringLiteral("soup"));

    ClickNode(QStringLiteral("All Folders"));
    EXPECT_EQ(Pane()->SearchBox()->Text(), QStringLiteral("soup")) << "a search runs over all folders";
    EXPECT_EQ(Pane()->Documents()->Filter(), QStringLiteral("soup"));

    // A real folder clears the search box and the list's filter together, and the list then shows
    // the folder that the pane reports.
    ClickNode(QStringLiteral("Recipes"));
    EXPECT_TRUE(Pane()->SearchBox()->Text().isEmpty());
    EXPECT_TRUE(Pane()->Documents()->Filter().isEmpty());
    EXPECT_EQ(Pane()->Documents()->FolderID(), Pane()->FolderID());
}

TEST_F(ThePane, TheTreesReportsArePassedOnPlusTenRenameAndDropLeaveThePaneAsItIs)
{
    SavedRecipe(QStringLiteral("Soup"));
    // An action number is passed on plus ten, so 4 arrives as 14, with the two texts unchanged.
    // The flag tells whether the pane also reloads its list.
    struct Case {
        int16_t action;
        bool refreshes;
    } const cases[] = {{1, false}, {8, false}, {4, true}, {5, true}, {9, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        // A refreshing case leaves the list without a selection, so the folder and the row are
        // chosen again for each case. The docid assertion then proves that there is a selection to
        // lose.
        ClickNode(QStringLiteral("Recipes"));
        QListWidgetItem *row = Row(QStringLiteral("Soup"));
        ASSERT_NE(row, nullptr);
        List()->setCurrentItem(row);
        ASSERT_NE(Pane()->docid(), -1);
        QSignalSpy actions(Pane(), &DBView::UserAction);
        emit Pane()->Folders()->UserAction(c.action, QStringLiteral("7"), QStringLiteral("Stews"));
        MainWinDocumentTest::ShowListNow(Pane()->Documents());
        ASSERT_EQ(actions.count(), 1);
        EXPECT_EQ(actions[0][0].value<int16_t>(), c.action + 10);
        EXPECT_EQ(actions[0][1].toString(), QStringLiteral("7"));
        EXPECT_EQ(actions[0][2].toString(), QStringLiteral("Stews"));
        // A refresh reloads the list without a selection.
        EXPECT_EQ(Pane()->docid() == -1, c.refreshes);
    }
}

TEST_F(ThePane, InfoGivesTheCountOrThePositionOfTheSelection)
{
    // A search that matches nothing.
    ClickNode(QStringLiteral("All Folders"));
    QTest::keyClicks(Pane()->SearchBox()->Box(), QStringLiteral("zzzq"));
    MainWinDocumentTest::ShowListNow(Pane()->Documents());
    ASSERT_EQ(Pane()->Documents()->count(), 0);
    EXPECT_EQ(Pane()->Info(), QStringLiteral("0 items"));

    // Padding to two digits gives names from "Stew 01" to "Stew 12".
    for (int i = 1; i <= 12; ++i)
        SavedRecipe(QStringLiteral("Stew %1").arg(i, 2, 10, QLatin1Char('0')));
    ClickNode(QStringLiteral("Recipes"));
    // The count is read from the list, since the folder may hold more than the twelve recipes
    // added here.
    const int32_t count = Pane()->Documents()->count();
    ASSERT_GE(count, 12);
    List()->clearSelection();
    List()->setCurrentItem(nullptr);
    EXPECT_EQ(Pane()->Info(), QStringLiteral("%1 items").arg(count));
    // Rows count from zero and the text from one, so row 2 reads as "3 of" the count.
    List()->setCurrentItem(List()->item(2));
    EXPECT_EQ(Pane()->Info(), QStringLiteral("3 of %1").arg(count));
}

TEST_F(ThePane, AnUnknownStressActionDoesNothing)
{
    SavedRecipe(QStringLiteral("Soup"));
    ClickNode(QStringLiteral("Recipes"));
    const int32_t count = Pane()->Documents()->count();
    // Two things could betray an action that did something: a report from the pane or a changed
    // number of rows. Both are checked.
    QSignalSpy actions(Pane(), &DBView::UserAction);
    for (const char *action : {"RenameFolder", "AddFolder", "DeleteFolder", "MoveDoc", "Nonsense"})
        Pane()->TestAction(QString::fromLatin1(action));
    EXPECT_EQ(actions.count(), 0);
    EXPECT_EQ(Pane()->Documents()->count(), count);
    EXPECT_TRUE(Pane()->TestAddFolder().isEmpty());
}

TEST_F(ThePane, TheFolderSplitterDraggedWithTheMouseStopsAtItsLimits)
{
    window_->resize(1000, 700);
    QCoreApplication::processEvents();
    // Splitter positions are in twips and mouse moves in pixels; this factor converts between
    // them.
    const int ty = Win32API::TwipsPerPixelY();
    ResizerBar *bar = Pane()->SplitterBar();
    auto drag = [&](int byPixels) {
        const QPoint grip = bar->rect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, grip + QPoint(0, byPixels));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, byPixels));
    };
    Pane()->setSplitterBarTop(3000);
    drag(-40);
    // Dragging up 40 pixels at 15 twips each takes 600 from 3000, leaving 2400. The tolerance is
    // one pixel's worth of twips.
    EXPECT_NEAR(Pane()->SplitterBarTop(), 3000 - 40 * ty, ty);
    // With bottom() being the last row inside, adding one gives the next row, so these two checks
    // leave neither a gap nor an overlap around the bar.
    EXPECT_EQ(Pane()->Folders()->geometry().bottom() + 1, bar->geometry().top());
    EXPECT_EQ(bar->geometry().bottom() + 1, Pane()->Documents()->geometry().top());

    // Both moves go far beyond the 700-pixel window, so the limits decide where the bar stops and
    // not the distance dragged.
    drag(-2000);
    EXPECT_EQ(Pane()->SplitterBarTop(), 920) << "500 below the search box";
    drag(4000);
    // The lower limit follows the pane's height: at 600 pixels and 15 twips per pixel it would be
    // 9000 - 800 = 8200.
    EXPECT_EQ(Pane()->SplitterBarTop(), Pane()->height() * ty - 800) << "800 above the list's bottom";
    // The list's colour comes back after the drag.
    EXPECT_NE(bar->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
}

} // namespace
} // namespace TheNavigationPaneFollowsTest
