// The main window's frame: its children made in order by each side's set-up,
// the command registry, and what the stress test drives of the navigation pane.
#include "mainwin/MainWin.h"

#include "analysis/widgets/AnalysesAndGraphsFrm.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "nutrients/model/Nutrients.h"
#include "reports/widgets/EditorReportAnswers.h"
#include "session/DBClass.h"
#include "startwindows/StartupWindows.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>

namespace {

// What the analyses and graphs window reads of the main window: its database,
// its document editor and, as the pane's analysis source, the editor's grid.
class MainWinForAnalysesWindow : public AnalysesWindowMain {
public:
    explicit MainWinForAnalysesWindow(MainWin *window) : window_(window) {}
    ::DBClass *DB() const override { return window_ && window_->DB() ? window_->DB()->DBClass() : nullptr; }
    QObject *Doc() const override { return window_ ? window_->DocAnswers() : nullptr; }
    QObject *DocAnalysisSource() const override
    {
        return window_ && window_->Doc() ? window_->Doc()->FoodItemsGrid() : nullptr;
    }

private:
    QPointer<MainWin> window_;
};

} // namespace

MainWin::MainWin(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWin"));
    setAttribute(Qt::WA_DeleteOnClose);

    buildPanes();

    db_ = new DBCC(this);
    db_->setObjectName(QStringLiteral("DB"));
    // It holds the session; the user never sees it.
    db_->hide();

    buildCommands();
    setUpStatusBar();
    setUpPanes();
    setUpStartup();
    setUpDocuments();
    setUpPrinting();
    setUpSynchronisation();
    setUpDatabaseFiles();
    setUpSending();
    setUpHelp();
    setUpImports();
    setUpTools();
    // Linked to the program's events before any database opens.
    doc_->Init();
    SetAnalysesWindowMain(std::make_shared<MainWinForAnalysesWindow>(this));
    SetCaption();
    resize(960, 672);
}

MainWin::~MainWin()
{
    Form_Terminate();
}

ReportEditor *MainWin::DocAnswers()
{
    if (!doc_)
        return nullptr;
    if (!docAnswers_ || docAnswers_->Editor() != doc_) {
        delete docAnswers_;
        docAnswers_ = new EditorReportAnswers(doc_, this);
    }
    return docAnswers_;
}

bool MainWin::eventFilter(QObject *watched, QEvent *event)
{
    if (startupEventFilter(watched, event) || menusEventFilter(watched, event))
        return true;
    panesEventFilter(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

void MainWin::FocusTarget()
{
    activateWindow();
    setFocus();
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

