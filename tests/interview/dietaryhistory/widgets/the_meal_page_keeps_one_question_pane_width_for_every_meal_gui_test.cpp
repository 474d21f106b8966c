// A meal page as the user arranges it: the checklist under "All", the summary
// under "Selected", the help beside them until the checklist or the summary
// first gets the focus, then the questions; the splitter between, placed from
// the one stored width of the question pane, which releasing it stores for
// every meal page.
#include "MealsWizardFixture.h"

#include "interview/dietaryhistory/InterviewLayouts.h"
#include "interview/dietaryhistory/widgets/TIVENPromptsCtl.h"
#include "ui/controls/HResizer.h"

#include <QLabel>

namespace DietHistoryTest {
namespace {

class TheMealPage : public MealsWizardTest {
protected:
    // The wizard on its breakfast page.
    TIVENMeals2 *Breakfast()
    {
        ShowWizard();
        QTest::mouseClick(wizard->StartCmd(), Qt::LeftButton);
        return wizard->MealCtl(0);
    }
    static void ClickPageTab(TIVENMeals2 *page, int index)
    {
        QTest::mouseClick(page->TabStrip(), Qt::LeftButton, {}, page->TabStrip()->tabRect(index).center());
    }
    static int32_t StoredWidth()
    {
        return Win32API::ReadSettingLong(MealPageLayout::SettingsSection, MealPageLayout::RightPaneWidthKey, -1);
    }
};

TEST_F(TheMealPage, ShowsTheChecklistFirstAndTheSummaryUnderSelected)
{
    TIVENMeals2 *page = Breakfast();
    EXPECT_EQ(page->TabStrip()->tabText(0), QStringLiteral("All"));
    EXPECT_EQ(page->TabStrip()->tabText(1), QStringLiteral("Selected"));
    EXPECT_TRUE(page->Checklist()->isVisible());
    EXPECT_TRUE(page->CheckListLabel()->isVisible());
    EXPECT_FALSE(page->Summary()->isVisible());
    EXPECT_TRUE(page->Help()->isVisible()) << "the help stands where the questions will";
    EXPECT_FALSE(page->Prompts()->isVisible());
    EXPECT_EQ(page->Help()->geometry().left(), page->HResizerB()->geometry().right() + 1);

    ClickPageTab(page, 1);
    EXPECT_FALSE(page->Checklist()->isVisible());
    EXPECT_TRUE(page->Summary()->isVisible());
    EXPECT_TRUE(page->SummaryLabel()->isVisible());
    EXPECT_EQ(page->Summary()->geometry(), page->Checklist()->geometry()) << "both take the left pane";
    EXPECT_EQ(page->SummaryLabel()->x(), 0);

    // The summary's first focus swaps the help for the questions, for good.
    page->Summary()->Tree()->setFocus();
    EXPECT_TRUE(page->PanesFocused());
    EXPECT_TRUE(page->Prompts()->isVisible());
    EXPECT_FALSE(page->Help()->isVisible());
    EXPECT_EQ(page->Prompts()->geometry(), page->Help()->geometry());
    ClickPageTab(page, 0);
    EXPECT_TRUE(page->Prompts()->isVisible());
}

TEST_F(TheMealPage, AStoredWidthWiderThanThePagePutsTheSplitterAtTheLeftEdge)
{
    Win32API::WriteSetting(MealPageLayout::SettingsSection, MealPageLayout::RightPaneWidthKey,
                           Variant(int32_t(99999)));
    TIVENMeals2 *page = Breakfast();
    page->LayoutPanes();
    EXPECT_EQ(page->HResizerB()->x(), 0);
    EXPECT_EQ(page->Checklist()->width(), 0);
    EXPECT_EQ(page->Summary()->width(), 0);
    EXPECT_EQ(page->Help()->x(), page->HResizerB()->width());
    EXPECT_EQ(page->Help()->geometry().right(), page->width() - 1);
}

TEST_F(TheMealPage, ReleasingTheSplitterStoresTheWidthEveryPageThenUses)
{
    TIVENMeals2 *breakfast = Breakfast();
    HResizer *splitter = breakfast->HResizerB();
    const int before = splitter->x();
    ASSERT_GT(before, 100);
    EXPECT_EQ(StoredWidth(), -1) << "nothing stored before a drag";

    // Dragged 80 pixels to the left through the window, as the user drags it.
    QWindow *window = wizard->windowHandle();
    const QPoint grab = splitter->mapTo(wizard.get(), splitter->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QTest::mouseMove(window, grab - QPoint(40, 0));
    QTest::mouseMove(window, grab - QPoint(80, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grab - QPoint(80, 0));

    EXPECT_EQ(splitter->x(), before - 80);
    const int32_t stored = StoredWidth();
    EXPECT_EQ(stored, (breakfast->width() - splitter->geometry().right() - 1) * Win32API::TwipsPerPixelX());
    EXPECT_EQ(breakfast->Checklist()->width(), splitter->x()) << "the page is laid out again";
    EXPECT_EQ(breakfast->Help()->x(), splitter->geometry().right() + 1);

    // The lunch page, laid out next, puts its splitter at the same place.
    ClickTab(QStringLiteral("Lunch"));
    TIVENMeals2 *lunch = wizard->MealCtl(1);
    ASSERT_TRUE(lunch->isVisible());
    ClickPageTab(lunch, 1);
    EXPECT_EQ(lunch->HResizerB()->x(), before - 80);
    EXPECT_EQ(lunch->Summary()->width(), before - 80);
}

} // namespace
} // namespace DietHistoryTest
