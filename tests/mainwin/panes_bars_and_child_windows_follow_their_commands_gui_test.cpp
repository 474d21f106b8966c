// The main window's panes, bars and tool windows as the user drives them: the
// View menu's toggles and the settings they store, the splitter drag and its
// limits, the tool windows whose own close clears their command and button, the
// query view, and the status text's developer counters.
#include "ReportFakes.h"
#include "../dbcontrol/DBControlTestSupport.h"

#include "analysis/graphs/widgets/GraphForm.h"
#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labelediting/widgets/LabelForm.h"
#include "links/tree/widgets/XListFrm.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "reports/PrinterCatalogue.h"
#include "support/HelpWindows.h"
#include "nutrients/composition/CalculationFlags.h"
#include "nutrients/model/Nutrients.h"
#include "foods/widgets/FoodList2.h"
#include "pickers/widgets/QueryCtrl.h"
#include "ui/controls/ResizerBar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace panes_bars_and_child_windows_follow_their_commands_gui_test {
namespace {

// The group that every setting in these tests is read from and written to.
const QString kWindow = QStringLiteral("Window");

// Gives each test a shown main window of its own on a private copy of a shipped template, with a
// fake printer list. Much of what the tests touch is global (recorded messages, the current
// nutrients, the printer catalogue, the database path), so it is set before the window is built
// and much of it is put back in TearDown.
class Panes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages are recorded globally; one left by an earlier test would upset the printer
        // test, which expects exactly one.
        GlobalX::ClearRecordedMessages();
        CurrentNutrients.reset();
        SetPrinterCatalogue(printers_);
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_.Path(QStringLiteral("Kitchen.CXB"));
        ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        // QFile::copy carries the source's permissions over, so a read-only template would give a
        // read-only copy.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        GlobalX::SetDatabasePath(path);
        window_ = new MainWin;
        // The main toolbar's buttons by their keys, as the menus side makes them.
        auto *toolbar = window_->addToolBar(QStringLiteral("Toolbar"));
        toolbar->setObjectName(QStringLiteral("Toolbar"));
        // The object names are the keys that Button() looks up, so they have to match the keys the
        // tests use.
        for (const char *key : {"ANALYSISPANE", "Graphs", "Analyses", "Label", "Query"})
            toolbar->addAction(QString::fromLatin1(key))->setObjectName(QString::fromLatin1(key));
        bool success = false;
        window_->Init(success, false);
        ASSERT_TRUE(success);
        // A fixed size keeps the splitter tests' start of 2400 twips (160 pixels) and their 40 and
        // 600 unit moves well inside the client area.
        window_->resize(960, 672);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void TearDown() override
    {
        // The window goes first, while the fake printers and the database folder still exist. If
        // SetUp stopped before making it, the pointer is null and delete does nothing.
        delete window_;
        // No event loop runs between tests, so objects waiting on deleteLater are destroyed here
        // and not during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPrinterCatalogue(nullptr);
        CurrentNutrients.reset();
        IngredientTreeOpen = false;
    }

    QAction *Command(const QString &name) const { return window_->Command(name); }
    QAction *Button(const QString &key) const
    {
        return window_->ToolbarButton(QStringLiteral("Toolbar"), key);
    }
    ResizerBar *Resizer() const { return window_->findChild<ResizerBar *>(QStringLiteral("CBResizer")); }
    // Finds a child by object name at any depth and gives null when there is none.
    QWidget *Pane(const QString &name) const { return window_->findChild<QWidget *>(name); }

    // The test keeps a share of the catalogue handed over in SetUp, so it can change the printers
    // while the window is open.
    std::shared_ptr<ReportTest::FakePrinterCatalogue> printers_ =
        std::make_shared<ReportTest::FakePrinterCatalogue>(QStringList{QStringLiteral("PDF")});
    DBControlTest::DatabaseFolder folder_;
    // Clears itself when the window is deleted.
    QPointer<MainWin> window_;
};

