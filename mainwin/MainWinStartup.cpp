// The main window's start-up and close: Init opens the chosen database, makes
// sure its start-up template exists, opens the first document and restores the
// bars, panes and placement; every close passes the closing question, the
// windows the main window opened close with it, and the unload writes the
// placement, closes the database and checks that no stray window is left.
#include "mainwin/MainWin.h"

#include "common/CommandLine.h"
#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramEnd.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWinDatabaseCommands.h"
#include "mainwin/rules/ClosingQuestion.h"
#include "mainwin/rules/WindowPlacementRules.h"
#include "nutrients/model/Nutrients.h"
#include "reports/widgets/CXPrinter.h"
#include "session/DBClass.h"
#include "startwindows/StartupWindows.h"
#include "ui/support/widgets/ProgressMod.h"
#include "ui/support/widgets/SetAppIconModule.h"
#include "ui/support/widgets/ToolBarImageLists.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kMainWinStartupModule = QStringLiteral("MainWin3");
const QString kStartupCRLF = QStringLiteral("\r\n");
const QString kWindow = QStringLiteral("Window");
const QString kGeneral = QStringLiteral("General");
const QString kNavigationPane = QStringLiteral("\\NavigationPane");
const QString kSplitterBarTop = QStringLiteral("SplitterBarTop");

constexpr int32_t kProcInit = 201001;
constexpr int32_t kProcFormUnload = 201002;
constexpr int32_t kProcQueryUnload = 201007;
constexpr int32_t kProcFormActivate = 201301;
constexpr int32_t kProcFormKeyDown = 201302;
constexpr int32_t kProcCloseCmd = 201303;
constexpr int32_t kProcTerminate = 201304;

// The toolbars in the order their image lists are made.
const char *const kToolbars[] = {"Toolbar", "PrintPreviewToolbar", "InterviewToolbar"};

// Where a button keeps its caption once the image lists have taken the text off
// the button face, so that its Alt accelerator still finds it.
constexpr const char *kCaptionProperty = "Caption";

void checkCommand(QAction *command, bool checked)
{
    if (command) {
        command->setCheckable(true);
        command->setChecked(checked);
    }
}

// A stored long of the "Window" section; none when missing or not a number.
std::optional<int32_t> storedLong(const QString &name)
{
    const QString text = Win32API::ReadSetting(kWindow, name, Variant(QString()), Win32API::SettingType::Text);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || std::abs(value) > 2e9)
        return std::nullopt;
    return static_cast<int32_t>(std::lround(value));
}

// SIGTERM reaches the event loop through a socket pair: the handler only writes
// one byte, and the main windows are closed from the loop with close cause 3.
int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[0], &byte, 1);
}

void installTerminationNotice()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0)
        return;
    installed = true;
    auto *notifier = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(terminationPipe[1], &byte, 1);
        QList<QPointer<MainWin>> windows;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<MainWin *>(widget))
                windows << window;
        for (const QPointer<MainWin> &window : windows)
            if (window)
                DebugMod::RunEntryPoint(kProcTerminate, kMainWinStartupModule, QStringLiteral("TerminationSignal"),
                                        [&window] { window->RequestClose(MainWinRules::CloseCause::Terminate); });
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

// The first window still open that is neither a main window nor the debug
// window; with an owner, the owner's own windows do not count. Closed (hidden)
// windows count as unloaded; so do menus and tips.
QWidget *firstStrayWindow(const QWidget *owner = nullptr)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || qobject_cast<MainWin *>(widget))
            continue;
        const QWidget *up = widget;
        while (owner && up && up != owner)
            up = up->parentWidget();
        if (owner && up == owner)
            continue;
        const Qt::WindowType kind = widget->windowType();
        if (kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::Desktop)
            continue;
        if (widget->objectName() == QStringLiteral("DebugWin"))
            continue;
        return widget;
    }
    return nullptr;
}

// What the closing question asks of the window.
class WindowClosingSides : public MainWinRules::ClosingSides {
public:
    explicit WindowClosingSides(MainWin &window) : window_(window) {}

