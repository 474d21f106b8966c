// The two passive drawing controls as they show on a page: the etched line shows
// only its top edge at any size with its back colour below, and the focus box
// outlines its edges at any size while the page stays visible, and clickable,
// inside it. Disabling changes neither drawing.
#include "tests/common/CommonTestSupport.h"

#include "ui/controls/FocusBox.h"
#include "ui/controls/HLine.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

namespace LineAndFocusBoxTest {
namespace {

const QColor kPageColour(250, 240, 200);

// A page in its own colour, shown, with the control under test on it.
struct Page {
    Page()
    {
        page.resize(400, 300);
        QPalette p = page.palette();
        p.setColor(QPalette::Window, kPageColour);
        page.setPalette(p);
        page.setAutoFillBackground(true);
    }
    void show()
    {
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    // The page as shown, control included.
    QImage shot() { return page.grab().toImage(); }

    QWidget page;
};

bool rowIsOneColour(const QImage &image, const QRect &area, int y)
{
    for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixel(x, y) != image.pixel(area.left(), y))
            return false;
    return true;
}

// Pixels of the colour inside the rectangle.
int countIn(const QImage &image, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

const QSize kSizes[] = {{1, 1}, {2, 2}, {3, 3}, {7, 2}, {40, 23}, {380, 60}};

TEST(LineAndFocusBox, OnlyTheLinesTopEdgeShowsWithItsBackColourBelow)
{
    for (const QSize &size : kSizes) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        Page p;
        auto *line = new HLine(&p.page);
        const QRect area(QPoint(10, 20), size);
        line->setGeometry(area);
        p.show();
        const QImage shot = p.shot();
        const QRgb below = QApplication::palette().color(QPalette::Button).rgb();

        // Nothing reaches past the control.
        EXPECT_EQ(countIn(shot, area.adjusted(-2, -2, 2, 2), kPageColour.rgb()),
                  (size.width() + 4) * (size.height() + 4) - size.width() * size.height());
        // Every row runs unbroken from edge to edge: no side edge shows.
        for (int y = area.top(); y <= area.bottom(); ++y)
            EXPECT_TRUE(rowIsOneColour(shot, area, y)) << "row " << y - area.top();
        EXPECT_NE(shot.pixel(area.left(), area.top()), below);
        // Below the etched line only the back colour: no bottom edge shows.
        const int lineRows = std::min(2, size.height());
        EXPECT_EQ(countIn(shot, area.adjusted(0, lineRows, 0, 0), below), size.width() * (size.height() - lineRows));

        line->SetBackColor(QColor(30, 90, 160));
        const QImage recoloured = p.shot();
        for (int y = area.top(); y < area.top() + lineRows; ++y)
            EXPECT_EQ(recoloured.pixel(area.left(), y), shot.pixel(area.left(), y));
        EXPECT_EQ(countIn(recoloured, area.adjusted(0, lineRows, 0, 0), QColor(30, 90, 160).rgb()),
                  size.width() * (size.height() - lineRows));
    }
}

TEST(LineAndFocusBox, TheFocusBoxOutlinesItsEdgesAndLeavesThePageVisibleInside)
{
    const QRgb ink = QApplication::palette().color(QPalette::Text).rgb();
    for (const QSize &size : kSizes) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        Page p;
        auto *box = new FocusBox(&p.page);
        const QRect area(QPoint(10, 20), size);
        box->setGeometry(area);
        p.show();
        const QImage shot = p.shot();

        const QRect edges[] = {
            {area.left(), area.top(), size.width(), 1},
            {area.left(), area.bottom(), size.width(), 1},
            {area.left(), area.top(), 1, size.height()},
            {area.right(), area.top(), 1, size.height()},
        };
        for (const QRect &edge : edges) {
            EXPECT_GT(countIn(shot, edge, ink), 0);
            EXPECT_EQ(countIn(shot, edge, ink) + countIn(shot, edge, kPageColour.rgb()), edge.width() * edge.height());
        }
        const QRect inside = area.adjusted(1, 1, -1, -1);
        if (inside.isValid()) {
            EXPECT_EQ(countIn(shot, inside, kPageColour.rgb()), inside.width() * inside.height());
        }
        EXPECT_EQ(countIn(shot, area.adjusted(-2, -2, 2, 2), kPageColour.rgb()),
                  (size.width() + 4) * (size.height() + 4) - countIn(shot, area, ink));
    }
}

TEST(LineAndFocusBox, TheFocusBoxOutlineIsBrokenIntoDashesAndDots)
{
    Page p;
    auto *box = new FocusBox(&p.page);
    box->setGeometry(10, 20, 218, 109);
    p.show();
    const QImage shot = p.shot();
    const QRgb ink = QApplication::palette().color(QPalette::Text).rgb();
    const int inked = countIn(shot, QRect(10, 20, 218, 1), ink);
    EXPECT_GT(inked, 218 / 3);
    EXPECT_LT(inked, 218 * 3 / 4);
}

// Counts the presses that reach the page itself.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
};

TEST(LineAndFocusBox, AClickInsideTheFocusBoxReachesThePageBeneath)
{
    Page p;
    auto *box = new FocusBox(&p.page);
    box->setGeometry(50, 50, 100, 80);
    p.show();
    PressCounter counter;
    p.page.installEventFilter(&counter);
    for (QPoint at : {QPoint(100, 90), QPoint(50, 50)})
        QTest::mouseClick(p.page.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(counter.presses, 2);
}

TEST(LineAndFocusBox, DisablingChangesNeitherDrawing)
{
    Page p;
    auto *line = new HLine(&p.page);
    line->setGeometry(10, 10, 300, 30);
    auto *box = new FocusBox(&p.page);
    box->setGeometry(10, 60, 200, 100);
    p.show();
    const QImage before = p.shot();

    line->DisableUI();
    box->DisableUI();
    EXPECT_FALSE(line->isEnabled());
    EXPECT_FALSE(line->findChild<QWidget *>(QStringLiteral("Frame"))->isEnabledTo(line));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(p.shot(), before);
}

} // namespace
} // namespace LineAndFocusBoxTest