TEST_F(Panes, TheClientAreaHoldsTheNavigationPaneTheSplitterAndTheEditorSideBySide)
{
    QWidget *view = Pane(QStringLiteral("DBView"));
    QWidget *doc = Pane(QStringLiteral("Doc"));
    ASSERT_TRUE(view && doc && Resizer());
    EXPECT_EQ(view->x(), 4) << "four pixels from the edge";
    // The pane starts at 4 and ends where the splitter begins: with the splitter at 160 it is 156
    // wide.
    EXPECT_EQ(view->width(), Resizer()->x() - 4);
    EXPECT_EQ(doc->x(), Resizer()->x() + Resizer()->width());
    EXPECT_EQ(doc->x() + doc->width() + 4, window_->centralWidget()->width());
    EXPECT_EQ(doc->y(), 4);
    // Four pixels are left free above and four below.
    EXPECT_EQ(doc->height(), window_->centralWidget()->height() - 8);
    EXPECT_TRUE(Pane(QStringLiteral("CXPrinter"))->isHidden());
    EXPECT_TRUE(Pane(QStringLiteral("QueryCtrl"))->isHidden());
    EXPECT_EQ(window_->statusBar()->objectName(), QStringLiteral("StatusBar"));
    // Panel 1 takes the width less 500 twips when no other panel needs room.
    EXPECT_EQ(window_->findChild<QLabel *>(QStringLiteral("StatusMsg"))->maximumWidth(),
              qRound((window_->centralWidget()->width() * 15 - 500) / 15.0));
}

TEST_F(Panes, BarTogglesHideTheirBarAndStoreTheSettingAtOnce)
{
    // One bar: its command, the setting it stores, the handler that toggles it and a way to ask
    // the window whether the bar shows.
    struct Toggle {
        const char *command;
        const char *setting;
        void (MainWin::*handler)();
        std::function<bool(MainWin *)> shown;
    };
    const Toggle toggles[] = {
        {"ExplorerBarCmd", "ContentsBar", &MainWin::ExplorerBarCmd_Click,
         [](MainWin *w) { return !w->View()->isHidden(); }},
        {"StatusBarCmd", "StatusBar", &MainWin::StatusBarCmd_Click,
         [](MainWin *w) { return !w->statusBar()->isHidden(); }},
        {"ToolBarCmd", "ToolBar", &MainWin::ToolBarCmd_Click,
         [](MainWin *w) { return !w->findChild<QToolBar *>(QStringLiteral("Toolbar"))->isHidden(); }},
        {"MenuBarCmd", "MenuBar", &MainWin::MenuBarCmd_Click, [](MainWin *) { return true; }},
    };
    for (const Toggle &t : toggles) {
        SCOPED_TRACE(t.command);
        const QString setting = QString::fromLatin1(t.setting);
        ASSERT_TRUE(Command(QString::fromLatin1(t.command)));
        // Each command has to start checked, since the first handler call is taken to be the one
        // that turns the bar off.
        ASSERT_TRUE(Command(QString::fromLatin1(t.command))->isChecked());
        (window_->*t.handler)();
        EXPECT_FALSE(Command(QString::fromLatin1(t.command))->isChecked());
        // The default passed is the opposite of the value expected, here and after the second
        // toggle, so a setting that was never written fails the check.
        EXPECT_FALSE(Win32API::ReadSettingBool(kWindow, setting, true));
        // The menu bar's entry always answers true for shown, so its hidden state can't be asked
        // for here.
        if (setting != QStringLiteral("MenuBar")) {
            EXPECT_FALSE(t.shown(window_));
        }
        (window_->*t.handler)();
        EXPECT_TRUE(Command(QString::fromLatin1(t.command))->isChecked());
        EXPECT_TRUE(Win32API::ReadSettingBool(kWindow, setting, false));
        EXPECT_TRUE(t.shown(window_));
    }
    EXPECT_TRUE(Command(QStringLiteral("MenuBarCmd"))->isVisible() == false) << "reached only through its setting";
}

TEST_F(Panes, WithoutTheNavigationPaneTheEditorSpansTheWidth)
{
    window_->ExplorerBarCmd_Click();
    QWidget *doc = Pane(QStringLiteral("Doc"));
    EXPECT_TRUE(Resizer()->isHidden());
    EXPECT_EQ(doc->x(), 4);
    // With the pane and the splitter gone, only the two margins of 4 come off the width.
    EXPECT_EQ(doc->width(), window_->centralWidget()->width() - 8);
}

