// The checklist and the summary trees as the user works them: ticks by their
// check boxes, clicks on rows, the weekly digits, the colours the checklist
// gives, the summary growing as foods are ticked, and the summary's right-click
// menu, which shows the selected food's answer and nothing without a selection.
#include "MealsWizardFixture.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

namespace DietHistoryTest {
namespace {

// Drives the first meal page with real mouse and key events and compares its two trees. A tick in
// the checklist travels through the checklist's signals to the summary, and a tick in the summary
// travels back, so most tests act on one tree and look at the other. Items are found by their
// shown caption, which changes when a frequency or quantity is added.
class TheMealTrees : public MealsWizardTest {
protected:
    void SetUp() override
    {
        MealsWizardTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a wizard that may not exist.
        if (HasFatalFailure())
            return;
        ShowWizard();
        QTest::mouseClick(wizard->StartCmd(), Qt::LeftButton);
        page = wizard->MealCtl(0);
        checklist = page->Checklist()->Tree();
        summary = page->Summary()->Tree();
    }
    // The caption must be present in the tree, as the item found is used directly.
    QColor ShownColour(QTreeWidget *tree, const QString &text)
    {
        return ItemNamed(tree, text)->foreground(0).color();
    }
    // A missing item counts as not ticked, so a test that expects false should also make sure the
    // item is there.
    bool ShownTicked(QTreeWidget *tree, const QString &text)
    {
        QTreeWidgetItem *item = ItemNamed(tree, text);
        return item && item->checkState(0) == Qt::Checked;
    }

