// The main window's panes and bars: the navigation pane, the splitter bar and
// the editor in a client area without a layout manager (Resize places them),
// the report surface and the query view that take the editor's place, the View
// menu's toggles, the splitter drag, the tool windows the window holds, the
// status bar's text, and Tools > Options, which refreshes them all.
#include "mainwin/MainWin.h"

#include "analysis/graphs/widgets/GraphForm.h"
#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labelediting/widgets/LabelForm.h"
#include "links/tree/widgets/XListFrm.h"
#include "mainwin/DBView.h"
#include "mainwin/dialogs/Options.h"
#include "mainwin/rules/PaneLayout.h"
#include "pickers/widgets/QueryCtrl.h"
#include "reports/PrinterCatalogue.h"
#include "reports/ReportEditor.h"
#include "reports/widgets/CXPrinter.h"
#include "nutrients/composition/CalculationFlags.h"
#include "session/DBClass.h"
#include "support/HelpWindows.h"
#include "ui/controls/ResizerBar.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolBar>

using PaneLayoutRules::PaneLayout;
using PaneLayoutRules::PaneLayoutInput;

namespace {

const QString kMainWinPanesModule = QStringLiteral("MainWin3");
const QString kPanesWindow = QStringLiteral("Window");

// These numbers go to RunEntryPoint together with a module and a procedure name. Handlers of one
// group share a number, so within the View commands only the name tells them apart.
constexpr int32_t kProcFormResize = 202001;
constexpr int32_t kProcResizeForWinXP = 202002;
constexpr int32_t kProcViewCommand = 202003;
constexpr int32_t kProcResizer = 202004;
constexpr int32_t kProcFileCommand = 202006;

// Where the splitter starts until the stored position is read (Window\SW's default).
constexpr int32_t kDefaultSplitterLeft = 2400;
constexpr int kResizerWidthPixels = 4;

// The rules work in twips and Qt in pixels. At 15 twips per pixel, 2400 twips become 160 pixels.
int toPixels(double twips, double twipsPerPixel)
{
    return PaneLayoutRules::RoundTwips(twips / twipsPerPixel);
}

// Left, top, width and height are each converted by themselves, so the right edge is the converted
// left plus the converted width, not a converted right edge.
QRect toPixels(const PaneLayoutRules::Rect &r, double tx, double ty)
{
    return QRect(toPixels(r.left, tx), toPixels(r.top, ty), toPixels(r.width, tx), toPixels(r.height, ty));
}

} // namespace

void MainWin::RefreshToolbar()
{
    RefreshGraphsButton();
    RefreshLabelButton();
    RefreshTreeButton();
}

// Creates the widgets that layOutPanes uses without testing them for null. They are children of
// client_, which owns and deletes them. The event filters go on last, when every pane exists.
void MainWin::buildPanes()
{
    // Resize places every pane; no layout manager moves them behind its back.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client_);

    view_ = new DBView(client_);
    view_->setObjectName(QStringLiteral("DBView"));
    view_->setDataSource(QStringLiteral("DB"));

    resizer_ = new ResizerBar(client_);
    resizer_->setObjectName(QStringLiteral("CBResizer"));
    resizer_->setCursor(Qt::SplitHCursor);
    // The bar's own x is the splitter position: layOutPanes reads it back as input, so it needs a
    // sensible value before the first layout. The height of 1 only lasts until then.
    resizer_->setGeometry(toPixels(kDefaultSplitterLeft, Win32API::TwipsPerPixelX()), 0, kResizerWidthPixels, 1);

    doc_ = new CiboluxCC1(client_);
    doc_->setObjectName(QStringLiteral("Doc"));
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("DB"), QString());
    doc_->LoadProperties(bag);

    printer_ = new CXPrinter(client_);
    PropertyBag printerBag;
    // "Doc" is the object name given to the editor above, so the two strings must stay the same.
    printerBag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("Doc"), QString());
    printer_->LoadProperties(printerBag);
    // The report surface starts hidden, and layOutPanes later sets only its geometry, not its
    // visibility.
    printer_->hide();
    queryCtrl_ = new QueryCtrl(client_);
    queryCtrl_->LoadProperties(PropertyBag());
    queryCtrl_->hide();

    // The client area's resize and the window's minimise and restore lay the panes out.
    client_->installEventFilter(this);
    // Minimising or restoring is reported to the window itself, so the filter on client_ alone
    // would miss it.
    installEventFilter(this);
}

