// Status colours are pale tints on displays of many colours and plain or full
// colours where a display of few colours would dither; the depth is read from the
// device painted on. An unknown code is a fatal report.
#include "ui/support/Monitor.h"

#include "tests/common/CommonTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace UiSupportTest {
namespace {

struct StatusColourCase {
    int code;
    QColor trueColour;
    QColor lowColour;
};

TEST(StatusColours, EachCodeHasATintAndALowColourFill)
{
    const StatusColourCase cases[] = {
        {0, QColor(235, 235, 255), QColor(0, 255, 0)},
        {1, QColor(255, 220, 220), QColor(200, 200, 0)},
        {2, QColor(200, 200, 255), QColor(100, 100, 0)},
        {3, QColor(247, 247, 247), QColor(255, 255, 255)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        for (int depth : {1, 16, 24, 30, 32})
            EXPECT_EQ(Monitor::StatusColour(c.code, depth), c.trueColour) << depth;
        for (int depth : {0, 4, 8})
            EXPECT_EQ(Monitor::StatusColour(c.code, depth), c.lowColour) << depth;
    }
}

TEST(StatusColours, TheDepthIsTheDevicesOwn)
{
    const struct {
        QImage::Format format;
        int depth;
        QColor caution;
    } devices[] = {
        {QImage::Format_RGB16, 16, QColor(255, 220, 220)},
        {QImage::Format_RGB888, 24, QColor(255, 220, 220)},
        {QImage::Format_RGB32, 32, QColor(255, 220, 220)},
        {QImage::Format_Indexed8, 8, QColor(200, 200, 0)},
    };
    for (const auto &d : devices) {
        SCOPED_TRACE(d.depth);
        const QImage image(4, 4, d.format);
        EXPECT_EQ(Monitor::ColourDepth(&image), d.depth);
        EXPECT_EQ(Monitor::StatusColour(1, &image), d.caution);
    }
    QImage canvas(4, 4, QImage::Format_RGB16);
    QPainter painter(&canvas);
    EXPECT_EQ(Monitor::ColourDepth(painter), 16);
    EXPECT_EQ(Monitor::StatusColour(1, painter), QColor(255, 220, 220));
    EXPECT_EQ(Monitor::StatusColour(0, static_cast<const QPaintDevice *>(nullptr)), QColor(0, 255, 0))
        << "no device reads as depth 0, low colour";
}

TEST(StatusColours, AnUnknownCodeIsFatalAndGivesBlack)
{
    for (int code : {4, -1}) {
        CommonTest::ExpectReports reports;
        EXPECT_EQ(Monitor::StatusColour(code, 32), QColor(0, 0, 0));
        EXPECT_TRUE(reports.Has(QStringLiteral("F-MON83787-%1").arg(code)))
            << reports.Signatures().join(' ').toStdString();
    }
}

} // namespace
} // namespace UiSupportTest
