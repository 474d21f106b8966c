// The two guidance windows over a guidance folder the test writes: the pass
// guide shows the page of the tab the interviewer chooses and keeps its layout
// unless started with "-tiven"; the guidance window opens low on the right on
// its start page and follows "goto" links, but only to pages in the folder.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "common/StartupFlags.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/recall/widgets/QuickCodeWizard.h"
#include "interview/recall/widgets/QuickCodeWizard2.h"
#include "ui/controls/Web.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace TheGuidanceWindowsShowThePagesForEachPassTest {
namespace {

// A window the test opened; it deletes itself when closed, so only one still
// open is deleted here.
template <class Window>
class Opened {
public:
    Opened() : window_(new Window) {}
    // The pointer turns null when the window has deleted itself, and deleting null does nothing. A
    // plain pointer would delete a closed window twice.
    ~Opened() { delete window_.data(); }
    Window *operator->() const { return window_.data(); }
    Window *get() const { return window_.data(); }

private:
    // QPointer follows the life of the object, so after the window closes, get() returns null and
    // not a dangling address.
    QPointer<Window> window_;
};

// The assertion needs a function that returns void, and when it fails it leaves only this helper.
// The caller goes on, with the failure recorded.
void writeGuidancePage(const QString &path, const QString &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QStringLiteral("<html><head><title>Guidance</title></head><body>%1</body></html>").arg(body).toUtf8());
}

bool pageSettles(Web *web)
{
    // Runs the event loop while it waits, which the page needs in order to load. The result is
    // false after 20 seconds, so callers assert on it before reading the page.
    return QTest::qWaitFor([web] { return !web->IsFetching(); }, 20000);
}

void showWindow(QWidget *window)
{
    window->show();
    // Clicks and positions mean little before the window is on the screen, so the helper returns
    // only once it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

// Clicks inside the link's text, as the interviewer would.
void clickLink(Web *web, const QString &text)
{
    // The page is drawn by a text browser inside the control, found by its object name. Renaming
    // that child would make every link test fail here.
    auto *view = web->findChild<QTextBrowser *>(QStringLiteral("WebBrowser"));
    ASSERT_NE(view, nullptr);
    const QTextCursor found = view->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(view->document());
    // Two characters in from the start puts the click well within the link; at the very first
    // position it could land on the edge of the text.
    inside.setPosition(found.selectionStart() + 2);
    // cursorRect answers in the coordinates of the viewport, so the click has to be sent to the
    // viewport and not to the browser around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(inside).center());
}

// A guidance folder with a page for each pass and a start page of links, kept
// in the setting the windows read; a page beside the folder stands for any
// other file of the machine.
class GuidanceWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(study_.isValid());
        folder_ = study_.path() + QStringLiteral("/guidance");
        ASSERT_TRUE(QDir().mkpath(folder_));
        for (int pass = 1; pass <= 5; ++pass)
            writeGuidancePage(folder_ + QStringLiteral("/pass_%1.htm").arg(pass),
                              QStringLiteral("<p>Guidance for pass %1</p>").arg(pass));
        // Each link tries one rule of the link handling: the plain form, another case of the
        // command, another command, a name that leads out of the folder, an empty name, and a page
        // whose name is "start" although the start page is default.htm.
        writeGuidancePage(folder_ + QStringLiteral("/default.htm"),
                          QStringLiteral("<p>Start of the recall</p>"
                                         "<p><a href=\"cx://goto/pass_2\">Second pass</a></p>"
                                         "<p><a href=\"cx://GoTo/pass_3\">Third pass</a></p>"
                                         "<p><a href=\"cx://open/pass_4\">Fourth pass</a></p>"
                                         "<p><a href=\"cx://goto/../secret\">Other file</a></p>"
                                         "<p><a href=\"cx://goto/\">Empty name</a></p>"
                                         "<p><a href=\"cx://goto/start\">Start page</a></p>"));
        writeGuidancePage(folder_ + QStringLiteral("/start.htm"), QStringLiteral("<p>The page named start</p>"));
        // Lies one level above the guidance folder, just where "../secret" leads. Its text shows
        // up in a test if the link is ever followed.
        writeGuidancePage(study_.path() + QStringLiteral("/secret.htm"), QStringLiteral("<p>Not for the interviewer</p>"));
        // Written before any window exists, because each test builds its window after SetUp and
        // the window takes its folder from this setting.
        Win32API::WriteSetting(QStringLiteral("Interview"), QStringLiteral("GuidanceFolder"), Variant(folder_));
    }
    // The mode is global, so without this reset a test that turns it on would change the layout in
    // the tests after it.
    void TearDown() override { MainModule::TivenLayoutMode = false; }

    CommonTest::SettingsSandbox settings_;
    QTemporaryDir study_;
    QString folder_;
};

