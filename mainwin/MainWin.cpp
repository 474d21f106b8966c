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
#include "mainwin/DBView.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "startwindows/StartupWindows.h"
#include "startwindows/StressTestFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kModule = QStringLiteral("MainWin");
const QString kCRLF = QStringLiteral("\r\n");

constexpr int32_t kProcInit = 201001;
constexpr int32_t kProcFormUnload = 201002;
constexpr int32_t kProcTestAction = 201003;
constexpr int32_t kProcExitCmd = 201004;
constexpr int32_t kProcTestWindowCmd = 201005;
constexpr int32_t kProcImportCAST = 201006;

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

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Client"));
    auto *layout = new QHBoxLayout(central);
    view_ = new DBView(central);
    view_->setObjectName(QStringLiteral("DBView"));
    view_->setDataSource(QStringLiteral("DB"));
    layout->addWidget(view_);
    auto *details = new QVBoxLayout;
    databaseLabel_ = new QLabel(central);
    databaseLabel_->setObjectName(QStringLiteral("DatabaseLabel"));
    databaseLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *note = new QLabel(QStringLiteral("Documents cannot be opened in this version of the program yet."), central);
    note->setObjectName(QStringLiteral("DocumentsNote"));
    details->addWidget(databaseLabel_);
    details->addWidget(note);
    details->addStretch(1);
    layout->addLayout(details, 1);
    setCentralWidget(central);

    db_ = new DBCC(this);
    db_->setObjectName(QStringLiteral("DB"));
    // It holds the session; the user never sees it.
    db_->hide();

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusMsg"));
    statusBar()->addWidget(statusLabel_, 1);

    buildMenus();
    showOpenDatabase();
    resize(960, 672);
}

MainWin::~MainWin() = default;

void MainWin::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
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
    const ::DBClass *session = db_->DBClass();
    const bool open = session && session->DB();
    const QString path = open ? db_->DatabasePath() : QString();
    setWindowTitle(open ? GlobalX::ProductTitle() + QStringLiteral(" - ") + QFileInfo(path).fileName()
                        : GlobalX::ProductTitle());
    databaseLabel_->setText(open ? QStringLiteral("Database: ") + path : QStringLiteral("No database is open."));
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
    // The document editor that imports transfer files is not part of this
    // version: say so rather than drop the file without a word.
    GlobalX::ErrorBox(QStringLiteral("Unable to import ") + path + QLatin1Char('.') + kCRLF + kCRLF +
                      QStringLiteral("No document is open to import it into."));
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
    DebugMod::RunEntryPoint(kProcFormUnload, kModule, QStringLiteral("Form_Unload"), [this] {
        // The stress-test window it owns goes first, so that it keeps its settings.
        if (StressTestFrm *stress = StressTestFrm::Loaded(); stress && stress->parentWidget() == this)
            stress->close();
        db_->SetDatabasePath(QString());
        DebugMod::ShowDebugWindow(false);
        DebugMod::LogLine(QStringLiteral("CLOSE MAINWIN"));
    });
    event->accept();
}