TEST_F(Panes, TheStatusBarsHeightGoesToThePanesAtOnce)
{
    QWidget *doc = Pane(QStringLiteral("Doc"));
    const int before = doc->height();
    // Measured while the bar is still showing, as this is the height the panes must gain and then
    // give back.
    const int bar = window_->statusBar()->height();
    window_->StatusBarCmd_Click();
    // Lets the posted layout events run before the editor is measured again.
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->height(), before + bar);
    window_->StatusBarCmd_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->height(), before);
}

TEST_F(Panes, TheViewCommandsToggleByTheirShortcuts)
{
    // Qt matches a window's shortcuts only while that window is active.
    window_->activateWindow();
    QTest::keyClick(window_, Qt::Key_F6);
    EXPECT_FALSE(Command(QStringLiteral("ExplorerBarCmd"))->isChecked());
    EXPECT_TRUE(window_->View()->isHidden());
    QTest::keyClick(window_, Qt::Key_F6);
    EXPECT_TRUE(Command(QStringLiteral("ExplorerBarCmd"))->isChecked());
    EXPECT_FALSE(window_->View()->isHidden());

    // The starting state is read and not assumed, so the test holds whichever way the summary
    // begins.
    const bool summary = window_->Doc()->ShowSummary();
    QTest::keyClick(window_, Qt::Key_F8);
    EXPECT_EQ(window_->Doc()->ShowSummary(), !summary);
    QTest::keyClick(window_, Qt::Key_F8);
    EXPECT_EQ(window_->Doc()->ShowSummary(), summary);

    QTest::keyClick(window_, Qt::Key_F7);
    EXPECT_TRUE(window_->IsGraphWindowOpen());
    EXPECT_TRUE(Command(QStringLiteral("ViewGraphs"))->isChecked());
}

TEST_F(Panes, TogglingTheAnalysisPaneTwiceLeavesItAsItWas)
{
    const bool before = window_->Doc()->ShowSummary();
    window_->AnalysesPaneCmd_Click();
    EXPECT_EQ(window_->Doc()->ShowSummary(), !before);
    EXPECT_EQ(Command(QStringLiteral("AnalysesPaneCmd"))->isChecked(), !before);
    window_->AnalysesPaneCmd_Click();
    EXPECT_EQ(window_->Doc()->ShowSummary(), before);
    EXPECT_EQ(Command(QStringLiteral("AnalysesPaneCmd"))->isChecked(), before);

    // The button is given a state and not flipped, so it must follow in both directions whatever
    // the clicks above left behind.
    for (bool shown : {true, false, true}) {
        window_->SyncAnalysisPaneButton(shown);
        EXPECT_EQ(Button(QStringLiteral("ANALYSISPANE"))->isChecked(), shown);
    }
}

// Splitter drags in twips (15 a pixel here): the bar's Left before, the mouse's
// travel, and where the bar and the stored SW end.
TEST_F(Panes, SplitterDragsStopAtTheEdges)
{
    // Pixel sizes are turned into twips to match the units of the table below.
    const int clientWidth = window_->centralWidget()->width() * 15;
    const int barWidth = Resizer()->width() * 15;
    struct Drag {
        const char *name;
        short button;
        int startLeft;
        float travel;
        int expectedLeft;
    };
    // The bar starts at 2400 / 15 = 160 pixels. A travel of 600 ends at 3000, pixel 200. A travel
    // of -3000 would give -600, is held at 20, and lands on pixel 1, or 15 twips. For the right
    // edge, a client of 14400 and a bar of 60 leave 14320, or 954.67 pixels, so the bar stops at
    // pixel 955, or 14325 twips.
    const Drag drags[] = {
        {"right by 600", 1, 2400, 600, 3000},
        {"left past the edge stops at 20 (a pixel and a third: 1 pixel)", 1, 2400, -3000, 15},
        {"right past the limit stops there", 1, 2400, 100000,
         qRound((clientWidth - barWidth - 20) / 15.0) * 15},
        {"the right button moves nothing", 2, 2400, 600, 2400},
    };
    for (const Drag &d : drags) {
        SCOPED_TRACE(d.name);
        // A marker that no drag can produce, so a drag that stores nothing can be told from one
        // that stores a position.
        Win32API::WriteSetting(kWindow, QStringLiteral("SW"), Variant(QStringLiteral("unset")));
        Resizer()->move(d.startLeft / 15, Resizer()->y());
        // The press at 30 is the point the travel is measured from; the bar moves by the
        // difference between the two mouse positions, not to the mouse position itself.
        window_->CBResizer_MouseDown(d.button, 0, 30, 10);
        window_->CBResizer_MouseMove(d.button, 0, 30 + d.travel, 10);
        // Checked before the release: the bar follows the mouse during the drag, while the setting
        // and the panes are checked only once the button is up.
        EXPECT_EQ(Resizer()->x() * 15, d.expectedLeft);
        window_->CBResizer_MouseUp(d.button, 0, 30 + d.travel, 10);
        const QString stored = Win32API::ReadSetting(kWindow, QStringLiteral("SW"), Variant(QString()),
                                                     Win32API::SettingType::Text);
        if (d.button == 1) {
            EXPECT_EQ(stored.toInt(), d.expectedLeft);
            // The pane ends at the splitter and starts at 4, so with the bar at pixel 1 the
            // difference is -3 and the width is held at 0.
            EXPECT_EQ(window_->View()->width(), std::max(0, Resizer()->x() - 4)) << "the panes follow on release";
        } else {
            EXPECT_EQ(stored, QStringLiteral("unset")) << "nothing saved";
        }
    }
}

