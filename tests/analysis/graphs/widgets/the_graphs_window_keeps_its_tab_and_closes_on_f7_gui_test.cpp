// The Graphs window: its tabs for a recipe and for a diet record, the key kept
// when they are rebuilt, the remembered tab, F7 and Esc that close it (Shift+F7
// does not), and a graph named "PRINT" that keeps its own settings.
#include "GraphWidgetFixture.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphForm.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace the_graphs_window_keeps_its_tab {

using namespace GraphWidgetTest;

// Drives a GraphForm over a fake editor and reads back its tab keys, selected key, graph mode and
// stored settings. A test sets the document type where it matters, then gets its window from Open,
// or builds it by hand when something must be set before the first refresh. The window is held by
// a QPointer, since closing it leads to its deletion and both the tests and TearDown must tell a
// live window from one that is gone. TearDown deletes the window while the editor it points to
// still exists.
class GraphsWindow : public ::testing::Test {
protected:
    void Open()
    {
        window = new GraphForm(&editor, nullptr);
        window->Refresh2();
    }
    // Closing may already have queued the window's deletion; deleting it here at once also drops
    // its pending events. If the window has gone, the QPointer is null and the delete does
    // nothing.
    void TearDown() override
    {
        if (window)
            window->close();
        delete window.data();
    }
    // Puts a new document in the editor but does not tell the window, so an open window shows the
    // change only after its next Refresh2.
    void SetDocType(int type)
    {
        editor.document = std::make_shared<DocumentClass>();
        editor.document->setDataProperty(QStringLiteral("DocType"), Variant(type));
    }
    // Reads the keys from the tab data in tab order, not from the labels, which can differ: the
    // key SDTMIN is labelled "Min.SDT".
    QStringList Keys() const
    {
        QStringList keys;
        for (int i = 0; i < window->TabStrip()->count(); ++i)
            keys << window->TabStrip()->tabData(i).toString();
        return keys;
    }

    SettingsSandbox sandbox;
    FakeEditor editor;
    QPointer<GraphForm> window;
};

TEST_F(GraphsWindow, ARecipeHasTwoTabsAndADietRecordTenKeepingTheChosenKey)
{
    SetDocType(1);
    Open();
    EXPECT_EQ(Keys(), (QStringList{QStringLiteral("PFCA"), QStringLiteral("PMS")}));
    EXPECT_EQ(window->SelectedKey(), QStringLiteral("PFCA"));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    // This pointer is used again after the document changes, so the test relies on Refresh2
    // refilling the same strip.
    QTabBar *tabs = window->TabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    EXPECT_EQ(window->SelectedKey(), QStringLiteral("PMS"));
    EXPECT_EQ(window->Graph()->GraphMode(), QStringLiteral("PMS"));
    EXPECT_EQ(SettingsSandbox::Stored(QStringLiteral("Graphs\\Window"), QStringLiteral("CurrentTabKey")),
              QStringLiteral("PMS"));

    SetDocType(2);
    window->Refresh2();
    EXPECT_EQ(Keys(), (QStringList{"EAR", "AI", "RDI", "UL", "SDTMIN", "SDTMAX", "MINGOAL", "MAXGOAL", "PFCA", "PMS"}));
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("Min.SDT"));
    // PMS has moved from index 1 to index 9. Had the index been kept instead of the key, the
    // selection would now be AI.
    EXPECT_EQ(window->SelectedKey(), QStringLiteral("PMS")) << "the key selected before";
    EXPECT_EQ(window->Graph()->GraphMode(), QStringLiteral("PMS"));

    // A second refresh of the same kind of document rebuilds nothing.
    tabs->setTabText(0, QStringLiteral("mark"));
    window->Refresh2();
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("mark"));
    EXPECT_EQ(window->SelectedKey(), QStringLiteral("PMS"));
}

TEST_F(GraphsWindow, TheRememberedTabIsChosenForADietRecordOnly)
{
    Win32API::WriteSetting(QStringLiteral("Graphs\\Window"), QStringLiteral("CurrentTabKey"), Variant(QStringLiteral("RDI")));
    SetDocType(2);
    Open();
    EXPECT_EQ(window->SelectedKey(), QStringLiteral("RDI"));
    EXPECT_EQ(window->Graph()->GraphMode(), QStringLiteral("RDI"));
    EXPECT_TRUE(window->Graph()->IsShowGraph());
    window->close();

    SetDocType(1);
    // The remembered key RDI has no tab for a recipe, so the first tab is selected.
    Open();
    EXPECT_EQ(window->SelectedKey(), QStringLiteral("PFCA"));
}

TEST_F(GraphsWindow, F7AndEscCloseItButShiftF7DoesNot)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } cases[] = {{Qt::Key_F7, Qt::ShiftModifier, false}, {Qt::Key_F7, Qt::ControlModifier, false},
                 {Qt::Key_F7, Qt::NoModifier, true}, {Qt::Key_Escape, Qt::NoModifier, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QTest::toString(c.key));
        Open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        // The spy has to exist before the key is pressed, or the signal would be missed.
        QSignalSpy unloaded(window.data(), &ToolWindow::Unloaded);
        // The form sees the key before the control that has the focus.
        window->TabStrip()->setFocus();
        QTest::keyClick(window->TabStrip(), c.key, c.modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(unloaded.count(), c.closes ? 1 : 0);
        if (c.closes) {
            // processEvents does not carry out deferred deletions, so they are sent explicitly
            // before the pointer is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(window.isNull()) << "closed and gone";
            EXPECT_FALSE(SettingsSandbox::Stored(QStringLiteral("Graphs\\Window"), QStringLiteral("Width")).isEmpty());
        } else {
            EXPECT_TRUE(window->isVisible());
            // The next round's Open overwrites the pointer, so a window that ignored its key is
            // closed here first.
            window->close();
        }
    }
}

TEST_F(GraphsWindow, AGraphNamedPrintKeepsItsSettingsUnderPrint)
{
    // Open is not used, because the name must be set before the first Refresh2.
    window = new GraphForm(&editor, nullptr);
    window->Graph()->setRegName(QStringLiteral("PRINT"));
    window->Refresh2();
    ASSERT_EQ(window->SelectedKey(), QStringLiteral("EAR"));
    window->Graph()->Run(GraphCommand::BarVertical);
    EXPECT_EQ(SettingsSandbox::Stored(QStringLiteral("Graphs\\PRINT\\EAR"), QStringLiteral("GraphStyle")),
              QStringLiteral("0"));
    EXPECT_TRUE(SettingsSandbox::Stored(QStringLiteral("Graphs\\EAR"), QStringLiteral("GraphStyle")).isEmpty());
}

TEST_F(GraphsWindow, TheFirstOpeningIsNearTheLowerRightCorner)
{
    Open();
    // The outer size is the window's once it is shown with its frame.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int tx = Win32API::TwipsPerPixelX();
    const QRect frame = window->frameGeometry();
    const int screenWidth = screen.width() * tx;
    ASSERT_EQ(screenWidth, 12000) << "the offscreen screen is 800 pixels wide";
    // 11520 twips wide, 400 twips from the right edge (to the pixel).
    EXPECT_EQ(frame.width() * tx, 11520);
    // The target is 80 twips. At 15 twips to the pixel (12000 / 800) that is 5.33 pixels, which no
    // whole pixel meets, so one pixel of difference is allowed; the width, 11520 / 15 = 768
    // pixels, is exact.
    EXPECT_NEAR(frame.x() * tx, 12000 - 11520 - 400, tx);
}

} // namespace the_graphs_window_keeps_its_tab
