// What does not fit the printable part of a page goes onto a new one: the
// surface announces each page as it starts, in the middle of the rendering,
// prints the footer with its page number on every page, repeats a table's
// caption row where the table runs on, and never draws into the bottom margin.
#include "reports/surface/PrintSurface.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ReportSurface;

namespace {

// Page numbers count from 1, so 0 is free to stand for the whole document. The order of DrawnTexts
// is kept, which the tests rely on when they take front(), back() or a fixed index as the first or
// last text drawn.
std::vector<DrawnText> TextsOf(const PrintSurface &surface, ItemRole role, int32_t page = 0)
{
    std::vector<DrawnText> found;
    for (const DrawnText &t : DrawnTexts(surface.Pages()))
        if (t.role == role && (page == 0 || t.page == page))
            found.push_back(t);
    return found;
}

// The lowest point drawn by the body of a page: text line boxes and table rules.
double LowestBodyPoint(const KeptPage &page, const PrintSurface &surface)
{
    // Footer and border items are passed over because they may lie in the bottom margin, which the
    // callers test the result against. A page with neither body nor cells gives 0 and so passes
    // such a test.
    double lowest = 0;
    for (const PageItem &item : page.items) {
        // An item holds one line of text, so its box ends one line height below its top. The
        // height comes from the surface as it is set when this is called; the result is only right
        // while the items were drawn in that same font.
        if (item.kind == PageItem::Kind::Text && (item.role == ItemRole::Body || item.role == ItemRole::Cell))
            lowest = std::max(lowest, item.top + surface.TextHeight(QStringLiteral("A")));
        // The larger y is taken because a rule may run in either direction, and an upright one
        // reaches down to its lower end.
        if (item.kind == PageItem::Kind::Line && item.role == ItemRole::Cell)
            lowest = std::max(lowest, std::max(item.line.y1(), item.line.y2()));
    }
    return lowest;
}

} // namespace

TEST(PageBreaks, ParagraphsThatDoNotFitStartANewPageAndEachPageIsAnnounced)
{
    PrintSurface surface;
    // The spy is connected before StartDoc so that the announcement of the first page is counted
    // too.
    QSignalSpy started(&surface, &PrintSurface::NewPageStarted);
    surface.StartDoc();
    for (int i = 1; i <= 200; ++i)
        surface.setParagraph(QStringLiteral("Paragraph %1").arg(i));
    surface.EndDoc();

    ASSERT_GE(surface.PageCount(), 3);
    // Equality finds both a page that was not announced and one announced twice.
    EXPECT_EQ(started.count(), surface.PageCount());
    EXPECT_EQ(surface.CurrentPage(), surface.PageCount());
    // Without a page number the texts of the whole document come back. Each paragraph is one short
    // line, so exactly 200 items mean that none was lost or drawn twice where a page ends.
    const std::vector<DrawnText> body = TextsOf(surface, ItemRole::Body);
    ASSERT_EQ(body.size(), 200u);
    EXPECT_EQ(body.front().text, QStringLiteral("Paragraph 1"));
    EXPECT_EQ(body.back().text, QStringLiteral("Paragraph 200"));
    for (const KeptPage &page : surface.Pages())
        EXPECT_LE(LowestBodyPoint(page, surface), page.height - surface.MarginBottom() + 1e-6);
    // Each page after the first starts at its top margin.
    for (int32_t p = 2; p <= surface.PageCount(); ++p)
        EXPECT_EQ(TextsOf(surface, ItemRole::Body, p).front().top, surface.MarginTop());
}

// The bars cut the footer into a left, a middle and a right part, and %d becomes the number of the
// page the footer is printed on.
TEST(PageBreaks, TheFooterIsPrintedOnEveryPageWithItsNumber)
{
    PrintSurface surface;
    surface.setMarginBottom(1440);
    surface.StartDoc();
    // The footer is set after StartDoc and still expected on page 1, so the surface cannot settle
    // a page's footer at the moment the document starts.
    surface.setFooter(QStringLiteral("Lunch|05-Mar-09| Page %d"));
    for (int32_t page = 1; page <= 3; ++page) {
        // StartDoc already provides the first page; only the second and third have to be asked
        // for, which keeps the count at 3.
        if (page > 1)
            surface.NewPage();
        surface.setParagraph(QStringLiteral("Body of page %1").arg(page));
    }
    surface.EndDoc();

    ASSERT_EQ(surface.PageCount(), 3);
    for (int32_t page = 1; page <= 3; ++page) {
        const std::vector<DrawnText> footer = TextsOf(surface, ItemRole::Footer, page);
        ASSERT_EQ(footer.size(), 3u) << "page " << page;
        EXPECT_EQ(footer[0].text, QStringLiteral("Lunch"));
        EXPECT_EQ(footer[1].text, QStringLiteral("05-Mar-09"));
        // The blank after the second bar belongs to the text and is not trimmed: page 2 reads "
        // Page 2" with the space in front.
        EXPECT_EQ(footer[2].text, QStringLiteral(" Page %1").arg(page));
        // Only the left part has a fixed x. The other two are placed by their own width, so the
        // test asks for no more than their order from left to right.
        EXPECT_EQ(footer[0].x, surface.MarginLeft());
        EXPECT_GT(footer[1].x, footer[0].x);
        EXPECT_GT(footer[2].x, footer[1].x);
        // On the default A4 page this is 16838 - 1440 = 15398 twips or lower.
        EXPECT_GE(footer[0].top, surface.PageHeight() - surface.MarginBottom()) << "in the bottom margin";
    }
}

