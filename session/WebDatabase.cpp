// The web database: a program database kept on a server through an outside
// client, of which the program works on a local copy. The server-database form
// wraps that client; the session makes one to open, create or revert such a
// database and closes it with the database.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "session/DatabaseDialogs.h"
#include "session/StartupHooks.h"

namespace {

const QString kExtensionsMissing =
    QStringLiteral("Cibolux Server Extensions are not installed or there is a configuration error.");

} // namespace

std::unique_ptr<ServerDatabaseForm> DBClass::NewServerDatabaseForm()
{
    auto form = InstalledDatabaseDialogs().NewServerDatabaseForm();
    if (!form)
        GlobalX::ErrorBox(QStringLiteral("Unable to open database.\r\r") + kExtensionsMissing);
    return form;
}

void DBClass::CloseServerDatabase()
{
    if (!mServerDatabaseForm)
        return;
    mServerDatabaseForm->CloseDB();
    mServerDatabaseForm.reset();
}

void DBClass::CreateCXZDatabase(QString &path, bool &success)
{
    success = false;
    path.clear();
    // Asked of the dialogs directly: the session's own maker would show its
    // "Unable to open" box before this one.
    std::unique_ptr<ServerDatabaseForm> form = InstalledDatabaseDialogs().NewServerDatabaseForm();
    if (!form || !form->IsExtensionsOkay()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to create database.\r\r") + kExtensionsMissing);
        return;
    }
    StartupHooks &startup = InstalledStartupHooks();
    startup.HideWelcome();
    for (;;) {
        form->CreateDB();
        if (form->errorcode() == 0 || form->Cancelled())
            break;
        startup.HideWelcome();
        if (!GlobalX::AskRetry(QStringLiteral("Error: ") + form->ErrorMessage()))
            break;
    }
    WriteLog(form->LogInfo());
    startup.ShowWelcome(false);
    if (form->errorcode() == 0 && !form->Cancelled()) {
        path = form->LocalShortcutPath();
        success = true;
    }
    form->CloseDB();
}

QString DBClass::LogInfo() const
{
    return mServerDatabaseForm ? mServerDatabaseForm->LogInfo() : QString();
}

bool DBClass::IsExtensionsOkay() const
{
    WER::ReportAssert(mServerDatabaseForm != nullptr, QStringLiteral("DBC873487"));
    return mServerDatabaseForm && mServerDatabaseForm->IsExtensionsOkay();
}

void DBClass::RevertToServerVersion(ServerDatabaseForm *form)
{
    WER::ReportAssert(form != nullptr, QStringLiteral("DBC823721873"));
    if (!form)
        return;
    // The close discards the local copy's changes because of the flag.
    mIsRevertToServerVersionOnClose = true;
    const QString path = mDatabasePath;
    CloseDB(false);
    // The whole open, settings record included: the local copy's values are
    // gone with its changes. A failed open has shown its own message.
    OpenDB2(path);
}

void DBClass::SaveChangesToWeb(bool &success, QObject *owner)
{
    (void)owner;
    // No client commit exists to build on: saying so beats claiming a save.
    success = false;
    GlobalX::InformationBox(
        QStringLiteral("Saving changes to the server is not available in this version of Cibolux."));
}
