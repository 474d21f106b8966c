// The declaration pane's layout in twips: the height each type gives, the
// widths that follow the pane's width.
#include "labelediting/DeclarationRules.h"

#include <gtest/gtest.h>

namespace the_declaration_pane_takes_the_height_of_its_type_test {
namespace {

using namespace DeclarationRules;

// Types 2, 3 and 5 are as low as no type at all, since they show no frame of their own. These are
// the same twips the pane reports once a document is open.
TEST(DeclarationLayout, EachTypeGivesItsHeight)
{
    const std::pair<int32_t, int32_t> heights[] = {
        {NoType, 873}, {1, 1749}, {2, 873}, {3, 873}, {4, 1623}, {5, 873}, {6, 1623}, {7, 3891}, {8, 4326},
    };
    for (const auto &[type, height] : heights)
        EXPECT_EQ(ArrangeFrames(PaneDesign(), 7320, type, false).height, height) << "type " << type;
}

// The four flags stand for the frames dnFrame, acFrame, isFrame and rcFrame. Type 8 shows all that
// type 7 does and adds rcFrame, which makes it 435 twips taller (4326 against 3891).
TEST(DeclarationLayout, FramesShowForTheirTypes)
{
    struct Case {
        int32_t type;
        bool dn, ac, is, rc;
    } cases[] = {
        {NoType, false, false, false, false}, {1, false, true, false, false}, {2, false, false, false, false},
        {4, true, false, false, false},       {5, false, false, false, false}, {6, true, false, false, false},
        {7, true, false, true, false},        {8, true, false, true, true},
    };
    for (const Case &c : cases) {
        const PaneLayout r = ArrangeFrames(PaneDesign(), 7320, c.type, false);
        EXPECT_EQ(r.dnFrame.visible, c.dn) << c.type;
        EXPECT_EQ(r.acFrame.visible, c.ac) << c.type;
        EXPECT_EQ(r.isFrame.visible, c.is) << c.type;
        EXPECT_EQ(r.rcFrame.visible, c.rc) << c.type;
        EXPECT_FALSE(r.unknownType);
    }
    const PaneLayout additive = ArrangeFrames(PaneDesign(), 7320, 1, false);
    EXPECT_EQ(additive.acFrame.top, 528) << "the class frame takes the declaration frame's place";
    const PaneLayout reconstituted = ArrangeFrames(PaneDesign(), 7320, 8, false);
    // The frames stack without a gap, so a change to the height of isFrame also moves rcFrame.
    EXPECT_EQ(reconstituted.rcFrame.top, reconstituted.isFrame.bottom());
    // A number outside the known types is flagged, whereas NoType is an accepted state and is not.
    EXPECT_TRUE(ArrangeFrames(PaneDesign(), 7320, 9, false).unknownType);
}

TEST(DeclarationLayout, WidthsFollowThePane)
{
    const PaneLayout wide = ArrangeFrames(PaneDesign(), 7320, 7, false);
    EXPECT_EQ(wide.declarationGroupWidth, 1500);
    EXPECT_EQ(wide.statementWidth, 5420);
    EXPECT_EQ(wide.statementLT5Width, 5420);
    EXPECT_EQ(wide.line1X2, 7215);
    EXPECT_EQ(wide.line2X2, 7215);
    // The narrow width applies up to and including 3300, and a single twip more switches to 1500.
    // Below that limit it stays at 1000, even for a pane of width 0.
    for (int32_t width : {3300, 3000, 1000, 0})
        EXPECT_EQ(ArrangeFrames(PaneDesign(), width, 7, false).declarationGroupWidth, 1000) << width;
    EXPECT_EQ(ArrangeFrames(PaneDesign(), 3301, 7, false).declarationGroupWidth, 1500);
    // At 7320 the statement is 1900 twips narrower than the pane; a pane of 50 has no such room,
    // so the width stops at 0.
    EXPECT_EQ(ArrangeFrames(PaneDesign(), 50, 7, false).statementWidth, 0) << "never negative";
}

// Room for the under-5 box is kept even while it is hidden, so switching the choice does not move
// the panes below.
TEST(DeclarationLayout, TheUnder5BoxShowsOnlyForAnAlternativeAndNeverChangesTheHeight)
{
    const PaneLayout same = ArrangeFrames(PaneDesign(), 7320, 7, false);
    const PaneLayout alternative = ArrangeFrames(PaneDesign(), 7320, 7, true);
    EXPECT_FALSE(same.statementLT5Visible);
    EXPECT_TRUE(alternative.statementLT5Visible);
    EXPECT_EQ(same.height, alternative.height);
    EXPECT_FALSE(alternative.allergenKeywordsFrame.visible) << "the keywords frame stays out of view";
}

} // namespace
} // namespace the_declaration_pane_takes_the_height_of_its_type_test