    bool IsReportingOrClosing() override { return DebugMod::ReportingOrClosing; }
    QString DatabasePath() override { return window_.DB()->DatabasePath(); }
    bool IsFocusBlocked() override { return window_.IsFocusBlocked(); }
    bool IsInterviewMode() override { return window_.IsInterviewMode(); }
    bool IsInterviewInProgress() override { return AppEventHub && AppEventHub->IsInterviewInProgress(); }
    void AutoSave() override { window_.Doc()->AutoSave(); }
    void WriteRecoverType(const QString &value) override
    {
        Win32API::WriteSetting(kGeneral, QStringLiteral("RecoverType"), Variant(value));
    }
    bool AskStopInterview() override
    {
        return GlobalX::AskYesNoWarning(
            QStringLiteral("Are you sure you want to stop the current interview and close Cibolux?") + kStartupCRLF + kStartupCRLF +
                QStringLiteral("IMPORTANT: If you stop the interview it cannot be resumed at a later time."),
            QString(), false);
    }
    bool SaveToServer() override { return window_.SaveToServer(); }
    bool AskCloseAnyway() override
    {
        return GlobalX::AskYesNo(QStringLiteral("Unable to save changes. Close anyway?"));
    }
    bool IsWebDatabase() override { return InstalledMainWinDatabaseCommands().IsWebDatabase(*window_.DB()); }
    bool SaveChanges(bool prompt) override
    {
        bool cancel = false;
        window_.SaveChanges(cancel, prompt);
        return cancel;
    }
    void RefreshFileMenu() override { window_.RefreshNewDocumentMenu(); }
    bool IsModified() override { return session().IsModified(); }
    int AskSaveWebChanges() override
    {
        return GlobalX::AskYesNoCancelPlain(QStringLiteral("Save changes for ") + session().DatabaseName() +
                                            QStringLiteral("?"));
    }
    void SetRevertToServerVersionOnClose() override { session().setIsRevertToServerVersionOnClose(true); }

private:
    ::DBClass &session()
    {
        ::DBClass *session = window_.DB()->DBClass();
        if (!session)
            throw CxError(CxErr::ObjectNotSet);
        return *session;
    }
    MainWin &window_;
};

} // namespace

void MainWin::setUpStartup()
{
    Form_Load();
    if (QAction *close = Command(QStringLiteral("CloseCmd")))
        connect(close, &QAction::triggered, this, [this] {
            DebugMod::RunEntryPoint(kProcCloseCmd, kMainWinStartupModule, QStringLiteral("CloseCmd_Click"),
                                    [this] { CloseCmd_Click(); });
        });
    // The session ending asks the closing question with cause 2; a refused
    // close asks the session manager to stop.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!RequestClose(MainWinRules::CloseCause::SessionEnd))
            manager.cancel();
    });
    installTerminationNotice();
    qApp->installEventFilter(this);
}

void MainWin::Form_Terminate()
{
    // The final check when the window object goes: a window still open that is
    // not the window's own (its own go with it) is a fault.
    if (QWidget *stray = firstStrayWindow(this))
        WER::ReportAssert(false, QStringLiteral("MW898-") + stray->objectName());
}

void MainWin::Form_Load()
{
    SetAppIconModule::SetAppIcon(this, QStringLiteral("AAA"), true);
    toolbarStatusTimer_->stop();
    if (QMenu *debug = findChild<QMenu *>(QStringLiteral("DebugMenu")))
        debug->menuAction()->setVisible(DebugMod::DeveloperMode);
    view_->setProperty("RegKey", QStringLiteral("MainDBView"));
    GlobalX::PrepareDialog(this);
}