// Must run before the first SetStatusMsg and the first full layout, because both use statusLabel_
// unchecked. Stretch 1 lets the label fill the free width, which layOutPanes then caps.
void MainWin::setUpStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusMsg"));
    statusBar()->addWidget(statusLabel_, 1);
}

// Returns the existing action or makes one, so the result is not null. Caption and shortcut count
// only for a new action; one made by the menus keeps its own.
QAction *MainWin::viewCommand(const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *command = Command(name);
    if (!command) {
        // The menus have not made it: the command still works by its shortcut.
        command = new QAction(caption, this);
        command->setObjectName(name);
        command->setShortcut(shortcut);
        // A QAction's shortcut works only once a widget holds the action, so the window takes it
        // itself.
        addAction(command);
        commands_.insert(name.toLower(), command);
    }
    // These commands show their state as a check mark.
    command->setCheckable(true);
    return command;
}

// Needs buildPanes to have run, since it connects to resizer_. The View commands are created when
// missing, while the file commands further down are skipped when the menus lack them.
void MainWin::setUpPanes()
{
    struct Wiring {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
        bool checked;
        void (MainWin::*handler)();
    };
    // The flag before each handler is the starting check mark: on for the bars and the navigation
    // pane, off for whatever has to be opened first.
    const Wiring wiring[] = {
        {"ExplorerBarCmd", "&Navigation Pane", QKeySequence(Qt::Key_F6), true, &MainWin::ExplorerBarCmd_Click},
        {"AnalysesPaneCmd", "&Analysis Pane", QKeySequence(Qt::Key_F8), false, &MainWin::AnalysesPaneCmd_Click},
        {"ViewQuery", "&Query", QKeySequence(), false, &MainWin::ViewQuery_Click},
        {"MenuBarCmd", "&Menu Bar", QKeySequence(), true, &MainWin::MenuBarCmd_Click},
        {"ToolBarCmd", "&Toolbar", QKeySequence(), true, &MainWin::ToolBarCmd_Click},
        {"StatusBarCmd", "&Status Bar", QKeySequence(), true, &MainWin::StatusBarCmd_Click},
        {"ViewGraphs", "&Graphs", QKeySequence(Qt::Key_F7), false, &MainWin::ViewGraphs_Click},
        {"ViewReports", "&Label", QKeySequence(), false, &MainWin::ViewReports_Click},
        {"ViewAnalyser", "&Food/Ingredient Tree", QKeySequence(), false, &MainWin::ViewAnalyser_Click},
        {"ViewDynamicHelp", "&Dynamic Help", QKeySequence(), false, &MainWin::ViewDynamicHelp_Click},
        {"ViewTIVEN", "TIVEN", QKeySequence(), false, &MainWin::ViewTIVEN_Click},
    };
    for (const Wiring &w : wiring) {
        const QString name = QString::fromLatin1(w.name);
        QAction *command = viewCommand(name, QString::fromLatin1(w.caption), w.shortcut);
        // setChecked emits toggled but not triggered, so setting the starting state does not run
        // the handler.
        command->setChecked(w.checked);
        // The table is local to this function. The lambda copies the name and the handler, because
        // a reference to the row would dangle by the time of the first click.
        const auto handler = w.handler;
        // Traced for a visible toolbar: the mark is on, Qt's click turns it off, the lambda turns
        // it on again, and the handler reads "on" and stores "off". A handler called directly,
        // without a click, therefore toggles correctly too.
        connect(command, &QAction::triggered, this, [this, name, handler] {
            // The action has already flipped its own check mark; the handler
            // inverts it itself, so put it back first.
            if (QAction *c = Command(name))
                c->setChecked(!c->isChecked());
            DebugMod::RunEntryPoint(kProcViewCommand, kMainWinPanesModule, name + QStringLiteral("_Click"),
                                    [this, handler] { (this->*handler)(); });
        });
    }
    // The menu bar's command is reached only through its settings.
    Command(QStringLiteral("MenuBarCmd"))->setVisible(false);

    connect(resizer_, &ResizerBar::MouseDown, this, [this](short b, short s, float x, float y) {
        DebugMod::RunEntryPoint(kProcResizer, kMainWinPanesModule, QStringLiteral("CBResizer_MouseDown"),
                                [&] { CBResizer_MouseDown(b, s, x, y); });
    });
    connect(resizer_, &ResizerBar::MouseMove, this, [this](short b, short s, float x, float y) {
        DebugMod::RunEntryPoint(kProcResizer, kMainWinPanesModule, QStringLiteral("CBResizer_MouseMove"),
                                [&] { CBResizer_MouseMove(b, s, x, y); });
    });
    connect(resizer_, &ResizerBar::MouseUp, this, [this](short b, short s, float x, float y) {
        DebugMod::RunEntryPoint(kProcResizer, kMainWinPanesModule, QStringLiteral("CBResizer_MouseUp"),
                                [&] { CBResizer_MouseUp(b, s, x, y); });
    });

    // The file commands of the Open menu, View > Refresh and the history entries.
    auto onCommand = [this](const char *name, void (MainWin::*handler)()) {
        if (QAction *command = Command(QLatin1String(name)))
            connect(command, &QAction::triggered, this, [this, name, handler] {
                // The lambda keeps the bare char pointer, so callers must pass string literals,
                // which live as long as the program.
                DebugMod::RunEntryPoint(kProcFileCommand, kMainWinPanesModule, QLatin1String(name) + QStringLiteral("_Click"),
                                        [this, handler] { (this->*handler)(); });
            });
    };
    onCommand("OpenCmd", &MainWin::OpenCmd_Click);
    onCommand("RefreshCmd", &MainWin::RefreshCmd_Click);
    onCommand("OptionsCmd", &MainWin::OptionsCmd_Click);
    // One signal serves all control arrays, so the array's name has to be tested before the index
    // means anything.
    connect(this, &MainWin::ControlArrayClick, this, [this](const QString &array, int index) {
        if (array == QLatin1String("FileList"))
            DebugMod::RunEntryPoint(kProcFileCommand, kMainWinPanesModule, QStringLiteral("FileList_Click"),
                                    [this, index] { FileList_Click(static_cast<int16_t>(index)); });
    });
}

