// Both tab strips as their hosts use them: tabs counted from 0 that appear when
// a caption or key is written past the end, keys given back as written and
// looked up exactly, one Click for every selection, presses passed on, and the
// selected tab and the client area measured in twips.
#include "TestSupport.h"

#include "tests/common/PrintQString.h"
#include "common/CxError.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/TabStrip2.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace TabStripsKeepKeysAndSelectionTest {
namespace {

struct MainTabs {
    using Strip = CXTabStrip;
    // This is the tag under which the strip reports errors, and it is not always the class name:
    // CXTabStrip reports as MyTabStrip. The failing listener test builds its expected signature
    // from it.
    static constexpr const char *errorTag = "MyTabStrip";
};
struct SummaryTabs {
    using Strip = TabStrip2;
    static constexpr const char *errorTag = "TabStrip2";
};

QTabBar *barOf(const QWidget &strip)
{
    // Both strips keep a child tab bar with this object name. Going through it lets the tests
    // check stored data, pixel positions and real mouse input behind the strip's own interface.
    return strip.findChild<QTabBar *>(QStringLiteral("TabStrip"));
}

// The error number a call raises; 0 when it raises none.
int32_t errorOf(const std::function<void()> &call)
{
    // Only CxError is turned into a number. Any other exception leaves this helper and fails the
    // test that called it.
    try {
        call();
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}

QStringList captionsOf(const CXTabStripBase &strip)
{
    // The captions are read through the public getter, which raises an error for a missing
    // position, so a count larger than the real number of tabs shows up as a failure.
    QStringList captions;
    for (int i = 0; i < strip.TabCount(); ++i)
        captions << strip.TabCaption(int16_t(i));
    return captions;
}

// Builds tabs as the editor does: captions and keys position by position.
void addTabs(CXTabStripBase &strip, const QStringList &captions)
{
    // The caption write creates the tab and the key write then finds it there. Keys are the
    // positions as text, so the second tab gets key "1", which the duplicate key test relies on.
    for (int i = 0; i < captions.size(); ++i) {
        strip.SetTabCaption(int16_t(i), captions.at(i));
        strip.SetTabKey(int16_t(i), QString::number(i));
    }
}

template <class Kind>
class TabStripsKeepKeys : public ::testing::Test {};
using StripKinds = ::testing::Types<MainTabs, SummaryTabs>;
// Each TYPED_TEST below runs once for each of the two kinds, with TypeParam::Strip naming the
// class under test. A behaviour placed here must therefore hold for both strips.
TYPED_TEST_SUITE(TabStripsKeepKeys, StripKinds);

TYPED_TEST(TabStripsKeepKeys, AnEmptyStripHasNoTabNoSelectionAndNoKey)
{
    typename TypeParam::Strip strip;
    EXPECT_EQ(strip.SelectedTab(), -1);
    EXPECT_EQ(strip.TabCount(), 0);
    EXPECT_EQ(strip.TabIndexFromKey(QStringLiteral("0")), -1);
    // A null key on an empty strip is simply not found; it raises no error.
    EXPECT_EQ(strip.TabIndexFromKey(QString()), -1);
    EXPECT_EQ(strip.SelectedTabLeft(), 0);
    EXPECT_EQ(strip.SelectedTabTop(), 0);
    EXPECT_EQ(strip.SelectedTabWidth(), 0);
    EXPECT_EQ(strip.SelectedTabHeight(), 0);
}

TYPED_TEST(TabStripsKeepKeys, ACaptionWrittenPastTheEndAppendsBlankTabs)
{
    typename TypeParam::Strip strip;
    QSignalSpy clicks(&strip, &CXTabStripBase::Click);
    // Position 3 on an empty strip creates tabs 0 to 3. The first three stay blank, and the
    // written caption loses its outer spaces.
    strip.SetTabCaption(3, QStringLiteral(" Foods "));
    EXPECT_EQ(captionsOf(strip), QStringList({"", "", "", "Foods"}));
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(strip.TabKey(i), QString()) << i;

    // With four tabs present, a key at 5 adds tabs 4 and 5, which makes six. Tab 5 has a key but
    // no caption.
    strip.SetTabKey(5, QStringLiteral("x"));
    EXPECT_EQ(strip.TabCount(), 6);
    EXPECT_EQ(strip.TabCaption(5), QString());
    EXPECT_EQ(clicks.count(), 0) << "tabs the strip adds itself are no choice";
}

TYPED_TEST(TabStripsKeepKeys, KeysComeBackAsWrittenAndAreLookedUpExactly)
{
    typename TypeParam::Strip strip;
    strip.SetTabKey(0, QStringLiteral(" 7 "));
    strip.SetTabKey(1, QStringLiteral("Ab"));
    // The bar holds the trimmed key behind a letter K, so " 7 " is stored as "K7" and TabKey takes
    // the letter off again. Callers must never see the stored form.
    EXPECT_EQ(barOf(strip)->tabData(0).toString(), QStringLiteral("K7"));
    EXPECT_EQ(strip.TabKey(0), QStringLiteral("7"));
    EXPECT_EQ(strip.TabKey(1), QStringLiteral("Ab"));

    // Writing trims a key but looking it up does not, so "7" is found at 0 while " 7" and "7 "
    // give -1. Case matters, the stored form "K7" is not accepted, and the empty key matches
    // nothing.
    const struct {
        const char *key;
        int32_t position;
    } lookups[] = {{"7", 0}, {" 7", -1}, {"7 ", -1}, {"K7", -1}, {"Ab", 1}, {"ab", -1}, {"", -1}};
    for (const auto &l : lookups)
        EXPECT_EQ(strip.TabIndexFromKey(QString::fromUtf8(l.key)), l.position) << '"' << l.key << '"';
}

TYPED_TEST(TabStripsKeepKeys, AKeyAnotherTabHoldsIsRefusedBeforeAnythingChanges)
{
    typename TypeParam::Strip strip;
    addTabs(strip, {"General", "Method"});
    // The key is trimmed before it is compared, so " 1" collides with the "1" of tab 1. The
    // refusal has to come before the strip grows to reach position 5, or blank tabs would be left
    // behind.
    EXPECT_EQ(errorOf([&] { strip.SetTabKey(5, QStringLiteral(" 1")); }), CxErr::DuplicateKey);
    EXPECT_EQ(strip.TabCount(), 2);
    EXPECT_EQ(strip.TabKey(1), QStringLiteral("1"));
    EXPECT_EQ(errorOf([&] { strip.SetTabKey(1, QStringLiteral("1")); }), 0) << "its own key again";
}

TYPED_TEST(TabStripsKeepKeys, EverySelectedTabWriteRaisesOneClick)
{
    typename TypeParam::Strip strip;
    QSignalSpy clicks(&strip, &CXTabStripBase::Click);
    addTabs(strip, {"General", "Food items", "Method"});
    // The first tab added becomes the selected one without a Click, so the counts below start from
    // zero.
    ASSERT_EQ(strip.SelectedTab(), 0);
    ASSERT_EQ(clicks.count(), 0);

    // The list starts with the tab already selected and holds 2 twice in a row, because a write
    // that changes nothing must still raise its Click. The tab bar's own change signal would not
    // cover that.
    for (int16_t position : {0, 2, 2, 1, 0}) {
        clicks.clear();
        strip.SetSelectedTab(position);
        // The count is asserted, not just expected, because the next line reads the first recorded
        // signal and would fail on an empty list.
        ASSERT_EQ(clicks.count(), 1) << position;
        EXPECT_EQ(clicks.at(0).at(0).toInt(), position);
        EXPECT_EQ(strip.SelectedTab(), position);
    }
}

TYPED_TEST(TabStripsKeepKeys, AUserChoosingATabRaisesClickAndPressesArePassedOn)
{
    QWidget host;
    auto *strip = new typename TypeParam::Strip(&host);
    strip->setGeometry(10, 10, 320, 120);
    addTabs(*strip, {"General", "Food items", "Method"});
    host.resize(360, 160);
    host.show();
    // The tab rectangles and mouse events used below need a window that is laid out and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTabBar *bar = barOf(*strip);
    QSignalSpy clicks(strip, &CXTabStripBase::Click);
    QSignalSpy presses(strip, &CXTabStripBase::MouseDown);

    const QPoint onMethod = bar->tabRect(2).center();
    QTest::mouseClick(bar, Qt::LeftButton, {}, onMethod);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    // A user's click on the chosen tab raises nothing, unlike SetSelectedTab, which raises Click
    // even for the current position.
    QTest::mouseClick(bar, Qt::LeftButton, {}, onMethod);
    EXPECT_EQ(clicks.count(), 1) << "the tab already chosen";

    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        // The button codes are 1 for left, 2 for right and 4 for middle. The shift code is a sum
        // of flags: Shift alone gives 1, Control and Alt together give 6.
        int buttonCode;
        int shiftCode;
    } cases[] = {{Qt::LeftButton, {}, 1, 0},
                 {Qt::RightButton, Qt::ShiftModifier, 2, 1},
                 {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6}};
    const QPoint onGeneral = bar->tabRect(0).center();
    for (const auto &c : cases) {
        // Cleared before each press, since the two clicks above and the previous case have also
        // been recorded.
        presses.clear();
        QTest::mousePress(bar, c.button, c.modifiers, onGeneral);
        QTest::mouseRelease(bar, c.button, c.modifiers, onGeneral);
        ASSERT_EQ(presses.count(), 1) << c.buttonCode;
        const QList<QVariant> &args = presses.at(0);
        EXPECT_EQ(args.at(0).toInt(), c.buttonCode);
        EXPECT_EQ(args.at(1).toInt(), c.shiftCode);
        // The position is measured from the bar's corner, not the strip's, and converted from
        // pixels to twips. At 15 twips to the pixel, x = 20 would arrive as 300.
        EXPECT_FLOAT_EQ(args.at(2).toFloat(), float(onGeneral.x() * Win32API::TwipsPerPixelX()));
        EXPECT_FLOAT_EQ(args.at(3).toFloat(), float(onGeneral.y() * Win32API::TwipsPerPixelY()));
    }
}

TYPED_TEST(TabStripsKeepKeys, TheTabCountAddsAndRemovesTabsAtTheEnd)
{
    typename TypeParam::Strip strip;
    QSignalSpy clicks(&strip, &CXTabStripBase::Click);
    addTabs(strip, {"A", "B", "C"});
    // Selecting the last tab makes the later shrinking remove the selected one. This write raises
    // a Click, hence the clear that follows.
    strip.SetSelectedTab(2);
    clicks.clear();

    // The steps build on each other. Growing to 5 keeps tab 2 selected; cutting to 2 removes it,
    // so the selection falls back to the last tab left, 1. At 0 there is no selection, and the
    // first tab added after that becomes selected.
    const struct {
        int32_t count;
        QStringList captions;
        int16_t selected;
    } steps[] = {{5, {"A", "B", "C", "", ""}, 2}, {2, {"A", "B"}, 1}, {2, {"A", "B"}, 1}, {0, {}, -1}, {1, {""}, 0}};
    for (const auto &s : steps) {
        strip.SetTabCount(s.count);
        EXPECT_EQ(strip.TabCount(), s.count);
        EXPECT_EQ(captionsOf(strip), s.captions) << s.count;
        EXPECT_EQ(strip.SelectedTab(), s.selected) << s.count;
    }
    EXPECT_EQ(errorOf([&] { strip.SetTabCount(-1); }), CxErr::InvalidPropertyValue);
    EXPECT_EQ(strip.TabCount(), 1);

    // One blank tab is left from the last step, so this writes over tab 0 and appends tab 1.
    addTabs(strip, {"A", "B"});
    strip.RemoveAllTabs();
    EXPECT_EQ(strip.TabCount(), 0);
    EXPECT_EQ(strip.SelectedTab(), -1);
    // No change of count raises a Click, even where it moves or clears the selection.
    EXPECT_EQ(clicks.count(), 0);
}

TYPED_TEST(TabStripsKeepKeys, AMissingPositionFailsAndChangesNothing)
{
    typename TypeParam::Strip strip;
    addTabs(strip, {"General", "Method"});
    // Position 2 is one past the end. Reading or selecting there is an error, although writing a
    // caption or key there would append a tab; writes fail only below 0. Selecting -1 is refused
    // too, even though SelectedTab returns -1 for an empty strip.
    const struct {
        const char *what;
        std::function<void(CXTabStripBase &)> call;
    } calls[] = {
        {"caption of tab 2", [](CXTabStripBase &s) { s.TabCaption(2); }},
        {"key of tab -1", [](CXTabStripBase &s) { s.TabKey(-1); }},
        {"select tab 2", [](CXTabStripBase &s) { s.SetSelectedTab(2); }},
        {"select tab -1", [](CXTabStripBase &s) { s.SetSelectedTab(-1); }},
        {"caption for tab -1", [](CXTabStripBase &s) { s.SetTabCaption(-1, QStringLiteral("x")); }},
        {"key for tab -1", [](CXTabStripBase &s) { s.SetTabKey(-1, QStringLiteral("x")); }},
    };
    // All calls share one strip, so a change left behind by one call would show in the checks
    // after it.
    for (const auto &c : calls) {
        EXPECT_EQ(errorOf([&] { c.call(strip); }), CxErr::SubscriptOutOfRange) << c.what;
        EXPECT_EQ(captionsOf(strip), QStringList({"General", "Method"})) << c.what;
        EXPECT_EQ(strip.SelectedTab(), 0) << c.what;
    }
}

TYPED_TEST(TabStripsKeepKeys, TheSelectedTabsRectangleLiesOverThatTab)
{
    QWidget host;
    auto *strip = new typename TypeParam::Strip(&host);
    strip->setGeometry(20, 30, 400, 150);
    addTabs(*strip, {"General", "Food items", "Method"});
    host.resize(450, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    // The strip gives its rectangle in twips while Qt places widgets in pixels, so every value is
    // divided by these before use.
    const int tppX = Win32API::TwipsPerPixelX();
    const int tppY = Win32API::TwipsPerPixelY();
    for (int16_t position : {1, 2, 0}) {
        strip->SetSelectedTab(position);
        ASSERT_GT(strip->SelectedTabWidth(), 0);
        ASSERT_GT(strip->SelectedTabHeight(), 0);
        // Where the editor would put its rename box: the strip's place plus the rectangle.
        const QRect box(strip->x() + strip->SelectedTabLeft() / tppX, strip->y() + strip->SelectedTabTop() / tppY,
                        strip->SelectedTabWidth() / tppX, strip->SelectedTabHeight() / tppY);
        QTabBar *bar = barOf(*strip);
        // The bottom right corner of a QRect lies on its last pixel, so all three points must hit
        // the tab itself. tabAt gives -1 for a point on no tab, so a rectangle too large or out of
        // place fails here.
        for (const QPoint corner : {box.topLeft(), box.bottomRight(), box.center()})
            EXPECT_EQ(bar->tabAt(bar->mapFrom(&host, corner)), position) << position;
    }
}

TYPED_TEST(TabStripsKeepKeys, AFailingClickListenerIsReportedUnderTheStripsTag)
{
    QWidget host;
    auto *strip = new typename TypeParam::Strip(&host);
    strip->setGeometry(0, 0, 300, 100);
    addTabs(*strip, {"General", "Method"});
    host.resize(320, 120);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The listener throws while the strip is emitting Click. The exception must be caught and
    // reported inside the strip, as it may not travel on through Qt's event handling.
    QObject::connect(strip, &CXTabStripBase::Click, strip, [] { throw CxError(CxErr::InvalidProcedureCall); });

    TestSupport::ExpectReports reports;
    QTabBar *bar = barOf(*strip);
    // Tab 1 is clicked because tab 0 is already selected, and a click there would raise no Click
    // for the listener to fail on.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(reports.Count(), 1);
    // For CXTabStrip the signature must end in "-F-MyTabStrip.TabStrip_Click-E5", where the final
    // 5 is the number of the thrown error.
    const QString expected = QStringLiteral("-F-%1.TabStrip_Click-E5").arg(QLatin1String(TypeParam::errorTag));
    EXPECT_TRUE(reports.Signatures().at(0).endsWith(expected)) << reports.Signatures().at(0).toStdString();
}

TEST(CXTabStripShowsTheRowAlone, ItStaysAsTallAsTheRowWhateverHeightItIsGiven)
{
    QWidget host;
    auto *strip = new CXTabStrip(&host);
    addTabs(*strip, {"General", "Food items", "Method"});
    host.resize(500, 500);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTabBar *bar = barOf(*strip);

    // The heights run from 1 to 400 pixels, far below and far above the row, and the strip must
    // correct both. Only the width is taken as given.
    const QSize sizes[] = {{300, 400}, {300, 1}, {120, 25}, {480, 60}};
    for (const QSize &size : sizes) {
        strip->setGeometry(QRect(QPoint(5, 5), size));
        strip->SetSelectedTab(1);
        const int innerTop = bar->y() * Win32API::TwipsPerPixelY();
        // Adding the bar's own top to ClientTop gives the strip's full height in twips, so the
        // client area starts exactly at the strip's lower edge and nothing is left below the row.
        EXPECT_EQ(strip->height() * Win32API::TwipsPerPixelY(), innerTop + strip->ClientTop()) << size.height();
        EXPECT_EQ(strip->width(), size.width());
        // The whole row shows, its left edge one pixel out.
        EXPECT_GE(strip->height(), bar->height());
        EXPECT_EQ(bar->x(), -1);
    }
}

TEST(TabStrip2FramesItsClientArea, TheClientAreaLiesInsideTheFrameUnderTheTabsAndFollowsTheSize)
{
    QWidget host;
    auto *strip = new TabStrip2(&host);
    addTabs(*strip, {"per 100g", "per serve"});
    strip->setGeometry(0, 0, 300, 200);
    host.resize(400, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const int tppX = Win32API::TwipsPerPixelX();
    const int tppY = Win32API::TwipsPerPixelY();
    QTabBar *bar = barOf(*strip);

    EXPECT_EQ(strip->height(), 200) << "the host sets the height";
    EXPECT_GT(strip->Clientleft(), 0);
    EXPECT_GE(strip->ClientTop(), (bar->y() + bar->tabRect(0).bottom()) * tppY);
    EXPECT_LT(strip->Clientleft() + strip->ClientWidth(), strip->width() * tppX);
    EXPECT_LT(strip->ClientTop() + strip->ClientHeight(), strip->height() * tppY);

    // Taken at 300 by 200 pixels. After the resize to 320 by 210 the client area must grow by just
    // 20 and 10 pixels, which means that the frame and tab row keep their thickness.
    const int width = strip->ClientWidth();
    const int height = strip->ClientHeight();
    strip->resize(320, 210);
    EXPECT_EQ(strip->ClientWidth(), width + 20 * tppX);
    EXPECT_EQ(strip->ClientHeight(), height + 10 * tppY);
    // Two pixels are less than the frame needs. The client size must stop at 0 and not go
    // negative.
    strip->resize(2, 2);
    EXPECT_EQ(strip->ClientWidth(), 0);
    EXPECT_EQ(strip->ClientHeight(), 0);
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint go on to the widget, so counting does not alter what is
        // drawn.
        return false;
    }
};

template <class Strip>
int paintsAfterWritingTheShownCaption()
{
    QWidget host;
    auto *strip = new Strip(&host);
    strip->setGeometry(0, 0, 300, 120);
    addTabs(*strip, {"per 100g", "per serve"});
    host.resize(320, 140);
    host.show();
    // The -1 fails both comparisons made by the caller, so a window that never appeared cannot
    // pass as a strip that did not repaint.
    if (!QTest::qWaitForWindowExposed(&host))
        return -1;
    // Paints still waiting from showing the window are delivered before the counter is attached;
    // otherwise they would be counted as well.
    QApplication::processEvents();
    PaintCounter counter(barOf(*strip));
    // Trimmed, this equals the caption already shown, so the strip has to compare after trimming
    // to leave the tab alone.
    strip->SetTabCaption(1, QStringLiteral(" per serve "));
    // The second round delivers paints that are only requested while the first one runs.
    QApplication::processEvents();
    QApplication::processEvents();
    return counter.paints;
}

TEST(TabStrip2FramesItsClientArea, ACaptionEqualToTheShownOneLeavesTheTabUntouched)
{
    EXPECT_EQ(paintsAfterWritingTheShownCaption<TabStrip2>(), 0);
    EXPECT_GT(paintsAfterWritingTheShownCaption<CXTabStrip>(), 0) << "the editor's strip always writes";
}

} // namespace
} // namespace TabStripsKeepKeysAndSelectionTest
