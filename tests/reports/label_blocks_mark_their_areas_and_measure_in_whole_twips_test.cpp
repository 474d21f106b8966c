// The small helpers the label and report blocks share: each drawn label block
// registers its area on the page from where the previous one ended, texts are
// measured in whole twips of the surface's current font, and a text's case
// follows the label's case code.
#include "reports/ReportCore.h"

#include "nutrients/model/Nutrient.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace {

// Reads the areas of the last page only, and gives an empty list when no page has been started,
// where back() would be undefined.
QList<ReportSurface::NamedArea> AreasOf(const PrintSurface &surface)
{
    return surface.Pages().empty() ? QList<ReportSurface::NamedArea>() : surface.Pages().back().areas;
}

} // namespace

TEST(LabelHitMap, AFirstCallWithoutANameOnlySetsWhereTheNextAreaStarts)
{
    ReportCore core;
    PrintSurface &surface = core.vsPrinterCtlA();
    surface.StartDoc();
    const double y = surface.CurrentY();
    // With an empty name the call registers no area and only stores the given top as SectionTop. A
    // label makes this call before its first block, as the next call reads its top from there.
    core.MarkSectionArea(surface, QString(), -1, y, -1);
    EXPECT_TRUE(AreasOf(surface).isEmpty());
    EXPECT_EQ(core.LabelHitMap().SectionTop, y);

    surface.setParagraph(QStringLiteral("Fruit Loaf"));
    // An argument of -1 means not given: the top is then taken from SectionTop and the bottom from
    // the current position. Only the width of 3000 is given here, so the area runs from y down to
    // the end of the title.
    core.MarkSectionArea(surface, QStringLiteral("_TITLE"), 3000, -1, -1);
    ASSERT_EQ(AreasOf(surface).size(), 1);
    const ReportSurface::NamedArea title = AreasOf(surface).front();
    EXPECT_EQ(title.name, QStringLiteral("_TITLE"));
    EXPECT_EQ(title.rect, QRectF(QPointF(surface.MarginLeft(), y), QPointF(surface.MarginLeft() + 3000, surface.CurrentY())));
    EXPECT_EQ(core.LabelHitMap().SectionTop, surface.CurrentY());
}

TEST(LabelHitMap, TwoAreasWithNothingDrawnBetweenThemLeaveTheSecondEmpty)
{
    ReportCore core;
    PrintSurface &surface = core.vsPrinterCtlA();
    surface.StartDoc();
    core.MarkSectionArea(surface, QString(), -1, surface.CurrentY(), -1);
    surface.setParagraph(QStringLiteral("INGREDIENTS: Flour, water."));
    core.MarkSectionArea(surface, QStringLiteral("_INGRED"), 4000, -1, -1);
    // The call before moved SectionTop down to the current position and nothing was drawn since,
    // so top and bottom are the same value. The area stays in the list, and its index can be
    // relied on even for an empty block.
    core.MarkSectionArea(surface, QStringLiteral("_CC"), 4000, -1, -1);
    ASSERT_EQ(AreasOf(surface).size(), 2);
    const QRectF cc = AreasOf(surface).at(1).rect;
    EXPECT_EQ(cc.top(), cc.bottom()) << "registered all the same, with no height";
    EXPECT_EQ(cc.top(), AreasOf(surface).at(0).rect.bottom());
}

TEST(LabelHitMap, AGivenBottomEndsTheAreaThereAndTheNextStartsAtThePosition)
{
    ReportCore core;
    PrintSurface &surface = core.vsPrinterCtlA();
    surface.StartDoc();
    const double top = surface.CurrentY();
    surface.setParagraph(QStringLiteral("Contains: milk."));
    surface.setParagraph(QStringLiteral("May contain: nuts."));
    // The given bottom limits this area only. SectionTop moves to the current position, below both
    // paragraphs, so the strip between top + 100 and that position belongs to no area.
    core.MarkSectionArea(surface, QStringLiteral("_ALLERGENS"), -1, top, top + 100);
    ASSERT_EQ(AreasOf(surface).size(), 1);
    const QRectF area = AreasOf(surface).front().rect;
    EXPECT_EQ(area.top(), top);
    EXPECT_EQ(area.bottom(), top + 100);
    EXPECT_EQ(area.width(), surface.PageWidth() - surface.MarginLeft() - surface.MarginRight())
        << "no width given: the printable width";
    EXPECT_EQ(core.LabelHitMap().SectionTop, surface.CurrentY());
    EXPECT_GT(surface.CurrentY(), top + 100);
}