void MainWin::Init(bool &success, bool showStart)
{
    DebugMod::ProcFrame frame(kProcInit);
    // The editor was bound to the program's events by the constructor.
    success = false;
    printer_->setDoc(doc_);

    // Before the first document opens the editor cannot answer, so the
    // loader's choice of an interview stands for it until then.
    const bool interview = IsInterviewMode() || MainModule::InterviewMode;
    if (interview) {
        if (GlobalX::GetInterviewDatabasePath().isEmpty()) {
            MainModule::HideWelcome();
            if (DebugMod::DeveloperMode) {
                const QString path = QDir::homePath() + QStringLiteral("/24 hour recall.cxb");
                GlobalX::SetInterviewDatabasePath(path);
                WER::ReportAssert(GlobalX::FileExists(path), QStringLiteral("MW24HR-") + path);
            } else {
                QString path;
                bool created = false;
                {
                    ::DBClass session;
                    session.CreateCXZDatabase(path, created);
                }
                if (!created)
                    return;
                GlobalX::SetInterviewDatabasePath(path);
            }
            MainModule::ShowWelcome(true);
        }
    } else {
        const QString path = GlobalX::GetDatabasePath();
        if (!MainModule::IsUrl(path) && !GlobalX::IsServerPath(path) && !GlobalX::FileExists(path)) {
            MainModule::HideWelcome();
            GlobalX::ErrorBox(QStringLiteral("The Cibolux database could not be found."), QString(),
                              path + kStartupCRLF + kStartupCRLF + QStringLiteral("It may have been deleted, moved or renamed."));
            return;
        }
    }

    db_->SetDatabasePath(interview ? GlobalX::GetInterviewDatabasePath() : GlobalX::GetDatabasePath());
    if (db_->iserror()) {
        MainModule::HideWelcome();
        if (interview || !showStart)
            return;
        bool cancelled = false;
        MainModule::ShowStartWindow(cancelled);
        if (cancelled)
            return;
        MainModule::ShowWelcome(false);
        // The start window stores the user's choice as the database path.
        db_->SetDatabasePath(GlobalX::GetDatabasePath());
        if (db_->iserror())
            return;
    }

    MakeCurrentNutrients(db_->DBClass()->Nutrients());
    MainModule::ShowWelcome(false);
    const QString openPath = db_->DatabasePath();
    if (GlobalX::FileExtension(openPath).compare(QStringLiteral("INFO"), Qt::CaseInsensitive) != 0)
        AddRecentDatabase(openPath);

    while (!db_->DocExists(db_->StartUpTemplateID())) {
        GlobalX::ErrorBox(QStringLiteral("The default template is missing or has not been set properly."));
        bool cancelled = false;
        db_->DBClass()->ShowPropertiesDlg(this, cancelled, 6, QString());
        if (cancelled) {
            MainModule::EndProgramNow(0);
            return;
        }
    }

    if (interview) {
        const int32_t recall = db_->DBClass()->Default24HourRecall();
        if (recall == -1) {
            GlobalX::ErrorBox(QStringLiteral("The default document is missing."));
            if (!DebugMod::DeveloperMode) {
                MainModule::EndProgramNow(0);
                return;
            }
            doc_->NewDoc();
        } else {
            doc_->OpenDoc(recall, false, true);
        }
    } else {
        doc_->NewDoc();
    }
    doc_->setDirty(false);
    SetCaption();

    const int tx = Win32API::TwipsPerPixelX();
    if (QWidget *resizer = findChild<QWidget *>(QStringLiteral("CBResizer")))
        resizer->move(Win32API::ReadSettingLong(kWindow, QStringLiteral("SW"), 2400) / tx, resizer->y());
    if (QAction *about = Command(QStringLiteral("AboutCmd")))
        about->setText(QStringLiteral("&About ") + GlobalX::ProductTitle());

    if (IsInterviewMode()) {
        ShowInterviewToolbar();
    } else {
        auto *mainToolbar = findChild<QToolBar *>(QStringLiteral("Toolbar"));
        if (auto *interviewToolbar = findChild<QToolBar *>(QStringLiteral("InterviewToolbar")))
            interviewToolbar->hide();
        QAction *toolbarCommand = Command(QStringLiteral("ToolBarCmd"));
        checkCommand(toolbarCommand, true);
        if (mainToolbar) {
            mainToolbar->setVisible(!toolbarCommand || toolbarCommand->isChecked());
            mainToolbar->repaint();
        }
        checkCommand(Command(QStringLiteral("MenuBarCmd")),
                   Win32API::ReadSettingBool(kWindow, QStringLiteral("MenuBar"), true));
        ApplyMenuBarState();
    }

    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize pixels = shown ? shown->geometry().size() : QSize(1024, 768);
    const bool statusBarShown = Win32API::ReadSettingBool(kWindow, QStringLiteral("StatusBar"), pixels.height() > 600);
    checkCommand(Command(QStringLiteral("StatusBarCmd")), statusBarShown);
    statusBar()->setVisible(statusBarShown);
    checkCommand(Command(QStringLiteral("ExplorerBarCmd")),
               Win32API::ReadSettingBool(kWindow, QStringLiteral("ContentsBar"), pixels.width() >= 800));
    checkCommand(Command(QStringLiteral("AnalysesPaneCmd")), doc_->ShowSummary());
    SyncAnalysisPaneButton();

    RefreshCommandState();
    RestorePlacement();

    const int32_t thirdOfHeight =
        static_cast<int32_t>(std::lround(height() * Win32API::TwipsPerPixelY() / 3.0));
    view_->setSplitterBarTop(db_->GetUserSettingLong(kNavigationPane, kSplitterBarTop, thirdOfHeight));

    if (IsAutoSynchronise() && db_->IsLinked().ToBool() && db_->ReadyToSynchroniseUnasked()) {
        show();
        DoSynchronise(false);
    }
    Resize();
    success = true;
    StartToolbarStatusTimer();
}

