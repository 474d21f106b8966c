// The page setup a report applies: margins, orientation, paper and device are
// taken when they leave a printable page and refused otherwise, with the old
// value kept, so the report control can say which setting it could not use.
#include "reports/surface/PrintSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <gtest/gtest.h>

// One row of the margin test. The member pointers let a single test body serve the four margins;
// set and get must name the same margin, or the comparison with the old value means nothing.
struct MarginCase {
    const char *name;
    bool (PrintSurface::*set)(double);
    double (PrintSurface::*get)() const;
    double value;
    // Decides both checks: the setter must return this, and the getter must then give the new
    // value if true or the earlier one if false.
    bool taken;
};

class PageMargins : public testing::TestWithParam<MarginCase> {};

TEST_P(PageMargins, AMarginIsTakenOnlyWhenItLeavesAPrintableArea)
{
    // Each case gets a new surface, so the margin under test is judged against the default values
    // of the other three.
    PrintSurface surface; // A4 portrait: 11906 by 16838 twips
    const MarginCase &c = GetParam();
    // Read before the setter runs, because a refused value has to leave exactly this number in
    // place.
    const double before = (surface.*c.get)();
    EXPECT_EQ((surface.*c.set)(c.value), c.taken) << c.name;
    EXPECT_EQ((surface.*c.get)(), c.taken ? c.value : before) << c.name;
}

// The limits are the interesting cases. Zero is taken and -1 is not. 10826 + 1080 = 11906, so
// beside a right margin of 1080 nothing of the width is left, while 10800 still leaves 26 twips.
// In the same way 15758 + 1080 = 16838 uses up the height.
INSTANTIATE_TEST_SUITE_P(
    Margins, PageMargins,
    testing::Values(MarginCase{"left one inch", &PrintSurface::setMarginLeft, &PrintSurface::MarginLeft, 1440, true},
                    MarginCase{"left none", &PrintSurface::setMarginLeft, &PrintSurface::MarginLeft, 0, true},
                    MarginCase{"left negative", &PrintSurface::setMarginLeft, &PrintSurface::MarginLeft, -1, false},
                    MarginCase{"left past the right", &PrintSurface::setMarginLeft, &PrintSurface::MarginLeft, 10826, false},
                    MarginCase{"right most", &PrintSurface::setMarginRight, &PrintSurface::MarginRight, 10800, true},
                    MarginCase{"top negative", &PrintSurface::setMarginTop, &PrintSurface::MarginTop, -50, false},
                    MarginCase{"bottom the whole page", &PrintSurface::setMarginBottom, &PrintSurface::MarginBottom,
                               15758, false},
                    MarginCase{"bottom 1440", &PrintSurface::setMarginBottom, &PrintSurface::MarginBottom, 1440, true}));

TEST(PageSetup, OrientationTurnsThePageAndOnlyZeroAndOneAreTaken)
{
    PrintSurface surface;
    const double width = surface.PageWidth();
    const double height = surface.PageHeight();
    // A4 is defined in millimetres and has no whole number of twips: 210 mm is about 11905.5 and
    // 297 mm about 16837.8, hence the tolerance of 1.
    EXPECT_NEAR(width, 11906, 1);
    EXPECT_NEAR(height, 16838, 1);
    EXPECT_TRUE(surface.setOrientation(1));
    // Turning only exchanges the two numbers, so they can be compared exactly. PageWidth follows
    // the orientation, PaperWidth does not.
    EXPECT_EQ(surface.PageWidth(), height);
    EXPECT_EQ(surface.PageHeight(), width);
    EXPECT_EQ(surface.PaperWidth(), width) << "the sheet stays as it is";
    EXPECT_FALSE(surface.setOrientation(2));
    EXPECT_EQ(surface.Orientation(), 1);
}

TEST(PageSetup, PaperSizesAreQtsCodesAndAnUnknownCodeIsRefused)
{
    PrintSurface surface;
    EXPECT_EQ(surface.PaperSize(), int32_t(QPageSize::A4));
    EXPECT_TRUE(surface.setPaperSize(QPageSize::Letter));
    // Letter is 8.5 by 11 inches, and at 1440 twips to the inch that is 12240 by 15840.
    EXPECT_NEAR(surface.PaperWidth(), 12240, 1e-6);
    EXPECT_NEAR(surface.PaperHeight(), 15840, 1e-6);
    EXPECT_FALSE(surface.setPaperSize(-3));
    EXPECT_FALSE(surface.setPaperSize(100000));
    // Neither refused code may disturb the paper chosen before.
    EXPECT_EQ(surface.PaperSize(), int32_t(QPageSize::Letter));
    // A size of its own (the screen view's page) makes the paper custom.
    EXPECT_TRUE(surface.setPaperWidth(5100));
    EXPECT_TRUE(surface.setPageHeight(28800));
    EXPECT_EQ(surface.PaperSize(), int32_t(QPageSize::Custom));
    EXPECT_EQ(surface.PageWidth(), 5100);
    EXPECT_EQ(surface.PageHeight(), 28800);
    EXPECT_FALSE(surface.setPaperWidth(2000)) << "narrower than the margins";
}

