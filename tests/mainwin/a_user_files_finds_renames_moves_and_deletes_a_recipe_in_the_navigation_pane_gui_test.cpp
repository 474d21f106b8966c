// A user's way through the navigation pane on a fresh copy of the standard
// template with the shipped sample foods: two folders made with New Folder, a
// recipe with a user id saved into one of them, found by a word typed into the
// search box, listed by its folder, opened with a click, renamed with F2,
// dragged onto the other folder and deleted from there into the deleted items.
#include "../exchange/sample/ShippedSampleWindow.h"

#include "dbadmin/browser/widgets/BrowserDocumentsView.h"
#include "dbadmin/browser/widgets/BrowserFoldersView.h"
#include "ui/controls/TextBox2.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidget>

namespace AUserFilesFindsRenamesMovesAndDeletesARecipeTest {
namespace {

using namespace MainWinDocumentTest;

class TheNavigationPane : public ShippedSampleWindow {
protected:
    DBView *Pane() const { return window_->View(); }
    QTreeWidget *Tree() const { return qobject_cast<BrowserFoldersView *>(Pane()->Folders())->Tree(); }
    QListWidget *List() const { return Pane()->Documents()->findChild<QListWidget *>(); }
    DBClass *Db() const { return window_->DB()->DBClass(); }
    QTreeWidgetItem *Node(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        return rows;
    }
    QRect NodeRect(const QString &text) const
    {
        QTreeWidgetItem *node = Node(text);
        EXPECT_NE(node, nullptr) << text.toStdString();
        if (!node)
            return {};
        Tree()->scrollToItem(node);
        return Tree()->visualItemRect(node);
    }
    void ClickNode(const QString &text)
    {
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, NodeRect(text).center());
        ShowListNow(Pane()->Documents());
    }
    QRect RowRect(const QString &text) const
    {
        const QList<QListWidgetItem *> found = List()->findItems(text, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << text.toStdString() << " among " << Rows().join('|').toStdString();
        if (found.isEmpty())
            return {};
        List()->scrollToItem(found[0]);
        return List()->visualItemRect(found[0]);
    }
    // New Folder from the tree's menu, then the name typed over the proposed one.
    void NewFolder(const QString &name)
    {
        auto *tree = qobject_cast<BrowserFoldersView *>(Pane()->Folders());
        QAction *command = nullptr;
        tree->PrepareContextMenu();
        for (QAction *action : tree->ContextMenu()->actions())
            if (action->text() == QStringLiteral("&New Folder"))
                command = action;
        ASSERT_NE(command, nullptr);
        command->trigger();
        QLineEdit *editor = nullptr;
        for (QLineEdit *open : Tree()->findChildren<QLineEdit *>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr) << "the new folder's name is edited at once";
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_NE(Node(name), nullptr) << name.toStdString();
    }
    // The row pressed and pulled away with the left button held; the drag
    // ends over the tree's node, where it is dropped.
    void DragOnto(const QString &row, const QString &folder)
    {
        BrowserDocumentsView::SetDragRunnerForTests([this, folder](QDrag *drag, Qt::DropActions offered) {
            QWidget *viewport = Tree()->viewport();
            const QPoint at = NodeRect(folder).center();
            QDragEnterEvent enter(at, offered, drag->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(viewport, &enter);
            QDragMoveEvent move(at, offered, drag->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(viewport, &move);
            if (!move.isAccepted())
                return Qt::IgnoreAction;
            QDropEvent dropped(QPointF(at), offered, drag->mimeData(), Qt::LeftButton, {});
            dropped.setDropAction(move.dropAction());
            QApplication::sendEvent(viewport, &dropped);
            return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
        });
        QWidget *viewport = List()->viewport();
        const QPoint start = RowRect(row).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        const QPoint away = start + QPoint(QApplication::startDragDistance() + 5, 0);
        QMouseEvent pull(QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &pull);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
        BrowserDocumentsView::SetDragRunnerForTests({});
    }
};

TEST_F(TheNavigationPane, ARecipeIsFiledFoundOpenedRenamedMovedAndDeleted)
{
    NewFolder(QStringLiteral("Desserts"));
    NewFolder(QStringLiteral("Soups"));
    const int32_t desserts = Db()->FolderIdFromName(QStringLiteral("Desserts"));
    ASSERT_GT(desserts, 0);

    // Another recipe, in its template's folder.
    const int32_t leek = SavedRecipe(QStringLiteral("Leek soup"));
    ASSERT_NE(Db()->DocFolderID(leek), desserts);

    // Apple pie, user id P-17, saved into Desserts.
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Apple pie"));
    QTest::keyClicks(Doc()->UserIDBox(0), QStringLiteral("P-17"));
    saveAs_.cancel = false;
    saveAs_.name = QStringLiteral("Apple pie");
    saveAs_.folder = desserts;
    bool saved = false;
    window_->SaveAs(saved);
    ASSERT_TRUE(saved);
    const int32_t pie = Doc()->docid();
    ASSERT_EQ(Db()->DocFolderID(pie), desserts);
    EXPECT_EQ(Db()->DocUserId(pie), QStringLiteral("P-17"));

    // A word typed over all folders narrows the list 100 ms later.
    ClickNode(QStringLiteral("All Folders"));
    const QStringList everything = Rows();
    ASSERT_GT(everything.size(), 1);
    QLineEdit *search = Pane()->SearchBox()->Box();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("pie"));
    QElapsedTimer typed;
    typed.start();
    EXPECT_EQ(Rows(), everything) << "not at once";
    const QStringList found{QStringLiteral("Apple pie [Desserts]")};
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows() == found; }, 3000)) << Rows().join('|').toStdString();
    EXPECT_GE(typed.elapsed(), 90);

