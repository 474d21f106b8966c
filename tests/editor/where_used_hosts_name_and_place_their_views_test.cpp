// The Where Used window names the document once it has a database, and keeps
// its tree two pixels inside; the relationships panel's buttons choose a view,
// and its views and frame fit above the toolbar. No size ever goes below 0.
#include "editor/WhereUsedHosts.h"

#include <gtest/gtest.h>

namespace WhereUsedHostsNameAndPlaceTheirViewsTest {

using namespace WhereUsedHosts;

// The flag alone decides whether the brackets appear: an empty name with a database still gives
// "Where Used ()", and a name without one is ignored.
TEST(WhereUsedHosts, TheCaptionNamesTheDocumentOnlyWithADatabase)
{
    const struct {
        bool hasDatabase;
        QString name;
        QString caption;
    } cases[] = {
        {true, QStringLiteral("Apple pie"), QStringLiteral("Where Used (Apple pie)")},
        {true, QString(), QStringLiteral("Where Used ()")},
        {false, QStringLiteral("Apple pie"), QStringLiteral("Where Used")},
        {false, QString(), QStringLiteral("Where Used")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(WindowCaption(c.hasDatabase, c.name), c.caption);
    }
}

// The margin is two pixels on each side, taken per axis: at 15 twips a pixel 4000 - 60 = 3940, and
// at 12 vertically 5000 - 48 = 4952. A window of 45 would give -15, so the size stops at 0 while
// the corner stays at 30.
TEST(WhereUsedHosts, TheTreeStandsTwoPixelsInsideTheWindowAndNeverBelowZero)
{
    const struct {
        int32_t width, height, tppx, tppy;
        Box tree;
    } cases[] = {
        {4000, 5000, 15, 15, {30, 30, 3940, 4940}},
        {4000, 5000, 15, 12, {30, 24, 3940, 4952}},
        {60, 60, 15, 15, {30, 30, 0, 0}},
        {45, 15, 15, 15, {30, 30, 0, 0}},
        {0, 0, 15, 15, {30, 30, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(WindowTreePlace(c.width, c.height, c.tppx, c.tppy), c.tree);
    }
}

TEST(WhereUsedHosts, TheToolbarListsItsButtonsLeftToRight)
{
    QStringList shown;
    // Flattens each button to one string and each separator to "|", so a single comparison covers
    // order, keys, tool tips and grouping.
    for (const ToolbarButton &b : PanelToolbarButtons())
        shown << (b.separator ? QStringLiteral("|") : b.key + QStringLiteral(": ") + b.toolTip);
    // The parentheses around the list are needed: the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(shown, (QStringList{"Print: Print", "Setup: Printer Setup", "|", "Copy: Copy to clipboard", "|",
                                  "PublishToWord: Publish to Word", "Excel: Publish to Excel",
                                  "DisplayinBrowser: Publish as web page", "|", "ScreenView: Query"}));
}

// Keys match whole and without regard to case: "PRINT" acts as "Print", but "PageSetup" is not
// "Setup". An empty key brings the tree, whereas an unlisted one such as "Save" leaves the view as
// it is.
TEST(WhereUsedHosts, PrintBringsTheCrossListAndMostOtherButtonsTheTree)
{
    const struct {
        const char *key;
        PanelView view;
    } cases[] = {
        {"Print", PanelView::CrossList},     {"PRINT", PanelView::CrossList},
        {"Setup", PanelView::WhereUsed},     {"Excel", PanelView::WhereUsed},
        {"DisplayinBrowser", PanelView::WhereUsed}, {"screenview", PanelView::WhereUsed},
        {"", PanelView::WhereUsed},          {"Copy", PanelView::Unchanged},
        {"publishtoword", PanelView::Unchanged}, {"PageSetup", PanelView::Unchanged},
        {"Save", PanelView::Unchanged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ViewForButton(QString::fromLatin1(c.key)), c.view);
    }
}

TEST(WhereUsedHosts, ThePanelsViewsShareThePlaceAboveTheToolbar)
{
    const struct {
        int32_t width, height, toolbar;
        // The frame takes the full width and what the toolbar leaves, 5145 - 510 = 4635. The views
        // lose two pixels (30 twips) left and right and 60 twips of height: 4950 - 60 = 4890 and
        // 4635 - 60 = 4575.
        Box views, frame;
    } cases[] = {
        {4950, 5145, 510, {30, 0, 4890, 4575}, {0, 0, 4950, 4635}},
        {50, 560, 510, {30, 0, 0, 0}, {0, 0, 50, 50}},
        {0, 300, 510, {30, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const PanelPlaces places = PanelLayout(c.width, c.height, c.toolbar, 15);
        EXPECT_EQ(places.views, c.views);
        EXPECT_EQ(places.frame, c.frame);
    }
}

} // namespace WhereUsedHostsNameAndPlaceTheirViewsTest