// Code 1 is capitals throughout, 2 a capital at the start only, 3 a capital on each word; 0 makes
// everything small. Codes 1 to 3 also lower or raise the letters already there, so wHOLE becomes
// Whole, while 4 and -1 leave the text untouched.
TEST(TextCase, EachCodeGivesItsCaseAndAnyOtherLeavesTheText)
{
    const struct {
        int32_t code;
        const char *result;
    } cases[] = {
        {0, "whole milk powder, sugar"},
        {1, "WHOLE MILK POWDER, SUGAR"},
        {2, "Whole milk powder, sugar"},
        {3, "Whole Milk Powder, Sugar"},
        {4, "wHOLE milk Powder, sugar"},
        {-1, "wHOLE milk Powder, sugar"},
    };
    for (const auto &c : cases) {
        // ApplyCase changes its argument and also returns the result, so every case needs a new
        // string.
        QString text = QStringLiteral("wHOLE milk Powder, sugar");
        const QString returned = ReportCore::ApplyCase(text, c.code);
        EXPECT_EQ(text, QString::fromLatin1(c.result)) << c.code;
        EXPECT_EQ(returned, text) << c.code;
    }
    EXPECT_FALSE(ReportCore::IsOldLayout());
}

TEST(TextMeasures, WidthsAndHeightsAreWholeTwipsOfTheCurrentFont)
{
    ReportCore core;
    PrintSurface &surface = core.vsPrinterCtlA();
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(10);
    const QString text = QStringLiteral("Energy 1234 kJ");
    const int32_t width10 = core.TextWidthOf(surface, text);
    const int32_t height10 = core.TextHeightOf(surface, text);
    // Rounding to a whole twip moves a width by at most half a twip.
    EXPECT_NEAR(width10, surface.TextWidth(text), 0.5);
    EXPECT_GT(width10, 0);
    EXPECT_EQ(core.TextWidthOf(surface, QString()), 0);

    surface.setFontSize(20);
    // The tolerance follows from the rounding: width10 may be off by 0.5, which doubling makes 1,
    // and the new width by another 0.5, so 1.5 in all.
    EXPECT_NEAR(core.TextWidthOf(surface, text), 2 * width10, 2) << "read from the font in use, each time";
    EXPECT_NEAR(core.TextHeightOf(surface, text), 2 * height10, 2);
    surface.setFontSize(10);
    surface.setFontBold(true);
    EXPECT_GT(core.TextWidthOf(surface, text), width10);
    // A line break counts as a second line, so the height doubles; the bold font still set here
    // must not change it.
    EXPECT_NEAR(core.TextHeightOf(surface, text + QStringLiteral("\n") + text), 2 * height10, 1);
    EXPECT_TRUE(surface.Pages().empty()) << "measuring draws nothing";

    // The halves go to the even number.
    EXPECT_EQ(RoundTwips(1234.5), 1234);
    // Rounding halves upwards would pass this line too, but fail the one before it with 1235.
    EXPECT_EQ(RoundTwips(1235.5), 1236);
}

TEST(ReferenceCells, AKnownReferenceGivesItsValueAndTheAmountAsAPercentage)
{
    Nutrient protein;
    protein.DecimalPlaces = 1;
    // The name is followed by two cells in every case, each with its bar even when blank, so the
    // columns stay aligned. 25 of 50 gives 50%, a whole number, while the reference follows the
    // nutrient's one decimal place. A reference of -32 blanks both cells, since there is nothing
    // to divide by; an amount of -32 blanks only the percentage.
    const struct {
        float amount;
        float reference;
        const char *cells;
    } cases[] = {
        {25.0f, 50.0f, "Protein|50.0|50%"},
        {25.0f, -32.0f, "Protein||"},
        {-32.0f, 50.0f, "Protein|50.0|"},
    };
    for (const auto &c : cases) {
        QString row = QStringLiteral("Protein");
        ReportCore::AppendReferenceCells(row, protein, c.amount, c.reference);
        EXPECT_EQ(row, QString::fromLatin1(c.cells)) << c.amount << " " << c.reference;
    }
    EXPECT_EQ(ReportCore::HeaderShade(), QColor(220, 220, 220));
}
