// The dialog button band is plain button face with an etched groove, a dark
// line over a light one, in its top two pixel rows and nowhere else; a band of
// no width draws no groove; the container's font and colours leave it as it is.
#include "TestSupport.h"

#include "ui/controls/BottomPane.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace TheButtonBandDrawsItsGrooveAlongTheTopEdgeTest {
namespace {

const QColor kHostBack(0x20, 0x80, 0x40);

// Compared as 8-bit RGB, as the screen shows them.
QRgb standard(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role).rgb();
}

// The host's pixels with the band at (10, 10) in the given size.
QImage drawn(const QSize &bandSize, bool disabled = false)
{
    QWidget host;
    host.resize(260, 120);
    QPalette back = host.palette();
    back.setColor(QPalette::Window, kHostBack.rgb());
    host.setPalette(back);
    host.setAutoFillBackground(true);
    auto *band = new BottomPane(&host);
    band->setGeometry(QRect(QPoint(10, 10), bandSize));
    if (disabled)
        band->DisableUI();
    return host.grab().toImage();
}

TEST(TheButtonBand, TheGrooveFillsTheTopTwoRowsOnlyAtAnySize)
{
    ASSERT_NE(standard(QPalette::Dark), standard(QPalette::Light));
    ASSERT_NE(standard(QPalette::Dark), standard(QPalette::Button));
    ASSERT_NE(standard(QPalette::Light), standard(QPalette::Button));
    const struct {
        QSize size;
        bool disabled;
    } cases[] = {
        {{200, 40}, false}, {{200, 3}, false}, {{200, 2}, false}, {{1, 40}, false}, {{200, 40}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2%3").arg(c.size.width()).arg(c.size.height()).arg(c.disabled ? " disabled" : "").toStdString());
        const QImage image = drawn(c.size, c.disabled);
        for (int x : {0, c.size.width() / 2, c.size.width() - 1}) {
            EXPECT_EQ(image.pixel(10 + x, 10), standard(QPalette::Dark)) << x;
            EXPECT_EQ(image.pixel(10 + x, 11), standard(QPalette::Light)) << x;
            for (int y = 2; y < c.size.height(); ++y)
                EXPECT_EQ(image.pixel(10 + x, 10 + y), standard(QPalette::Button)) << x << "," << y;
        }
        // Nothing reaches past the band.
        EXPECT_EQ(image.pixel(10 + c.size.width(), 10), kHostBack.rgb());
        EXPECT_EQ(image.pixel(9, 10), kHostBack.rgb());
    }
}

TEST(TheButtonBand, ABandOfNoWidthDrawsNoGroove)
{
    const QImage image = drawn(QSize(0, 40));
    for (int x : {9, 10, 11})
        for (int y : {10, 11, 12})
            EXPECT_EQ(image.pixel(x, y), kHostBack) << x << "," << y;

    QWidget host;
    auto *band = new BottomPane(&host);
    band->setGeometry(0, 0, 200, 40);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    band->resize(0, 40);
    for (const char *line : {"HLine1", "HLine2"})
        EXPECT_EQ(band->findChild<QWidget *>(QString::fromLatin1(line))->width(), 0) << line;
}

TEST(TheButtonBand, TheContainersFontAndColoursLeaveItAsItIs)
{
    QWidget host;
    host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    auto *band = new BottomPane(&host);
    band->setGeometry(0, 0, 200, 40);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QFont font = band->font();
    const QColor face = band->palette().color(QPalette::Window);

    host.setFont(QFont(QStringLiteral("DejaVu Serif"), 16));
    QPalette back = host.palette();
    back.setColor(QPalette::Window, kHostBack.rgb());
    host.setPalette(back);
    for (const char *name : {"Font", "BackColor", "font"})
        band->RaiseAmbientChanged(QString::fromLatin1(name));
    EXPECT_EQ(band->font(), font);
    EXPECT_EQ(band->palette().color(QPalette::Window), face);
    EXPECT_EQ(face.rgb(), standard(QPalette::Button));
}

} // namespace
} // namespace TheButtonBandDrawsItsGrooveAlongTheTopEdgeTest
