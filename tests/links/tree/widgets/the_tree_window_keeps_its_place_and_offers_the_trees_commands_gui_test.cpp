// The "Food/Ingredient Tree" window: a tool window that opens at its design
// size in the middle of the screen the first time, is pulled back onto the
// screen from a place stored on a larger one, stores its outer place in twips
// when it closes and tells its host, holds the tree two pixels in from its
// sides and bottom, and offers the tree's four commands on its context menu.
#include "TreeControlFixture.h"

#include "common/SettingsStore.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "links/tree/widgets/XListFrm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace TheTreeWindowKeepsItsPlaceAndOffersTheTreesCommandsGuiTest {
namespace {

using namespace TreeControlTest;

// Builds an XListFrm on the fixture's host form and checks it as a window: its flags, place,
// closing, layout and menu. Two tests meet it through the settings of this section, one writing a
// place before the window is built, the other reading back what closing stored; both convert with
// the twips per pixel of each axis. Tests that depend on real events show the window and wait
// until it is exposed before they go on.
const QString kSection = QStringLiteral("RelationshipsWindow");

class TreeWindow : public TreeControlFixture {
protected:
    // Places are compared relative to this rectangle's corner, so the tests do not need the screen
    // to start at 0, 0.
    static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }
};

TEST_F(TreeWindow, ItIsASizableToolWindowCalledFoodIngredientTree)
{
    // As a local, the window is destroyed before the form that is its parent, so the form has
    // nothing left to delete.
    XListFrm window(&form);
    EXPECT_EQ(window.objectName(), QStringLiteral("XListFrm"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Food/Ingredient Tree"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool)) << "not in the taskbar";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.parentWidget(), &form) << "owned by its host";
    ASSERT_NE(window.XListCtl(), nullptr);
    EXPECT_EQ(window.XListCtl()->objectName(), QStringLiteral("XListCtl"));
}

TEST_F(TreeWindow, WithoutAStoredPlaceItOpensAtItsDesignSizeCentred)
{
    XListFrm window(&form);
    // The design size is in twips: at 15 twips per pixel, 5205 by 5850 gives 347 by 390 pixels.
    const QSize design = GlobalX::TwipsRectInPixels(&window, QRect(0, 0, 5205, 5850)).size();
    EXPECT_EQ(window.size(), design);
    const QRect screen = Screen();
    // One pixel of slack covers the rounding of an odd difference: (800 - 347) / 2 is 226.5.
    EXPECT_NEAR(window.x() - screen.x(), (screen.width() - design.width()) / 2, 1);
    EXPECT_NEAR(window.y() - screen.y(), (screen.height() - design.height()) / 2, 1);
}

TEST_F(TreeWindow, APlaceFromALargerScreenIsPulledBackOntoThisOne)
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const QRect screen = Screen();
    // The stored corner lies 900 pixels beyond the right edge and 700 below the bottom, so none of
    // the window would be in view if the place were taken as it is.
    for (const auto &[key, value] : {std::pair{"Left", (screen.width() + 900) * tx}, {"Top", (screen.height() + 700) * ty},
                                     {"Width", 300 * tx}, {"Height", 250 * ty}})
        Win32API::WriteSetting(kSection, QString::fromLatin1(key), Variant(int32_t(value)));
    // The place is applied while the window is built, without a show, so the settings must be
    // written before this line.
    XListFrm window(&form);
    // On a screen 800 pixels wide the stored left is 1700 and the window comes back at 780.
    EXPECT_EQ(window.x() - screen.x(), screen.width() - 20) << "20 pixels in from the right edge";
    EXPECT_EQ(window.y() - screen.y(), screen.height() - 55) << "55 pixels up from the bottom";
    EXPECT_EQ(window.size(), QSize(300, 250));
}

TEST_F(TreeWindow, ClosingStoresItsPlaceInTwipsAndTellsTheHost)
{
    // Made with new because the window deletes itself once a close goes through.
    XListFrm *window = new XListFrm(&form);
    QPointer<XListFrm> alive(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->move(50, 40);
    window->resize(260, 330);
    // The window system may apply the new size later, and the outer rectangle read below must
    // already include it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(260, 330); }));
    // Taken now because the window is gone when the stored values are compared.
    const QRect outer = window->frameGeometry();

    // A host that keeps it open once, then lets it go.
    int unloads = 0;
    // The host answers through the reference, so the slot must run during the signal, as a direct
    // connection does.
    QObject::connect(window, &XListFrm::WindowUnloaded, window, [&unloads](bool &cancel) {
        EXPECT_FALSE(cancel) << "the answer starts false";
        // True at the first close and false at the second, so the window stays once and then goes.
        cancel = ++unloads == 1;
    });
    window->close();
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(window->isVisible()) << "the host cancelled";
    window->close();
    EXPECT_EQ(unloads, 2);
    // The window is deleted through a posted event; no event loop runs here, so the event is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "unloaded";

    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const QRect screen = Screen();
    // The outer size is stored, frame included, and the corner is measured from the screen's: a
    // frame 260 pixels wide at 15 twips per pixel is stored as 3900.
    EXPECT_EQ(Win32API::ReadSettingTexts(kSection, {QStringLiteral("Width"), QStringLiteral("Height"),
                                                    QStringLiteral("Left"), QStringLiteral("Top")}),
              (QStringList{QString::number(outer.width() * tx), QString::number(outer.height() * ty),
                           QString::number((outer.left() - screen.x()) * tx), QString::number((outer.top() - screen.y()) * ty)}));
}

TEST_F(TreeWindow, TheTreeFillsTheWindowLessTwoPixelsAtTheSidesAndBottom)
{
    XListFrm window(&form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        QSize window;
        // The width loses 4 pixels and the height 2: 300 by 400 leaves 296 by 398. At 3 by 1 both
        // differences are negative and the size stops at 0.
        QRect tree;
    } cases[] = {
        {QSize(300, 400), QRect(2, 0, 296, 398)},
        {QSize(120, 90), QRect(2, 0, 116, 88)},
        {QSize(3, 1), QRect(2, 0, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << " x " << c.window.height());
        window.resize(c.window);
        // The tree is laid out when the resize event arrives, which may be after resize returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.XListCtl()->geometry() == c.tree; }))
            << window.width() << " x " << window.height();
    }
}

TEST_F(TreeWindow, TheWindowFollowsTheEditorItIsGiven)
{
    OpenCalculated(kPie);
    XListFrm window(&form);
    window.SetDoc(editor);
    EXPECT_EQ(window.Doc(), editor);
    EXPECT_EQ(window.XListCtl()->Editor(), editor);
    EXPECT_EQ(window.XListCtl()->Grid()->Model()->TextMatrix(1, 0), QStringLiteral("Apple pie is composed from:"));
    window.SetNutId(-2);
    EXPECT_EQ(window.XListCtl()->NutId(), 0) << "a negative id given directly is the weight";
    window.SetDoc(nullptr);
    // Without an editor even the heading row is gone.
    EXPECT_EQ(window.XListCtl()->Grid()->Model()->Rows(), 0);
    window.DisableUI();
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(window.XListCtl()->isEnabled());
}

TEST_F(TreeWindow, TheContextMenuOffersTheTreesFourCommands)
{
    OpenCalculated(kPie);
    XListFrm window(&form);
    window.SetDoc(editor);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu *menu = window.ContextMenu();
    QStringList names;
    for (QAction *action : menu->actions())
        names << action->objectName();
    // The order matters beyond looks, because the actions are triggered by position below.
    EXPECT_EQ(names, (QStringList{"Copy", "Save", "PageSetup", "Print"}));

    // A right click on the tree brings the menu up.
    GridView *grid = window.XListCtl()->Grid();
    // Qt delivers mouse-borne events of a scroll area to its viewport, so the event is sent there,
    // with both the local and the global point.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), grid->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(grid->viewport(), &click);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // An open popup takes the input, so it is closed before the actions are triggered directly.
    menu->hide();

    QGuiApplication::clipboard()->clear();
    menu->actions().at(0)->trigger();
    // This test selects no nutrient, and the second heading is then NUT.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Food/Recipe\tNUT\nApple pie")));

    QStringList saveAsked;
    // The runner refers to a local list and is good for this test only; its null path cancels, so
    // Save writes nothing.
    IngredientTree::TreeSaveFileDialog::SetRunner([&saveAsked](const IngredientTree::TreeSaveFileDialog &d, QWidget *) {
        saveAsked << d.DialogTitle;
        return QString();
    });
    menu->actions().at(1)->trigger();
    EXPECT_EQ(saveAsked, QStringList{QStringLiteral("Save As")});

    menu->actions().at(2)->trigger();
    menu->actions().at(3)->trigger();
    ASSERT_EQ(printers->dialogs.size(), 2u);
    EXPECT_EQ(printers->dialogs[0].kind, QStringLiteral("PageSetup"));
    EXPECT_EQ(printers->dialogs[1].kind, QStringLiteral("Printer"));
    // Two dialogs but one job, as page setup prints nothing.
    EXPECT_EQ(printers->jobs.size(), 1u);
}

} // namespace
} // namespace TheTreeWindowKeepsItsPlaceAndOffersTheTreesCommandsGuiTest