    // The folder clicked ends the search and lists its documents by name alone.
    ClickNode(QStringLiteral("Desserts"));
    EXPECT_TRUE(Pane()->SearchBox()->Text().isEmpty());
    ASSERT_EQ(Rows(), QStringList{QStringLiteral("Apple pie")});

    // A click opens it; F2 renames it, and the editor follows.
    bool opened = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_NE(Doc()->docid(), pie);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowRect(QStringLiteral("Apple pie")).center());
    opened = Doc()->docid() == pie && !Doc()->isnew();
    ASSERT_TRUE(opened);
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_F2);
    QLineEdit *editor = nullptr;
    for (QLineEdit *open : List()->findChildren<QLineEdit *>())
        if (open->isVisible())
            editor = open;
    ASSERT_NE(editor, nullptr) << "renamed in place";
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Apple tart"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Apple tart"));
    EXPECT_EQ(Db()->DocName(pie), QStringLiteral("Apple tart"));

    // Dragged onto Soups it leaves Desserts' list, and Soups lists it.
    DragOnto(QStringLiteral("Apple tart"), QStringLiteral("Soups"));
    MainWinDocumentTest::ShowListNow(Pane()->Documents());
    EXPECT_EQ(Db()->DocFolderID(pie), Db()->FolderIdFromName(QStringLiteral("Soups")));
    EXPECT_TRUE(Rows().isEmpty()) << Rows().join('|').toStdString();
    ClickNode(QStringLiteral("Soups"));
    ASSERT_EQ(Rows(), QStringList{QStringLiteral("Apple tart")});

    // Delete and Yes move it to the deleted items.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowRect(QStringLiteral("Apple tart")).center());
    {
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        QTest::keyClick(List(), Qt::Key_Delete);
        ASSERT_EQ(yes.boxes.size(), 1u);
    }
    ShowListNow(Pane()->Documents());
    EXPECT_EQ(Db()->DocFolderID(pie), Db()->DeletedItemsFolderID());
    EXPECT_TRUE(Rows().isEmpty());
    ClickNode(QStringLiteral("Deleted Items"));
    EXPECT_TRUE(Rows().contains(QStringLiteral("Apple tart")));
}

} // namespace
} // namespace AUserFilesFindsRenamesMovesAndDeletesARecipeTest
