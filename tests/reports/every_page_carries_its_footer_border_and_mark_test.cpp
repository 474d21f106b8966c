// The furniture of a report's pages: the footer with the title, today's date
// and the page number, the rule above the footer on page 1 and the rules under
// the header and above the footer later on, the Menuvo variant's margin mark,
// and the zoom a printed label opens with for its number of pages.
#include "LabelPrintFixture.h"
#include "ReportCoreFixture.h"

#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"

#include <QLocale>
#include <set>

using namespace ReportTest;
using ReportSurface::DrawnText;
using ReportSurface::ItemRole;

// Fixes what would vary between machines and days, the locale and the date, and offers two ways to
// pick the page furniture out of the drawn items.
class PageFurniture : public ReportCoreTest {
protected:
    // The footer's date is worded by the default locale, and with the clock held at 5 March 2009
    // it reads 05-Mar-09 on any day. The base fixture is set up first because the clock belongs to
    // its core.
    void SetUp() override
    {
        ReportCoreTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        core_.setClock([] { return QDate(2009, 3, 5); });
    }
    // The executable name and the default locale hold for the whole process, so both are put back
    // here; otherwise later tests in the same program would run as the other variant or with
    // British dates.
    void TearDown() override
    {
        MainModule::SetExeNameOverride(QString());
        QLocale::setDefault(QLocale::system());
        ReportCoreTest::TearDown();
    }
    // Counts the rules on one page. Pages are numbered from 1 here but stored from 0, and the page
    // must exist, since the index is not checked.
    int borderRules(int32_t page)
    {
        int n = 0;
        for (const ReportSurface::PageItem &item : core_.vsPrinterCtlA().Pages()[size_t(page - 1)].items)
            if (item.role == ItemRole::Border)
                ++n;
        return n;
    }
    // Collects the texts drawn at an angle. On these reports only the margin mark is turned, so an
    // empty result means there is no mark.
    std::vector<DrawnText> turnedTexts()
    {
        std::vector<DrawnText> turned;
        for (const DrawnText &t : ReportSurface::DrawnTexts(core_.vsPrinterCtlA().Pages()))
            if (t.angle != 0)
                turned.push_back(t);
        return turned;
    }
};

TEST_F(PageFurniture, TheFooterHoldsTheTitleTheMediumDateAndThePageNumberOnEveryPage)
{
    DescribeInPages(3);
    core_.BuildReport(false, QString(), 0);
    // The bars divide the footer into three parts and %d stands for the page number, filled in
    // page by page. The blank before Page belongs to the third part and is still there in the
    // drawn text.
    EXPECT_EQ(core_.vsPrinterCtlA().Footer(), QStringLiteral("Lunch|05-Mar-09| Page %d"));
    ASSERT_EQ(core_.PageCount(), 3);
    for (int32_t page = 1; page <= 3; ++page) {
        QStringList parts;
        for (const DrawnText &t : texts(ItemRole::Footer, page))
            parts << t.text;
        EXPECT_EQ(parts, (QStringList{QStringLiteral("Lunch"), QStringLiteral("05-Mar-09"),
                                      QStringLiteral(" Page %1").arg(page)}))
            << "page " << page;
    }
}

TEST_F(PageFurniture, PageOneHasTheRuleAboveTheFooterAndLaterPagesARuleUnderTheHeaderToo)
{
    DescribeInPages(3);
    core_.BuildReport(false, QString(), 0);
    ASSERT_EQ(core_.PageCount(), 3);
    EXPECT_EQ(borderRules(1), 1);
    EXPECT_EQ(borderRules(2), 2);
    EXPECT_EQ(borderRules(3), 2);
}