void MainWin::panesEventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on both objects, so each event type is tied to its sender. The client area
    // is watched for size because showing or hiding a bar changes it while the window keeps its
    // size; the window's own Resize events are ignored.
    const bool relayout = (watched == client_ && event->type() == QEvent::Resize) ||
                          (watched == this && event->type() == QEvent::WindowStateChange);
    if (relayout)
        DebugMod::RunEntryPoint(kProcFormResize, kMainWinPanesModule, QStringLiteral("Form_Resize"), [this] { Resize(); });
}

// ---- Commands and their state

bool MainWin::isChecked(const QString &commandName, bool whenMissing) const
{
    // The caller chooses the answer for a missing command. Layout, for instance, passes true for
    // the bars, so they count as shown when no command exists.
    const QAction *command = Command(commandName);
    return command ? command->isChecked() : whenMissing;
}

// Does nothing when the command is missing. It does not emit triggered, so handlers can set their
// own mark without being called again.
void MainWin::setChecked(const QString &commandName, bool checked)
{
    if (QAction *command = Command(commandName))
        command->setChecked(checked);
}

QAction *MainWin::toolbarButton(const QString &key) const
{
    return ToolbarButton(QStringLiteral("Toolbar"), key);
}

void MainWin::setButtonValue(const QString &key, bool pressed)
{
    QAction *button = toolbarButton(key);
    if (!button)
        return;
    // Only a checkable action can show as pressed, so this comes before the value is set.
    button->setCheckable(true);
    button->setChecked(pressed);
}

bool MainWin::IsPrintPreview() const
{
    // The check mark itself is the mode's state, so a handler must set it before it calls Resize.
    return isChecked(QStringLiteral("PrintpreviewCmd"), false);
}

