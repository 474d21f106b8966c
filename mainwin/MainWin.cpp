// The main window in its least form: the database control and navigation pane it
// hosts, opening the stored database at start-up (offering the start window again
// when that fails), the status bar, the stress-test hooks and the close that
// releases the database. Documents and their commands are not part of it yet.
#include "mainwin/MainWin.h"

#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "startwindows/StartupWindows.h"
#include "startwindows/StressTestFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>

namespace {

const QString kModule = QStringLiteral("MainWin");
const QString kCRLF = QStringLiteral("\r\n");

constexpr int32_t kProcInit = 201001;
constexpr int32_t kProcFormUnload = 201002;
constexpr int32_t kProcTestAction = 201003;
constexpr int32_t kProcExitCmd = 201004;
constexpr int32_t kProcTestWindowCmd = 201005;
constexpr int32_t kProcImportCAST = 201006;
constexpr int32_t kProcQueryUnload = 201007;

// The stress test's action names that stand for commands of the document editor,
// the print preview and the database dialogs; none of them exists yet, so they do
// nothing rather than pretend.
bool isCommandNotBuilt(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("Print"),     QStringLiteral("OpenDoc"), QStringLiteral("ShowDBpropertiesDlg"),
        QStringLiteral("ShowGraphs"), QStringLiteral("DoSaveAs"), QStringLiteral("DoSave"),
        QStringLiteral("Export"),    QStringLiteral("Import"),  QStringLiteral("ModifyDoc"),
        QStringLiteral("CycleTabs"),
    };
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

MainWin::MainWin(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWin"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The navigation pane left of the splitter, the editor right of it.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Client"));
    view_ = new DBView(splitter_);
    view_->setObjectName(QStringLiteral("DBView"));
    view_->setDataSource(QStringLiteral("DB"));
    doc_ = new CiboluxCC1(splitter_);
    doc_->setObjectName(QStringLiteral("Doc"));
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("DB"), QString());
    doc_->LoadProperties(bag);
    splitter_->addWidget(view_);
    splitter_->addWidget(doc_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({240, 720});
    setCentralWidget(splitter_);

    db_ = new DBCC(this);
    db_->setObjectName(QStringLiteral("DB"));
    // It holds the session; the user never sees it.
    db_->hide();

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusMsg"));
    statusBar()->addWidget(statusLabel_, 1);

    buildMenus();
    connectEditor();
    // Linked to the program's events before any database opens.
    doc_->Init();
    showOpenDatabase();
    resize(960, 672);
}

MainWin::~MainWin() = default;

void MainWin::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    buildDocumentMenu(file);
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("ExitCmd"));
    connect(exit, &QAction::triggered, this, [this] {
        DebugMod::RunEntryPoint(kProcExitCmd, kModule, QStringLiteral("ExitCmd_Click"), [this] { close(); });
    });

    if (!DebugMod::DeveloperMode)
        return;
    QMenu *debug = menuBar()->addMenu(QStringLiteral("&Debug"));
    debug->setObjectName(QStringLiteral("DebugMenu"));
    QAction *testWindow = debug->addAction(QStringLiteral("&Test Window"));
    testWindow->setObjectName(QStringLiteral("TestWindowCmd"));
    connect(testWindow, &QAction::triggered, this, [this] {
        DebugMod::RunEntryPoint(kProcTestWindowCmd, kModule, QStringLiteral("TestWindowCmd_Click"),
                                [this] { StressTestFrm::ShowStressTestWizard(this, false); });
    });
}

void MainWin::showOpenDatabase()
{
    SetCaption();
}

void MainWin::Init(bool &success, bool mayShowStartWindow)
{
    DebugMod::ProcFrame frame(kProcInit);
    success = false;

    const QString path = GlobalX::GetDatabasePath();
    if (!DBClass::IsValidDatabasePath(path)) {
        MainModule::HideWelcome();
        GlobalX::ErrorBox(QStringLiteral("The Cibolux database could not be found."), QString(),
                          path + kCRLF + kCRLF + QStringLiteral("It may have been deleted, moved or renamed."));
        return;
    }

    db_->SetDatabasePath(path);
    if (db_->iserror()) {
        MainModule::HideWelcome();
        if (!mayShowStartWindow || MainModule::InterviewMode)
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
    openStartUpDocument();
    MainModule::ShowWelcome(false);
    showOpenDatabase();
    success = true;
}

void MainWin::SetStatusMsg(const QString &text)
{
    QString suffix;
    if (DebugMod::DeveloperMode)
        suffix = QStringLiteral("RSCount=") + QString::number(LiveRecordsetCount) + QStringLiteral("; DBCount=") +
                 QString::number(LiveDatabaseCount);
    statusLabel_->setText(text + suffix);
    statusBar()->repaint();
}

QString MainWin::StatusMsg() const
{
    return statusLabel_->text();
}

void MainWin::ImportCASTTransferData(const QString &path)
{
    DebugMod::ProcFrame frame(kProcImportCAST);
    SetStatusMsg(QStringLiteral("Importing CAST data..."));
    GlobalX::SetBusy(this, true);
    struct BusyOff {
        MainWin *window;
        ~BusyOff()
        {
            GlobalX::SetBusy(window, false);
            window->SetStatusMsg(QString());
        }
    } busyOff{this};
    doc_->ImportCASTTransferData(path);
}

void MainWin::StartStressTest()
{
    StressTestFrm::ShowStressTestWizard(this, true);
}

void MainWin::FocusTarget()
{
    activateWindow();
    setFocus();
}

void MainWin::TestAction(const QString &actionName, const QString &text)
{
    (void)text;
    DebugMod::RunEntryPoint(kProcTestAction, kModule, QStringLiteral("TestAction"), [this, &actionName] {
        if (isCommandNotBuilt(actionName))
            return;
        view_->TestAction(actionName);
    });
}

void MainWin::GotoNextItem()
{
    view_->GotoNextItem();
}

void MainWin::GotoRandomItem()
{
    view_->GotoRandomItem();
}

void MainWin::GotoFirstItem()
{
    view_->GotoFirstItem();
}

void MainWin::closeEvent(QCloseEvent *event)
{
    // The user may keep the window open rather than lose the document's changes.
    bool cancel = false;
    DebugMod::RunEntryPoint(kProcQueryUnload, kModule, QStringLiteral("Form_QueryUnload"),
                            [this, &cancel] { SaveChanges(cancel, true); });
    if (cancel) {
        event->ignore();
        return;
    }
    DebugMod::RunEntryPoint(kProcFormUnload, kModule, QStringLiteral("Form_Unload"), [this] {
        // The stress-test window it owns goes first, so that it keeps its settings.
        if (StressTestFrm *stress = StressTestFrm::Loaded(); stress && stress->parentWidget() == this)
            stress->close();
        // The editor lets its document go before the database closes under it.
        doc_->DisableUI();
        db_->SetDatabasePath(QString());
        DebugMod::ShowDebugWindow(false);
        DebugMod::LogLine(QStringLiteral("CLOSE MAINWIN"));
    });
    event->accept();
}