TEST_F(Panes, ReleasingTheSplitterLeftOfTheWindowStoresZero)
{
    // Only the release is sent, with no press or move before it, so the position is corrected by
    // the release handler itself and not by the limits of a drag.
    Resizer()->move(-3, Resizer()->y());
    window_->CBResizer_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(Resizer()->x(), 0);
    // The default of -1 tells a stored 0 from a setting that is absent.
    EXPECT_EQ(Win32API::ReadSettingLong(kWindow, QStringLiteral("SW"), -1), 0);
    EXPECT_EQ(window_->View()->width(), 0) << "never a negative width";
}

// The same drag through real mouse events, which also proves that the bar's events reach the
// window's handlers. From pixel 160 it would end at 200, store 3000 and leave the pane 196 wide.
TEST_F(Panes, TheUserDragsTheSplitterWithTheMouse)
{
    const int before = Resizer()->x();
    const QPoint grip(1, 20);
    QTest::mousePress(Resizer(), Qt::LeftButton, Qt::NoModifier, grip);
    // Built by hand so that it states the left button as held: NoButton is the button that
    // changed, which for a move is none, and LeftButton is the state during the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 0)), Resizer()->mapToGlobal(QPointF(grip + QPoint(40, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Resizer(), &move);
    // Positions are relative to the bar. The bar has moved 40 pixels with the pointer, so the
    // pointer is over the same grip point again.
    QTest::mouseRelease(Resizer(), Qt::LeftButton, Qt::NoModifier, grip);
    EXPECT_EQ(Resizer()->x(), before + 40);
    EXPECT_EQ(Win32API::ReadSettingLong(kWindow, QStringLiteral("SW"), -1), (before + 40) * 15);
    EXPECT_EQ(window_->View()->width(), before + 40 - 4);
}

// Each tool window: its command, its member and its toolbar button.
struct ToolWindowCase {
    const char *command;
    // Null for a window that has no toolbar button; the tests then skip the button checks.
    const char *button;
    void (MainWin::*open)();
    // Asks the main window afresh at each call, so it shows whether the window has let go of a
    // tool that was closed.
    std::function<QWidget *(MainWin *)> member;
};

// Shared by the three tests that open and close the tool windows. Each handler is a toggle: the
// first call opens the window, the next one closes it.
const ToolWindowCase kToolWindows[] = {
    {"ViewGraphs", "Graphs", &MainWin::ViewGraphs_Click, [](MainWin *w) -> QWidget * { return w->GraphWindow(); }},
    {"ViewReports", "Label", &MainWin::ViewReports_Click, [](MainWin *w) -> QWidget * { return w->LabelWindow(); }},
    {"ViewAnalyser", "Analyses", &MainWin::ViewAnalyser_Click,
     [](MainWin *w) -> QWidget * { return w->TreeWindow(); }},
    {"ViewDynamicHelp", nullptr, &MainWin::ViewDynamicHelp_Click,
     [](MainWin *w) -> QWidget * { return w->DynamicHelpWindow(); }},
};

