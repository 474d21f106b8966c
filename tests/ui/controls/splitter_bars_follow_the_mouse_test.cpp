// The splitter bars driven through the window as a user drags them: the bar that
// only reports the mouse (also without a button and outside itself while a
// button is held), and the bars that move themselves, hatch while held, announce
// Moved, stay 5 pixels thick and take their container's colour after a drag.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "common/StartupFlags.h"
#include "ui/controls/HResizer.h"
#include "ui/controls/ResizerBar.h"
#include "ui/controls/VResizer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace SplitterBarsTest {
namespace {

// Drives ResizerBar, HResizer and VResizer with real mouse events and checks signals, positions
// and painted pixels. ResizerBar only passes the mouse on in twips, while the other two, handled
// through their base DraggedResizer, move themselves and emit Moved on release. A test builds a
// BarWindow, places a bar in it, calls show and only then uses the mouse. The window's colour
// differs from the frame colour, so pixelsOf can tell whose colour a bar has taken. Expected
// positions count 15 twips to a pixel.
const QColor kContainerColour(40, 160, 90);
const QColor kFrameColour(200, 180, 60);

// A shown window in its own colour that the bar sits on; the mouse is driven
// through the window, so Qt picks the widget under the pointer and keeps the
// one pressed on while the button is held.
struct BarWindow {
    BarWindow()
    {
        host.resize(600, 400);
        QPalette p = host.palette();
        p.setColor(QPalette::Window, kContainerColour);
        host.setPalette(p);
        host.setAutoFillBackground(true);
    }
    // Separate from the constructor so that the bars can be added first: Qt does not show a child
    // that is added to an already visible parent.
    void show()
    {
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // windowHandle is null until the native window exists, so the mouse helpers work only after
    // show.
    QWindow *window() { return host.windowHandle(); }
    void press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(window(), button, keys, at);
    }
    void moveTo(QPoint at) { QTest::mouseMove(window(), at); }
    void release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(window(), button, {}, at); }

    QWidget host;
};

// How many pixels of the bar, as it shows now, have that colour.
int pixelsOf(QWidget *bar, const QColor &colour)
{
    // The grab includes child widgets, so hatching painted by a child counts too. Colours are
    // compared exactly; a blended pixel does not count.
    const QImage image = bar->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
    return count;
}

QColor shadowColour()
{
    return QApplication::palette().color(QPalette::Shadow);
}

class SplitterBars : public ::testing::Test {
protected:
    // Runs before a test builds its bars, so they find the frame colour already set.
    void SetUp() override { MainModule::WindowBackColour = kFrameColour; }
    void TearDown() override { MainModule::WindowBackColour = savedColour_; }

private:
    // Read when the fixture is constructed, which is before SetUp overwrites the global, so
    // TearDown can restore the old colour.
    QColor savedColour_ = MainModule::WindowBackColour;
};

// What one signal carried, with x in twips. The vertical position is not kept.
struct Reported {
    const char *event;
    short button;
    short shift;
    float x;
};

TEST_F(SplitterBars, AResizerBarPassesOnEveryMouseEventInTwipsFromItsLeftEdge)
{
    BarWindow w;
    auto *bar = new ResizerBar(&w.host);
    bar->setGeometry(100, 0, 5, 400);
    w.show();
    std::vector<Reported> reported;
    auto record = [&](const char *event) {
        // The name is captured by value because the parameter is gone once record returns, while
        // the list is captured by reference because it outlives the connections' use.
        return [&, event](short button, short shift, float x, float) { reported.push_back({event, button, shift, x}); };
    };
    QObject::connect(bar, &ResizerBar::MouseDown, record("MouseDown"));
    QObject::connect(bar, &ResizerBar::MouseMove, record("MouseMove"));
    QObject::connect(bar, &ResizerBar::MouseUp, record("MouseUp"));

    w.moveTo({102, 50}); // over the bar, no button
    w.moveTo({103, 60});
    w.press(Qt::LeftButton, {103, 60}, Qt::ShiftModifier);
    w.moveTo({160, 70}); // held, well right of the bar
    w.moveTo({40, 70});  // held, left of it
    w.release(Qt::LeftButton, {40, 70});
    w.moveTo({300, 70}); // away from the bar: nothing
    w.moveTo({101, 390});
    w.press(Qt::RightButton, {101, 390});
    w.release(Qt::RightButton, {101, 390});

    // Positions count from the bar's left edge at 100, also outside the bar: 102 gives 2 pixels or
    // 30 twips, 160 gives 900 and 40 gives -900. Button is 1 for left, 2 for right and 0 for none.
    // Shift is 1 for the press alone, since the later events are sent without the key.
    const Reported expected[] = {
        {"MouseMove", 0, 0, 30},   {"MouseMove", 0, 0, 45},  {"MouseDown", 1, 1, 45},  {"MouseMove", 1, 0, 900},
        {"MouseMove", 1, 0, -900}, {"MouseUp", 1, 0, -900},  {"MouseMove", 0, 0, 15},  {"MouseDown", 2, 0, 15},
        {"MouseUp", 2, 0, 15},
    };
    ASSERT_EQ(reported.size(), std::size(expected));
    for (size_t i = 0; i < reported.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(reported[i].event, expected[i].event);
        EXPECT_EQ(reported[i].button, expected[i].button);
        EXPECT_EQ(reported[i].shift, expected[i].shift);
        // An exact comparison works because these multiples of 15 have exact float values.
        EXPECT_EQ(reported[i].x, expected[i].x);
    }
}