// ---- The pass guide

TEST_F(GuidanceWindows, ThePassGuideOpensNarrowWithFiveTabsOnTheFirstPassesPage)
{
    Opened<QuickCodeWizard> guide;
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("QuickCode"));
    // The size is given in twips, 1440 to the inch. At 96 dots to the inch a pixel is 15 twips,
    // which makes the window about 147 by 267 pixels. The conversion is used here so that the test
    // also holds at other screen scales.
    EXPECT_EQ(guide->size(), GlobalX::TwipsRectInPixels(guide.get(), QRect(0, 0, 2200, 4000)).size());
    QTabBar *tabs = guide->Pass();
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::number(i + 1));
    EXPECT_EQ(tabs->currentIndex(), 0);
    showWindow(guide.get());
    // In so narrow a window the last tabs could be cut off. The corner of each tab is turned into
    // window coordinates and must lie inside the window.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(guide->rect().contains(tabs->mapTo(guide.get(), tabs->tabRect(i).bottomRight())))
            << "tab " << i + 1 << " fits the window";
    ASSERT_TRUE(pageSettles(guide->WebPane()));
    EXPECT_EQ(guide->WebPane()->ShownText(), QStringLiteral("Guidance for pass 1"));
}

TEST_F(GuidanceWindows, ChoosingATabShowsThatPassesPage)
{
    Opened<QuickCodeWizard> guide;
    showWindow(guide.get());
    Web *web = guide->WebPane();
    ASSERT_TRUE(pageSettles(web));
    QTabBar *tabs = guide->Pass();
    // The passes are chosen out of order, forwards and backwards, so that a guide which merely
    // steps to the next page would fail. Pass numbers start at 1 and tab indexes at 0.
    for (int pass : {3, 5, 2}) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pass - 1).center());
        ASSERT_TRUE(pageSettles(web));
        EXPECT_EQ(web->ShownText(), QStringLiteral("Guidance for pass %1").arg(pass));
    }
    // The tab already chosen shows its page again.
    web->SetInnerHTML(QStringLiteral("<p>elsewhere</p>"));
    // Tab index 1 is still chosen from pass 2, and a QTabBar sends no currentChanged for a click
    // on the current tab. The page must come back all the same, so the guide has to react to the
    // click itself.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_TRUE(pageSettles(web));
    EXPECT_EQ(web->ShownText(), QStringLiteral("Guidance for pass 2"));
}

TEST_F(GuidanceWindows, APassWithoutAPageSaysItIsNotFound)
{
    // The page is missing before the guide is built. The guide still opens on pass 1, and only
    // choosing pass 4 meets the gap.
    QFile::remove(folder_ + QStringLiteral("/pass_4.htm"));
    Opened<QuickCodeWizard> guide;
    showWindow(guide.get());
    guide->Pass()->setCurrentIndex(3);
    ASSERT_TRUE(pageSettles(guide->WebPane()));
    EXPECT_EQ(guide->WebPane()->ShownText(), QStringLiteral("Page not found: ") + folder_ + QStringLiteral("/pass_4.htm"));
}

