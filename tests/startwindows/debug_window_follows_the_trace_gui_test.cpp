// The debug window: its caption counts lines in dots, its list keeps at most 1001
// lines, it stands at the right edge of the screen, and the diagnostics module
// creates, fills and forgets it through its port.
#include "../common/CommonTestSupport.h"
#include "common/widgets/FormsAndBusy.h"
#include "startwindows/DebugWin.h"

#include <QCoreApplication>
#include <QListWidget>

namespace {

// The tests drive the debug window in two ways: directly, to pin down its caption, line limit and
// placement, and through DebugMod, which creates the window with an installed factory and must
// drop its hold on it however the window goes. The module and the list of loaded forms are shared
// between tests, so each test that uses them ends with no debug window left.
QString dots(int n)
{
    return QString(n, QLatin1Char('.'));
}

// Objects given to deleteLater normally wait for an event loop to delete them, and a test runs
// none. Sending the deferred deletions for all receivers carries them out now.
void settleDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(DebugWindow, CaptionGrowsOneDotALineAndStartsAgainAfter26)
{
    DebugWin window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Debug"));
    struct Case {
        int lines;
        QString caption;
    };
    // The dots equal the lines modulo 27: 26 lines give 26 dots, 27 give none, 28 give one, and
    // 54, twice 27, give none again.
    const Case cases[] = {
        {1, QStringLiteral("Debug.")},
        {25, QStringLiteral("Debug") + dots(25)},
        {26, QStringLiteral("Debug") + dots(26)},
        {27, QStringLiteral("Debug")},
        {28, QStringLiteral("Debug.")},
        {54, QStringLiteral("Debug")},
    };
    int added = 0;
    for (const Case &c : cases) {
        // One window serves all rows and the count carries on, so going from the first row to the
        // second adds 24 lines. The rows must stay in rising order.
        while (added < c.lines)
            window.AddItem(QStringLiteral("line %1").arg(++added));
        EXPECT_EQ(window.windowTitle(), c.caption) << "after " << c.lines << " lines";
    }
    EXPECT_EQ(window.windowTitle().size(), 5);
}

TEST(DebugWindow, ListKeeps1001LinesThenEmptiesBeforeTheNext)
{
    DebugWin window;
    EXPECT_EQ(window.LastMsg(), QString());
    for (int i = 1; i <= 1001; ++i)
        window.AddItem(QString::number(i));
    EXPECT_EQ(window.List()->count(), 1001);
    EXPECT_EQ(window.LastMsg(), QStringLiteral("1001"));

    // The limit is checked before adding: the full list is emptied first, then the new line goes
    // in, which leaves one line and not zero.
    window.AddItem(QStringLiteral("1002"));
    ASSERT_EQ(window.List()->count(), 1);
    EXPECT_EQ(window.List()->item(0)->text(), QStringLiteral("1002"));
    EXPECT_EQ(window.LastMsg(), QStringLiteral("1002"));

    // Replaces the text of the last line without adding one. With an empty list there is nothing
    // to replace, so the text is dropped and LastMsg stays empty.
    window.SetLastMsg(QStringLiteral("replaced"));
    EXPECT_EQ(window.List()->item(0)->text(), QStringLiteral("replaced"));
    window.Clear();
    EXPECT_EQ(window.List()->count(), 0);
    window.SetLastMsg(QStringLiteral("nowhere"));
    EXPECT_EQ(window.LastMsg(), QString());
}

TEST(DebugWindow, StandsAtTheRightEdge500TwipsAboveTheBottom)
{
    struct Case {
        const char *what;
        int screenWidth, screenHeight, windowWidth;
        bool developer;
        int height, left, top;
    };
    // Left is screen width less window width: 19200 - 2190 = 17010. Top is screen height less 4000
    // less 500: 14400 - 4500 = 9900. Developer mode starts at the top and takes the height less
    // 500, 13900. Negative results become 0, as with 4400 - 4500, 300 - 500 and 1500 - 2190.
    const Case cases[] = {
        {"ordinary screen", 19200, 14400, 2190, false, 4000, 17010, 9900},
        {"exactly 4500 high", 19200, 4500, 2190, false, 4000, 17010, 0},
        {"less than 4500 high", 19200, 4400, 2190, false, 4000, 17010, 0},
        {"developer mode", 19200, 14400, 2190, true, 13900, 17010, 0},
        {"developer mode, tiny screen", 19200, 300, 2190, true, 0, 17010, 0},
        {"screen narrower than the window", 1500, 14400, 2190, false, 4000, 0, 9900},
    };
    for (const Case &c : cases) {
        const DebugWin::Placement p =
            DebugWin::PlaceOnScreen(c.screenWidth, c.screenHeight, c.windowWidth, c.developer);
        EXPECT_EQ(p.height, c.height) << c.what;
        EXPECT_EQ(p.left, c.left) << c.what;
        EXPECT_EQ(p.top, c.top) << c.what;
    }
}

TEST(DebugWindow, ListFillsTheWindowAsItIsResized)
{
    DebugWin window;
    window.show();
    window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.List()->geometry(), window.rect());
    EXPECT_EQ(window.List()->objectName(), QStringLiteral("debuglist"));
}

