// The surface measures in twips with the metrics of the font a report names
// ("Arial" by its metric twin), a measure draws nothing, and the report code's
// rounding of measures sends halves to the even twip.
#include "reports/surface/PrintSurface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

using namespace ReportSurface;

namespace {

// Flattens the pages into one list in page order and, within a page, in item order, so the tests
// can index runs and lines. Items of another kind or role are left out and don't disturb the
// counts.
std::vector<PageItem> BodyTexts(const PrintSurface &surface)
{
    std::vector<PageItem> texts;
    for (const KeptPage &page : surface.Pages())
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && item.role == ItemRole::Body)
                texts.push_back(item);
    return texts;
}

} // namespace

TEST(SurfaceMeasures, ArialIsDrawnAndMeasuredInItsMetricTwin)
{
    // QFontInfo reports the font that was really matched, not the one asked for, so this holds
    // only where Liberation Sans is installed.
    EXPECT_EQ(QFontInfo(TwipsFont({QStringLiteral("Arial"), 10, false, false})).family(), QStringLiteral("Liberation Sans"));
    PrintSurface surface;
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(10);
    // Arial's advances for H, e, l, l, o are 1479, 1139, 455, 455 and 1139 units
    // of a 2048-unit em; 10 points are 200 twips.
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("Hello")), 4667.0 / 2048.0 * 200.0, 0.5);
    // Twice the size gives twice the width, from about 455.8 to 911.5 twips, and the tolerance
    // doubles with it.
    surface.setFontSize(20);
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("Hello")), 4667.0 / 2048.0 * 400.0, 1.0);
}

TEST(SurfaceMeasures, MeasuresAreThoseOfTheFontOnA1440DotsPerInchDevice)
{
    QImage device(8, 8, QImage::Format_ARGB32);
    // 1440 / 0.0254 rounds to 56693 dots per metre, which makes one device pixel one twip. The
    // metrics below then need no conversion.
    device.setDotsPerMeterX(qRound(1440 / 0.0254));
    device.setDotsPerMeterY(qRound(1440 / 0.0254));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    // Hinting may fit advances to whole pixels, and the surface's widths are compared to within
    // half a twip.
    arial.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF atTwips(arial, &device);
    PrintSurface surface;
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(9);
    for (const QString &text : {QStringLiteral("Energy"), QStringLiteral("Sodium 1234 mg"), QStringLiteral("Fat, total")})
        EXPECT_NEAR(surface.TextWidth(text), atTwips.horizontalAdvance(text), 0.5) << text.toStdString();
    EXPECT_NEAR(surface.TextHeight(QStringLiteral("A")), atTwips.height(), 0.5);
}

TEST(SurfaceMeasures, MeasuringAParagraphDrawsNothingAndMovesNothing)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setParagraph(QStringLiteral("Before"));
    // The counts and the position are taken after a first paragraph, so they start from a page
    // already in use.
    const size_t items = surface.Pages().front().items.size();
    const size_t blocks = surface.Flow().size();
    const double y = surface.CurrentY();
    const QString text = QStringLiteral("A paragraph long enough to wrap over more than one line of the page, "
                                        "measured first and then printed where the measure said it would stand.");

    // The results of this call are read later through TextHei, Y1 and Y2. The two calls after it
    // are made only for their side effects, which must be none.
    surface.setCalcParagraph(text);
    surface.TextWidth(text);
    surface.TextHeight(text);

    EXPECT_EQ(surface.Pages().front().items.size(), items);
    EXPECT_EQ(surface.Flow().size(), blocks);
    EXPECT_EQ(surface.CurrentY(), y);
    EXPECT_EQ(surface.PageCount(), 1);
    const double measured = surface.TextHei();
    // The factor 1.5 lies between one line and two, so a text that failed to wrap would be caught
    // here.
    EXPECT_GT(measured, surface.TextHeight(QStringLiteral("A")) * 1.5) << "two lines or more";
    EXPECT_EQ(surface.Y1(), y);
    EXPECT_EQ(surface.Y2(), y + measured);

    surface.setParagraph(text);
    // Printing the same text in the same font must advance by the measured height, since a caller
    // places things by the measure before it prints.
    EXPECT_NEAR(surface.CurrentY() - y, measured, 1e-9);
}

TEST(SurfaceMeasures, AWrappedParagraphStaysBetweenTheMargins)
{
    PrintSurface surface;
    surface.setMarginLeft(1440);
    surface.setMarginRight(2000);
    surface.StartDoc();
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    surface.setParagraph(text);
    const std::vector<PageItem> lines = BodyTexts(surface);
    // With fewer than three lines the loop would say little about wrapping, so the test stops
    // here.
    ASSERT_GT(lines.size(), 2u);
    for (const PageItem &line : lines) {
        EXPECT_GE(line.origin.x(), 1440 - 1e-6);
        // The right limit is the page width less the right margin. The 1e-6 only absorbs
        // floating-point error.
        EXPECT_LE(line.origin.x() + line.width, surface.PageWidth() - 2000 + 1e-6) << line.text.toStdString();
    }
}

TEST(SurfaceMeasures, AnEmptyParagraphIsOneLineOfTheCurrentFont)
{
    PrintSurface surface;
    surface.StartDoc();
    const double y = surface.CurrentY();
    surface.setParagraph(QString());
    EXPECT_NEAR(surface.CurrentY() - y, surface.TextHeight(QStringLiteral("A")), 1e-9);
}

TEST(SurfaceMeasures, RunsKeepTheirOwnFontInOneParagraph)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setText(QStringLiteral("Contains "));
    surface.setFontBold(true);
    surface.setText(QStringLiteral("milk"));
    surface.setFontBold(false);
    surface.setText(QStringLiteral("."));
    // An empty paragraph text after setText calls closes the paragraph with the gathered runs.
    // With none gathered it gives one blank line, as in the test above.
    surface.setParagraph(QString());
    const std::vector<PageItem> texts = BodyTexts(surface);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_FALSE(texts[0].font.bold);
    EXPECT_TRUE(texts[1].font.bold);
    EXPECT_EQ(texts[1].text, QStringLiteral("milk"));
    EXPECT_NEAR(texts[1].origin.x(), texts[0].origin.x() + texts[0].width, 1e-9);
    EXPECT_EQ(texts[0].origin.y(), texts[2].origin.y()) << "one line";
    // The pages hold three drawn items, but the flow keeps them as one paragraph block with three
    // runs.
    ASSERT_EQ(surface.Flow().size(), 1u);
    EXPECT_EQ(surface.Flow()[0].runs.size(), 3u);
}

struct Rounding {
    double twips;
    int32_t whole;
};

class SurfaceRounding : public testing::TestWithParam<Rounding> {};

TEST_P(SurfaceRounding, HalvesGoToTheEvenTwip)
{
    EXPECT_EQ(RoundTwips(GetParam().twips), GetParam().whole);
}

// Rounding halves away from zero would turn 1234.5 into 1235, 0.5 into 1 and -2.5 into -3. The
// pairs 1234.5 and 1235.5 show that the even neighbour decides, not the direction, and 1234.4 and
// 1234.6 that other values go to the nearest twip.
INSTANTIATE_TEST_SUITE_P(Widths, SurfaceRounding,
                         testing::Values(Rounding{1234.5, 1234}, Rounding{1235.5, 1236}, Rounding{0.5, 0},
                                         Rounding{1.5, 2}, Rounding{-2.5, -2}, Rounding{1234.4, 1234},
                                         Rounding{1234.6, 1235}, Rounding{0, 0}));
