// Where the wizard and a meal page put their panes, the right pane's width kept
// in the settings, and the label-over-body layouts of the question controls.
#include "tests/common/PrintQString.h"
#include "tests/session/SessionTestSupport.h"

#include "interview/dietaryhistory/InterviewLayouts.h"

#include <gtest/gtest.h>

namespace {

TEST(MealsWizard, HasAWelcomeTabAndOneTabPerMeal)
{
    EXPECT_EQ(MealsWizardLayout::TabCaptions(false),
              (QStringList{"Welcome", "Brekfast", "Lunch", "Dinner", "Snacks", "Beverages"}));
    // The switch adds one tab after the usual six and leaves it last.
    EXPECT_EQ(MealsWizardLayout::TabCaptions(true).size(), 7);
    EXPECT_EQ(MealsWizardLayout::TabCaptions(true).last(), QStringLiteral("Additions"));
    EXPECT_TRUE(MealsWizardLayout::WelcomeText().startsWith(QStringLiteral("Welcome to TIVEN")));
    EXPECT_TRUE(MealsWizardLayout::WelcomeText().endsWith(QStringLiteral("To begin, click Start.")));
}

// The arguments are the width, the height, the height of the tabs, the selected tab counted from 1
// and the number of meal pages. Tab 1 is the welcome page, so tab 2 shows page 0.
TEST(MealsWizard, ShowsTheWelcomePageOrTheSelectedMealsPageUnderTheTabs)
{
    const auto welcome = MealsWizardLayout::LayoutPages(7440, 6690, 375, 1, 5);
    EXPECT_EQ(welcome.tabStrip, (TwipsRect{0, 0, 7440, 375}));
    EXPECT_TRUE(welcome.welcomeVisible);
    EXPECT_EQ(welcome.visiblePage, -1);
    // The page area starts under the tabs and is 6690 - 375 = 6315 high.
    EXPECT_EQ(welcome.welcome, (TwipsRect{0, 375, 7440, 6315}));
    ASSERT_EQ(welcome.pages.size(), size_t(5));
    // Hidden pages are given the same place as the welcome page, so changing tabs changes what is
    // visible and not where it lies.
    EXPECT_EQ(welcome.pages[4], welcome.welcome);

    const auto breakfast = MealsWizardLayout::LayoutPages(7440, 6690, 375, 2, 5);
    EXPECT_FALSE(breakfast.welcomeVisible);
    EXPECT_EQ(breakfast.visiblePage, 0);
    // 200 - 375 is negative, so the height is held at 0.
    EXPECT_EQ(MealsWizardLayout::LayoutPages(7440, 200, 375, 6, 5).pages[0].height, 0);
    // Tab 7 would be page 5, but five pages end at index 4.
    EXPECT_EQ(MealsWizardLayout::LayoutPages(7440, 6690, 375, 7, 5).visiblePage, -1) << "a tab without its page";
}

// The other inputs keep their defaults: the all tab selected and the panes without focus.
MealPageLayout::Input mealPageOf(int32_t rightPaneWidth)
{
    MealPageLayout::Input in;
    in.scaleWidth = 10470;
    in.scaleHeight = 6120;
    in.rightPaneWidth = rightPaneWidth;
    return in;
}

TEST(MealPage, PutsTheSplitterLeftOfTheRightPane)
{
    const auto l = MealPageLayout::LayoutPanes(mealPageOf(4000));
    // The splitter starts at 10470 - 4000 - 75 = 6395 and the right pane at 6395 + 75 = 6470. The
    // panes begin 585 down and are 6120 - 585 = 5535 high, while the splitter runs the full
    // height.
    EXPECT_EQ(l.splitter, (TwipsRect{6395, 0, 75, 6120}));
    EXPECT_EQ(l.checklist, (TwipsRect{0, 585, 6395, 5535}));
    EXPECT_EQ(l.rightPane, (TwipsRect{6470, 585, 4000, 5535}));
    EXPECT_TRUE(l.checklistVisible);
    EXPECT_FALSE(l.summaryVisible);
    EXPECT_TRUE(l.helpVisible);
    EXPECT_FALSE(l.promptsVisible);

    auto selected = mealPageOf(4000);
    selected.allTabSelected = false;
    // Focus swaps the help for the prompts, while the tab chosen above swaps the checklist for the
    // summary.
    selected.panesFocused = true;
    const auto s = MealPageLayout::LayoutPanes(selected);
    EXPECT_TRUE(s.summaryVisible);
    EXPECT_FALSE(s.checklistVisible);
    EXPECT_TRUE(s.promptsVisible);
    EXPECT_FALSE(s.helpVisible);
}

// The splitter keeps its 75 at the edge, and the right pane is cut down to 10470 - 75 = 10395.
TEST(MealPage, ARightPaneWiderThanThePagePutsTheSplitterAtTheLeftEdge)
{
    const auto l = MealPageLayout::LayoutPanes(mealPageOf(20000));
    EXPECT_EQ(l.splitter.left, 0);
    EXPECT_EQ(l.checklist.width, 0);
    EXPECT_EQ(l.rightPane, (TwipsRect{75, 585, 10395, 5535}));
}

TEST(MealPage, TheRightPanesWidthIsKeptForEveryPage)
{
    // The argument is the width to fall back on, so this check has to come before anything is
    // stored.
    EXPECT_EQ(MealPageLayout::StoredRightPaneWidth(2505), 2505) << "nothing stored yet";
    // The width is what lies right of the new position: 10470 - 7000 = 3470. A position beyond the
    // page, as in the last check, gives 0.
    const int32_t released = MealPageLayout::RightPaneWidthAfterMove(10470, 7000);
    EXPECT_EQ(released, 3470);
    MealPageLayout::StoreRightPaneWidth(released);
    EXPECT_EQ(MealPageLayout::StoredRightPaneWidth(2505), 3470);
    EXPECT_EQ(MealPageLayout::LayoutPanes(mealPageOf(MealPageLayout::StoredRightPaneWidth(0))).rightPane.width, 3470);
    EXPECT_EQ(MealPageLayout::RightPaneWidthAfterMove(1000, 1200), 0);
}

// LabelOverTree fits the body into a given height, 3600 - 390 = 3210, and stops at 0.
// LabelOverBlock works the other way: the body's height is given and the control's height follows
// from it.
TEST(QuestionControls, PutTheirBodyUnderTheCaption)
{
    const auto tree = QuestionControlLayout::LabelOverTree(4800, 3600, 390);
    EXPECT_EQ(tree.label, (TwipsRect{0, 0, 4800, 390}));
    EXPECT_EQ(tree.body, (TwipsRect{0, 390, 4800, 3210}));
    EXPECT_EQ(QuestionControlLayout::LabelOverTree(4800, 200, 390).body.height, 0);

    // Ten rows of 255 make a list 2550 high.
    const int32_t list = QuestionControlLayout::FrequencyListHeight(255, 10);
    const auto freq = QuestionControlLayout::LabelOverBlock(3000, 195, list);
    EXPECT_EQ(freq.controlHeight, 195 + 2550);
    const auto qty = QuestionControlLayout::LabelOverBlock(3000, 390, QuestionControlLayout::QuantityBoxHeight);
    EXPECT_EQ(qty.body, (TwipsRect{0, 390, 3000, 1770}));
    EXPECT_EQ(qty.controlHeight, 390 + 1770);
}

} // namespace
