// The dynamic-help and quick-facts windows: their caption and design size
// centred on first use, the place and size the user left stored on unload and
// taken by the next window, which opens blank; the pane fills the window.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "common/diagnostics/AppEvents.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "support/HelpWindows.h"
#include "support/WebHelpPane.h"
#include "ui/controls/TabStrip2.h"
#include "ui/controls/Web.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace help_windows_keep_their_place_and_open_blank_gui_test {
namespace {

// One row for each window class, so that both go through the same tests. The window returned by
// make belongs to the caller, and the sizes are in twips, not pixels.
struct WindowKind {
    const char *name;
    std::function<WebHelpWindow *()> make;
    const char *caption;
    int widthTwips;
    int heightTwips;
    const char *section;
};

// At 96 dots per inch a pixel is 15 twips, so the first window is 6960 / 15 = 464 pixels wide and
// 5865 / 15 = 391 high, and the second is 512 by 309.
const WindowKind kHelpWindows[] = {
    {"dynamic help", [] { return new DynamicHelpFrm; }, "Help", 6960, 5865, "DynamicHelp\\Window"},
    {"quick facts", [] { return new QuickHelp; }, "", 7680, 4635, "QuickHelp\\Window"},
};

// The values come back in the order left, top, width, height, and the list they are compared with
// has to keep that order.
QStringList storedPlacement(const QString &section)
{
    return Win32API::ReadSettingTexts(section, {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                                QStringLiteral("Height")});
}

} // namespace

TEST(HelpWindows, OnFirstUseAWindowHasItsDesignSizeCentredOnTheScreen)
{
    for (const WindowKind &kind : kHelpWindows) {
        SCOPED_TRACE(kind.name);
        // A sandbox for each pass, made before the window, because the constructor already takes
        // its place from the settings.
        CommonTest::SettingsSandbox settings;
        QPointer<WebHelpWindow> window = kind.make();
        EXPECT_EQ(window->windowTitle(), QLatin1String(kind.caption));
        EXPECT_EQ(window->PlacementSection(), QLatin1String(kind.section));
        // The design size is converted for this window because the number of pixels depends on the
        // resolution of its screen.
        const QSize design = GlobalX::TwipsRectInPixels(window, QRect(0, 0, kind.widthTwips, kind.heightTwips)).size();
        EXPECT_EQ(window->size(), design);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // One pixel of slack is for rounding. A window 391 high on a screen of 1080 leaves 689,
        // whose half is 344.5, so its centre can fall on either of two neighbouring pixels.
        EXPECT_LE(std::abs(window->geometry().center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(window->geometry().center().y() - screen.center().y()), 1);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window->Pane()->geometry(), window->rect()) << "the pane fills the window";
        delete window.data();
    }
}

TEST(HelpWindows, ClosingStoresThePlaceAndTheNextWindowOpensThereBlank)
{
    CreateAppEventHub();
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    for (const WindowKind &kind : kHelpWindows) {
        SCOPED_TRACE(kind.name);
        CommonTest::SettingsSandbox settings;
        QPointer<WebHelpWindow> window = kind.make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->move(40, 30);
        window->resize(300, 260);
        // The window system may apply a resize later, so the test waits for the size before it
        // measures anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(300, 260); }));
        EXPECT_EQ(window->Pane()->geometry(), window->rect()) << "the pane follows the window";
        // Something shown, as after a topic.
        window->Pane()->TabStrip()->SetTabCaption(1, QStringLiteral("Iron"));
        // Caption and content are changed first, so that a blank next window can be told from one
        // that took over the old state.
        window->Pane()->WebView()->SetInnerHTML(QStringLiteral("<p>Iron</p>"));
        // Taken before closing, while the window still exists. It is the outer rectangle with the
        // frame, which is what gets stored.
        const QRect left = window->frameGeometry();

        QSignalSpy unloaded(window.data(), &WebHelpWindow::Unloaded);
        window->close();
        EXPECT_EQ(unloaded.count(), 1);
        // The closed window is only marked for deletion. Sending the deferred deletes by hand
        // carries that out now, and the guarded pointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "closing unloads it";
        // Places are stored in twips as text. At 15 twips to the pixel, a frame whose left edge is
        // at 40 is stored as "600".
        EXPECT_EQ(storedPlacement(QLatin1String(kind.section)),
                  (QStringList{QString::number(left.left() * tx), QString::number(left.top() * ty),
                               QString::number(left.width() * tx), QString::number(left.height() * ty)}));

        // The next window loads before it shows, with no frame yet: once shown
        // with its frame it stands at the stored outer place, no larger.
        QPointer<WebHelpWindow> again = kind.make();
        again->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(again.data()));
        EXPECT_EQ(again->frameGeometry(), left);
        // "Nutrition" is the caption of a new pane, so the "Iron" set on the earlier window has
        // not been carried over.
        EXPECT_EQ(again->Pane()->TabStrip()->TabCaption(1), QStringLiteral("Nutrition"));
        EXPECT_EQ(again->Pane()->WebView()->ShownText(), QString());
        delete again.data();
    }
}

TEST(HelpWindows, APlaceBeyondTheScreenIsPulledBack)
{
    CommonTest::SettingsSandbox settings;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // At 15 twips to the pixel this is more than 333,000 pixels, far off any screen. Only left and
    // top are stored, so there is also no width or height to read.
    Win32API::WriteSetting(QStringLiteral("DynamicHelp\\Window"), QStringLiteral("Left"), Variant(int32_t(5000000)));
    Win32API::WriteSetting(QStringLiteral("DynamicHelp\\Window"), QStringLiteral("Top"), Variant(int32_t(5000000)));
    DynamicHelpFrm window;
    // Within reach: 20 pixels in from the right edge and 55 up from the bottom.
    EXPECT_EQ(window.x(), screen.x() + screen.width() - 20);
    // On a screen of 1920 by 1080 at the origin, the window's corner ends at 1900 and 1025.
    EXPECT_EQ(window.y(), screen.y() + screen.height() - 55);
}

TEST(HelpWindows, DisablingTheWindowSwitchesItsPaneOff)
{
    CommonTest::SettingsSandbox settings;
    QuickHelp window;
    // The state is checked at three levels: the window, its pane and the web view of the pane.
    window.DisableUI();
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(window.Pane()->isEnabled());
    EXPECT_FALSE(window.Pane()->WebView()->isEnabled());
}

} // namespace help_windows_keep_their_place_and_open_blank_gui_test