TEST_F(GuidanceWindows, ThePassFramesHoldTheStudysLinesAsWritten)
{
    // The spelling is part of what is compared, so correcting a word here alone makes the test
    // fail. The sixth line has a frame but no tab.
    const char *const lines[] = {
        "Pass 1: Start first thing in the morning and recall foods eaten thoughout the day. Enter foods eaten, one per "
        "line in the Description column. Do not be overly concerned about times and meals at this stage.",
        "Pass 2: Organise foods eaten into time adnd place. Also insert additional foods at this time if recalled. To "
        "add a time, click on the Time column adjacent to he first food at that time, then type the time.",
        "Pass 3: Review and add other foods that have been eaten and missed in the first two pases. To insert press "
        "Ctrl+I, then enter food.",
        "Pass 4: Probing questions; start at begining and work though each food... ",
        "Pass 5: Final review....",
        "Pass 6: <does not exist in model>",
    };
    Opened<QuickCodeWizard> guide;
    // Six frames stand against five tabs, numbered from 0 in their "Index" property. Only frame 3,
    // for pass 4, holds a button.
    for (int i = 0; i < 6; ++i) {
        QWidget *frame = guide->PassFrame(i);
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(frame->objectName(), QStringLiteral("PassFrame"));
        EXPECT_EQ(frame->property("Index").toInt(), i);
        const QList<QLabel *> labels = frame->findChildren<QLabel *>();
        ASSERT_EQ(labels.size(), 1) << i;
        EXPECT_EQ(labels.front()->text(), QLatin1String(lines[i])) << i;
        EXPECT_EQ(frame->findChildren<QPushButton *>().size(), i == 3 ? 1 : 0) << i;
    }
    // An index past the last frame gives null, so a caller can test for it.
    EXPECT_EQ(guide->PassFrame(6), nullptr);
    EXPECT_EQ(guide->PassFrame(3)->findChild<QPushButton *>()->text(), QStringLiteral("Start Now"));
}

TEST_F(GuidanceWindows, WithoutTivenAResizeMovesNothing)
{
    Opened<QuickCodeWizard> guide;
    showWindow(guide.get());
    // Covers the tabs, the page and all six frames, whose places are noted before the resize and
    // compared one by one after it.
    QList<QWidget *> controls{guide->Pass(), guide->WebPane()};
    for (int i = 0; i < 6; ++i)
        controls << guide->PassFrame(i);
    QList<QRect> before;
    for (QWidget *control : controls)
        before << control->geometry();
    const QColor background = guide->palette().color(QPalette::Window);

    guide->resize(420, 520);
    QTest::qWait(20);
    // Makes sure that the resize took place. Had the window kept its size, controls that did not
    // move would prove nothing.
    ASSERT_EQ(guide->size(), QSize(420, 520));
    for (int i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->objectName().toStdString();
    EXPECT_EQ(guide->palette().color(QPalette::Window), background);
}

TEST_F(GuidanceWindows, UnderTivenTheControlsFollowTheWindowWithThePageInFront)
{
    // Set before the guide is built, so that the mode holds from its construction on.
    MainModule::TivenLayoutMode = true;
    Opened<QuickCodeWizard> guide;
    showWindow(guide.get());
    guide->resize(420, 520);
    QTest::qWait(20);
    EXPECT_EQ(guide->Pass()->geometry(), guide->rect()) << "the tab strip fills the window";
    // The page's rectangle is the yardstick for the rest: it starts below the tabs, may fall at
    // most 10 pixels short of the window's width of 420, and every frame must lie exactly on it.
    const QRect client = guide->WebPane()->geometry();
    EXPECT_GT(client.top(), guide->Pass()->tabRect(0).bottom()) << "below the tabs";
    EXPECT_GE(client.width(), 410);
    EXPECT_GE(client.bottom(), 510);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(guide->PassFrame(i)->geometry(), client) << i;
    // childAt gives the topmost visible child at a point, which may be a part inside the page and
    // not the page itself, hence the second half of the check. As the frames share the same
    // rectangle, only the stacking order decides what is seen.
    QWidget *seen = guide->childAt(client.center());
    EXPECT_TRUE(seen == guide->WebPane() || guide->WebPane()->isAncestorOf(seen)) << "the page is in front";
    EXPECT_EQ(guide->palette().color(QPalette::Window), guide->PassFrame(1)->palette().color(QPalette::Window));
}

// ---- The guidance window

TEST_F(GuidanceWindows, TheGuidanceWindowIsAToolWindowOnTheStartPage)
{
    Opened<QuickCodeWizard2> help;
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    const Qt::WindowFlags flags = help->windowFlags();
    // The mask is needed because the flags also carry hints for the frame and its buttons; a
    // direct comparison with Qt::Tool would fail.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "kept out of the task bar";
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(help->GuidanceFolder(), folder_);
    showWindow(help.get());
    ASSERT_TRUE(pageSettles(help->WebPane()));
    EXPECT_TRUE(help->WebPane()->ShownText().startsWith(QStringLiteral("Start of the recall")));

    help->resize(500, 380);
    QTest::qWait(20);
    EXPECT_EQ(help->WebPane()->geometry(), help->rect()) << "the page fills the window";
}

TEST_F(GuidanceWindows, TheGuidanceWindowOpensLowOnTheRightUnlessPlacedElsewhere)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The default place and the settings are both in twips, so pixels read from the window are
    // multiplied by these factors before they are compared.
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    {
        Opened<QuickCodeWizard2> help;
        // The outer edges are the window's once it is shown with its frame.
        showWindow(help.get());
        const QRect outer = help->frameGeometry();
        // Within a pixel or two of the place, which is set in twips.
        EXPECT_NEAR(outer.width() * tx, screen.width() * tx / 3.0, 2 * tx);
        EXPECT_NEAR(outer.height() * ty, screen.height() * ty / 2.0, 2 * ty);
        // QRect::right() is the last pixel inside the rectangle, so adding 1 gives the real edge.
        // At 15 twips a pixel, the gap of 100 twips is about 7 pixels and the gap of 500 below is
        // about 33.
        EXPECT_NEAR((screen.right() + 1 - (outer.right() + 1)) * tx, 100, 2 * tx) << "from the right edge";
        EXPECT_NEAR((screen.bottom() + 1 - (outer.bottom() + 1)) * ty, 500, 2 * ty) << "from the bottom edge";
    }
    const QString section = QStringLiteral("Guidance");
    // The four values are stored in twips, so 30 * tx should come back as 30 pixels. They are
    // written only now, after the first window has shown the default place.
    Win32API::WriteSetting(section, QStringLiteral("Left"), Variant(int32_t(30 * tx)));
    Win32API::WriteSetting(section, QStringLiteral("Top"), Variant(int32_t(40 * ty)));
    Win32API::WriteSetting(section, QStringLiteral("Width"), Variant(int32_t(320 * tx)));
    Win32API::WriteSetting(section, QStringLiteral("Height"), Variant(int32_t(240 * ty)));
    Opened<QuickCodeWizard2> placed;
    showWindow(placed.get());
    // The stored size is that of the whole window with its frame, so frameGeometry is compared and
    // not geometry, which leaves the frame out.
    EXPECT_EQ(placed->frameGeometry(), QRect(screen.x() + 30, screen.y() + 40, 320, 240));
}