bool MainWin::IsQueryView() const
{
    return isChecked(QStringLiteral("ViewQuery"), false);
}

void MainWin::SetView(int32_t view)
{
    doc_->setView(view);
}

// ---- Layout

void MainWin::Resize()
{
    // Qt's main window places the toolbars above the client area itself.
    DebugMod::RunEntryPoint(kProcResizeForWinXP, kMainWinPanesModule, QStringLiteral("ResizeForWinXP"), [this] { layOutPanes(); });
}

// Collects the window's state in twips, lets LayOutPanes work out the rectangles without touching
// a widget, then applies the result in pixels. Rules about size and visibility belong there; this
// method only measures and applies.
void MainWin::layOutPanes()
{
    // Resize events can arrive before a database session exists; until then nothing is placed.
    if (!db_ || !db_->DBClass())
        return;
    ApplyMenuBarState();

    const bool minimised = isMinimized();
    // Qt can report a window as minimised and maximised at once, so minimised is tested first and
    // wins.
    const int16_t state = minimised ? int16_t(Qt::WindowMinimized)
                                    : (isMaximized() ? int16_t(Qt::WindowMaximized) : int16_t(Qt::WindowNoState));
    // Listeners hear of every layout, including one for a minimised window that places no panes.
    if (AppEventHub)
        AppEventHub->AdviseMainWindowResized(state);

    const double tx = Win32API::TwipsPerPixelX();
    const double ty = Win32API::TwipsPerPixelY();
    PaneLayoutInput in;
    in.minimised = minimised;
    // Pixels times twips per pixel: a client area 1000 pixels wide at 15 gives 15000 twips.
    in.scaleWidth = client_->width() * tx;
    in.scaleHeight = client_->height() * ty;
    in.twipsPerPixelX = tx;
    in.twipsPerPixelY = ty;
    in.interviewMode = IsInterviewMode();
    in.printPreview = IsPrintPreview();
    in.queryView = IsQueryView();
    in.toolBarChecked = isChecked(QStringLiteral("ToolBarCmd"), true);
    in.statusBarChecked = isChecked(QStringLiteral("StatusBarCmd"), true);
    in.navigationPaneChecked = isChecked(QStringLiteral("ExplorerBarCmd"), true);
    // The toolbars and the status bar sit outside the client area, so they take
    // no height from it: their heights stay 0.
    in.resizerLeft = resizer_->x() * tx;
    in.resizerWidth = resizer_->width() * tx;
    // Collects the widths of the other panels beside the message label, leaving out the size grip.
    // isHidden is asked rather than isVisible, because isVisible is also false for a panel whose
    // window is not on screen yet.
    for (QWidget *panel : statusBar()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (panel != statusLabel_ && !qobject_cast<QSizeGrip *>(panel) && !panel->isHidden())
            in.statusPanelWidths.push_back(panel->width() * tx);
    const PaneLayout out = PaneLayoutRules::LayOutPanes(in);

    // The tool windows are handled before the early return below, so they follow the window's
    // state even when the panes stay where they are.
    if (DynamicHelpWin)
        DynamicHelpWin->setVisible(out.childWindowsVisible);
    if (graphwin)
        graphwin->setVisible(out.childWindowsVisible);
    RefreshGraphsButton();
    if (labelwin) {
        labelwin->setVisible(out.childWindowsVisible);
        RefreshLabelButton();
    }
    if (mXlistFrm) {
        mXlistFrm->setVisible(out.childWindowsVisible);
        RefreshTreeButton();
    }
    if (!out.panesPlaced)
        return;
    // Reached only when panes were placed, so this holds the state of the last real layout.
    savedWindowState = state;

    const QRect editor = toPixels(out.editor, tx, ty);
    if (in.navigationPaneChecked && !in.interviewMode) {
        resizer_->setGeometry(toPixels(out.resizer, tx, ty));
        resizer_->setVisible(out.resizerVisible);
        view_->setGeometry(toPixels(out.navigationPane, tx, ty));
        view_->setVisible(out.navigationPaneVisible);
    } else {
        // The bar is hidden but not moved, so its x still holds the splitter position for when the
        // navigation pane comes back.
        view_->hide();
        resizer_->hide();
    }
    // An unchanged rectangle is skipped, which spares the editor a needless move and show.
    if (doc_->geometry() != editor) {
        doc_->setGeometry(editor);
        doc_->setVisible(true);
    }
    // True exactly when the state is wrong: hidden though it should show (true == true), or shown
    // though it should be hidden (false == false). It also corrects the show just above when the
    // layout wants the editor hidden.
    if (doc_->isHidden() == out.editorVisible)
        doc_->setVisible(out.editorVisible);
    printer_->setGeometry(toPixels(out.reportSurface, tx, ty));
    queryCtrl_->setGeometry(toPixels(out.queryView, tx, ty));
    queryCtrl_->setVisible(out.queryViewVisible);
    statusLabel_->setMaximumWidth(toPixels(out.statusPanel1Width, tx));
}

// ---- View menu

void MainWin::ExplorerBarCmd_Click()
{
    const bool shown = !isChecked(QStringLiteral("ExplorerBarCmd"), true);
    setChecked(QStringLiteral("ExplorerBarCmd"), shown);
    // Takes effect even if Resize returns early for want of a session. With a session Resize has
    // the last word, and interview mode hides the pane again.
    view_->setVisible(shown);
    Win32API::WriteSettingBool(kPanesWindow, QStringLiteral("ContentsBar"), shown);
    Resize();
}

void MainWin::AnalysesPaneCmd_Click()
{
    // Without a command, the editor's own state is what gets inverted.
    const bool shown = !isChecked(QStringLiteral("AnalysesPaneCmd"), doc_->ShowSummary());
    setChecked(QStringLiteral("AnalysesPaneCmd"), shown);
    // The editor's ShowAnalysisChange brings the check mark and the button in step.
    doc_->setShowSummary(shown);
}

void MainWin::SyncAnalysisPaneButton(bool shown)
{
    setButtonValue(QStringLiteral("ANALYSISPANE"), shown);
}

void MainWin::MenuBarCmd_Click()
{
    const bool wanted = !isChecked(QStringLiteral("MenuBarCmd"), true);
    setChecked(QStringLiteral("MenuBarCmd"), wanted);
    ApplyMenuBarState();
    Win32API::WriteSettingBool(kPanesWindow, QStringLiteral("MenuBar"), wanted);
    Resize();
}

void MainWin::ViewQuery_Click()
{
    const bool query = !IsQueryView();
    setChecked(QStringLiteral("ViewQuery"), query);
    // Only opening is done here. When the view is turned off, Resize hides it, because the mark
    // set above makes IsQueryView false.
    if (query) {
        queryCtrl_->Init(db_, doc_->RDIS(), doc_);
        queryCtrl_->show();
        // The query view shares the client area with the editor and the report surface, so it has
        // to be brought to the front of its siblings.
        queryCtrl_->raise();
    }
    setButtonValue(QStringLiteral("Query"), query);
    RefreshToolbar();
    Resize();
}

void MainWin::ToolBarCmd_Click()
{
    const bool shown = !isChecked(QStringLiteral("ToolBarCmd"), true);
    setChecked(QStringLiteral("ToolBarCmd"), shown);
    if (QToolBar *bar = findChild<QToolBar *>(QStringLiteral("Toolbar"))) {
        // The toolbar lies outside the client area. Hiding it gives client_ its height, and the
        // resulting resize event lays the panes out as well.
        bar->setVisible(shown);
        bar->repaint();
    }
    Win32API::WriteSettingBool(kPanesWindow, QStringLiteral("ToolBar"), shown);
    Resize();
}

void MainWin::StatusBarCmd_Click()
{
    const bool shown = !isChecked(QStringLiteral("StatusBarCmd"), true);
    setChecked(QStringLiteral("StatusBarCmd"), shown);
    statusBar()->setVisible(shown);
    Win32API::WriteSettingBool(kPanesWindow, QStringLiteral("StatusBar"), shown);
    Resize();
}

void MainWin::ViewTIVEN_Click()
{
    // Here the editor holds the state, not the check mark. The mark is read back from the editor
    // afterwards, so it shows what the editor really has.
    doc_->setIsShowTIVEN(!doc_->IsShowTIVEN());
    setChecked(QStringLiteral("ViewTIVEN"), doc_->IsShowTIVEN());
}

void MainWin::ViewMenu_Click()
{
    // The window commands follow the View menu's own state rules.
    PrepareViewMenu();
}

// ---- Splitter

void MainWin::CBResizer_MouseDown(short Button, short Shift, float X, float Y)
{
    (void)Shift;
    (void)Y;
    if (Button != 1)
        return;
    // MouseMove hands this grab point to DraggedSplitterLeft with the current X. Mouse positions
    // are in twips here, like the layout's numbers.
    dragStartX = PaneLayoutRules::RoundTwips(X);
}

void MainWin::CBResizer_MouseMove(short Button, short Shift, float X, float Y)
{
    (void)Shift;
    (void)Y;
    if (Button != 1)
        return;
    const double tx = Win32API::TwipsPerPixelX();
    const int32_t left = PaneLayoutRules::DraggedSplitterLeft(resizer_->x() * tx, X, dragStartX,
                                                              client_->width() * tx, resizer_->width() * tx);
    // Only the bar moves while it is dragged; the panes follow on release.
    resizer_->setGeometry(toPixels(left, tx), doc_->y(), resizer_->width(), doc_->height());
    // The panes have not moved yet, so the bar now overlaps one of them and would otherwise be
    // drawn beneath it.
    resizer_->raise();
}

void MainWin::CBResizer_MouseUp(short Button, short Shift, float X, float Y)
{
    (void)Shift;
    (void)X;
    (void)Y;
    if (Button != 1)
        return;
    // Corrected before the position is stored and laid out: a bar at -3 is saved as 0.
    if (resizer_->x() < 0)
        resizer_->move(0, resizer_->y());
    // Stored in twips, so x = 160 at 15 twips per pixel is saved as 2400.
    Win32API::WriteSetting(kPanesWindow, QStringLiteral("SW"),
                           Variant(static_cast<float>(resizer_->x() * Win32API::TwipsPerPixelX())));
    Resize();
}

// ---- Child windows

void MainWin::ViewGraphs_Click()
{
    const bool open = !isChecked(QStringLiteral("ViewGraphs"), graphwin != nullptr);
    setChecked(QStringLiteral("ViewGraphs"), open);
    if (!open) {
        CloseGraphWindow();
        return;
    }
    // An open window is reused. The pointer is null after either way of closing, so the next
    // opening builds a new window and connects it once.
    if (!graphwin) {
        graphwin = new GraphForm(DocAnswers(), this);
        connect(graphwin, &GraphForm::Unloaded, this, [this] { graphwin_Unloaded(); });
    }
    graphwin->Refresh2();
    graphwin->show();
    graphwin->activateWindow();
    graphwin->setFocus();
    RefreshGraphsButton();
    setChecked(QStringLiteral("ViewGraphs"), true);
}

void MainWin::CloseGraphWindow()
{
    // The member is cleared before hide and close, so whatever runs during closing, such as a
    // layout or the Unloaded handler, already finds no graph window. The local copy is what gets
    // closed.
    if (GraphForm *window = graphwin) {
        graphwin = nullptr;
        window->hide();
        window->close();
    }
    setChecked(QStringLiteral("ViewGraphs"), false);
    RefreshGraphsButton();
}

// Covers a window closed by its own close button: without this, the mark would stay on and the
// next click would try to close instead of open.
void MainWin::graphwin_Unloaded()
{
    graphwin = nullptr;
    RefreshGraphsButton();
    setChecked(QStringLiteral("ViewGraphs"), false);
}

void MainWin::ViewReports_Click()
{
    const bool show = !isChecked(QStringLiteral("ViewReports"), labelwin != nullptr);
    setChecked(QStringLiteral("ViewReports"), show);
    ShowLabelWindow(show);
}

void MainWin::ShowLabelWindow(bool show)
{
    // Only opening needs a printer; closing works without one. The button and the mark may already
    // be on from the click, so both are turned off again.
    if (show && InstalledPrinterCatalogue().PrinterNames().isEmpty()) {
        GlobalX::ErrorBox(QStringLiteral("No printer is installed."));
        setButtonValue(QStringLiteral("Label"), false);
        setChecked(QStringLiteral("ViewReports"), false);
        return;
    }
    setChecked(QStringLiteral("ViewReports"), show);
    if (!show) {
        CloseLabelWindow();
        return;
    }
    if (!labelwin) {
        labelwin = new LabelForm(this);
        connect(labelwin, &LabelForm::Unloaded, this, [this] { labelwin_Unloaded(); });
    }
    // Refreshed before it is shown, also when it was open already, so a reused window does not
    // come up with old contents.
    labelwin->Refresh2();
    labelwin->show();
    labelwin->activateWindow();
    labelwin->setFocus();
    setButtonValue(QStringLiteral("Label"), true);
    setChecked(QStringLiteral("ViewReports"), true);
}

void MainWin::CloseLabelWindow()
{
    // Same order as CloseGraphWindow: clear the member first, then close through the copy.
    if (LabelForm *window = labelwin) {
        labelwin = nullptr;
        window->hide();
        window->close();
    }
    setButtonValue(QStringLiteral("Label"), false);
    setChecked(QStringLiteral("ViewReports"), false);
}

void MainWin::labelwin_Unloaded()
{
    labelwin = nullptr;
    setButtonValue(QStringLiteral("Label"), false);
    setChecked(QStringLiteral("ViewReports"), false);
}

// Order matters when opening: set the wanted flag, recalculate if needed, and only then create the
// window, so that SetDoc finds filled lists.
void MainWin::ViewAnalyser_Click()
{
    const bool opening = !isChecked(QStringLiteral("ViewAnalyser"), mXlistFrm != nullptr);
    if (opening) {
        IngredientTreeOpen = true;
        // The contribution lists the tree shows are filled only by a calculation
        // made while the tree is wanted.
        if (!GenAnalyserDataOn) {
            SetStatusMsg(QStringLiteral("Recalculating..."));
            GlobalX::SetBusy(this, true);
            // The destructor clears the message and the hourglass even when Refresh2 throws.
            struct BusyOff {
                MainWin *window;
                ~BusyOff()
                {
                    window->SetStatusMsg(QString());
                    GlobalX::SetBusy(window, false);
                }
            } busyOff{this};
            doc_->Refresh2(true, true);
        }
    } else {
        IngredientTreeOpen = false;
    }
    setChecked(QStringLiteral("ViewAnalyser"), opening);
    if (opening && !mXlistFrm) {
        mXlistFrm = new XListFrm(this);
        connect(mXlistFrm, &XListFrm::WindowUnloaded, this, [this](bool &cancel) { mXlistFrm_WindowUnloaded(cancel); });
        mXlistFrm->SetDoc(doc_);
        mXlistFrm->show();
        setButtonValue(QStringLiteral("Analyses"), true);
    } else if (!opening && mXlistFrm) {
        // Forgotten first, then detached from the editor, then closed, so the window no longer
        // refers to the document while it goes away.
        XListFrm *window = mXlistFrm;
        mXlistFrm = nullptr;
        window->SetDoc(nullptr);
        window->close();
        setButtonValue(QStringLiteral("Analyses"), false);
    }
}

// Runs when the window closes. It leaves cancel untouched, so it does not object to the closing,
// and turns IngredientTreeOpen off along with the button and the mark.
void MainWin::mXlistFrm_WindowUnloaded(bool &cancel)
{
    (void)cancel;
    mXlistFrm = nullptr;
    setButtonValue(QStringLiteral("Analyses"), false);
    setChecked(QStringLiteral("ViewAnalyser"), false);
    IngredientTreeOpen = false;
}

void MainWin::ViewDynamicHelp_Click()
{
    const bool open = !isChecked(QStringLiteral("ViewDynamicHelp"), DynamicHelpWin != nullptr);
    setChecked(QStringLiteral("ViewDynamicHelp"), open);
    if (!open) {
        CloseDynamicHelpWindow();
        return;
    }
    if (!DynamicHelpWin) {
        DynamicHelpWin = new DynamicHelpFrm(this);
        connect(DynamicHelpWin, &DynamicHelpFrm::Unloaded, this, [this] { DynamicHelpWin_Unloaded(); });
    }
    DynamicHelpWin->show();
    setChecked(QStringLiteral("ViewDynamicHelp"), true);
}

void MainWin::CloseDynamicHelpWindow()
{
    if (DynamicHelpFrm *window = DynamicHelpWin) {
        // Cleared before closing, as for the graph window; layOutPanes also tests this pointer
        // before it shows or hides the window.
        DynamicHelpWin = nullptr;
        window->hide();
        window->close();
    }
    setChecked(QStringLiteral("ViewDynamicHelp"), false);
}

void MainWin::CloseToolWindows()
{
    CloseDynamicHelpWindow();
    CloseGraphWindow();
    CloseLabelWindow();
    // The tree is detached from the editor before it closes. The member is not cleared here; that
    // is left to mXlistFrm_WindowUnloaded.
    if (XListFrm *window = mXlistFrm) {
        window->SetDoc(nullptr);
        window->close();
    }
}

void MainWin::DynamicHelpWin_Unloaded()
{
    DynamicHelpWin = nullptr;
    setChecked(QStringLiteral("ViewDynamicHelp"), false);
}

// ---- File commands

void MainWin::SaveCmd_Click()
{
    // A read-only document cannot be saved in place, so Save turns into Save As.
    if (doc_->IsReadOnly()) {
        SaveAs();
        return;
    }
    bool cancel = false;
    Save(cancel);
}

void MainWin::SaveAsCmd_Click()
{
    SaveAs();
}

void MainWin::OpenCmd_Click()
{
    FileOpen();
}

void MainWin::RefreshCmd_Click()
{
    RefreshDoc(true);
}

void MainWin::OptionsCmd_Click()
{
    {
        // A fresh dialog each time, so it shows the flags as they are now.
        Options options(db_, this);
        // The result is not looked at: the refresh below follows however the dialog was closed.
        // The inner block destroys the dialog before that refresh starts.
        options.exec();
    }
    // Paints at once, so the area the dialog covered is not left blank while the document
    // refreshes.
    repaint();
    RefreshDoc(true);
}

void MainWin::FileList_Click(int16_t index)
{
    const QAction *entry = ControlArrayEntry(QStringLiteral("FileList"), index);
    bool numeric = false;
    // The entry carries its document id as text. "412" gives 412 with numeric true; a missing
    // entry or empty text leaves numeric false and ends the command below.
    const int32_t id = entry ? entry->data().toString().toInt(&numeric) : 0;
    WER::ReportAssert(numeric, QStringLiteral("MW3-FileList"));
    if (!numeric)
        return;
    // Checked before the save offer, so the user is not asked to save for a document that cannot
    // be opened.
    if (!db_->DocExists(id)) {
        GlobalX::InformationBox(QStringLiteral("This item has been deleted."));
        return;
    }
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    // Menu entries count from 1 and the history from 0, hence the -1. If Offset returns 2, entry 3
    // sets the cursor to 3 + 2 - 1 = 4. It is moved only after the save offer, so cancelling
    // leaves the history where it was.
    History().setCursor(static_cast<int16_t>(index + History().Offset(9) - 1));
    bool success = false;
    OpenDocument(History().id(History().Cursor()), success);
}

// ---- Status text

void MainWin::SetStatusMsg(const QString &text)
{
    // In stress tests and developer mode the live recordset and database counts follow the text
    // directly, so counts that keep growing can be seen.
    QString suffix;
    if (DebugMod::StressTestRunning || DebugMod::DeveloperMode)
        suffix = QStringLiteral("RSCount=") + QString::number(LiveRecordsetCount) + QStringLiteral("; DBCount=") +
                 QString::number(LiveDatabaseCount);
    statusLabel_->setText(text + suffix);
    // Painted at once, because messages such as "Recalculating..." are set just before work that
    // blocks the event loop.
    statusBar()->repaint();
}

QString MainWin::StatusMsg() const
{
    // Returns the label's text with any count suffix, so it can differ from what SetStatusMsg was
    // given; passing it back would add a second suffix.
    return statusLabel_->text();
}
