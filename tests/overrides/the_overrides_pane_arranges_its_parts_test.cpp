// The overrides pane's arrangement in twips: the "Base analysis on:" line, the
// grid with the category list beside it only while the tree is longer than the
// grid, the per-group rows and the moisture line; the Menuvo variant's grid
// alone; and the jump to a category from the list.
#include "overrides/PaneLayout.h"

#include <gtest/gtest.h>

// A named namespace: the directives stay out of the other files of a batch.
namespace theOverridesPaneArranges {

using namespace OverridesLayout;

// Feeds a PaneLayoutInput to Resize and compares the rectangles that come back, so no widget is
// needed. Each layout test starts from this pane of 12000 by 8000 twips and changes just the
// fields it is about; treeFits becomes the grid's answer to whether all its rows show, whatever
// height it is asked for. The last test leaves geometry and runs JumpToCategory over two parallel
// lists, row data and row names. No state passes between tests.
PaneLayoutInput pane(bool treeFits)
{
    PaneLayoutInput in;
    in.width = 12000;
    in.height = 8000;
    in.hasDatabase = true;
    in.labelWidth = 1300;
    in.baseOnSetHeight = 1500;
    in.gridRows = 120;
    in.showsAllRows = [treeFits](int32_t) { return treeFits; };
    return in;
}

TEST(ThePaneLayout, InMenuvoTheGridFillsThePane)
{
    PaneLayoutInput in = pane(false);
    in.cibolux = false;
    in.menuvo = true;
    const PaneLayout out = Resize(in);
    // The tree does not fit here, yet no category list appears: the menuvo case is decided before
    // the question of fit matters.
    EXPECT_EQ(out.grid, (PaneRect{0, 0, 12000, 8000, true}));
    EXPECT_FALSE(out.topArea.visible);
    EXPECT_FALSE(out.categoryList.visible);
    EXPECT_FALSE(out.baseOnSet.visible);
    EXPECT_FALSE(out.moistureArea.visible);
}

TEST(ThePaneLayout, ATreeThatFitsNeedsNoCategoryList)
{
    const PaneLayout out = Resize(pane(true));
    EXPECT_FALSE(out.categoryList.visible);
    EXPECT_EQ(out.topArea, (PaneRect{0, 0, 12000, 450, true}));
    EXPECT_EQ(out.grid, (PaneRect{0, 450, 12000, 8000 - 450 - 1500 - 510, true}));
    // The parts stack without gaps: the grid takes 8000 - 450 - 1500 - 510 = 5540 and ends at
    // 5990, the group rows end at 7490, and the moisture line ends at 8000, the pane's full
    // height.
    EXPECT_EQ(out.baseOnSet, (PaneRect{0, out.grid.top + out.grid.height, 12000, 1500, true}));
    EXPECT_EQ(out.moistureArea, (PaneRect{0, out.baseOnSet.top + 1500, 12000, 510, true}));
    EXPECT_FALSE(out.warningStrip.visible);
}

TEST(ThePaneLayout, ALongerTreePutsTheListAtTheLeft)
{
    const PaneLayout out = Resize(pane(false));
    // The list takes its 2265 twips from the grid's width and shares its top and height, so the
    // rows above and below keep the full width.
    EXPECT_EQ(out.categoryList, (PaneRect{0, 450, 2265, out.grid.height, true}));
    EXPECT_EQ(out.grid.left, 2265);
    EXPECT_EQ(out.grid.width, 12000 - 2265);
}

TEST(ThePaneLayout, AskTheGridAtTheHeightItGets)
{
    PaneLayoutInput in = pane(false);
    // Starts at a value no height can have, so a Resize that never asks the grid fails too.
    int32_t asked = -1;
    in.showsAllRows = [&asked](int32_t h) {
        asked = h;
        return false;
    };
    Resize(in);
    EXPECT_EQ(asked, 8000 - 450 - 1500 - 510);
}

TEST(ThePaneLayout, ATooSmallPaneHoldsTheGridAtZero)
{
    PaneLayoutInput in = pane(false);
    in.width = 30;
    in.height = 900;
    const PaneLayout out = Resize(in);
    // The fixed parts alone need 2460 of the 900 twips, and the list is wider than the pane's 30.
    // Both differences are negative and are held at 0, while the moisture line keeps its 510.
    EXPECT_EQ(out.grid.height, 0);
    EXPECT_EQ(out.grid.width, 0);
    EXPECT_EQ(out.warningStrip.width, 0);
    EXPECT_EQ(out.moistureArea.height, 510);
}

TEST(ThePaneLayout, WithoutADatabaseOnlyTheBaseOnLineMoves)
{
    PaneLayoutInput in = pane(false);
    in.hasDatabase = false;
    const PaneLayout out = Resize(in);
    // The flag tells the caller that the other rectangles were not worked out; the list and its
    // button are still placed, the list 100 past the 1300 label.
    EXPECT_FALSE(out.arranged);
    EXPECT_EQ(out.calcMethods.left, 1400);
    EXPECT_EQ(out.browse.left, 1400 + in.calcMethodsWidth);
    EXPECT_EQ(out.browse.height, in.calcMethodsHeight);
}

// The list is the text width plus 700, at least 5000, and no wider than the room left: 4299 + 700
// = 4999 gives 5000, 6000 + 700 gives 6700, a 5000 pane leaves 3220, and a 1500 pane leaves -280,
// held at 0.
struct WidthCase {
    const char *what;
    int32_t paneWidth;
    int32_t textWidth;
    int32_t listWidth;
};

class TheBaseOnList : public ::testing::TestWithParam<WidthCase> {};

TEST_P(TheBaseOnList, IsAsWideAsItsTextAllows)
{
    PaneLayoutInput in = pane(true);
    in.width = GetParam().paneWidth;
    in.calcMethodsTextWidth = GetParam().textWidth;
    const PaneLayout out = Resize(in);
    EXPECT_EQ(out.calcMethods.width, GetParam().listWidth) << GetParam().what;
    EXPECT_EQ(out.browse.left, out.calcMethods.Right());
}

INSTANTIATE_TEST_SUITE_P(Table, TheBaseOnList,
                         ::testing::Values(WidthCase{"a short text", 12000, 4299, 5000},
                                           WidthCase{"a long text", 12000, 6000, 6700},
                                           WidthCase{"a narrow pane", 5000, 6000, 5000 - 1400 - 330 - 50},
                                           WidthCase{"no room at all", 1500, 100, 0}));

TEST(TheCategoryList, JumpsToTheCategorysFirstNutrient)
{
    // Row 0 is the grid's header and carries 0 just as the weight in row 2 does; -1 marks a
    // category row.
    const std::vector<int32_t> rowData{0, -1, 0, 7, -1, 20, 21, -1};
    const std::vector<QString> names{QString(), QStringLiteral("General"), QStringLiteral("Weight"),
                                     QStringLiteral("Water"), QStringLiteral("Vitamins"), QStringLiteral("C"),
                                     QStringLiteral("D"), QStringLiteral("Other")};
    // The name is matched without regard to case, and the cursor goes one row below the category,
    // into the Override column.
    const CategoryJump vitamins = JumpToCategory(rowData, names, QStringLiteral("vitamins"));
    EXPECT_TRUE(vitamins.found);
    EXPECT_EQ(vitamins.categoryRow, 4);
    EXPECT_EQ(vitamins.cursorRow, 5);
    EXPECT_EQ(vitamins.cursorCol, 4);
    const CategoryJump last = JumpToCategory(rowData, names, QStringLiteral("Other"));
    EXPECT_EQ(last.categoryRow, 7);
    // No row follows the last category, so the cursor stays on the category row itself.
    EXPECT_EQ(last.cursorRow, 7);
    EXPECT_FALSE(JumpToCategory(rowData, names, QStringLiteral("Minerals")).found);
    EXPECT_FALSE(JumpToCategory(rowData, names, QString()).found);
    // A nutrient named like a category is no category row.
    EXPECT_FALSE(JumpToCategory(rowData, names, QStringLiteral("Water")).found);
}

} // namespace