TEST_F(Panes, AToolWindowsOwnCloseClearsItsCheckMarkAndButton)
{
    for (const ToolWindowCase &c : kToolWindows) {
        SCOPED_TRACE(c.command);
        (window_->*c.open)();
        QWidget *tool = c.member(window_);
        ASSERT_TRUE(tool);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(tool->parentWidget(), window_.data()) << "owned by the main window";
        EXPECT_TRUE(Command(QString::fromLatin1(c.command))->isChecked());
        if (c.button) {
            EXPECT_TRUE(Button(QString::fromLatin1(c.button))->isChecked());
        }
        // The global flag belongs to this one window; the check after the close expects it to be
        // off for all of them.
        if (QString::fromLatin1(c.command) == QStringLiteral("ViewAnalyser")) {
            EXPECT_TRUE(IngredientTreeOpen);
        }

        // Closes the tool itself, as its own close button would, so the main window has to learn
        // of it. The member, the check mark and the button are checked at once, with no events
        // processed in between.
        tool->close();
        EXPECT_EQ(c.member(window_), nullptr);
        EXPECT_FALSE(Command(QString::fromLatin1(c.command))->isChecked());
        if (c.button) {
            EXPECT_FALSE(Button(QString::fromLatin1(c.button))->isChecked());
        }
        EXPECT_FALSE(IngredientTreeOpen);
    }
}

TEST_F(Panes, TheCommandClosesTheWindowItOpened)
{
    for (const ToolWindowCase &c : kToolWindows) {
        SCOPED_TRACE(c.command);
        (window_->*c.open)();
        // A guarded pointer, because the tool may be destroyed below and a plain pointer could not
        // be tested after that.
        QPointer<QWidget> tool = c.member(window_);
        ASSERT_TRUE(tool);
        (window_->*c.open)();
        EXPECT_EQ(c.member(window_), nullptr);
        EXPECT_FALSE(Command(QString::fromLatin1(c.command))->isChecked());
        if (c.button) {
            EXPECT_FALSE(Button(QString::fromLatin1(c.button))->isChecked());
        }
        // Delivers a pending deleteLater, which would otherwise wait for an event loop; only then
        // can the tool be expected to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tool.isNull()) << "unloaded";
    }
    EXPECT_FALSE(IngredientTreeOpen);
}

TEST_F(Panes, TheWindowsCloseClosesEveryToolWindow)
{
    // Filled in the order of kToolWindows, so index i in the loop below names the same window in
    // both.
    std::vector<QPointer<QWidget>> tools;
    for (const ToolWindowCase &c : kToolWindows) {
        (window_->*c.open)();
        // Unlike the tests above, this one has all the tool windows open together before any is
        // closed.
        tools.emplace_back(c.member(window_));
    }
    window_->CloseToolWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(kToolWindows[i].command);
        EXPECT_TRUE(tools[i].isNull());
        EXPECT_EQ(kToolWindows[i].member(window_), nullptr);
        EXPECT_FALSE(Command(QString::fromLatin1(kToolWindows[i].command))->isChecked());
    }
    EXPECT_FALSE(IngredientTreeOpen);
}

TEST_F(Panes, MinimisingHidesTheToolWindowsAndAnnouncesTheState)
{
    // The spy has to be connected before the window is minimised, or the announcement is missed.
    QSignalSpy resized(CreateAppEventHub(), &AppEvents::MainWindowResized);
    window_->ViewGraphs_Click();
    // Taken before minimising, to show that the editor isn't laid out again for a minimised
    // window.
    const QRect editor = window_->Doc()->geometry();
    window_->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window_->GraphWindow()->isVisible());
    ASSERT_FALSE(resized.isEmpty());
    // Only the last announcement counts, as changing the state may send more than one. Its first
    // argument carries the window state as a 16-bit number.
    EXPECT_EQ(resized.last().at(0).value<int16_t>(), int16_t(Qt::WindowMinimized));
    EXPECT_EQ(window_->Doc()->geometry(), editor) << "nothing moves";
    window_->showNormal();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window_->GraphWindow()) << "hidden, never closed";
    EXPECT_TRUE(window_->GraphWindow()->isVisible());
    EXPECT_TRUE(Command(QStringLiteral("ViewGraphs"))->isChecked());
}

