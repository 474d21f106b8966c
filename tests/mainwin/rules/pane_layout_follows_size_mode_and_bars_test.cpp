// The main window's panes as the layout places them: least sizes, the modes, the
// bars, the navigation pane and splitter, the status bar's first panel, and the
// splitter's drag limits.
#include "mainwin/rules/PaneLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace pane_layout_follows_size_mode_and_bars_test {

using namespace PaneLayoutRules;

// A window of 12000 × 8000 twips at 15 twips a pixel: toolbar 540, status bar
// 330, splitter 2400 wide 60, one more status panel of 1500.
PaneLayoutInput Window()
{
    // What is not set here comes from the defaults of PaneLayoutInput. The tests rely on those
    // meaning an open database, both bars and the navigation pane on, and 15 twips a pixel.
    PaneLayoutInput in;
    in.scaleWidth = 12000;
    in.scaleHeight = 8000;
    // The three toolbar heights differ on purpose of the checks: a pane's top shows which
    // toolbar's band was used.
    in.interviewToolbarHeight = 600;
    in.printPreviewToolbarHeight = 480;
    in.toolbarHeight = 540;
    in.statusBarHeight = 330;
    in.resizerLeft = 2400;
    in.resizerWidth = 60;
    in.statusPanelWidths = {1500};
    return in;
}

TEST(PaneLayout, ADocumentWindowPlacesThePanesSideBySide)
{
    const PaneLayout out = LayOutPanes(Window());
    ASSERT_TRUE(out.laidOut);
    EXPECT_TRUE(out.panesPlaced);
    EXPECT_TRUE(out.childWindowsVisible);
    // A gap is four pixels, 4 x 15 = 60 twips.
    EXPECT_EQ(out.gapX, 60);
    EXPECT_EQ(out.gapY, 60);
    // Top = 540 + 60; height = 8000 - 330 - 600 - 60.
    EXPECT_EQ(out.resizer, (Rect{2400, 600, 60, 7010}));
    // The pane runs from the left gap to the splitter, 2400 - 60 = 2340. The parentheses around
    // Rect{...} are needed, because the macro would otherwise split its arguments at the commas
    // inside the braces.
    EXPECT_EQ(out.navigationPane, (Rect{60, 600, 2340, 7010}));
    // The editor starts at the splitter's right edge, 2460, and is 9480 wide, which leaves one gap
    // at the right: 2460 + 9480 + 60 = 12000.
    EXPECT_EQ(out.editor, (Rect{2340 + 60 + 60, 600, 12000 - 2340 - 60 - 120, 7010}));
    EXPECT_TRUE(out.resizerVisible && out.navigationPaneVisible && out.editorVisible);
    EXPECT_EQ(out.reportSurface, (Rect{60, 600, 11880, 7010}));
    // The query view gets its rectangle even while it is hidden.
    EXPECT_EQ(out.queryView, out.reportSurface);
    EXPECT_FALSE(out.queryViewVisible);
    // Panel 1 takes what the other panels and a reserve of 500 leave. Panels of 6000 and 5500
    // leave exactly 0, which is kept; one twip more would go negative and gives the least width
    // instead. Two panels of 100.5 count as 200, not 201.
    EXPECT_EQ(out.statusPanel1Width, 12000 - 500 - 1500);
}

// Each case is a change to the standard window and a check of the result. Both are plain function
// pointers, so the lambdas in the table cannot capture anything.
struct Case {
    const char *name;
    void (*change)(PaneLayoutInput &);
    void (*check)(const PaneLayout &);
};

