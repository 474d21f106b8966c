// The document status box's rules: the four statuses its menu offers, in code
// order, and its lines on a resize: the status box takes what the button leaves,
// at most two inches and never less than nothing; the "changed by" line takes
// the width from the status box's left edge; the pane ends under that line.
#include "editor/DocStatusRules.h"

#include <gtest/gtest.h>

namespace TheDocumentStatusBoxOffersFourStatusesTest {

TEST(DocumentStatusBox, TheMenuOffersTheFourStatusesInCodeOrder)
{
    EXPECT_EQ(DocStatusRules::StatusCaptions(),
              QStringList({"Under Development", "Pending Approval", "Approved", "Suspended"}));
}

TEST(DocumentStatusBox, TheLinesFitThePaneWidth)
{
    struct Case {
        const char *name;
        int32_t scaleWidth;
        int32_t statusWidth;
        int32_t buttonLeft;
        int32_t changedByWidth;
    } cases[] = {
        // Status box at 720 twips, button 1080 wide.
        {"wide pane: the box stops at two inches", 6456, 2880, 3600, 5736},
        {"exactly two inches left over", 4680, 2880, 3600, 3960},
        {"narrow pane: the box takes what is left", 3000, 1200, 1920, 2280},
        {"narrower than box and button: no box", 1000, 0, 720, 280},
        {"narrower than the box's left edge", 500, 0, 720, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DocStatusRules::Placement p = DocStatusRules::Arrange(c.scaleWidth, 720, 1080, 336, 288);
        EXPECT_EQ(p.statusWidth, c.statusWidth);
        EXPECT_EQ(p.buttonLeft, c.buttonLeft);
        EXPECT_EQ(p.changedByLeft, 720);
        EXPECT_EQ(p.changedByWidth, c.changedByWidth);
        EXPECT_EQ(p.paneHeight, 624);
    }
}

} // namespace TheDocumentStatusBoxOffersFourStatusesTest