// Goes through the QAction and not the handler. Qt flips a checkable action's mark before it emits
// triggered, so this shows that the mark still agrees with the window when the handler is done and
// isn't flipped a second time.
TEST_F(Panes, TheMenuCommandOpensAToolWindow)
{
    Command(QStringLiteral("ViewGraphs"))->trigger();
    ASSERT_TRUE(window_->GraphWindow());
    EXPECT_TRUE(window_->IsGraphWindowOpen());
    EXPECT_TRUE(Command(QStringLiteral("ViewGraphs"))->isChecked());
    Command(QStringLiteral("ViewGraphs"))->trigger();
    EXPECT_FALSE(window_->IsGraphWindowOpen());
    EXPECT_FALSE(Command(QStringLiteral("ViewGraphs"))->isChecked());
}

TEST_F(Panes, WithNoPrinterTheLabelWindowDoesNotOpen)
{
    // Empties the list the installed catalogue already uses; the window needs no new catalogue to
    // see the change.
    printers_->printers.clear();
    window_->ViewReports_Click();
    EXPECT_EQ(window_->LabelWindow(), nullptr);
    EXPECT_FALSE(Command(QStringLiteral("ViewReports"))->isChecked());
    EXPECT_FALSE(Button(QStringLiteral("Label"))->isChecked());
    // An ASSERT, because front() on an empty list is undefined. The count relies on SetUp having
    // cleared the messages.
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages().front().text, QStringLiteral("No printer is installed."));
    EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Critical);

    // Taking the fake away brings back the built-in catalogue, which must offer "PDF" by itself.
    SetPrinterCatalogue(nullptr);
    EXPECT_TRUE(InstalledPrinterCatalogue().PrinterNames().contains(QStringLiteral("PDF")))
        << "a PDF file counts as a printer";
}

TEST_F(Panes, TheQueryViewTakesTheEditorsPlaceAndHidesTheToolWindows)
{
    // Graphs and the analyser are opened and the label window is not, so the way back can show
    // that only the windows that were open return.
    window_->ViewGraphs_Click();
    window_->ViewAnalyser_Click();
    auto *query = window_->findChild<QueryCtrl *>(QStringLiteral("QueryCtrl"));
    ASSERT_TRUE(query);

    window_->ViewQuery_Click();
    EXPECT_TRUE(window_->IsQueryView());
    EXPECT_EQ(query->ActiveDB(), window_->DB()->DBClass()) << "bound to the open database on the way in";
    EXPECT_FALSE(query->isHidden());
    EXPECT_TRUE(window_->Doc()->isHidden());
    EXPECT_TRUE(window_->View()->isHidden());
    EXPECT_TRUE(Resizer()->isHidden());
    EXPECT_TRUE(Button(QStringLiteral("Query"))->isChecked());
    EXPECT_FALSE(window_->GraphWindow()->isVisible()) << "hidden, not closed";
    EXPECT_FALSE(window_->TreeWindow()->isVisible());
    // All three buttons are off and unchecked in the query view, even though two of their windows
    // still exist behind it.
    for (const char *key : {"Graphs", "Analyses", "Label"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Button(QString::fromLatin1(key))->isEnabled());
        EXPECT_FALSE(Button(QString::fromLatin1(key))->isChecked());
    }

    // The same handler leaves the view: the hidden tool windows show again and their buttons get
    // their check marks back from them.
    window_->ViewQuery_Click();
    EXPECT_FALSE(window_->IsQueryView());
    EXPECT_TRUE(query->isHidden());
    EXPECT_EQ(query->ActiveDB(), window_->DB()->DBClass()) << "leaving keeps it initialised";
    EXPECT_FALSE(window_->Doc()->isHidden());
    EXPECT_TRUE(window_->GraphWindow()->isVisible());
    EXPECT_TRUE(window_->TreeWindow()->isVisible());
    EXPECT_TRUE(Button(QStringLiteral("Graphs"))->isChecked());
    EXPECT_TRUE(Button(QStringLiteral("Analyses"))->isChecked());
    // The label window was never opened, so its button stays unchecked.
    EXPECT_FALSE(Button(QStringLiteral("Label"))->isChecked());
    // A food record shows no Label button; a hidden action answers disabled.
    EXPECT_EQ(Button(QStringLiteral("Label"))->isEnabled(), Button(QStringLiteral("Label"))->isVisible());

    // Each time it is turned on it searches again with the name box's text.
    query->FoodsLB()->setFilter(QStringLiteral("left over"));
    window_->ViewQuery_Click();
    EXPECT_EQ(query->FoodsLB()->Filter(), QString()) << "each time it is turned on";
}

