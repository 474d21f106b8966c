// Where the graph control puts its caption, Style button, graph and no-data
// label; where the Graphs window opens and which tabs it keeps as the document
// changes; how the alternative window stacks its graphs beside its list.
#include "GraphFakes.h"
#include "TestSupport.h"
#include "analysis/graphs/GraphLayouts.h"

#include <gtest/gtest.h>

namespace the_graphs_windows_place_their_tabs_and_graphs {

using namespace GraphWindowLayout;

// ---- The graph control

TEST(GraphControlLayout, TheStyleButtonNeedsRoomBesideTheCaption)
{
    // The limit is 2880 beyond the button's own 870: at a width of 3749 the button is hidden, at
    // 3750 it shows. Being allowed is a separate condition, so 6000 without permission still hides
    // it.
    const struct {
        int32_t width;
        bool allowed;
        bool visible;
    } cases[] = {
        {870 + 2879, true, false},
        {870 + 2880, true, true},
        {6000, true, true},
        {6000, false, false},
        {500, true, false},
    };
    for (const auto &c : cases) {
        GraphControlLayout::Input in;
        in.width = c.width;
        in.height = 3000;
        in.showStyleButton = c.allowed;
        EXPECT_EQ(GraphControlLayout::Compute(in).styleButtonVisible, c.visible) << c.width;
    }
    GraphControlLayout::Input in;
    in.width = 6000;
    in.height = 3000;
    const GraphControlLayout::Layout out = GraphControlLayout::Compute(in);
    // The button ends 45 short of the right edge: 6000 - 870 - 45 = 5085. The caption still spans
    // the full width, behind the button.
    EXPECT_EQ(out.styleButton, (TwipsRect{6000 - 870 - 45, 345, 870, 315}));
    EXPECT_EQ(out.caption, (TwipsRect{0, 45, 6000, 300}));
}

TEST(GraphControlLayout, TheGraphStartsBelowTheCaptionBandOrAtTheTop)
{
    GraphControlLayout::Input in;
    in.width = 6000;
    in.height = 3000;
    GraphControlLayout::Layout out = GraphControlLayout::Compute(in);
    EXPECT_TRUE(out.captionVisible);
    // The caption ends at 45 + 300 = 345 and the graph starts 45 lower, at 390, which leaves 3000
    // - 390 = 2610 for its height.
    EXPECT_EQ(out.graph, (TwipsRect{0, 390, 6000, 2610}));
    // The label is centred across, (6000 - 4455) / 2 = 772 in whole numbers, but sits a third of
    // the way down the spare height: 2310 / 3 + 390 = 1160.
    EXPECT_EQ(out.noData, (TwipsRect{(6000 - 4455) / 2, (2610 - 300) / 3 + 390, 4455, 300}));

    // Without a caption its band is given up as well, and the graph takes the whole control.
    in.showCaption = false;
    out = GraphControlLayout::Compute(in);
    EXPECT_FALSE(out.captionVisible);
    EXPECT_EQ(out.graph, (TwipsRect{0, 0, 6000, 3000}));

    // Too small for the caption band: no negative height or place.
    in.showCaption = true;
    // Both directions would go negative here: 200 - 390 for the graph's height and 2000 - 4455 for
    // the label's left. Each is held at 0, and the label does not rise above the graph's top at
    // 390.
    in.width = 2000;
    in.height = 200;
    out = GraphControlLayout::Compute(in);
    EXPECT_EQ(out.graph, (TwipsRect{0, 390, 2000, 0}));
    EXPECT_EQ(out.noData.left, 0);
    EXPECT_EQ(out.noData.top, 390);
}

// ---- The Graphs window

TEST(GraphWindowPlacement, WithNothingStoredTheWindowOpensNearTheLowerRightCorner)
{
    // The expected sizes are three quarters of the screen, with the height held at 7200: 11520
    // would give 8640. The corner is the room left over less 400 across and 600 down, so 15360 -
    // 11520 - 400 = 3440 and 11520 - 7200 - 600 = 3720. On the smallest screen 1200 - 900 - 400 is
    // negative, and the place becomes 0.
    const struct {
        Screen screen;
        TwipsRect expected;
    } cases[] = {
        {{15360, 11520}, {3440, 3720, 11520, 7200}},
        {{15360, 6000}, {3440, 900, 11520, 4500}},
        {{8000, 6000}, {1600, 900, 6000, 4500}},
        {{1200, 800}, {0, 0, 900, 600}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DefaultPlacement(c.screen), c.expected) << c.screen.width << " x " << c.screen.height;
}

TEST(GraphWindowPlacement, TheRestoreUsesTheDefaultsAndTheStoredPlace)
{
    // The first restore relies on no placement being stored yet, so the sandbox has to come before
    // it.
    GraphTest::SettingsSandbox sandbox;
    Win32API::PlacementInput input;
    input.screenWidth = 15360;
    input.screenHeight = 11520;
    // The current size differs from both expected results, which shows that neither the defaults
    // nor a stored place is mixed with it.
    input.currentWidth = 9060;
    input.currentHeight = 5565;
    Win32API::Placement p = RestorePlacement(input);
    EXPECT_EQ(p.left, 3440);
    EXPECT_EQ(p.top, 3720);
    EXPECT_EQ(p.width, 11520);
    EXPECT_EQ(p.height, 7200);

    // Left, top, width and height in that order. A stored place is returned as it is, in place of
    // the defaults.
    Win32API::WriteWindowPlacement(QString::fromLatin1(WindowSection), {1000, 2000, 6000, 4000});
    p = RestorePlacement(input);
    EXPECT_EQ(p.left, 1000);
    EXPECT_EQ(p.top, 2000);
    EXPECT_EQ(p.width, 6000);
    EXPECT_EQ(p.height, 4000);
}

TEST(GraphWindowPlacement, TheSmallPlacementIsKeptOnTheScreen)
{
    const Screen screen{15360, 11520};
    // On this screen the left edge is half the width and the top a tenth of the height.
    EXPECT_EQ(SmallDefaultPlacement(screen), (TwipsRect{7680, 1152, 5760, 4320}));
    // Each axis is handled alone. A window that overhangs is moved back at its own size: 12000 +
    // 5760 passes 15360, so left becomes 9600. One larger than the screen is cut to the screen's
    // size and starts at 0, while its other axis stays as it was.
    const struct {
        TwipsRect placement;
        TwipsRect expected;
    } cases[] = {
        {{7680, 1152, 5760, 4320}, {7680, 1152, 5760, 4320}},
        {{12000, 9000, 5760, 4320}, {15360 - 5760, 11520 - 4320, 5760, 4320}},
        {{3000, 100, 20000, 4000}, {0, 100, 15360, 4000}},
        {{100, 3000, 4000, 15000}, {100, 0, 4000, 11520}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeepOnScreen(c.placement, screen), c.expected) << c.placement.left << ", " << c.placement.top;

    GraphTest::SettingsSandbox sandbox;
    EXPECT_EQ(RestoreSmallPlacement(screen), (TwipsRect{7680, 1152, 5760, 4320}));
    // The small placement reads the same section as RestorePlacement, then keeps the result on the
    // screen: 14000 + 5000 is too far right, so left becomes 10360 and the size is kept.
    Win32API::WriteWindowPlacement(QString::fromLatin1(WindowSection), {14000, 100, 5000, 3000});
    EXPECT_EQ(RestoreSmallPlacement(screen), (TwipsRect{15360 - 5000, 100, 5000, 3000}));
}

TEST(GraphWindowLayout, TheTabStripKeepsItsMarginsOnEverySide)
{
    // 45 on each side takes 90 from both dimensions: 9000 becomes 8910. A window smaller than its
    // margins gives a strip of size 0 rather than a negative one.
    EXPECT_EQ(TabStrip(9000, 5500), (TwipsRect{45, 45, 8910, 5410}));
    EXPECT_EQ(TabStrip(60, 50), (TwipsRect{45, 45, 0, 0}));
}

QStringList keys(const TabState &state)
{
    QStringList list;
    for (const GraphModes::Tab &tab : state.tabs)
        list << tab.key;
    return list;
}

// A negative selection means no tab and gives an empty key. Any other value is a zero-based index
// and must lie within the tabs.
QString selectedKey(const TabState &state)
{
    return state.selected >= 0 ? state.tabs[size_t(state.selected)].key : QString();
}

TEST(GraphWindowTabs, ARecipeHasTwoTabsAndAFoodRecordTen)
{
    bool rebuilt = false;
    // An empty state stands for a window that has no tabs yet. With no stored key to look for, the
    // first tab is selected.
    const TabState recipe = FillTabs({}, 1, QString(), &rebuilt);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(keys(recipe), QStringList({"PFCA", "PMS"}));
    EXPECT_EQ(selectedKey(recipe), QStringLiteral("PFCA"));

    const TabState record = FillTabs({}, 2, QString(), &rebuilt);
    // Keys and captions are separate: the minimum and maximum tabs have a key such as "SDTMIN" but
    // show "Min.SDT". Selection and lookup go by the key.
    EXPECT_EQ(keys(record), QStringList({"EAR", "AI", "RDI", "UL", "SDTMIN", "SDTMAX", "MINGOAL", "MAXGOAL", "PFCA",
                                         "PMS"}));
    QStringList captions;
    for (const GraphModes::Tab &tab : record.tabs)
        captions << tab.caption;
    EXPECT_EQ(captions, QStringList({"EAR", "AI", "RDI", "UL", "Min.SDT", "Max.SDT", "Min.Goal", "Max.Goal", "PFCA",
                                     "PMS"}));
}

TEST(GraphWindowTabs, SwitchingDocumentsRebuildsTheTabsAndKeepsTheSelectedKey)
{
    TabState recipe = FillTabs({}, 1, QString());
    recipe.selected = 1; // the user clicked "PMS"
    bool rebuilt = false;
    // The stored key "PFCA" is passed on purpose, though "PMS" is selected: the selected key must
    // win, and it is found again at its new position in the longer list.
    const TabState record = FillTabs(recipe, 2, QStringLiteral("PFCA"), &rebuilt);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(record.tabs.size(), 10u);
    EXPECT_EQ(selectedKey(record), QStringLiteral("PMS"));

    TabState onUL = record;
    // Index 3 is "UL", which a recipe does not have, so the selection falls back to the first tab.
    onUL.selected = 3;
    const TabState back = FillTabs(onUL, 1, QString(), &rebuilt);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(selectedKey(back), QStringLiteral("PFCA"));
}

TEST(GraphWindowTabs, TheStoredKeyIsSelectedOnlyWhenTheFirstTabSetHasIt)
{
    EXPECT_EQ(selectedKey(FillTabs({}, 2, QStringLiteral("RDI"))), QStringLiteral("RDI"));
    EXPECT_EQ(selectedKey(FillTabs({}, 1, QStringLiteral("RDI"))), QStringLiteral("PFCA"));
    // Keys compare exactly: a stored key in other case is not found.
    EXPECT_EQ(selectedKey(FillTabs({}, 2, QStringLiteral("SDTMin"))), QStringLiteral("EAR"));
    // Once there are tabs the selected one is kept, not the stored key.
    TabState record = FillTabs({}, 2, QStringLiteral("RDI"));
    // Index 8 is "PFCA" among the ten tabs, while the stored key still says "RDI".
    record.selected = 8;
    EXPECT_EQ(selectedKey(FillTabs(record, 2, QStringLiteral("RDI"))), QStringLiteral("PFCA"));
}

TEST(GraphWindowTabs, ASecondRefreshRebuildsNothing)
{
    TabState record = FillTabs({}, 2, QString());
    record.selected = 5;
    // Starts as true, so the false expected below shows that FillTabs really sets the flag.
    bool rebuilt = true;
    const TabState again = FillTabs(record, 2, QString(), &rebuilt);
    EXPECT_FALSE(rebuilt);
    EXPECT_EQ(again.selected, 5);
    // This result counts from 1, unlike TabState::selected: "SDTMAX" is at index 5 in the list but
    // 6 here. An unknown key gives -1, and case matters.
    EXPECT_EQ(TabIndexOfKey(again, QStringLiteral("SDTMAX")), 6);
    EXPECT_EQ(TabIndexOfKey(again, QStringLiteral("SDTMax")), -1);
}

TEST(GraphWindowTabs, AnotherDocumentTypeKeepsTheTabsAndTypeThreeFailsACheck)
{
    TabState record = FillTabs({}, 2, QString());
    record.selected = 2;
    bool rebuilt = true;
    // Type 0 has no tab set of its own here, so the tabs already present stay and no rebuild is
    // reported.
    EXPECT_EQ(keys(FillTabs(record, 0, QString(), &rebuilt)), keys(record));
    EXPECT_FALSE(rebuilt);

    // Declared before the call, so that the report made by the failing check is collected. The
    // tabs and the selection, index 2 or "RDI", survive that failure.
    TestSupport::ExpectReports reports;
    const TabState three = FillTabs(record, 3, QString(), &rebuilt);
    EXPECT_FALSE(rebuilt);
    EXPECT_EQ(selectedKey(three), QStringLiteral("RDI"));
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().at(0).contains(QStringLiteral("A-GF7263762")))
        << reports.Signatures().at(0).toStdString();
}

// ---- The alternative graphs window

AlternativeGraphsLayout::Input alternative(int selectedRow, std::vector<int> numPoints, int32_t innerHeight = 20000)
{
    AlternativeGraphsLayout::Input in;
    in.innerWidth = 9000;
    in.innerHeight = innerHeight;
    in.tabsHeight = 348;
    in.listRows = GraphModes::AlternativeWindowKeys();
    in.selectedRow = selectedRow;
    // One graph for each list row, in the same order, so numPoints needs at least as many entries
    // as there are rows. The graph's key is upper-cased while the row keeps its own spelling.
    for (int i = 0; i < in.listRows.size(); ++i)
        in.graphs.push_back({in.listRows.at(i).toUpper(), numPoints[size_t(i)]});
    return in;
}

// Reduces a layout to its visibility flags, in graph order, so that a whole column can be compared
// at once.
std::vector<bool> visible(const AlternativeGraphsLayout::Layout &layout)
{
    std::vector<bool> shown;
    for (const AlternativeGraphsLayout::Placed &p : layout.graphs)
        shown.push_back(p.visible);
    return shown;
}

TEST(AlternativeGraphsLayout, TheFirstLayoutSelectsEARAndStacksTheGraphsUnderIt)
{
    // Row -1 means that nothing is chosen yet, and the layout picks row 0.
    const auto layout = AlternativeGraphsLayout::Compute(alternative(-1, {2, 3, 1, 2, 1, 1, 1, 1}));
    EXPECT_EQ(layout.selectedRow, 0);
    EXPECT_EQ(layout.listHeight, 20000);
    EXPECT_EQ(layout.graphsLeft, 2 * 90 + 1050);
    EXPECT_EQ(layout.graphsWidth, 9000 - 1230 - 200);
    EXPECT_EQ(visible(layout), std::vector<bool>(8, true));
    // Each point is worth 600 of height: 2 points give 1200, so the next graph starts at 348 +
    // 1200 = 1548, and its 3 points bring the third to 3348.
    EXPECT_EQ(layout.graphs[0].rect, (TwipsRect{1230, 348, 7570, 1200}));
    EXPECT_EQ(layout.graphs[1].rect, (TwipsRect{1230, 1548, 7570, 1800}));
    EXPECT_EQ(layout.graphs[2].rect.top, 3348);
}

TEST(AlternativeGraphsLayout, TheChosenKindComesFirstAndTheFirstGraphPastTheBottomEndsTheColumn)
{
    // Graphs before the selected row are hidden, and the column ends at the first one that passes
    // the bottom. With a height of 7000, two graphs of 5 points end at 6348 and the third, of 30
    // points, does not fit. The fourth would end at 6948 but stays hidden, since nothing after the
    // first misfit is placed. Ending exactly at the bottom, 348 + 1800 = 2148, still fits.
    const struct {
        const char *what;
        int selected;
        std::vector<int> points;
        int32_t height;
        std::vector<bool> shown;
    } cases[] = {
        {"MaxGoal selected", 7, {1, 1, 1, 1, 1, 1, 1, 1}, 20000, {false, false, false, false, false, false, false, true}},
        {"RDI selected", 3, {1, 1, 1, 1, 1, 1, 1, 1}, 20000, {false, false, false, true, true, true, true, true}},
        {"the third graph passes the bottom", 0, {5, 5, 30, 1, 1, 1, 1, 1}, 7000,
         {true, true, false, false, false, false, false, false}},
        {"a graph that ends exactly at the bottom is shown", 0, {1, 1, 1, 1, 1, 1, 1, 1}, 348 + 3 * 600,
         {true, true, true, false, false, false, false, false}},
        {"a graph without points still counts", 0, {1, 0, 1, 1, 1, 1, 1, 1}, 2000, {true, true, true, false, false, false, false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(visible(AlternativeGraphsLayout::Compute(alternative(c.selected, c.points, c.height))), c.shown)
            << c.what;

    // An empty graph is visible with height 0, so it takes no room and the next one starts at the
    // same top.
    const auto zero = AlternativeGraphsLayout::Compute(alternative(0, {1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(zero.graphs[1].rect.height, 0);
    EXPECT_EQ(zero.graphs[1].rect.top, zero.graphs[2].rect.top);
}

TEST(AlternativeGraphsLayout, ANarrowWindowGivesTheGraphsNoWidth)
{
    AlternativeGraphsLayout::Input in = alternative(0, {1, 1, 1, 1, 1, 1, 1, 1});
    // 1300 - 1230 - 200 is negative, so the width is held at 0.
    in.innerWidth = 1300;
    const auto layout = AlternativeGraphsLayout::Compute(in);
    EXPECT_EQ(layout.graphsWidth, 0);
    EXPECT_EQ(layout.graphs[0].rect.width, 0);
}

} // namespace the_graphs_windows_place_their_tabs_and_graphs