TEST(PageSetup, ADeviceTheCatalogueDoesNotKnowIsRefusedButTheScreenAlwaysIsTaken)
{
    PrintSurface surface;
    // The check stands in for the list of installed printers and knows a single name.
    surface.setDeviceCheck([](const QString &name) { return name == QStringLiteral("Office Laser"); });
    EXPECT_TRUE(surface.setDevice(QStringLiteral("Office Laser")));
    EXPECT_FALSE(surface.setDevice(QStringLiteral("Removed Printer")));
    EXPECT_EQ(surface.Device(), QStringLiteral("Office Laser"));
    // The check would answer false for this name, so the screen has to be accepted without relying
    // on it.
    EXPECT_TRUE(surface.setDevice(QStringLiteral("Display")));
    EXPECT_EQ(surface.Device(), QStringLiteral("Display"));
}

TEST(PageSetup, ThePageLayoutGoesToQtsPageSetupAndComesBack)
{
    PrintSurface surface;
    ASSERT_TRUE(surface.setMarginLeft(1440));
    ASSERT_TRUE(surface.setMarginTop(720));
    ASSERT_TRUE(surface.setOrientation(1));
    QPageLayout layout = surface.PageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    // 1440 twips are one inch, or 72 points: 20 twips make a point.
    EXPECT_NEAR(layout.margins(QPageLayout::Point).left(), 72, 1e-6);

    PrintSurface other;
    // Paper and orientation are changed on the layout while its margins stay. The left margin must
    // still arrive as 1440 and the top as 720, so turning the page does not exchange the margins.
    layout.setPageSize(QPageSize(QPageSize::Letter));
    layout.setOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(other.setPageLayout(layout));
    EXPECT_EQ(other.PaperSize(), int32_t(QPageSize::Letter));
    EXPECT_EQ(other.Orientation(), 0);
    EXPECT_NEAR(other.MarginLeft(), 1440, 1e-6);
    EXPECT_NEAR(other.MarginTop(), 720, 1e-6);
}

// A margin set in any of the page setup's units is kept to the twip, not to
// the whole point, and reads back in that unit as it was set once stored in
// whole twips.
TEST(PageSetup, AMarginSetInAnyUnitIsKeptToTheTwipAndReadsBackAsSet)
{
    const struct {
        QPageLayout::Unit unit;
        double margin;
        // The margin converted by hand: 40 mm is 40 / 25.4 * 1440 = 2267.72 twips, and 9.5 picas
        // of 240 twips are 2280.
        double twips;
    } cases[] = {
        {QPageLayout::Millimeter, 40, 2267.72},  {QPageLayout::Millimeter, 12.3, 697.32},
        {QPageLayout::Inch, 1.57, 2260.8},       {QPageLayout::Point, 113.25, 2265},
        {QPageLayout::Pica, 9.5, 2280},          {QPageLayout::Didot, 100, 2131.65},
        {QPageLayout::Cicero, 8.5, 2174.29},
    };
    for (const auto &c : cases) {
        PrintSurface surface;
        QPageLayout layout = surface.PageLayoutIn(c.unit);
        ASSERT_TRUE(layout.setLeftMargin(c.margin)) << int(c.unit);
        ASSERT_TRUE(surface.setPageLayout(layout)) << int(c.unit);
        // The narrow tolerance is what rules out whole points: 1.57 inches is 113.04 points, and
        // cut to 113 it would come back as 2260 instead of 2260.8.
        EXPECT_NEAR(surface.MarginLeft(), c.twips, 0.01) << int(c.unit);

        PrintSurface stored;
        // Rounding makes 2267.72 into 2268, which is 40.005 mm when divided back. The exact
        // comparison below wants 40, so PageLayoutIn cannot hand out the bare quotient.
        ASSERT_TRUE(stored.setMarginLeft(RoundTwips(surface.MarginLeft())));
        EXPECT_EQ(stored.PageLayoutIn(c.unit).margins().left(), c.margin) << int(c.unit);
        EXPECT_EQ(stored.PageLayoutIn(c.unit).units(), c.unit);
    }
}

TEST(PageSetup, ZoomModesAreZeroToTwo)
{
    PrintSurface surface;
    EXPECT_TRUE(surface.setZoomMode(2));
    // A refused mode leaves the last accepted one, 2, in force.
    EXPECT_FALSE(surface.setZoomMode(3));
    EXPECT_EQ(surface.ZoomMode(), 2);
}
