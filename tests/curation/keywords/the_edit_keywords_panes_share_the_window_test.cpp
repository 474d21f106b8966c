// The Edit Keywords window's arrangement in twips: the two lists keep their
// widths and the tree its height, the grid takes what is left, and a window
// too small for them leaves the grid and the tree at 0, never negative.
#include "curation/keywords/EditKeywordsLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace edit_keywords_panes_share_the_window_test {
namespace {

using EditKeywordsLayout::ArrangeControls;

// A place as "{left, top, width, height}", so that a failure reads as one.
std::string placed(const TwipsRect &r)
{
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "}";
}

TEST(EditKeywordsArrangement, TheListsKeepTheirWidthsTheTreeItsHeightAndTheGridTakesTheRest)
{
    const struct {
        const char *what;
        int32_t width, height;
        TwipsRect list, grid, refList, tree;
    } cases[] = {
        {"as designed", 14295, 8085, {0, 0, 2148, 8085}, {2148, 0, 8727, 4857}, {10875, 0, 3420, 8085},
         {2148, 4857, 8727, 3228}},
        {"wider and taller", 20000, 10000, {0, 0, 2148, 10000}, {2148, 0, 14432, 6772}, {16580, 0, 3420, 10000},
         {2148, 6772, 14432, 3228}},
        {"exactly the two lists wide", 5568, 8085, {0, 0, 2148, 8085}, {2148, 0, 0, 4857}, {2148, 0, 3420, 8085},
         {2148, 4857, 0, 3228}},
        {"narrower than the two lists", 4000, 8085, {0, 0, 2148, 8085}, {2148, 0, 0, 4857}, {2148, 0, 3420, 8085},
         {2148, 4857, 0, 3228}},
        {"lower than the tree", 14295, 2000, {0, 0, 2148, 2000}, {2148, 0, 8727, 0}, {10875, 0, 3420, 2000},
         {2148, 0, 8727, 3228}},
        {"no client area at all", 0, 0, {0, 0, 2148, 0}, {2148, 0, 0, 0}, {2148, 0, 3420, 0}, {2148, 0, 0, 3228}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EditKeywordsLayout::Input in;
        in.clientWidth = c.width;
        in.clientHeight = c.height;
        const EditKeywordsLayout::Layout out = ArrangeControls(in);
        EXPECT_EQ(placed(out.keyWordList), placed(c.list));
        EXPECT_EQ(placed(out.keyWordGrid), placed(c.grid));
        EXPECT_EQ(placed(out.refList), placed(c.refList));
        EXPECT_EQ(placed(out.fddTreeview), placed(c.tree));
    }
}

TEST(EditKeywordsArrangement, PanesOfOtherSizesAreKeptAsTheyAre)
{
    EditKeywordsLayout::Input in;
    in.clientWidth = 10000;
    in.clientHeight = 6000;
    in.keyWordListWidth = 1000;
    in.refListWidth = 2000;
    in.fddTreeviewHeight = 1500;
    const EditKeywordsLayout::Layout out = ArrangeControls(in);
    EXPECT_EQ(placed(out.keyWordGrid), placed({1000, 0, 7000, 4500}));
    EXPECT_EQ(placed(out.refList), placed({8000, 0, 2000, 6000}));
    EXPECT_EQ(placed(out.fddTreeview), placed({1000, 4500, 7000, 1500}));
}

} // namespace
} // namespace edit_keywords_panes_share_the_window_test