TEST(DebugWindow, TraceTextsAppearInTheWindowTheModuleCreates)
{
    // The factory has to be installed first, since the module makes its window through it.
    InstallDebugWindowFactory();
    DebugMod::AddToDebugWindow(4324, QStringLiteral("/data/Diet.CXB"));
    auto *window = qobject_cast<DebugWin *>(GlobalX::FindLoadedForm(QStringLiteral("DebugWin")));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->LastMsg(), QStringLiteral("4324 /data/Diet.CXB"));

    // The second line goes to the window that already exists, hence two dots in the caption. The
    // number and the text are joined by a space.
    DebugMod::TraceText(77, QStringLiteral("opened"));
    EXPECT_EQ(window->LastMsg(), QStringLiteral("77 opened"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Debug.."));

    DebugMod::ShowDebugWindow(false);
    EXPECT_FALSE(DebugMod::HasDebugWindow());
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("DebugWin")));
}

TEST(DebugWindow, ClosedByTheUserTheModuleForgetsItAndMakesANewOneForTheNextLine)
{
    InstallDebugWindowFactory();
    DebugMod::ShowDebugWindow(true);
    auto *first = qobject_cast<DebugWin *>(GlobalX::FindLoadedForm(QStringLiteral("DebugWin")));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());

    first->close();
    EXPECT_FALSE(DebugMod::HasDebugWindow());
    // The module forgets the window as soon as it closes, but the widget itself is deleted later.
    // Until that deletion has run it could still be found among the loaded forms.
    settleDeletions();
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("DebugWin")));

    // Trace texts go only to the log while no window exists.
    DebugMod::TraceText(5, QStringLiteral("unseen"));
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("DebugWin")));

    DebugMod::AddToDebugWindow(6, QStringLiteral("seen"));
    auto *second = qobject_cast<DebugWin *>(GlobalX::FindLoadedForm(QStringLiteral("DebugWin")));
    ASSERT_NE(second, nullptr);
    // A count of one shows that the line traced while no window existed was not kept for the new
    // one.
    EXPECT_EQ(second->List()->count(), 1);
    EXPECT_EQ(second->LastMsg(), QStringLiteral("6 seen"));
    DebugMod::ShowDebugWindow(false);
}

TEST(DebugWindow, GoesWithTheOwnerItWasShownOver)
{
    InstallDebugWindowFactory();
    auto *owner = new QWidget;
    owner->show();
    DebugMod::ShowDebugWindow(true, owner);
    ASSERT_TRUE(DebugMod::HasDebugWindow());
    // Deleting the owner takes the window with it, without a close by the user. The module must
    // notice this too, or it would go on holding a pointer to a deleted window.
    delete owner;
    EXPECT_FALSE(DebugMod::HasDebugWindow());
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("DebugWin")));
}