void MainWin::RestorePlacement()
{
    MainWinRules::StoredPlacement stored;
    stored.width = storedLong(QStringLiteral("Width"));
    stored.height = storedLong(QStringLiteral("Height"));
    stored.left = storedLong(QStringLiteral("Left"));
    stored.top = storedLong(QStringLiteral("Top"));
    stored.windowState = storedLong(QStringLiteral("WindowState"));

    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    MainWinRules::PlacementScreens screens;
    screens.twipsPerPixelX = tx;
    screens.developerMode = DebugMod::DeveloperMode;
    QList<QScreen *> all = QGuiApplication::screens();
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        all.removeAll(primary);
        all.prepend(primary);
    }
    for (const QScreen *each : all) {
        const QRect g = each->geometry();
        screens.screens << QRect(g.x() * tx, g.y() * ty, g.width() * tx, g.height() * ty);
    }
    const MainWinRules::RestoredPlacement placed = MainWinRules::RestorePlacement(stored, screens);

    // The stored size is the outer one; the frame is what the window adds to
    // it. A window not shown yet has no frame, and under a window manager it
    // gets one only some moments after its showing: its size is set again then.
    const QSize outer(placed.normal.width() / tx, placed.normal.height() / ty);
    setWindowState(Qt::WindowNoState);
    move(placed.normal.x() / tx, placed.normal.y() / ty);
    Win32API::ResizeToOuterSize(this, outer);
    setWindowState(placed.windowState == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void MainWin::RefreshDoc(bool isRefreshServer)
{
    repaint();
    SetStatusMsg(QStringLiteral("Refreshing..."));
    GlobalX::SetBusy(this, true);
    if (isRefreshServer)
        db_->Refresh(true);
    RefreshNewDocumentMenu();
    RefreshCommandState();
    SetCaption();
    SetStatusMsg(QString());
    GlobalX::SetBusy(this, false);
}

void MainWin::Form_Activate()
{
    bool created = false;
    for (int i = 0; i < 3; ++i) {
        auto *bar = findChild<QToolBar *>(QString::fromLatin1(kToolbars[i]));
        if (!bar || toolbarImages_[i])
            continue;
        for (QAction *button : bar->actions())
            if (!button->text().isEmpty() && !button->property(kCaptionProperty).isValid())
                button->setProperty(kCaptionProperty, button->text());
        created = true;
    }
    // The image lists take the captions off the button faces.
    InitToolbarImages();
    if (created)
        Resize();
}

QAction *MainWin::FindToolbarButtonByLetter(QChar letter) const
{
    auto *bar = findChild<QToolBar *>(QStringLiteral("Toolbar"));
    if (!bar || !bar->isVisibleTo(this))
        return nullptr;
    // A letter a shown menu title answers opens that menu ("&File": Alt+F), as
    // on every window: the buttons take only the letters no title has.
    const QKeySequence keys(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
    if (QMenuBar *titles = menuBar(); titles->isVisibleTo(this))
        for (const QAction *title : titles->actions())
            if (title->isVisible() && QKeySequence::mnemonic(title->text()) == keys)
                return nullptr;
    for (QAction *button : bar->actions()) {
        if (!button->isVisible() || button->isSeparator())
            continue;
        const QVariant kept = button->property(kCaptionProperty);
        const QString caption = kept.isValid() ? kept.toString() : button->text();
        if (!caption.isEmpty() && caption.at(0).toUpper() == letter.toUpper())
            return button;
    }
    return nullptr;
}

void MainWin::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    if (!(shift & Qt::AltModifier))
        return;
    if (keyCode < Qt::Key_A || keyCode > Qt::Key_Z)
        return;
    if (QAction *button = FindToolbarButtonByLetter(QChar(keyCode))) {
        // The same way as a click: the toolbar's dispatch sees it triggered.
        button->trigger();
        keyCode = 0;
    }
}

bool MainWin::startupEventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A window manager may show the new window without making it active (or
    // have none to do so) until the user clicks it: the first show does the
    // first activation's work, so the toolbars have their pictures at once.
    if ((type == QEvent::WindowActivate || type == QEvent::Show) && watched == this && !activated_) {
        activated_ = true;
        DebugMod::RunEntryPoint(kProcFormActivate, kMainWinStartupModule, QStringLiteral("Form_Activate"),
                                [this] { Form_Activate(); });
    } else if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && watched->isWidgetType() &&
               static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A shortcut of a menu's command finds the states of now. One override
        // travels from the widget it is sent to up through the parents: the
        // states are prepared at its first stop only.
        if (type == QEvent::ShortcutOverride) {
            auto *receiver = static_cast<QWidget *>(watched);
            const bool passingUp = event == shortcutOverride_ && shortcutReceiver_ && receiver != shortcutReceiver_ &&
                                   receiver->isAncestorOf(shortcutReceiver_);
            shortcutOverride_ = event;
            shortcutReceiver_ = receiver;
            if (!passingUp)
                PrepareMenuOfShortcut(QKeySequence(key->keyCombination()));
        }
        if (key->modifiers() & Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
            // A button that answers the letter wins over any shortcut of the letter.
            if (type == QEvent::ShortcutOverride) {
                if (FindToolbarButtonByLetter(QChar(key->key()))) {
                    event->accept();
                    return true;
                }
                return false;
            }
            int code = key->key();
            DebugMod::RunEntryPoint(kProcFormKeyDown, kMainWinStartupModule, QStringLiteral("Form_KeyDown"),
                                    [&] { Form_KeyDown(code, key->modifiers()); });
            if (code == 0)
                return true;
        }
    }
    return false;
}