TEST_F(PageFurniture, OnlyTheMenuvoVariantPrintsItsMarkUpTheLeftMargin)
{
    DescribeInPages(2);
    core_.BuildReport(false, QString(), 0);
    EXPECT_TRUE(turnedTexts().empty());

    // Takes effect on the next build: the same core and document are simply built again, so the
    // mark is the result of the changed name alone.
    MainModule::SetExeNameOverride(QStringLiteral("mv"));
    ASSERT_TRUE(MainModule::IsMenuvo());
    core_.BuildReport(false, QString(), 0);
    const std::vector<DrawnText> marks = turnedTexts();
    // One mark a page, compared with the page count of this build.
    ASSERT_EQ(marks.size(), size_t(core_.PageCount()));
    const PrintSurface &surface = core_.vsPrinterCtlA();
    for (const DrawnText &mark : marks) {
        EXPECT_EQ(mark.text, QStringLiteral("Analysed with ") + GlobalX::ProductTitle());
        EXPECT_EQ(mark.angle, 900);
        EXPECT_EQ(mark.font.size, 20);
        EXPECT_EQ(mark.colour, QColor(150, 150, 100));
        EXPECT_LT(mark.x, surface.MarginLeft()) << "in the left margin";
    }
    // The page's own text is where it would be without the mark.
    std::vector<DrawnText> body;
    // Leaves out turned texts, so that the first entry is the report's heading even if the mark
    // was drawn before it.
    for (const DrawnText &t : texts(ItemRole::Body, 1))
        if (t.angle == 0)
            body.push_back(t);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.front().text.toStdString(), "Lunch");
    EXPECT_EQ(body.front().x, surface.MarginLeft());
    EXPECT_EQ(body.front().font.size, 20) << "the heading at twice the body's 10 points";
    EXPECT_EQ(body.front().colour, QColor(Qt::black));
}

class LabelPageFurniture : public LabelPrintTest {};

TEST_F(LabelPageFurniture, APrintedLabelOpensAtItsSizeOnOnePageAndAsWholePagesOnMore)
{
    core_.setReportType(1);
    // A taller top margin leaves less of each page to the label, which then
    // runs onto more pages; the last margin brings it back onto one.
    std::set<int32_t> pageCounts;
    std::vector<int32_t> tops;
    // Tries 25 top margins, from 1080 to 13080 twips in steps of 500, and then 1080 again.
    for (int32_t top = 1080; top <= 13080; top += 500)
        tops.push_back(top);
    tops.push_back(1080);
    for (int32_t top : tops) {
        SCOPED_TRACE(top);
        core_.Settings().SavePrintSetting(QString(), QStringLiteral("MarginTop"), QString::number(top));
        // Starts from a zoom of 50 so that the 100 expected on a single page can only come from
        // the build.
        core_.vsPrinterCtlA().setZoom(50);
        core_.BuildReport(false, QString(), 0);
        ASSERT_EQ(core_.vsPrinterCtlA().MarginTop(), top);
        const int32_t pages = core_.PageCount();
        pageCounts.insert(pages);
        // One page gives mode 0, two pages mode 2 and three or more mode 1.
        EXPECT_EQ(core_.vsPrinterCtlA().ZoomMode(), pages == 1 ? 0 : pages == 2 ? 2 : 1) << pages << " pages";
        if (pages == 1) {
            EXPECT_EQ(core_.vsPrinterCtlA().Zoom(), 100);
        }
        for (const DrawnText &t : ReportSurface::DrawnTexts(core_.vsPrinterCtlA().Pages()))
            EXPECT_NE(t.role, ItemRole::Footer) << "a label has no footer";
    }
    // The last build went back to the first margin, so a single page here shows that nothing of
    // the longer labels was carried over.
    EXPECT_EQ(core_.PageCount(), 1);
    // Makes sure the sweep met all three zoom modes; if the label's length changed so that one
    // page count no longer occurred, the check inside the loop would pass without having tested
    // it.
    for (int32_t pages : {1, 2, 3})
        EXPECT_TRUE(pageCounts.count(pages)) << "a label on " << pages << " pages";
}
