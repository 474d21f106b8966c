// The Query view's arrangement in twips: the options pane and the analysis pane
// keep the widths the user dragged, the food pane takes the rest (never below
// 0), hiding the options gives their width to the food pane, and the nutrient
// button sits over the value columns without hiding behind the name box.
#include "TestSupport.h"

#include "common/SettingsStore.h"
#include "pickers/QueryLayout.h"
#include "tests/common/CommonTestSupport.h"

#include <gtest/gtest.h>

namespace TheQueryViewSharesItsWidthTest {
namespace {

QueryLayoutInput View(int32_t width, int32_t left = 3000, int32_t right = 3000, bool options = true)
{
    QueryLayoutInput in;
    in.width = width;
    in.height = 6000;
    in.leftPaneWidth = left;
    in.rightPaneWidth = right;
    in.optionsShown = options;
    in.nameColWidth = 2500;
    in.nutrientColLeft = 3000;
    in.nutrientColRight = 4500;
    in.nutrientCaptionWidth = 900;
    return in;
}

TEST(QueryPanes, WidthsOfThePanesAndResizers)
{
    const struct {
        const char *what;
        QueryLayoutInput in;
        int32_t leftResizer, rightResizer, foodLeft, foodWidth, analysisLeft, analysisWidth, optionsWidth;
    } cases[] = {
        {"the defaults", View(12000), 3000, 8925, 3075, 5850, 9000, 3000, 3000},
        {"options hidden", View(12000, 3000, 3000, false), 3000, 8925, 0, 8925, 9000, 3000, 3000},
        {"a view too narrow for both panes", View(6000), 3000, 2925, 3075, 0, 3000, 3000, 3000},
        {"the right pane dragged to the edge", View(12000, 3000, 0), 3000, 11925, 3075, 8850, 12000, 0, 3000},
        {"a negative stored left width", View(12000, -450), 0, 8925, 75, 8850, 9000, 3000, 0},
        {"a negative stored right width", View(12000, 3000, -10), 3000, 11925, 3075, 8850, 12000, 0, 3000},
        {"a view narrower than the right pane", View(2000, 3000, 3000), 3000, 0, 3075, 0, 75, 3000, 3000},
    };
    for (const auto &c : cases) {
        const QueryLayout out = ArrangePanes(c.in);
        EXPECT_EQ(out.leftResizer.left, c.leftResizer) << c.what;
        EXPECT_EQ(out.rightResizer.left, c.rightResizer) << c.what;
        EXPECT_EQ(out.foodFrame.left, c.foodLeft) << c.what;
        EXPECT_EQ(out.foodFrame.width, c.foodWidth) << c.what;
        EXPECT_EQ(out.analysis.left, c.analysisLeft) << c.what;
        EXPECT_EQ(out.analysis.width, c.analysisWidth) << c.what;
        EXPECT_EQ(out.optionsFrame.width, c.optionsWidth) << c.what;
        EXPECT_EQ(out.analysisLabel.left, out.analysis.left) << c.what;
        EXPECT_EQ(out.analysisLabel.width, out.analysis.width) << c.what;
        for (const TwipRect *r : {&out.foodFrame, &out.foodList, &out.analysis, &out.dataSources, &out.optionsTitle})
            EXPECT_GE(r->width, 0) << c.what;
    }
}

TEST(QueryPanes, TheChildrenInsideEachPane)
{
    const QueryLayout out = ArrangePanes(View(12000));
    // The food pane: a pixel's frame and 4 pixels' margin.
    EXPECT_EQ(out.foodList.left, 3075 + 15 + 60);
    EXPECT_EQ(out.foodList.top, 672);
    EXPECT_EQ(out.foodList.width, 5850 - 30 - 120);
    EXPECT_EQ(out.foodList.height, 6000 - 30 - 672);
    EXPECT_EQ(out.nameBox.left, out.foodList.left);
    EXPECT_EQ(out.nameBox.top, 171); // centred above the list
    EXPECT_EQ(out.nameBox.width, 2500);
    EXPECT_EQ(out.optionsCmd.left, out.nameBox.Right() + 20);
    EXPECT_EQ(out.optionsCmd.width, 1008);
    EXPECT_EQ(out.optionsCmd.height, 330);
    // The analysis under its title.
    EXPECT_EQ(out.analysisLabel.top, 0);
    EXPECT_EQ(out.analysisLabel.height, 420);
    EXPECT_EQ(out.analysis.top, 420);
    EXPECT_EQ(out.analysis.height, 6000 - 420);
    // The options pane: title, data sources, then the foot with the check box.
    EXPECT_EQ(out.optionsTitle.left, 15);
    EXPECT_EQ(out.optionsTitle.top, 15);
    EXPECT_EQ(out.optionsTitle.width, 2970);
    EXPECT_EQ(out.dataSources.left, 75);
    EXPECT_EQ(out.dataSources.top, 435);
    EXPECT_EQ(out.dataSources.width, 2850);
    EXPECT_EQ(out.dataSources.height, 6000 - 30 - 420 - 645);
    EXPECT_EQ(out.bottomFrame.top, out.dataSources.top + out.dataSources.height);
    EXPECT_EQ(out.bottomFrame.height, 645);
    EXPECT_EQ(out.bottomFrame.width, 2970);
}

TEST(QueryPanes, HiddenOptionsHideTheirWholePane)
{
    for (bool shown : {true, false}) {
        const QueryLayout out = ArrangePanes(View(12000, 3000, 3000, shown));
        for (const TwipRect *r : {&out.leftResizer, &out.optionsFrame, &out.optionsTitle, &out.dataSources,
                                  &out.bottomFrame})
            EXPECT_EQ(r->visible, shown);
        EXPECT_TRUE(out.rightResizer.visible);
        EXPECT_TRUE(out.foodFrame.visible);
        // The analysis pane keeps its place at the right edge.
        EXPECT_EQ(out.analysis.Right(), 12000);
    }
}

NutrientButtonInput Button(int32_t listWidth, int32_t caption = 900, int32_t nameWidth = 2500)
{
    NutrientButtonInput in;
    in.captionWidth = caption;
    in.foodList = {3150, 672, listWidth, 5000};
    in.nutrientColLeft = 3000;
    in.nutrientColRight = 4500;
    in.optionsCmdTop = 171;
    in.nameBox = {3150, 171, nameWidth, 330};
    return in;
}

TEST(NutrientButton, OverTheValueColumnsNeverNarrowerThanItsCaption)
{
    const struct {
        const char *what;
        NutrientButtonInput in;
        int32_t left, width;
        bool visible;
    } cases[] = {
        {"over the columns and 3 pixels", Button(5700), 3150 + 2970, 1545, true},
        {"a narrow list: it ends at the list's edge", Button(4000), 3150 + 2970, 1030, true},
        {"a narrow list and a long caption", Button(4000, 2000), 3150 + 2970, 2000, true},
        {"not right of the name box", Button(5700, 900, 2970), 3150 + 2970, 1545, false},
        {"the columns begin beyond the list", Button(2990), 3150 + 2970, 900, false},
        {"the columns begin far beyond the list", Button(2500), 3150 + 2500, 900, false},
        {"the columns begin at the list's edge", Button(3000), 3150 + 2970, 900, false},
        {"a pixel of the columns within the list", Button(3015), 3150 + 2970, 900, true},
    };
    for (const auto &c : cases) {
        const TwipRect b = ArrangeNutrientButton(c.in);
        EXPECT_EQ(b.left, c.left) << c.what;
        EXPECT_EQ(b.width, c.width) << c.what;
        EXPECT_EQ(b.visible, c.visible) << c.what;
        EXPECT_EQ(b.top, 171) << c.what;
        // Its bottom edge 3 pixels below the list's top.
        EXPECT_EQ(b.top + b.height, 672 + 45) << c.what;
    }
}

TEST(NutrientButton, ArrangedWithThePanes)
{
    const QueryLayout out = ArrangePanes(View(12000));
    EXPECT_EQ(out.nutrientBtn.left, out.foodList.left + 2970);
    EXPECT_EQ(out.nutrientBtn.width, 1545);
    EXPECT_EQ(out.nutrientBtn.top, out.optionsCmd.top);
    EXPECT_TRUE(out.nutrientBtn.visible);
    // A food pane of width 0 has no room for it.
    EXPECT_FALSE(ArrangePanes(View(6000)).nutrientBtn.visible);
}

TEST(QueryPaneWidthsStored, DraggedWidthsAreKeptPerUser)
{
    CommonTest::SettingsSandbox settings;
    EXPECT_EQ(QueryPaneWidths::RightPaneWidth(), 3000);
    EXPECT_EQ(QueryPaneWidths::LeftPaneWidth(), 3000);

    // The right resizer dragged past the view's edge keeps nothing for the pane.
    QueryPaneWidths::SaveRightPaneWidth(12000, 12300);
    EXPECT_EQ(QueryPaneWidths::RightPaneWidth(), 0);
    QueryPaneWidths::SaveRightPaneWidth(12000, 9000);
    EXPECT_EQ(QueryPaneWidths::RightPaneWidth(), 3000);
    QueryPaneWidths::SaveRightPaneWidth(12000, 10500);
    EXPECT_EQ(QueryPaneWidths::RightPaneWidth(), 1500);

    // The left one is stored unbounded, fractions and all, and read whole.
    QueryPaneWidths::SaveLeftPaneWidth(-450);
    EXPECT_EQ(QueryPaneWidths::LeftPaneWidth(), -450);
    EXPECT_EQ(ArrangePanes(View(12000, QueryPaneWidths::LeftPaneWidth())).optionsFrame.width, 0);
    QueryPaneWidths::SaveLeftPaneWidth(2400.25);
    EXPECT_EQ(QueryPaneWidths::LeftPaneWidth(), 2400);

    // Text that is no number reads as the default.
    Win32API::WriteSetting(QStringLiteral("Query"), QStringLiteral("LeftPaneWidth"), Variant(QStringLiteral("wide")));
    EXPECT_EQ(QueryPaneWidths::LeftPaneWidth(), 3000);
}

} // namespace
} // namespace TheQueryViewSharesItsWidthTest
