// The main window's two kinds of synchronisation: the Sync menu of a web
// database, which hands its exchanges with the server to the session, and the
// Synchronise menu of a database linked to a catering or manufacturing
// application, with its automatic run and the setting that switches it off.
#include "mainwin/MainWin.h"

#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/MainWinDatabaseCommands.h"

#include <QAction>

namespace {

const QString kMainWinSyncModule = QStringLiteral("MainWin3");
constexpr int32_t kProcSyncCommand = 210701;

const QString kSyncGeneral = QStringLiteral("General");
const QString kAutoSynchronise = QStringLiteral("AutoSynchronise");
const QString kAutoToggle = QStringLiteral("SynchroniseAutoToggle");

// The hourglass for one synchronisation, off again however it ends.
class SyncHourglass {
public:
    explicit SyncHourglass(QWidget *window) : window_(window) { GlobalX::SetBusy(window_, true); }
    ~SyncHourglass() { GlobalX::SetBusy(window_, false); }
    SyncHourglass(const SyncHourglass &) = delete;
    SyncHourglass &operator=(const SyncHourglass &) = delete;

private:
    QWidget *window_;
};

} // namespace

void MainWin::setUpSynchronisation()
{
    const std::pair<const char *, void (MainWin::*)()> commands[] = {
        {"SyncCommitCmd", &MainWin::SyncCommitCmd_Click},
        {"SyncUpdateCmd", &MainWin::SyncUpdateCmd_Click},
        {"SyncResolveConflictsCmd", &MainWin::SyncResolveConflictsCmd_Click},
        {"SyncRebuildCacheCmd", &MainWin::SyncRebuildCacheCmd_Click},
        {"SynchroniseUpdateNowCmd", &MainWin::SynchroniseUpdateNowCmd_Click},
        {"SynchroniseUpdateAllCmd", &MainWin::SynchroniseUpdateAllCmd_Click},
        {"SynchroniseAutoToggle", &MainWin::SynchroniseAutoToggle_Click},
    };
    for (const auto &[name, handler] : commands) {
        QAction *command = Command(QLatin1String(name));
        if (!command)
            continue;
        const QString commandName = QLatin1String(name);
        connect(command, &QAction::triggered, this, [this, commandName, handler] {
            // The toggle's action has flipped its own check mark; its handler
            // flips it itself, so put it back first.
            if (commandName == kAutoToggle)
                if (QAction *toggle = Command(kAutoToggle))
                    toggle->setChecked(!toggle->isChecked());
            DebugMod::RunEntryPoint(kProcSyncCommand, kMainWinSyncModule, commandName + QStringLiteral("_Click"),
                                    [this, handler] { (this->*handler)(); });
        });
    }
}

void MainWin::SyncCommitCmd_Click()
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (!cancel)
        InstalledMainWinDatabaseCommands().SyncCommit(*db_, this);
}

void MainWin::SyncUpdateCmd_Click()
{
    InstalledMainWinDatabaseCommands().SyncUpdate(*db_);
}

void MainWin::SyncResolveConflictsCmd_Click()
{
    InstalledMainWinDatabaseCommands().SyncResolveConflicts(*db_);
}

void MainWin::SyncRebuildCacheCmd_Click()
{
    InstalledMainWinDatabaseCommands().SyncRebuildCache(*db_);
}

void MainWin::SynchroniseUpdateNowCmd_Click()
{
    DoSynchronise(false);
}

void MainWin::SynchroniseUpdateAllCmd_Click()
{
    DoSynchronise(true);
}

void MainWin::SynchroniseAutoToggle_Click()
{
    QAction *toggle = Command(kAutoToggle);
    if (!toggle)
        return;
    const bool on = !toggle->isChecked();
    toggle->setChecked(on);
    Win32API::WriteSettingBool(kSyncGeneral, kAutoSynchronise, on);
}

bool MainWin::IsAutoSynchronise() const
{
    return db_->CanAutoSynchronise() && Win32API::ReadSettingBool(kSyncGeneral, kAutoSynchronise, true);
}

void MainWin::DoSynchronise(bool IsUpdateAll)
{
    // The link takes the flag but does not report new ingredients yet; the
    // message waits for a link that does.
    bool isnewingredient = false;
    {
        SyncHourglass busy(this);
        db_->Synchronise(IsUpdateAll, isnewingredient, 0);
    }
    if (isnewingredient)
        GlobalX::InformationBox(QStringLiteral("New Ingredients have been added. To map each\r\n"
                                               "ingredient to a suitable food: from the Tools \r\n"
                                               "menu click Map Ingredients to Foods."));
}