void MainWin::CloseCmd_Click()
{
    RequestClose(MainWinRules::CloseCause::Program);
}

bool MainWin::RequestClose(int16_t unloadMode)
{
    closeCause_ = unloadMode;
    QPointer<MainWin> self(this);
    const bool closed = close();
    if (self)
        closeCause_ = 0;
    return closed;
}

bool MainWin::IsFocusBlocked() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return (modal && modal != this) || !isEnabled() || !isVisible();
}

void MainWin::QueryUnload(bool &cancel, int16_t unloadMode)
{
    WindowClosingSides sides(*this);
    MainWinRules::QueryUnload(sides, cancel, unloadMode);
}

void MainWin::closeEvent(QCloseEvent *event)
{
    const int16_t cause = closeCause_;
    bool cancel = false;
    DebugMod::RunEntryPoint(kProcQueryUnload, kMainWinStartupModule, QStringLiteral("Form_QueryUnload"),
                            [this, &cancel, cause] { QueryUnload(cancel, cause); });
    if (cancel) {
        event->ignore();
        return;
    }
    closeOwnedWindows();
    DebugMod::RunEntryPoint(kProcFormUnload, kMainWinStartupModule, QStringLiteral("Form_Unload"), [this] { Form_Unload(); });
    event->accept();
}

