// The results disclaimer: the whole text in bold in one pale pink cell as wide
// as asked, or 5000 twips when asked for less than an inch; the surface's own
// bold comes back afterwards.
#include "reports/ReportGraphSection.h"
#include "reports/surface/KeptPage.h"
#include "reports/surface/PrintSurface.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace ReportTest::ResultsDisclaimer {

// Prints the disclaimer on a fresh surface for each width and checks the result in two forms. The
// flow shows what was asked for, a paragraph and a table with its width, text and bold flag; the
// kept page shows what was drawn, the shading and the words in the cell. Both are read after
// EndDoc, while the surface's bold state is checked before it.
const QString kDisclaimer =
    QStringLiteral("IMPORTANT: THESE RESULTS HAVE BEEN OBTAINED USING THE CIBOLUX SOFTWARE.  YOU SHOULD ALWAYS USE "
                   "YOUR OWN JUDGEMENT AND KNOWLEDGE AND WHEREVER POSSIBLE OBTAIN INDEPENDENT VERIFICATION OF THESE "
                   "RESULTS.");

TEST(ResultsDisclaimer, StandsBoldInOnePalePinkCellAsWideAsAskedOr5000)
{
    // An inch is 1440 twips, so 1439 falls back to 5000 and 1440 is taken as asked. Each side of
    // that limit is tried with bold on and off beforehand, which tells restoring the state from
    // merely clearing it.
    const struct {
        int32_t asked;
        double width;
        bool boldBefore;
    } cases[] = {{1000, 5000, false}, {1439, 5000, true}, {1440, 1440, false}, {6000, 6000, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        PrintSurface surface;
        surface.setPaperWidth(12240);
        surface.setPaperHeight(15840);
        surface.StartDoc();
        surface.setFontBold(c.boldBefore);
        PrintResultsDisclaimer(surface, c.asked);
        EXPECT_EQ(surface.FontBold(), c.boldBefore);
        surface.EndDoc();

        const auto &flow = surface.Flow();
        ASSERT_EQ(flow.size(), 2u) << "an empty paragraph, then the table";
        EXPECT_EQ(flow[0].kind, ReportSurface::FlowBlock::Kind::Paragraph);
        const ReportSurface::FlowBlock &table = flow[1];
        ASSERT_EQ(table.kind, ReportSurface::FlowBlock::Kind::Table);
        EXPECT_EQ(table.widths, std::vector<double>{c.width});
        EXPECT_TRUE(table.caption.empty());
        ASSERT_EQ(table.rows.size(), 1u);
        ASSERT_EQ(table.rows[0].size(), 1u);
        EXPECT_EQ(table.rows[0][0].text, kDisclaimer);
        EXPECT_TRUE(table.rows[0][0].bold);

        bool shaded = false;
        // Starts true and would stay so on a page without cell text, so the words are counted as
        // well.
        bool allBold = true;
        int words = 0;
        for (const ReportSurface::PageItem &item : surface.Pages()[0].items) {
            if (item.kind == ReportSurface::PageItem::Kind::Rectangle && item.colour == QColor(255, 235, 235))
                shaded = true;
            if (item.kind == ReportSurface::PageItem::Kind::Text && item.role == ReportSurface::ItemRole::Cell) {
                ++words;
                allBold = allBold && item.font.bold;
            }
        }
        EXPECT_TRUE(shaded);
        EXPECT_GT(words, 0);
        EXPECT_TRUE(allBold) << "the cell's text is drawn bold";
    }
}

} // namespace ReportTest::ResultsDisclaimer
