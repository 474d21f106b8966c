// The navigation pane's folder list as the user sees it: at start-up it reaches
// from the search box down to the splitter position the window restores,
// whatever size the pane had before it was shown, and the list inside fills all
// of that height; once the user drags the bar, the list keeps the height chosen.
#include "ShippedDatabaseWindow.h"

#include "ui/controls/ResizerBar.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace FolderListHeightGuiTest {

constexpr int kTwipsPerPixel = 15;
// The search box's area above the tree.
constexpr int kSearchTwips = 420;

class FolderListHeight : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    QTreeWidget *Tree() const { return window_->View()->Folders()->findChild<QTreeWidget *>(); }
    // The program ends and starts again on the same database.
    void Restart()
    {
        EXPECT_TRUE(window_->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window_);
        StartWindow();
        QCoreApplication::processEvents();
    }
};

TEST_F(FolderListHeight, TheHeightTheUserLeftComesBackAtTheNextStartWithEveryFolderShown)
{
    QCoreApplication::processEvents();
    window_->View()->setSplitterBarTop(3300);
    ASSERT_EQ(window_->View()->Folders()->height(), (3300 - kSearchTwips) / kTwipsPerPixel);
    Restart();
    if (HasFatalFailure())
        return;

    DBView *pane = window_->View();
    ASSERT_NE(Tree(), nullptr);
    EXPECT_EQ(pane->SplitterBarTop(), 3300);
    EXPECT_EQ(pane->Folders()->height(), (3300 - kSearchTwips) / kTwipsPerPixel) << "not a strip of four rows";
    // The tree draws its own frame, two pixels at the top and bottom.
    EXPECT_GE(Tree()->height(), pane->Folders()->height() - 4) << "the list fills what the pane gives it";
    const QTreeWidgetItem *last = Tree()->topLevelItem(Tree()->topLevelItemCount() - 1);
    EXPECT_TRUE(Tree()->viewport()->rect().contains(Tree()->visualItemRect(last))) << "every folder shows";
}

TEST(FolderListBeforeItsPaneIsShown, TakesTheSplitterPositionGivenWhileThePaneWasSmall)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pane = new DBView;
    layout->addWidget(pane);
    // Given while the pane has no size of its own yet, as the window's start-up does.
    pane->setSplitterBarTop(3000);
    form.resize(240, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    const int given = (3000 - kSearchTwips) / kTwipsPerPixel;
    EXPECT_EQ(pane->Folders()->height(), given);
    EXPECT_EQ(pane->SplitterBarTop(), 3000);

    // A pane made shorter than the position and then taller again gets it back.
    form.resize(240, 150);
    QCoreApplication::processEvents();
    EXPECT_LT(pane->Folders()->height(), given);
    form.resize(240, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->Folders()->height(), given);

    // Once the user drags the bar, the list keeps the height the user chose.
    ResizerBar *bar = pane->SplitterBar();
    ASSERT_NE(bar, nullptr);
    const QPoint grip = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip - QPoint(0, 80));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip - QPoint(0, 80));
    const int chosen = pane->Folders()->height();
    ASSERT_NEAR(chosen, given - 80, 2);
    form.resize(240, 650);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->Folders()->height(), chosen);
    EXPECT_EQ(pane->SplitterBarTop(), chosen * kTwipsPerPixel + kSearchTwips);
}

} // namespace FolderListHeightGuiTest
