// The main window's start-up and close: the stored database opened at Init
// (the start window offered again when that fails) with a new document from
// its start-up template, and the close that offers to save the document and
// releases the database.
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
constexpr int32_t kProcQueryUnload = 201007;

} // namespace

void MainWin::setUpStartup() {}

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
    SetCaption();
    success = true;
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