const Case kCases[] = {
    {"without a database only the toolbars are placed", [](PaneLayoutInput &in) { in.hasSession = false; },
     [](const PaneLayout &out) {
         // The two flags are separate: without a database both are false, while a minimised window
         // counts as laid out although no pane was placed.
         EXPECT_FALSE(out.laidOut);
         EXPECT_FALSE(out.panesPlaced);
     }},
    {"minimised: the child windows hide and nothing moves", [](PaneLayoutInput &in) { in.minimised = true; },
     [](const PaneLayout &out) {
         EXPECT_TRUE(out.laidOut);
         EXPECT_FALSE(out.childWindowsVisible);
         EXPECT_FALSE(out.panesPlaced);
     }},
    {"narrow and low: panes of the least size reach past the client area",
     [](PaneLayoutInput &in) {
         in.scaleWidth = 3000;
         in.scaleHeight = 2000;
     },
     [](const PaneLayout &out) {
         EXPECT_EQ(out.editor.height, LeastContentHeight);
         // The panes are worked out from the least width and not from the real 3000, so the
         // editor's right edge plus the gap meets the least width.
         EXPECT_EQ(out.editor.left + out.editor.width + out.gapX, LeastContentWidth);
         EXPECT_EQ(out.reportSurface.width, LeastContentWidth - 120);
     }},
    {"just above the least size keeps the real size",
     [](PaneLayoutInput &in) {
         in.scaleWidth = 4321;
         // The sum is toolbar band, wanted height, lower gap and status bar, so exactly 2881 is
         // left for the panes.
         in.scaleHeight = 600 + 2881 + 60 + 330;
     },
     [](const PaneLayout &out) {
         EXPECT_EQ(out.editor.height, 2881);
         EXPECT_EQ(out.reportSurface.width, 4321 - 120);
     }},
    {"navigation pane off: the editor spans the width less two gaps",
     [](PaneLayoutInput &in) { in.navigationPaneChecked = false; },
     [](const PaneLayout &out) {
         // Without the navigation pane the editor starts at the left gap and takes 12000 - 2 x 60
         // = 11880, the same rectangle as the report surface.
         EXPECT_EQ(out.editor, (Rect{60, 600, 11880, 7010}));
         EXPECT_FALSE(out.resizerVisible);
         EXPECT_FALSE(out.navigationPaneVisible);
     }},
    {"interview mode: no navigation pane and the interview toolbar's band",
     [](PaneLayoutInput &in) { in.interviewMode = true; },
     [](const PaneLayout &out) {
         // The interview toolbar replaces the normal one and is not added to it: the top is 600 +
         // 60 = 660, not 1200.
         EXPECT_EQ(out.editor, (Rect{60, 660, 11880, 8000 - 330 - 660 - 60}));
         EXPECT_FALSE(out.navigationPaneVisible);
     }},
    {"print preview: editor, navigation pane, splitter and child windows hidden",
     [](PaneLayoutInput &in) { in.printPreview = true; },
     [](const PaneLayout &out) {
         EXPECT_FALSE(out.editorVisible);
         EXPECT_FALSE(out.navigationPaneVisible);
         EXPECT_FALSE(out.resizerVisible);
         EXPECT_FALSE(out.childWindowsVisible);
         EXPECT_FALSE(out.queryViewVisible);
         // The preview toolbar's 480 takes the place of the normal 540.
         EXPECT_EQ(out.reportSurface.top, 480 + 60);
     }},
    {"print preview with the toolbar off still has the preview band",
     [](PaneLayoutInput &in) {
         in.printPreview = true;
         // This switch takes the band away in a document window but has no effect on the preview
         // band.
         in.toolBarChecked = false;
     },
     [](const PaneLayout &out) { EXPECT_EQ(out.reportSurface.top, 480 + 60); }},
    {"query view: the query view is the only visible pane",
     [](PaneLayoutInput &in) { in.queryView = true; },
     [](const PaneLayout &out) {
         EXPECT_TRUE(out.queryViewVisible);
         EXPECT_FALSE(out.editorVisible);
         EXPECT_FALSE(out.navigationPaneVisible);
         EXPECT_FALSE(out.resizerVisible);
         EXPECT_FALSE(out.childWindowsVisible);
         EXPECT_EQ(out.queryView, (Rect{60, 600, 11880, 7010}));
     }},
    {"toolbar off: the panes take its height", [](PaneLayoutInput &in) { in.toolBarChecked = false; },
     [](const PaneLayout &out) { EXPECT_EQ(out.editor, (Rect{2460, 60, 9480, 8000 - 330 - 60 - 60})); }},
    {"status bar off: the panes take its height", [](PaneLayoutInput &in) { in.statusBarChecked = false; },
     [](const PaneLayout &out) { EXPECT_EQ(out.editor.height, 8000 - 600 - 60); }},
    {"status panels needing more than the width less 500: panel 1 is 100",
     [](PaneLayoutInput &in) { in.statusPanelWidths = {6000, 5501}; },
     [](const PaneLayout &out) { EXPECT_EQ(out.statusPanel1Width, LeastStatusPanelWidth); }},
    {"status panels needing exactly the width less 500: panel 1 is 0",
     [](PaneLayoutInput &in) { in.statusPanelWidths = {6000, 5500}; },
     [](const PaneLayout &out) { EXPECT_EQ(out.statusPanel1Width, 0); }},
    {"status panel widths are rounded as they add up",
     [](PaneLayoutInput &in) { in.statusPanelWidths = {100.5, 100.5}; },
     [](const PaneLayout &out) { EXPECT_EQ(out.statusPanel1Width, 12000 - 500 - 200); }},
    {"a splitter left of the gap gives a navigation pane of width 0",
     [](PaneLayoutInput &in) { in.resizerLeft = 30; },
     [](const PaneLayout &out) {
         // 30 - 60 would be -30, so the width is held at 0.
         EXPECT_EQ(out.navigationPane.width, 0);
         // The editor's left edge follows from the navigation pane's width after that limit, not
         // from the splitter's stored position: 0 + 60 + 60 = 120.
         EXPECT_EQ(out.editor.left, 0 + 60 + 60);
     }},
    {"a splitter past the right edge gives an editor of width 0",
     [](PaneLayoutInput &in) { in.resizerLeft = 20000; },
     [](const PaneLayout &out) { EXPECT_EQ(out.editor.width, 0); }},
    {"gaps are four pixels of the screen", [](PaneLayoutInput &in) {
         // Different values for the two directions show that the gaps are worked out separately: 4
         // x 12 = 48 across and 4 x 11.5 = 46 down.
         in.twipsPerPixelX = 12;
         in.twipsPerPixelY = 11.5;
     },
     [](const PaneLayout &out) {
         EXPECT_EQ(out.gapX, 48);
         EXPECT_EQ(out.gapY, 46);
         EXPECT_EQ(out.navigationPane.left, 48);
     }},
};