TEST_F(Panes, TheViewMenusWindowCommandsAreOffInTheQueryView)
{
    // The commands' enabled states are worked out when the menu opens, so this call is repeated
    // after the view changes. The check here shows that the command was on beforehand, so that
    // being off later is the query view's doing.
    window_->ViewMenu_Click();
    EXPECT_TRUE(Command(QStringLiteral("ViewGraphs"))->isEnabled());
    window_->ViewQuery_Click();
    window_->ViewMenu_Click();
    for (const char *name : {"ExplorerBarCmd", "ViewAnalyser", "ViewDynamicHelp", "ViewGraphs", "ViewReports"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Command(QString::fromLatin1(name))->isEnabled());
    }
}

TEST_F(Panes, SaveOnAReadOnlyDocumentTakesTheSaveAsRoute)
{
    for (bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly);
        bool cancel = false;
        {
            // The second pass starts with the first pass's unsaved document still open; a question
            // about its changes is answered No. The scope ends this answer before the save below
            // sets up its own.
            CommonTest::AnswerBoxes dropChanges(GlobalX::Msg::ResultNo);
            window_->CreateNew(11, cancel);
        }
        ASSERT_FALSE(cancel);
        window_->Doc()->setProperties(QStringLiteral("IsReadOnly"), Variant(readOnly));
        // Gives the new document a name to be saved under.
        window_->Doc()->NameBox()->setText(QStringLiteral("Soup"));
        QStringList dialogs;
        // A modal dialog would hold SaveCmd_Click until someone closed it. The timer still fires
        // in the dialog's own event loop, notes the dialog's name and rejects it, so the test goes
        // on.
        QTimer reject;
        QObject::connect(&reject, &QTimer::timeout, [&dialogs] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                dialogs << dialog->objectName();
                dialog->reject();
            }
        });
        reject.start(20);
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultCancel);
        window_->SaveCmd_Click();
        // A writable document must save with no dialog and no message box; a read-only one must
        // bring up at least one of them.
        EXPECT_EQ(dialogs.isEmpty() && boxes.boxes.empty(), !readOnly) << dialogs.join(u',').toStdString();
        // The read-only document stays new because the way out through the dialog or box was
        // cancelled; the writable one stops being new once it is saved.
        EXPECT_EQ(window_->Doc()->isnew(), readOnly) << "saved in place only when it may be written";
    }
}

TEST_F(Panes, TheStatusTextCarriesTheCountersOnlyForDevelopersAndTheStressTest)
{
    struct Run {
        bool developer;
        bool stress;
        bool counters;
    };
    // Neither flag, then each one alone: either is enough to bring the counters.
    for (const Run r : {Run{false, false, false}, Run{true, false, true}, Run{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << r.developer << r.stress);
        DebugMod::DeveloperMode = r.developer;
        DebugMod::StressTestRunning = r.stress;
        window_->SetStatusMsg(QStringLiteral("Saving"));
        const QString text = window_->findChild<QLabel *>(QStringLiteral("StatusMsg"))->text();
        if (r.counters) {
            // The counters follow the message with nothing between them, so "Saving" becomes
            // "SavingRSCount=" and a number. The numbers depend on what is open, so only the
            // labels are checked.
            EXPECT_TRUE(text.startsWith(QStringLiteral("SavingRSCount="))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("; DBCount="))) << text.toStdString();
        } else {
            EXPECT_EQ(text, QStringLiteral("Saving"));
        }
    }
    // Both flags are global and TearDown leaves them alone; left on, they would add the counters
    // to the status text of later tests.
    DebugMod::DeveloperMode = false;
    DebugMod::StressTestRunning = false;
}

} // namespace
} // namespace panes_bars_and_child_windows_follow_their_commands_gui_test
