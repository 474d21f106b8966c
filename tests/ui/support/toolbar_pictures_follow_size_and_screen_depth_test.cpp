// Which holder of pictures and which colour format a toolbar's image lists take,
// by the toolbar's image size and the screen's depth; the rest are fatal reports.
#include "tests/common/CommonTestSupport.h"

#include "ui/support/ToolBarImageFormat.h"

namespace UiSupportTest {
namespace {

TEST(ToolBarImageFormat, HolderAndColourFlagBySizeAndDepth)
{
    using namespace ToolBarImageFormat;
    struct Case {
        int size;
        int depth;
        QString holder;
        int flag;
        const char *report; // "" for none
    };
    const Case cases[] = {
        {16, 0, Holder16XP, 0, ""},
        {16, 4, Holder16XP, 4, ""},
        {16, 8, Holder16XP, 8, ""},
        {16, 16, Holder16XP, 24, ""},
        {16, 32, Holder16XP, 32, ""},
        {16, 24, QString(), 0, "F-TBIL939834"},
        {16, 15, QString(), 0, "F-TBIL939834"},
        {24, 0, Holder24XP, 32, ""},
        {24, 8, Holder24XP, 32, ""},
        {24, 16, Holder24XP, 32, ""},
        {24, 24, Holder24XP, 32, ""},
        {24, 32, Holder24XP, 32, ""},
        {24, 15, Holder24XP, 32, "F-TBIL939834"},
        {32, 32, QString(), 0, "F-TBI982989839"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " px at " << c.depth << " bits");
        CommonTest::ExpectReports reports;
        const Choice choice = ChooseHolder(c.size, c.depth);
        EXPECT_EQ(choice.HolderName, c.holder);
        EXPECT_EQ(choice.ColourFlag, c.flag);
        if (*c.report) {
            EXPECT_EQ(reports.Signatures().size(), 1);
            EXPECT_TRUE(reports.Has(QLatin1String(c.report)));
        } else {
            EXPECT_TRUE(reports.Signatures().isEmpty());
        }
    }
}

} // namespace
} // namespace UiSupportTest