    // These point into the wizard's page and are set once SetUp has got past its failure check.
    TIVENMeals2 *page = nullptr;
    InterviewTreeView *checklist = nullptr;
    InterviewTreeView *summary = nullptr;
};

TEST_F(TheMealTrees, TheChecklistShowsItsNodesWithCheckBoxesAndSelectsWholeRows)
{
    EXPECT_EQ(checklist->topLevelItemCount(), 2);
    EXPECT_EQ(checklist->selectionBehavior(), QAbstractItemView::SelectRows);
    for (const char *name : {"Bread", "White", "Wholemeal", "Milk"}) {
        QTreeWidgetItem *item = ItemNamed(checklist, QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable) << name;
        EXPECT_EQ(item->checkState(0), Qt::Unchecked) << name;
    }
    EXPECT_FALSE(ItemNamed(checklist, QStringLiteral("Bread"))->isExpanded()) << "every node starts closed";
}

TEST_F(TheMealTrees, TickingBreadThenWhiteBuildsBreadAndWhiteInTheSummaryWithTheirColours)
{
    // The spy listens from before the first tick, yet one signal is expected for the two ticks
    // together, with the path "Bread, White" as its first argument.
    QSignalSpy replaced(&page->Checklist()->Checklist(), &MealChecklist::ReplaceNode);
    ClickCheckBox(checklist, QStringLiteral("Bread"));
    EXPECT_TRUE(ShownTicked(checklist, QStringLiteral("Bread")));
    EXPECT_TRUE(ItemNamed(checklist, QStringLiteral("Bread"))->isExpanded()) << "a tick opens the node";
    EXPECT_EQ(ShownColour(checklist, QStringLiteral("Bread")), QColor(0, 0, 0));
    ClickCheckBox(checklist, QStringLiteral("White"));
    EXPECT_EQ(ShownColour(checklist, QStringLiteral("White")), QColor(0, 0, 255)) << "a ticked leaf";
    EXPECT_EQ(ShownColour(checklist, QStringLiteral("Milk")), QColor(0, 0, 0)) << "after the changed node";
    ASSERT_EQ(replaced.count(), 1);
    EXPECT_EQ(replaced.at(0).at(0).toString(), QStringLiteral("Bread, White"));

    // In this notation a star marks a ticked node and " > " leads from a parent to its child.
    EXPECT_EQ(Shape(page->Summary()->Summary().Tree()), (QStringList{"Bread*", "Bread > White*"}));
    ASSERT_NE(ItemNamed(summary, QStringLiteral("White")), nullptr);
    EXPECT_EQ(ItemNamed(summary, QStringLiteral("White"))->parent(), ItemNamed(summary, QStringLiteral("Bread")));
    EXPECT_TRUE(ShownTicked(summary, QStringLiteral("White")));

    // Unticking White in the summary unticks it in the checklist too, and colours it there.
    ClickCheckBox(summary, QStringLiteral("White"));
    EXPECT_FALSE(ShownTicked(checklist, QStringLiteral("White")));
    EXPECT_FALSE(ShownTicked(summary, QStringLiteral("White")));
    EXPECT_EQ(ShownColour(checklist, QStringLiteral("White")), QColor(0, 0, 255))
        << "a tick from the summary leaves the checklist's colours";
}

TEST_F(TheMealTrees, ClickingAChecklistRowMakesItsSummaryNodeCurrent)
{
    // White has to be ticked first, since the summary holds no node for it until then.
    ClickCheckBox(checklist, QStringLiteral("Bread"));
    ClickCheckBox(checklist, QStringLiteral("White"));
    // Created after the ticks, so that the count below covers the row click alone.
    QSignalSpy after(&page->Summary()->Summary(), &AnswerSummary::AfterNodeClick);
    ClickRow(checklist, QStringLiteral("White"));
    ASSERT_EQ(after.count(), 1);
    EXPECT_EQ(summary->currentItem(), ItemNamed(summary, QStringLiteral("White")));
    EXPECT_EQ(checklist->currentItem(), ItemNamed(checklist, QStringLiteral("White")));
}

TEST_F(TheMealTrees, ADigitSetsTheWeeklyFrequencyAndMovesDown)
{
    ClickRow(checklist, QStringLiteral("Milk"));
    QTest::keyClick(checklist, Qt::Key_3);
    // The digit rewrites the caption, so from here on the item is found under "Milk [3 per week]"
    // and no longer under "Milk".
    EXPECT_TRUE(ShownTicked(checklist, QStringLiteral("Milk [3 per week]")));
    ClickRow(checklist, QStringLiteral("Bread"));
    QTest::keyClick(checklist, Qt::Key_5);
    EXPECT_TRUE(ShownTicked(checklist, QStringLiteral("Bread [5 per week]")));
    // White is a child of Bread, so the move goes into the group and does not skip to Milk, the
    // next top-level node.
    EXPECT_EQ(checklist->currentItem(), ItemNamed(checklist, QStringLiteral("White")))
        << "the selection moves to the next node shown";
    ClickRow(checklist, QStringLiteral("Milk [3 per week]"));
    QTest::keyClick(checklist, Qt::Key_0);
    // Zero removes the suffix as well as the tick. Finding the plain caption first matters because
    // ShownTicked also gives false for a missing item.
    EXPECT_NE(ItemNamed(checklist, QStringLiteral("Milk")), nullptr);
    EXPECT_FALSE(ShownTicked(checklist, QStringLiteral("Milk")));
    // Bread is still ticked in the checklist at this point, but the summary stays empty: unlike a
    // tick by check box or space bar, a digit does not reach it.
    EXPECT_TRUE(page->Summary()->Summary().Tree().TopLevel().empty()) << "digits raise no event";
}

TEST_F(TheMealTrees, ARightClickShowsTheSelectedAnswerAndNothingWithoutASelection)
{
    QMenu *menu = page->Summary()->PopupMenu();
    // Bread ticked with the space bar: the summary has it, with no node selected.
    ClickRow(checklist, QStringLiteral("Bread"));
    QTest::keyClick(checklist, Qt::Key_Space);
    ASSERT_EQ(Shape(page->Summary()->Summary().Tree()), QStringList{"Bread*"});
    // The summary stands under the second tab and must be on screen before its viewport can be
    // measured and clicked.
    QTest::mouseClick(page->TabStrip(), Qt::LeftButton, {}, page->TabStrip()->tabRect(1).center());
    ASSERT_TRUE(summary->isVisible());
    // Nothing is selected in the summary yet: nothing shows.
    const QPoint below(10, summary->viewport()->height() - 5);
    // This point lies 5 pixels above the bottom of the viewport, below the single row.
    QTest::mouseClick(summary->viewport(), Qt::RightButton, {}, below);
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseClick(summary->viewport(), Qt::RightButton, {},
                      summary->visualItemRect(ItemNamed(summary, QStringLiteral("Bread"))).center());
    EXPECT_FALSE(menu->isVisible()) << "the right button selects nothing";
    EXPECT_EQ(summary->currentItem(), nullptr);

    ClickRow(summary, QStringLiteral("Bread"));
    // The same blank spot that showed nothing before now opens the menu, so the selection decides
    // and not the row under the pointer.
    QTest::mouseClick(summary->viewport(), Qt::RightButton, {}, below);
    EXPECT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    // Neither answer is stored yet, so both values after the equals signs are empty.
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Bread  qty=  fq="));
    // An open popup takes mouse and keyboard input, so it is closed before the test ends.
    menu->hide();
}

} // namespace
} // namespace DietHistoryTest
