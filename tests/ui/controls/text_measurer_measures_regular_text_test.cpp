// The invisible text measurer the food-items grid keeps: widths and heights in
// twips in the face and size handed to it, never in its bold or italic.
#include "tests/common/CommonTestSupport.h"

#include "ui/controls/TextWidthCtl.h"

#include <QFontMetricsF>

namespace TextMeasurerTest {
namespace {

// Twips of the offscreen screen.
constexpr double kTwipsPerPixel = 15.0;

// Only the family is taken over; weight, slant and size of the given font are dropped.
QFont faceOf(const QFont &like, double points)
{
    QFont font(like.family());
    font.setPointSizeF(points);
    return font;
}

} // namespace

TEST(TextMeasurer, WidthsAndHeightsAreTwipsOfTheRegularFace)
{
    TextWidthCtl measurer;
    EXPECT_FALSE(measurer.isVisibleTo(nullptr));
    const QFont regular = faceOf(measurer.font(), 8);
    QFont bold = regular;
    bold.setBold(true);
    bold.setItalic(true);
    measurer.SetFont(bold);
    EXPECT_FALSE(measurer.Font().bold());
    EXPECT_FALSE(measurer.Font().italic());

    // Building the metrics on the measurer itself makes both sides use the same screen resolution.
    const QFontMetricsF metrics(regular, &measurer);
    struct Case {
        const char *text;
        double width;
        double height;
    };
    // Empty text is still one line high. A line break adds a line to the height, giving two for
    // "Quantity\r\nUnits", but the width is that of the whole string measured in one run, not of
    // its longer line.
    const Case cases[] = {
        {"", 0.0, metrics.height()},
        {"Apple, raw, with skin", metrics.horizontalAdvance(QStringLiteral("Apple, raw, with skin")), metrics.height()},
        {"Quantity\r\nUnits", metrics.horizontalAdvance(QStringLiteral("Quantity\r\nUnits")), 2 * metrics.height()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(measurer.TextWidth(QString::fromLatin1(c.text)), float(c.width * kTwipsPerPixel));
        EXPECT_FLOAT_EQ(measurer.TextHeight(QString::fromLatin1(c.text)), float(c.height * kTwipsPerPixel));
    }
    EXPECT_GT(measurer.TextHeight(QStringLiteral("g")), 0.0f);
    const QFontMetricsF boldMetrics(bold, &measurer);
    // Shows that the bold and italic were dropped in measuring as well, and not only in the font
    // handed back by Font.
    EXPECT_NE(measurer.TextWidth(QStringLiteral("Apple, raw, with skin")),
              float(boldMetrics.horizontalAdvance(QStringLiteral("Apple, raw, with skin")) * kTwipsPerPixel));
}

TEST(TextMeasurer, ANewSizeOrFaceChangesTheMeasureAndTheSameFontChangesNothing)
{
    TextWidthCtl measurer;
    const QString name = QStringLiteral("Cheese, cheddar");
    measurer.SetFont(faceOf(measurer.font(), 8));
    const float small = measurer.TextWidth(name);
    // An equal font is set again, and the measure must come out exactly the same.
    measurer.SetFont(faceOf(measurer.font(), 8));
    EXPECT_EQ(measurer.TextWidth(name), small);
    measurer.SetFont(faceOf(measurer.font(), 16));
    // Twice the point size should roughly double the width; the factor 1.5 leaves room for
    // rounding of the glyph widths.
    EXPECT_GT(measurer.TextWidth(name), small * 1.5f);
    EXPECT_EQ(measurer.Font().pointSizeF(), 16.0);

    // The size stays at 16, so only the family changes in this step.
    QFont other(QStringLiteral("Monospace"));
    other.setPointSizeF(16);
    measurer.SetFont(other);
    EXPECT_EQ(measurer.Font().family(), QStringLiteral("Monospace"));
    EXPECT_FLOAT_EQ(measurer.TextWidth(name),
                    float(QFontMetricsF(other, &measurer).horizontalAdvance(name) * kTwipsPerPixel));
}

} // namespace TextMeasurerTest
