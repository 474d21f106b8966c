// The navigation pane's layout as a table: a pane's height, the search box, the
// where-used pane and the folder splitter's place given, where the tree, the
// list, the splitters and the where-used pane land; then the two splitters
// dragged as a user drags them.
#include "dbadmin/browser/BrowserLayout.h"

#include <gtest/gtest.h>

namespace TheNavigationPaneSharesItsHeightTest {
namespace {

using namespace BrowserLayoutRules;

struct Case {
    const char *what;
    double height;
    bool search;
    bool whereUsed;
    bool showFolders;
    double splitterTop;
    double whereUsedHeight;
    // Expected.
    double splitterAfter;
    int32_t foldersTop;
    int32_t foldersHeight;
    int32_t documentsTop;
    int32_t documentsHeight;
    int32_t whereUsedTop;
    int32_t whereUsedPaneHeight;
};

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, PlacesTreeListAndWhereUsedPane)
{
    const Case &c = GetParam();
    BrowserLayoutInput in;
    in.scaleWidth = 3000;
    in.scaleHeight = c.height;
    in.searchShown = c.search;
    in.whereUsedShown = c.whereUsed;
    in.showFolders = c.showFolders;
    in.splitterBarTop = c.splitterTop;
    in.whereUsedHeight = c.whereUsedHeight;
    const BrowserLayout out = LayOutBrowser(in);
    EXPECT_EQ(out.splitterBarTop, c.splitterAfter);
    if (c.showFolders) {
        EXPECT_TRUE(out.foldersPlaced);
        EXPECT_EQ(out.folders, (Rect{0, c.foldersTop, 3000, c.foldersHeight}));
        EXPECT_EQ(out.splitterBar, (Rect{0, RoundTwips(c.splitterAfter), 3000, SplitterBarHeight}));
        EXPECT_FALSE(out.documentsOnTop);
    } else {
        EXPECT_FALSE(out.foldersPlaced);
        EXPECT_TRUE(out.documentsOnTop);
    }
    EXPECT_EQ(out.documents, (Rect{0, c.documentsTop, 3000, c.documentsHeight}));
    EXPECT_EQ(out.searchContainerVisible, c.search);
    EXPECT_EQ(out.whereUsedVisible, c.whereUsed);
    if (c.whereUsed) {
        EXPECT_EQ(out.whereUsed, (Rect{0, c.whereUsedTop, 3000, c.whereUsedPaneHeight}));
        EXPECT_EQ(out.whereUsedSplitter.top + WhereUsedSplitterHeight, c.whereUsedTop);
    }
}

// Search area 0 to 420; the splitter between 920 and the list's bottom less 800.
const Case kCases[] = {
    {"a 1500-twip pane: the lower limit wins", 1500, true, false, true, 2880, 1368, 700, 420, 280, 800, 700, 0, 0},
    {"a tall pane keeps the splitter where it is", 9000, true, false, true, 2880, 1368, 2880, 420, 2460, 2980, 6020,
     0, 0},
    {"a splitter given as 0 goes 500 below the search box", 9000, true, false, true, 0, 1368, 920, 420, 500, 1020, 7980,
     0, 0},
    {"a splitter dragged down stops 800 above the bottom", 9000, true, false, true, 8900, 1368, 8200, 420, 7780, 8300,
     700, 0, 0},
    {"without the search box the tree starts at the top", 9000, false, false, true, 0, 1368, 500, 0, 500, 600, 8400, 0,
     0},
    {"the where-used pane first takes 1368 at the bottom", 9000, true, true, true, 2880, 1368, 2880, 420, 2460, 2980,
     4544, 7632, 1368},
    {"the list keeps 800 above the where-used splitter", 6000, true, true, true, 5000, 2892, 2200, 420, 1780, 2300, 700,
     3108, 2892},
    {"a pane too short for anything: nothing negative", 300, true, true, true, 2880, 1368, 0, 420, 0, 100, 0, 108, 192},
    {"with ShowFolders off the list covers the tree", 9000, true, false, false, 2880, 1368, 2880, 0, 0, 420, 8580, 0,
     0},
};

INSTANTIATE_TEST_SUITE_P(Panes, Layout, ::testing::ValuesIn(kCases));

TEST(DraggingTheSplitters, TheFolderSplitterFollowsThePointerAndNeverGoesAboveTheTop)
{
    struct Drag {
        double barTop, pointerY, grab;
        int32_t expected;
    } const drags[] = {
        {2880, 60, 40, 2900},   // down 20 twips
        {2880, -1000, 40, 1840}, // well up
        {100, -500, 40, 0},      // past the pane's top
    };
    for (const Drag &d : drags)
        EXPECT_EQ(DraggedSplitterTop(d.barTop, d.pointerY, d.grab), d.expected) << d.barTop << " " << d.pointerY;
}

TEST(DraggingTheSplitters, TheWhereUsedSplitterNeverRisesAbove2880AndLiftsTheFolderSplitter)
{
    EXPECT_EQ(DraggedWhereUsedSplitterTop(5000, -4000, 0), 2880);
    EXPECT_EQ(DraggedWhereUsedSplitterTop(5000, 200, 50), 5150);

    // Dragged as high as it goes on a 9000-twip pane: the list keeps 800 above it,
    // so the folder splitter given 2880 is lifted to 2080.
    const int32_t top = DraggedWhereUsedSplitterTop(5000, -4000, 0);
    BrowserLayoutInput in;
    in.scaleWidth = 3000;
    in.scaleHeight = 9000;
    in.whereUsedShown = true;
    in.splitterBarTop = 2880;
    in.whereUsedHeight = WhereUsedHeightBelow(in.scaleHeight, top);
    const BrowserLayout out = LayOutBrowser(in);
    EXPECT_EQ(out.whereUsedSplitter.top, 2880);
    EXPECT_EQ(out.splitterBarTop, 2080);
    EXPECT_EQ(out.documents.top + out.documents.height, 2880);
}

TEST(DraggingTheSplitters, ReleasedBeyondThePanesBottomTheWhereUsedPaneIsEmptyNeverNegative)
{
    EXPECT_EQ(WhereUsedHeightBelow(9000, 9500), 0);
    EXPECT_EQ(WhereUsedHeightBelow(9000, 8892), 0);
    EXPECT_EQ(WhereUsedHeightBelow(9000, 8000), 892);

    BrowserLayoutInput in;
    in.scaleWidth = 3000;
    in.scaleHeight = 9000;
    in.whereUsedShown = true;
    in.whereUsedHeight = 0;
    const BrowserLayout out = LayOutBrowser(in);
    // The splitter stays visible at the bottom edge, from where it can be dragged up.
    EXPECT_EQ(out.whereUsedSplitter, (Rect{0, 8892, 3000, WhereUsedSplitterHeight}));
    EXPECT_EQ(out.whereUsed.height, 0);
}

} // namespace
} // namespace TheNavigationPaneSharesItsHeightTest