void MainWin::OpenOwnedWindow(QWidget *window)
{
    if (!window)
        return;
    ownedWindows_.removeAll(nullptr);
    if (!ownedWindows_.contains(window))
        ownedWindows_ << window;
    window->show();
}

void MainWin::closeOwnedWindows()
{
    // Windows opened through the window first, then those shown with it or one
    // of its controls as their parent; each reports its own unload before the
    // window's closing steps.
    const QList<QPointer<QWidget>> opened = ownedWindows_;
    ownedWindows_.clear();
    for (const QPointer<QWidget> &window : opened)
        if (window)
            window->close();
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget != this && widget->parentWidget() && widget->parentWidget()->window() == this &&
            widget->isVisible() &&
            widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            widget->close();
}

void MainWin::Form_Unload()
{
    DebugMod::LogLine(QStringLiteral("CLOSE MAINWIN"));
    if (DebugMod::ReportingOrClosing)
        return;

    // The publisher's tool window goes first: its unloading restores this
    // window, and it must be gone before the check for windows left open.
    if (QWidget *publisher = GlobalX::FindLoadedForm(QStringLiteral("Word97PublisherToolWindow"))) {
        publisher->close();
        delete publisher;
    }

    // A minimised window keeps what an earlier close stored; a maximised one
    // keeps the normal-state size and position stored earlier.
    if (!isMinimized()) {
        Win32API::WriteSetting(kWindow, QStringLiteral("WindowState"), Variant(int32_t(isMaximized() ? 2 : 0)));
        if (!isMaximized() && !isFullScreen()) {
            const int tx = Win32API::TwipsPerPixelX();
            const int ty = Win32API::TwipsPerPixelY();
            const QRect outer = frameGeometry();
            Win32API::WriteSetting(kWindow, QStringLiteral("Height"), Variant(int32_t(outer.height() * ty)));
            Win32API::WriteSetting(kWindow, QStringLiteral("Width"), Variant(int32_t(outer.width() * tx)));
            Win32API::WriteSetting(kWindow, QStringLiteral("Left"), Variant(int32_t(outer.x() * tx)));
            Win32API::WriteSetting(kWindow, QStringLiteral("Top"), Variant(int32_t(outer.y() * ty)));
        }
    }
    db_->SaveUserSetting(kNavigationPane, kSplitterBarTop, Variant(view_->SplitterBarTop()));

    // The editor lets its document go before the database closes under it.
    doc_->DisableUI();
    db_->SetDatabasePath(QString());

    // The tool windows it still holds: dynamic help, graphs, label and the tree.
    CloseToolWindows();
    if (QWidget *update = GlobalX::FindLoadedForm(QStringLiteral("UpdateServiceFrm")))
        update->close();
    if (AppEventHub)
        AppEventHub->AdviseMainWindowUnloaded();
    ProgressMod::CloseProgress();
    if (QWidget *splash = GlobalX::FindLoadedForm(QStringLiteral("Welcome")))
        splash->hide();
    checkForStrayWindows();

    for (std::unique_ptr<ToolBarImageLists> &images : toolbarImages_)
        if (images) {
            images->term();
            images.reset();
        }
    DebugMod::ShowDebugWindow(false);
}

void MainWin::checkForStrayWindows()
{
    if (QWidget *stray = firstStrayWindow()) {
        WER::ReportAssert(false, QStringLiteral("MW898-") + stray->objectName());
        MainModule::EndProgramNow(1);
    }
}