TEST_F(SplitterBars, AResizerBarIsAllFrameFromTopToBottom)
{
    // A failing host handler names the part of the bar that raised the event.
    const struct {
        // Top row, middle and last row of a bar 400 pixels high.
        int y;
        const char *procedure;
    } cases[] = {{0, "Frame_MouseDown"}, {200, "Frame_MouseDown"}, {399, "Frame_MouseDown"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.y);
        // While this flag is set the bars ignore the mouse, and the press below would raise
        // nothing.
        DebugMod::ReportingOrClosing = false;
        CommonTest::ExpectReports reports;
        BarWindow w;
        auto *bar = new ResizerBar(&w.host);
        bar->setGeometry(100, 0, 5, 400);
        w.show();
        // The error number 9 returns as "-E9" at the end of the report's signature, after the name
        // of the procedure that raised the event.
        QObject::connect(bar, &ResizerBar::MouseDown, [] { throw CxError(9, {}, QStringLiteral("Host")); });
        w.press(Qt::LeftButton, {102, c.y});
        w.release(Qt::LeftButton, {102, c.y});
        ASSERT_EQ(reports.Signatures().size(), 1);
        EXPECT_TRUE(reports.Has(QStringLiteral("ResizerBar.") + QString::fromLatin1(c.procedure) + QStringLiteral("-E9")))
            << reports.Signatures().front().toStdString();
    }
}

TEST_F(SplitterBars, AResizerBarTakesTheFrameColourOnEveryAmbientChange)
{
    // The names include one that has nothing to do with colour and two that differ only in case,
    // so the bar may not depend on which property is named.
    for (const char *name : {"BackColor", "DisplayName", "font", "Font"}) {
        SCOPED_TRACE(name);
        BarWindow w;
        auto *bar = new ResizerBar(&w.host);
        bar->setGeometry(100, 0, 5, 400);
        w.show();
        EXPECT_EQ(pixelsOf(bar, kFrameColour), 5 * 400);

        // Both the bar and its inner Frame are recoloured, so a full count afterwards proves that
        // the notification restored the colour over the whole bar.
        QPalette foreign = bar->palette();
        foreign.setColor(QPalette::Window, Qt::magenta);
        bar->setPalette(foreign);
        bar->findChild<QWidget *>(QStringLiteral("Frame"))->setPalette(foreign);
        bar->RaiseAmbientChanged(QString::fromLatin1(name));
        EXPECT_EQ(pixelsOf(bar, kFrameColour), 5 * 400);
    }
}

TEST_F(SplitterBars, APressWithoutTheLeftButtonHatchesTheBarAndAnnouncesMovedWithoutMovingIt)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        BarWindow w;
        auto *bar = new HResizer(&w.host);
        bar->setGeometry(200, 0, 5, 400);
        w.show();
        QSignalSpy moved(bar, &HResizer::Moved);
        // A bar that has not been used yet shows the button face; the container's colour comes
        // only after a release.
        const QColor face = QApplication::palette().color(QPalette::Button);
        EXPECT_EQ(pixelsOf(bar, face), 5 * 400);

        w.press(button, {202, 100});
        // Requires a fair share of the 2000 pixels in the shadow colour without fixing the exact
        // pattern.
        EXPECT_GT(pixelsOf(bar, shadowColour()), 100);
        w.moveTo({260, 120});
        EXPECT_EQ(moved.count(), 0);
        w.release(button, {260, 120});

        // Release announces Moved although the bar never left its place, and removes the hatching.
        EXPECT_EQ(moved.count(), 1);
        EXPECT_EQ(bar->pos(), QPoint(200, 0));
        EXPECT_EQ(pixelsOf(bar, shadowColour()), 0);
        EXPECT_EQ(pixelsOf(bar, kContainerColour), 5 * 400);
    }
}