TEST_F(GuidanceWindows, GotoLinksOpenPagesOfTheFolderAndNothingElse)
{
    const QString start = QStringLiteral("Start of the recall");
    // "GoTo" is ignored although it differs from "goto" only in case. The empty name is followed
    // and asks for ".htm", which is not in the folder; its message shows the folder's canonical
    // path, so the expected text resolves folder_ as well.
    const struct {
        const char *link;
        // What shows afterwards; the start page when the link is ignored.
        QString shown;
    } cases[] = {
        {"Second pass", QStringLiteral("Guidance for pass 2")},
        {"Third pass", start},
        {"Fourth pass", start},
        {"Other file", start},
        {"Empty name", QStringLiteral("Page not found: ") + QFileInfo(folder_).canonicalFilePath() + QStringLiteral("/.htm")},
        {"Start page", QStringLiteral("The page named start")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        // A new window for each link, so that every case starts from the start page and no earlier
        // link can affect it.
        Opened<QuickCodeWizard2> help;
        showWindow(help.get());
        Web *web = help->WebPane();
        ASSERT_TRUE(pageSettles(web));
        clickLink(web, QLatin1String(c.link));
        ASSERT_TRUE(pageSettles(web));
        // Gives a page load that begins late a chance to show, since an ignored link looks settled
        // at once.
        QTest::qWait(20);
        const QString shown = web->ShownText();
        // The start page's text goes on with the texts of its links, so it is compared by its
        // beginning; the other pages must match in full.
        EXPECT_TRUE(shown == c.shown || (c.shown == start && shown.startsWith(start))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("Not for the interviewer")));
    }
}

TEST_F(GuidanceWindows, DisablingAWindowDisablesItsPage)
{
    Opened<QuickCodeWizard> guide;
    // Disabling the window is enough for the checks on its parts, because Qt counts a child as
    // disabled while its parent is.
    guide->DisableUI();
    EXPECT_FALSE(guide->isEnabled());
    EXPECT_FALSE(guide->WebPane()->isEnabled());
    EXPECT_FALSE(guide->Pass()->isEnabled());
    Opened<QuickCodeWizard2> help;
    help->DisableUI();
    EXPECT_FALSE(help->isEnabled());
    EXPECT_FALSE(help->WebPane()->isEnabled());
}

} // namespace
} // namespace TheGuidanceWindowsShowThePagesForEachPassTest