TEST(PageBreaks, TheNewPageSignalComesBeforeThePageIsDrawnSoItsHandlerSetsThePage)
{
    PrintSurface surface;
    QList<int32_t> pagesSeen;
    // The report control marks each page from this signal: border 1 on the
    // first page, 3 on the others, and its own text on the page just started.
    QObject::connect(&surface, &PrintSurface::NewPageStarted, [&] {
        // A connection to a lambda without a receiver object runs directly inside the emit, so
        // this executes in the middle of the setParagraph call that needed the page. CurrentPage
        // must already give the new number by then.
        pagesSeen << surface.CurrentPage();
        surface.setPageBorder(surface.CurrentPage() == 1 ? 1 : 3);
        // The mark moves the position down like any paragraph. Putting y back lets the text that
        // caused the break start where it would have started without the mark.
        const double y = surface.CurrentY();
        surface.setParagraph(QStringLiteral("Mark %1").arg(surface.CurrentPage()));
        surface.setCurrentY(y);
    });
    surface.StartDoc();
    for (int i = 0; i < 120; ++i)
        surface.setParagraph(QStringLiteral("Line %1").arg(i));
    surface.EndDoc();

    ASSERT_GE(surface.PageCount(), 2);
    QList<int32_t> expected;
    for (int32_t p = 1; p <= surface.PageCount(); ++p)
        expected << p;
    EXPECT_EQ(pagesSeen, expected);
    for (int32_t p = 1; p <= surface.PageCount(); ++p) {
        const KeptPage &page = surface.Pages()[size_t(p - 1)];
        const auto rules = std::count_if(page.items.begin(), page.items.end(),
                                         [](const PageItem &i) { return i.role == ItemRole::Border; });
        // Border 1 draws one rule and border 3 draws two. Were the signal sent after the border is
        // drawn, a page would show the setting of the page before it.
        EXPECT_EQ(rules, p == 1 ? 1 : 2) << "page " << p;
        // The mark comes first although the paragraph that did not fit was already under way, so
        // its line must be drawn only after the handler returns.
        EXPECT_EQ(TextsOf(surface, ItemRole::Body, p).front().text, QStringLiteral("Mark %1").arg(p));
    }
}

TEST(PageBreaks, TableRowsThatDoNotFitGoOnTheNextPageUnderTheCaptionAgain)
{
    PrintSurface surface;
    QSignalSpy started(&surface, &PrintSurface::NewPageStarted);
    surface.StartDoc();
    surface.setTableBorder(7);
    QString body;
    // Cells end at "|" and rows at ";", the separators in force when none are set: the first row
    // is "Food 1|10;".
    for (int r = 1; r <= 150; ++r)
        body += QStringLiteral("Food %1|%2;").arg(r).arg(r * 10);
    surface.AddTable(QStringLiteral("<3000|>1200"), QStringLiteral("Food|Energy"), body, QColor(240, 140, 240));
    surface.EndDoc();

    ASSERT_GE(surface.PageCount(), 2);
    EXPECT_EQ(started.count(), surface.PageCount());
    int32_t rows = 0;
    for (int32_t p = 1; p <= surface.PageCount(); ++p) {
        const std::vector<DrawnText> cells = TextsOf(surface, ItemRole::Cell, p);
        // The size is checked first because cells[1] is read below and because the unsigned size()
        // - 2 would wrap round for fewer than two cells.
        ASSERT_GE(cells.size(), 2u);
        EXPECT_EQ(cells[0].text, QStringLiteral("Food")) << "caption on page " << p;
        EXPECT_EQ(cells[1].text, QStringLiteral("Energy"));
        // Two cells are the repeated caption and each row has two more, so a page with 42 cells
        // counts (42 - 2) / 2 = 20 rows.
        rows += int32_t(cells.size() - 2) / 2;
        const KeptPage &page = surface.Pages()[size_t(p - 1)];
        EXPECT_LE(LowestBodyPoint(page, surface), page.height - surface.MarginBottom() + 1e-6);
    }
    // The sum over the pages shows that no row is lost or repeated at a break; only the caption is
    // drawn again.
    EXPECT_EQ(rows, 150);
    // The flow keeps one table of 150 rows for the text writers.
    ASSERT_EQ(surface.Flow().size(), 1u);
    EXPECT_EQ(surface.Flow()[0].rows.size(), 150u);
}

