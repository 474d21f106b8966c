// The heading of a standard report: the title bold at twice the body's size,
// with a black rule 30 twips thick drawn first under the place the title will
// take (under its last line when it wraps), and the body's font, spacing and
// alignment given back for the sections.
#include "ReportCoreFixture.h"

#include "reports/ReportHeading.h"

#include <gtest/gtest.h>

namespace ReportTest {
namespace {

// Prints one heading per test on a started page and reads back what the surface kept for it. SetUp
// fixes the paper, starts the document and gives the body a 10-point font; each test then sets the
// title and the state it cares about, calls PrintReportHeading and picks rectangles or texts out
// of the page with Items. The page is read without ending the document, so the items must be there
// as soon as they are drawn.
class ReportHeading : public ReportCoreTest {
protected:
    void SetUp() override
    {
        ReportCoreTest::SetUp();
        surface().setPaperWidth(12240);
        surface().setPaperHeight(15840);
        surface().StartDoc();
        surface().setFontSize(10);
    }
    PrintSurface &surface() { return core_.vsPrinterCtlA(); }
    std::vector<ReportSurface::PageItem> Items(ReportSurface::PageItem::Kind kind)
    {
        std::vector<ReportSurface::PageItem> found;
        for (const ReportSurface::PageItem &item : surface().Pages().at(0).items)
            if (item.kind == kind && item.role == ReportSurface::ItemRole::Body)
                found.push_back(item);
        return found;
    }
};

TEST_F(ReportHeading, TheTitleStandsBoldAndDoubleOverItsRule)
{
    // The pipe, the braces and \b could be taken for table or RTF markup; the title has to print
    // them as typed.
    core_.setTitle(QStringLiteral("Lunch | {\\b at} work"));
    // Neither this 100 nor the alignment 2 is expected back: the heading ends at the fixed values
    // 0 and 6.
    surface().setSpaceBefore(100);
    surface().setTextAlign(2);
    PrintReportHeading(core_, surface());

    const auto rules = Items(ReportSurface::PageItem::Kind::Rectangle);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].colour, QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(rules[0].rect.height(), 30);
    const auto texts = Items(ReportSurface::PageItem::Kind::Text);
    ASSERT_FALSE(texts.empty());
    QString title;
    for (const auto &t : texts) {
        title += t.text;
        EXPECT_TRUE(t.font.bold);
        EXPECT_DOUBLE_EQ(t.font.size, 20);
        EXPECT_LT(t.top, rules[0].rect.top()) << "the rule is under the title";
    }
    // The title may be kept in several pieces, so spaces are dropped before comparing.
    EXPECT_EQ(title.remove(QLatin1Char(' ')), QStringLiteral("Lunch|{\\bat}work"));
    EXPECT_NEAR(rules[0].rect.left(), surface().MarginLeft(), 1) << "from the title's left edge";

    EXPECT_DOUBLE_EQ(surface().FontSize(), 10);
    EXPECT_FALSE(surface().FontBold());
    EXPECT_EQ(surface().SpaceBefore(), 0);
    EXPECT_EQ(surface().SpaceAfter(), 0);
    EXPECT_EQ(surface().TextAlign(), 6);
    EXPECT_EQ(surface().BrushColor(), QColor(0, 0, 0));
}

TEST_F(ReportHeading, AWrappedTitleHasItsRuleUnderItsLastLine)
{
    surface().setFontBold(true);
    core_.setTitle(QStringLiteral("A very long title of a diet record ").repeated(6));
    PrintReportHeading(core_, surface());
    const auto rules = Items(ReportSurface::PageItem::Kind::Rectangle);
    ASSERT_EQ(rules.size(), 1u);
    double lowest = 0;
    int lines = 0;
    // No text stands at -1, so the first one counts as a line; texts sharing a top then count
    // once.
    double lastTop = -1;
    for (const auto &t : Items(ReportSurface::PageItem::Kind::Text)) {
        lowest = std::max(lowest, t.top);
        if (t.top != lastTop)
            ++lines;
        lastTop = t.top;
    }
    EXPECT_GT(lines, 1);
    EXPECT_GT(rules[0].rect.top(), lowest);
    EXPECT_TRUE(surface().FontBold()) << "the caller's bold state is back";
}

} // namespace
} // namespace ReportTest