TEST(PaneLayout, EdgeCases)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh window, so one case's change cannot reach the next.
        PaneLayoutInput in = Window();
        c.change(in);
        c.check(LayOutPanes(in));
    }
}

TEST(SplitterDrag, StopsAtTheEdges)
{
    // The new position is barLeft + mouseX - startX, rounded and then limited: 2400 + 130 - 30 =
    // 2500.
    struct Drag {
        const char *name;
        double barLeft, mouseX, startX, clientWidth;
        int32_t expected;
    };
    // The right limit is the client width less the bar's 60 and a margin of 20, so 11920 for
    // 12000. The left limit is tested first, which shows when the window is narrow: at width 90
    // the right limit is 10, yet a drag to 10 gives 20 and a drag to 40 gives 10. At width 50 the
    // limit would be -30 and becomes 0.
    const Drag drags[] = {
        {"a plain move", 2400, 130, 30, 12000, 2500},
        {"left of 20 stops at 20", 2400, 30, 2500, 12000, 20},
        {"exactly 20", 2400, 0, 2380, 12000, 20},
        {"past the right limit stops there", 2400, 20000, 30, 12000, 12000 - 60 - 20},
        {"the travel is rounded, halves to even", 2400, 10.5, 10, 12000, 2400},
        {"narrow window: left of 20 stays 20", 40, 0, 30, 90, 20},
        {"narrow window: any other place is the right limit", 40, 30, 30, 90, 10},
        {"narrower than the bar: the right limit is 0 when negative", 40, 30, 30, 50, 0},
        {"narrower than the bar, left of 20 still 20", 40, 0, 30, 50, 20},
    };
    for (const Drag &d : drags) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(DraggedSplitterLeft(d.barLeft, d.mouseX, d.startX, d.clientWidth, 60), d.expected);
    }
}

TEST(SplitterDrag, RoundsHalvesToTheEvenNumber)
{
    // 2.5 and 3.5 tell this apart from rounding halves up, which would give 3 and 4.
    EXPECT_EQ(RoundTwips(2.5), 2);
    EXPECT_EQ(RoundTwips(3.5), 4);
    EXPECT_EQ(RoundTwips(-0.5), 0);
}

} // namespace pane_layout_follows_size_mode_and_bars_test
