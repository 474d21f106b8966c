// The splash window: what it shows for the running product and build, where it
// and its logo sit, and the two start-up procedures that show and hide it without
// ever loading it.
#include "../common/CommonTestSupport.h"
#include "common/ProductIdentity.h"
#include "common/StartupFlags.h"
#include "common/widgets/FormsAndBusy.h"
#include "session/StartupHooks.h"
#include "startwindows/StartupWindows.h"
#include "startwindows/Welcome.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // A test that wants the count to start at zero has to let pending paints run before it
    // installs the filter.
    int paints = 0;

protected:
    // Returning false passes the event on, so the watched widget paints as it would without the
    // counter.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// True once the event loop has run a queued call posted now.
class PumpProbe {
public:
    // The call is posted to the application object, so it is not dropped when the probe goes away.
    // The event loop must therefore run once while the probe still exists, or the call would write
    // to a destroyed object.
    PumpProbe()
    {
        QMetaObject::invokeMethod(qApp, [this] { pumped = true; }, Qt::QueuedConnection);
    }
    bool pumped = false;
};

} // namespace

TEST(Splash, ShowsTheProductVersionAndCopyrightOfThisBuild)
{
    Welcome splash;
    EXPECT_EQ(splash.Title()->text(), QStringLiteral("Cibolux 2009"));
    EXPECT_EQ(splash.VersionLabel()->text(), QStringLiteral("Version 6.0.2562"));
    EXPECT_EQ(splash.BLabel()->text(), QString());
    EXPECT_EQ(splash.Build()->text(), QStringLiteral("Build 2562"));
    EXPECT_EQ(splash.Copyright()->text(), QStringLiteral("Copyright © 2026 Ombrix Software"));
    // A child of a hidden window is not visible whatever its own state. The window is shown first
    // so that the next check proves the build label itself is hidden.
    splash.show();
    EXPECT_FALSE(splash.Build()->isVisible());
    EXPECT_TRUE(splash.Title()->isVisible());
}

TEST(Splash, ABetaBuildNamesItsBetaNumber)
{
    MainModule::SetBetaNumber(3);
    Welcome splash;
    // The number is program-wide, so it is put back at once for the other tests. The label still
    // reads "Beta 3" afterwards because its text was set during construction.
    MainModule::SetBetaNumber(0);
    EXPECT_EQ(splash.BLabel()->text(), QStringLiteral("Beta 3"));
}

TEST(Splash, NamesMenuvoWhenRunningAsMenuvo)
{
    CommonTest::RunAs menuvo(QStringLiteral("mv"));
    Welcome splash;
    EXPECT_EQ(splash.Title()->text(), QStringLiteral("Menuvo 2009"));
}

TEST(Splash, SitsCentredAThirdOfTheWayDownTheScreen)
{
    Welcome splash;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.x(), screen.x() + (screen.width() - splash.width()) / 2);
    // A third of the free height lies above the splash: on a screen 1080 high, a splash 480 high
    // leaves 600 and starts 200 below the top.
    EXPECT_EQ(splash.y(), screen.y() + (screen.height() - splash.height()) / 3);
}

TEST(Splash, TheLogoIsRightAlignedWithTheCopyrightMessageAndNeverNegative)
{
    struct Case {
        int messageLeft, messageWidth, logoWidth, expected;
    };
    // The left edge is messageLeft + messageWidth - logoWidth, held at zero or above. The first
    // row gives 24 + 392 - 152 = 264.
    const Case cases[] = {
        {24, 392, 152, 264}, // the designed layout
        {0, 152, 152, 0},    // exactly as wide as the logo
        {10, 100, 152, 0},   // narrower than the logo: at the left edge, not at -42
        {0, 0, 152, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Welcome::LogoLeft(c.messageLeft, c.messageWidth, c.logoWidth), c.expected)
            << c.messageLeft << " " << c.messageWidth << " " << c.logoWidth;

    Welcome splash;
    const QLabel *message = splash.CopyrightMessage();
    EXPECT_EQ(splash.OmbrixLogo()->geometry().right(), message->geometry().right());
    EXPECT_FALSE(splash.OmbrixLogo()->pixmap().isNull());
}

TEST(Splash, ShowAndHideDoNothingWhenNoSplashIsLoaded)
{
    // The rest of the test means something only if no splash is loaded beforehand.
    ASSERT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("Welcome")));
    MainModule::ShowWelcome(true);
    MainModule::HideWelcome();
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("Welcome")));
}

TEST(Splash, HiddenSplashIsShownAgainAndPumpsOnlyWhenAsked)
{
    Welcome splash;
    splash.show();
    // No pointer is passed: HideWelcome finds the splash among the loaded forms, so a splash on
    // the stack serves as well as any.
    MainModule::HideWelcome();
    EXPECT_FALSE(splash.isVisible());

    // The probe's call is queued before the splash is shown. It stays undelivered unless
    // ShowWelcome runs the event loop.
    PumpProbe withoutPump;
    MainModule::ShowWelcome(false);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(withoutPump.pumped);

    MainModule::HideWelcome();
    MainModule::ShowWelcome(true);
    EXPECT_TRUE(splash.isVisible());
    // The same probe serves twice: its call was still waiting after the first show, and the pump
    // in the second one delivers it.
    EXPECT_TRUE(withoutPump.pumped);
}

TEST(Splash, ShowingAVisibleSplashNeitherRepaintsNorPumps)
{
    Welcome splash;
    splash.show();
    // Lets the paints caused by show() run now, so that they are not counted below.
    QCoreApplication::processEvents();
    PaintCounter counter;
    splash.installEventFilter(&counter);
    PumpProbe probe;
    // A pump is asked for, yet a splash that is already visible makes the call return without one.
    MainModule::ShowWelcome(true);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_FALSE(probe.pumped);
    // Delivers the probe's queued call while the probe still exists.
    QCoreApplication::processEvents();
}

TEST(Splash, DisableUIDisablesTheWindowAndEachLabelOfItsOwn)
{
    Welcome splash;
    splash.DisableUI();
    EXPECT_FALSE(splash.isEnabled());
    // Each label is off by itself, not only through its window.
    splash.setEnabled(true);
    // Enabling a window enables its children again except those that were disabled themselves, so
    // a label still off here was turned off directly.
    for (const QLabel *label : splash.findChildren<QLabel *>())
        EXPECT_FALSE(label->isEnabled()) << label->objectName().toStdString();
}

TEST(Splash, TheSessionHidesAndShowsItThroughTheInstalledHooks)
{
    // The hooks must be installed before InstalledStartupHooks is used below.
    MainModule::InstallStartupWindowHooks();
    Welcome splash;
    splash.show();
    InstalledStartupHooks().HideWelcome();
    EXPECT_FALSE(splash.isVisible());
    InstalledStartupHooks().ShowWelcome(false);
    EXPECT_TRUE(splash.isVisible());

    EXPECT_FALSE(InstalledStartupHooks().InterviewMode());
    // The hook reads the flag at the time of the call, so a change after installation is seen.
    MainModule::InterviewMode = true;
    EXPECT_TRUE(InstalledStartupHooks().InterviewMode());
    MainModule::InterviewMode = false;

    // The debug window factory comes with the hooks.
    DebugMod::AddToDebugWindow(1, QStringLiteral("hooked"));
    EXPECT_TRUE(GlobalX::IsFormLoaded(QStringLiteral("DebugWin")));
    // The window, its factory and the hooks are program-wide and would outlast this test, so all
    // three are put away.
    DebugMod::ShowDebugWindow(false);
    DebugMod::SetDebugWindowFactory(nullptr);
    SetStartupHooks(nullptr);
}
