// The navigation pane's where-used tree on a copy of the shipped database: it
// searches the window's database, a document chosen in the list becomes its
// search key, and a document opened from it is asked of the window.
#include "ShippedDatabaseWindow.h"

#include "editor/widgets/DocWhereUsedCtl.h"

#include <QListWidget>
#include <QSignalSpy>

namespace TheLibraryShowsWhereTheChosenDocumentIsUsedTest {
namespace {

using namespace MainWinDocumentTest;

// Both tests go through the window's own navigation pane. The first follows a click in the
// document list to the tree's search key and its appearance; the second emits the tree's signal by
// hand and follows it through the pane's request to the editor. Each begins by saving a recipe
// named Soup, whose id is what the tree and the editor are compared with.
class TheLibrarysWhereUsedTree : public ShippedDatabaseWindow {};

TEST_F(TheLibrarysWhereUsedTree, TheDocumentChosenInTheListBecomesTheTreesSearchKey)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    DBView *pane = window_->View();
    DocWhereUsedCtl *tree = pane->WhereUsed();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->DB(), window_->DB());
    EXPECT_FALSE(tree->isVisible()) << "nothing chosen yet";

    DocumentsView *documents = pane->Documents();
    documents->setFolderID(kRecipes);
    MainWinDocumentTest::ShowListNow(documents);
    auto *list = documents->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Soup"), Qt::MatchExactly);
    // Exactly one match keeps found[0] valid and leaves no doubt which row is clicked.
    ASSERT_EQ(found.size(), 1);
    // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
    // coordinates. The search key is checked straight after the click, while the tree gets up to
    // two seconds to appear.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    EXPECT_EQ(tree->SearchFoodID(), QString::number(soup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->isVisible(); }, 2000)) << "a recipe shows where it is used";
    EXPECT_GT(pane->Documents()->height(), tree->height()) << "the list keeps most of the height";
    EXPECT_GT(tree->geometry().top(), pane->Documents()->geometry().bottom()) << "the tree stands below the list";
}

TEST_F(TheLibrarysWhereUsedTree, ADocumentOpenedFromTheTreeIsAskedOfTheWindow)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    bool cancel = false;
    // A new document takes the editor first, so the id found there at the end shows the opening
    // and not a leftover.
    window_->CreateNew(kRecipe, cancel);
    QSignalSpy requests(window_->View(), &DBView::RequestOpenDocument);
    int32_t id = soup;
    emit window_->View()->WhereUsed()->OpenDocument(id);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].toInt(), soup);
    EXPECT_EQ(Doc()->docid(), soup) << "the window opened it";
    EXPECT_FALSE(Doc()->isnew());
}

} // namespace
} // namespace TheLibraryShowsWhereTheChosenDocumentIsUsedTest