TEST(PageBreaks, AParagraphTallerThanAPageRunsOverThePages)
{
    PrintSurface surface;
    surface.StartDoc();
    QString text;
    // The text ends in a line break, and the 90 items expected below mean that this last break
    // adds no empty line of its own.
    for (int i = 0; i < 90; ++i)
        text += QStringLiteral("Line %1\n").arg(i);
    surface.setParagraph(text);
    surface.EndDoc();
    EXPECT_GE(surface.PageCount(), 2);
    EXPECT_EQ(TextsOf(surface, ItemRole::Body).size(), 90u);
}

TEST(PageBreaks, AnOrientationChangedInTheDocumentTakesEffectOnTheNextPage)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setParagraph(QStringLiteral("Portrait"));
    // The call succeeds while page 1 is open, yet that page keeps its portrait size. Each kept
    // page therefore carries its own width and height, and these may differ within one document.
    ASSERT_TRUE(surface.setOrientation(1));
    surface.NewPage();
    surface.setParagraph(QStringLiteral("Landscape"));
    surface.EndDoc();
    ASSERT_EQ(surface.PageCount(), 2);
    EXPECT_LT(surface.Pages()[0].width, surface.Pages()[0].height);
    EXPECT_GT(surface.Pages()[1].width, surface.Pages()[1].height);
}

TEST(PageBreaks, NamedAreasBelongToThePageTheyWereRegisteredOn)
{
    PrintSurface surface;
    surface.StartDoc();
    // The numbers are left, top, right and bottom in page coordinates, not a width and height, as
    // the rectangle compared below shows.
    surface.StartArea(QStringLiteral("_TITLE"), 1080, 1080, 5000, 1500);
    surface.EndArea();
    surface.StartArea(QStringLiteral("_NIPTABLE"), 1080, 1500, 5000, 4000);
    surface.EndArea();
    surface.NewPage();
    // This area covers the place of _TITLE on page 1, so the point (2000, 1200) gives a different
    // name depending on the page asked for.
    surface.StartArea(QStringLiteral("_INFO"), 1080, 1080, 5000, 2000);
    surface.EndArea();
    surface.EndDoc();
    EXPECT_EQ(surface.AreaAt(1, 2000, 1200), QStringLiteral("_TITLE"));
    EXPECT_EQ(surface.AreaAt(1, 2000, 3000), QStringLiteral("_NIPTABLE"));
    // x = 6000 lies right of both areas, which end at 5000. A miss answers with an empty name.
    EXPECT_EQ(surface.AreaAt(1, 6000, 3000), QString());
    EXPECT_EQ(surface.AreaAt(2, 2000, 1200), QStringLiteral("_INFO"));
    // Names are found without regard to upper and lower case.
    EXPECT_EQ(surface.AreaRect(1, QStringLiteral("_niptable")), QRectF(QPointF(1080, 1500), QPointF(5000, 4000)));
    EXPECT_TRUE(surface.AreaRect(2, QStringLiteral("_TITLE")).isNull());
}

TEST(PageBreaks, ATurnedMarginMarkIsDrawnButStaysOutOfTheFlow)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setCurrentX(300);
    surface.setCurrentY(9000);
    surface.setTextAngle(900);
    // A turned text is drawn at the current position but does not advance it, so a mark beside the
    // text cannot push the body down.
    surface.setParagraph(QStringLiteral("Analysed with"));
    surface.setTextAngle(0);
    EXPECT_EQ(surface.CurrentY(), 9000) << "the position stays";
    surface.setParagraph(QStringLiteral("Body"));
    // The pages can be read while the document is still open; EndDoc is not needed for items
    // already drawn.
    const std::vector<DrawnText> texts = DrawnTexts(surface.Pages());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].angle, 900);
    ASSERT_EQ(surface.Flow().size(), 1u);
    EXPECT_EQ(surface.Flow()[0].runs.at(0).text, QStringLiteral("Body"));
}
