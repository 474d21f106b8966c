// The start-up services: the licence agreement shown once per version, the
// automatic update check after start-up, the schema-upgrade mode and the
// activation of a running instance.
#include "startup/MainModule.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramEnd.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/Variant.h"
#include "common/widgets/FormsAndBusy.h"
#include "mainwin/MainWin.h"
#include "session/DBClass.h"
#include "support/LicenceRecord.h"
#include "support/LicenseAgreementFrm.h"
#include "support/UpdateServiceFrm.h"

#include <QDate>
#include <QDateTime>
#include <memory>

namespace MainModule {

namespace {

// Every failure of the upgrade mode is a message and the immediate end.
bool endUpgradeMode(const QString &message)
{
    GlobalX::ErrorBox(message);
    EndProgramNow(1);
    // Gives the caller a value to return, so each failure in UpgradeSchemaAndExit is a single
    // return statement.
    return false;
}

} // namespace

// Reports nothing to its caller: a refusal simply leaves no acceptance recorded, and LoadCibolux
// then tests the same two conditions again and ends the start.
void EnsureLicenceAgreementAccepted()
{
    DebugMod::ProcFrame frame(1103);
    if (HasAgreedToLicence() || !Win32API::DefaultDatabasePath().isEmpty())
        return;
    auto window = std::make_unique<LicenseAgreementFrm>();
    if (HasAgreedToLicence())
        return;
    if (!LoadLicenseAgreement(*window))
        return;
    // The answer is copied out first, because the window is destroyed before the acceptance is
    // recorded.
    const bool accepted = window->IsAcceptance();
    window.reset();
    if (accepted) {
        SetLicenceAgreementAccepted(true);
        WER::ReportAssert(HasAgreedToLicence(), QStringLiteral("LA8738238"));
    }
}

bool IsUpdateCheckDue()
{
    if (!Win32API::ReadSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), false))
        return false;
    const QDate today = QDate::currentDate();
    // With no stored date the last check counts as ten days ago, which exceeds the longest
    // interval of seven, so a first run is due.
    const Variant fallback(DateValue::FromDateTime(QDateTime(today.addDays(-10), QTime(0, 0))));
    const QString stored = Win32API::ReadSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"),
                                                 fallback, Win32API::SettingType::Date);
    const QDate last = Variant(stored).ToDate().ToDateTime().date();
    const qint64 interval = BetaNumber() == 0 ? 7 : 0;
    const bool localUpdate = Win32API::ReadSettingBool(QStringLiteral("Debug"), QStringLiteral("LocalUpdate"), false);
    // The comparison is strict: with an interval of 7, a check made on the 1st is not due on the
    // 8th but is due on the 9th. With an interval of 0 it is due from the next day. LocalUpdate
    // bypasses only the interval, not the automatic-check setting or IdeMode.
    return (localUpdate || last.daysTo(today) > interval) && !DebugMod::IdeMode;
}

void CheckForUpdatesAtStart()
{
    DebugMod::ProcFrame frame(1104);
    if (!IsUpdateCheckDue())
        return;
    // The main window may not be found; the check then runs with a parentless window and no status
    // messages.
    auto *main = qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    auto window = std::make_unique<UpdateServiceFrm>(main);
    if (main)
        main->SetStatusMsg(QStringLiteral("Checking for updates..."));
    window->CheckForUpdate(5);
    window->repaint();
    if (main)
        main->SetStatusMsg(QString());
    // An available update is shown modally, so LoadCibolux goes no further until the user closes
    // the window.
    if (window->IsUpdateAvailable())
        window->exec();
    else
        window->hide();
}

bool UpgradeSchemaAndExit(const QString &path)
{
    DebugMod::ProcFrame frame(1105);
    DBClass session;
    if (path.isEmpty())
        return endUpgradeMode(QStringLiteral("Database Path must be specified on the command line."));
    if (!GlobalX::FileExists(path))
        return endUpgradeMode(QStringLiteral("File not found: ") + path);
    // Only a CxError becomes a message here; an exception of another type passes on to the caller.
    try {
        session.OpenDB2(path);
    } catch (const CxError &error) {
        return endUpgradeMode(QStringLiteral("Unable to complete operation: ") + error.Description());
    }
    // Read before the session is closed, so the result does not depend on what closing leaves
    // behind.
    const bool opened = session.DB() != nullptr;
    session.CloseDB(false);
    return opened;
}

void ActivatePreviousInstance()
{
    DebugMod::ProcFrame frame(1106);
}

} // namespace MainModule
