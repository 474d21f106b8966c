// The marks the editor asks for are painted over the cells the grid has painted:
// the corner triangle in the bottom-left corner of a cell, and the hint text
// dark grey on light grey from its top-left corner, whatever colour is asked.
#include "FoodGridControlFixture.h"

#include "ui/support/DrawFunctions.h"

#include <QImage>
#include <QPainter>

namespace FoodGridControlTest {
namespace {

QImage MarksTestCanvas()
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(CellMarksPainting, TheCornerTriangleHasLegsOfEightPixels)
{
    for (const bool atRight : {false, true}) {
        SCOPED_TRACE(atRight ? "at right" : "at left");
        QImage image = MarksTestCanvas();
        {
            QPainter painter(&image);
            DrawFunctions::DrawCornerTriangle(painter, 10, 5, 50, 30, QColor(150, 0, 0), atRight);
        }
        const QColor red(150, 0, 0);
        const int corner = atRight ? 50 : 10;
        const int inward = atRight ? -1 : 1;
        EXPECT_EQ(image.pixelColor(corner, 30), red);
        EXPECT_EQ(image.pixelColor(corner, 22), red) << "the upright leg";
        EXPECT_EQ(image.pixelColor(corner + 8 * inward, 30), red) << "the flat leg";
        EXPECT_EQ(image.pixelColor(corner + 2 * inward, 28), red) << "filled";
        EXPECT_EQ(image.pixelColor(corner, 20), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(corner + 10 * inward, 30), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(corner + 7 * inward, 24), QColor(Qt::white)) << "beyond the slope";
    }
}

TEST(CellMarksPainting, TheHintIsGreyOnLightGreyFromItsTopLeftCorner)
{
    QImage image = MarksTestCanvas();
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    {
        QPainter painter(&image);
        painter.setFont(font);
        DrawFunctions::DrawHintText(painter, 20, 4, 30, 10, QStringLiteral("RF:boiled"), QColor(100, 200, 255));
    }
    const QFontMetrics metrics(font);
    EXPECT_EQ(image.pixelColor(20, 4), QColor(240, 240, 240)) << "the ground starts at the corner";
    EXPECT_EQ(image.pixelColor(19, 4), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 3), QColor(Qt::white));
    // Right and bottom are not used: the note runs as long as its text.
    EXPECT_GT(20 + metrics.horizontalAdvance(QStringLiteral("RF:boiled")), 30);
    bool darkGrey = false;
    bool askedColour = false;
    for (int x = 20; x < std::min(60, 20 + metrics.horizontalAdvance(QStringLiteral("RF:boiled"))); ++x)
        for (int y = 4; y < 4 + metrics.height() && y < 40; ++y) {
            const QColor c = image.pixelColor(x, y);
            darkGrey = darkGrey || (c.red() < 200 && c.red() == c.green() && c.green() == c.blue());
            askedColour = askedColour || (c.blue() > c.red() + 40);
        }
    EXPECT_TRUE(darkGrey);
    EXPECT_FALSE(askedColour);
}

} // namespace
} // namespace FoodGridControlTest