TEST_F(SplitterBars, ALeftDragKeepsTheGrabbedPointUnderThePointer)
{
    const struct {
        const char *name;
        bool sideways;
        // Distances from the grabbed point, not from the previous step: 12, 200, -40 ends 40
        // pixels above the start.
        QList<int> travels;
    } cases[] = {
        {"sideways bar to the right", true, {1, 37, 250}},
        {"sideways bar to the left", true, {-1, -150, -190}},
        {"upright bar down and back up", false, {12, 200, -40}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BarWindow w;
        // The cast gives both branches of the conditional the common type DraggedResizer.
        DraggedResizer *bar = c.sideways ? static_cast<DraggedResizer *>(new HResizer(&w.host)) : new VResizer(&w.host);
        const QPoint start = c.sideways ? QPoint(200, 0) : QPoint(0, 150);
        bar->setGeometry(c.sideways ? QRect(start, QSize(5, 400)) : QRect(start, QSize(600, 5)));
        w.show();
        QSignalSpy moved(bar, &DraggedResizer::Moved);

        // Grabbed 3 pixels inside the bar, so a bar that jumped with its edge to the pointer would
        // be 3 pixels off.
        const QPoint grabbed = start + QPoint(3, 3);
        w.press(Qt::LeftButton, grabbed);
        for (int travel : c.travels) {
            const QPoint shift = c.sideways ? QPoint(travel, 0) : QPoint(0, travel);
            // The pointer also drifts 17 or 23 pixels across the direction of travel, which must
            // not move the bar.
            w.moveTo(grabbed + shift + (c.sideways ? QPoint(0, 17) : QPoint(23, 0)));
            EXPECT_EQ(bar->pos(), start + shift);
            // Left and Top are in twips: a start of 200 and a travel of 37 give 237 pixels, or
            // 3555.
            EXPECT_EQ(c.sideways ? bar->Left() : bar->Top(), 15 * (c.sideways ? start.x() + travel : start.y() + travel));
        }
        EXPECT_EQ(moved.count(), 0);
        const QPoint last = c.sideways ? QPoint(c.travels.last(), 0) : QPoint(0, c.travels.last());
        w.release(Qt::LeftButton, grabbed + last);
        EXPECT_EQ(moved.count(), 1);
        EXPECT_EQ(bar->pos(), start + last);
        EXPECT_EQ(bar->palette().color(QPalette::Window), kContainerColour);
    }
}

TEST_F(SplitterBars, WhileAnErrorIsReportedTheBarsIgnoreTheMouse)
{
    BarWindow w;
    auto *bar = new HResizer(&w.host);
    bar->setGeometry(200, 0, 5, 400);
    w.show();
    QSignalSpy moved(bar, &HResizer::Moved);
    // Set only once the bar is up, so the whole drag from press to release falls under it.
    DebugMod::ReportingOrClosing = true;
    w.press(Qt::LeftButton, {202, 50});
    w.moveTo({300, 50});
    w.release(Qt::LeftButton, {300, 50});
    EXPECT_EQ(bar->pos(), QPoint(200, 0));
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(SplitterBars, RightAndBottomPlaceTheFarEdgeOfTheBar)
{
    // The near edge is the value less the bar's size: 1000 - 75 = 925, and 1000 - 1500 = -500 for
    // a bar 100 pixels high. Negative results are kept, not clamped to 0. As 925 twips is no whole
    // number of pixels, the position has to be held more finely than in pixels.
    const struct {
        const char *name;
        bool sideways;
        const char *property;
        int value;
        int left;
        int top;
    } cases[] = {
        {"Right of a sideways bar 75 wide", true, "Right", 1000, 925, 0},
        {"Right at the container's edge", true, "Right", 75, 0, 0},
        {"Right left of the container", true, "Right", -30, -105, 0},
        {"bottom of a sideways bar 1500 high", true, "bottom", 1000, 0, -500},
        {"bottom of an upright bar 75 high", false, "bottom", 1000, 0, 925},
        {"Right of an upright bar 4500 wide", false, "Right", 6000, 1500, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BarWindow w;
        DraggedResizer *bar = c.sideways ? static_cast<DraggedResizer *>(new HResizer(&w.host)) : new VResizer(&w.host);
        bar->setGeometry(0, 0, c.sideways ? 5 : 300, c.sideways ? 100 : 5);
        w.show();
        // setProperty returns true only for a property the class declares, and names are
        // case-sensitive, hence "Right" but "bottom".
        ASSERT_TRUE(bar->setProperty(c.property, c.value));
        EXPECT_EQ(bar->Left(), c.left);
        EXPECT_EQ(bar->Top(), c.top);
        EXPECT_EQ(bar->property(c.property).toInt(), c.value);
    }
}

TEST_F(SplitterBars, ResizedBarsSnapBackToFivePixelsAcross)
{
    for (int size : {1, 4, 6, 40, 300}) {
        SCOPED_TRACE(size);
        BarWindow w;
        auto *sideways = new HResizer(&w.host);
        auto *upright = new VResizer(&w.host);
        sideways->setGeometry(10, 10, 5, 100);
        upright->setGeometry(30, 10, 100, 5);
        w.show();
        // Resized after show, because Qt holds back the resize event of a hidden widget. The
        // length is taken over and only the thickness snaps back, from 1 as well as from 300.
        sideways->resize(size, 120);
        upright->resize(140, size);
        EXPECT_EQ(sideways->size(), QSize(5, 120));
        EXPECT_EQ(upright->size(), QSize(140, 5));
        // 5 pixels at 15 twips each.
        EXPECT_EQ(sideways->Width(), 75);
        EXPECT_EQ(upright->Height(), 75);
        // The hatching covers the whole bar.
        EXPECT_EQ(sideways->findChild<QWidget *>(QStringLiteral("Shape"))->geometry(), sideways->rect());
        EXPECT_EQ(upright->findChild<QWidget *>(QStringLiteral("Shape"))->geometry(), upright->rect());
    }
}

} // namespace
} // namespace SplitterBarsTest
