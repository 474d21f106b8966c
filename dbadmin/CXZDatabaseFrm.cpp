// The web database progress window and its answers to the client's login
// requests. Credentials never appear in the clear outside the login dialog and
// the client's call: the settings hold handles of the secret store, the run's
// memory handles of a store in memory, and nothing here logs a user name or password.
#include "dbadmin/CXZDatabaseFrm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbadmin/LoginForm.h"
#include "dbadmin/SecretStore.h"
#include "dbadmin/rules/WebLoginRules.h"
#include "dbadmin/rules/ServerProgressSteps.h"
#include "session/StartupHooks.h"

#include <QCloseEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Drives an asynchronous database client so that open, create and save look synchronous to the
// caller. Each operation runs BeginOperation, starts the client, blocks in WaitForCompletion's
// nested event loop and finishes with EndOperation; the client's completion report breaks the loop
// through endShow and leaves its result in the outcome fields. Login requests can arrive in
// between and are answered in answerLogin, which tries the run's memory, then the stored
// credentials, then a dialog. The last login, its in-memory secret store and the login hook are
// process-wide statics shared by all instances. Without a client, operations return before any
// client call.
const QString kServerFormModule = QStringLiteral("CXZDatabaseFrm");
// Procedure numbers handed to DebugMod::RunEntryPoint together with the module and handler name;
// each wrapped handler has its own, so keep them distinct.
constexpr int32_t kProcServerFormLoad = 81201;
constexpr int32_t kProcServerCancelClick = 81202;
constexpr int32_t kProcProgressTimer = 81203;
constexpr int32_t kProcAuthentication = 81204;
constexpr int32_t kProcOpenCompleted = 81205;
constexpr int32_t kProcCreateCompleted = 81206;
constexpr int32_t kProcSaveCompleted = 81207;
constexpr int32_t kProcRefreshCompleted = 81208;
constexpr int32_t kProcProgressDescription = 81209;

const QString kServerTemplateName = QStringLiteral("24 hour recall.cxt");
// Value names in the settings. LastURL lies in the authentication section, the other two in the
// section of one host and project, where they hold secret store handles and not the texts.
const QString kLastUrl = QStringLiteral("LastURL");
const QString kUserName = QStringLiteral("UserName");
const QString kPassWord = QStringLiteral("PassWord");
// Off the screen to the left while the login dialog is up.
constexpr int kAsideTwips = 10000;
// 1440 twips to the inch at 96 pixels to the inch gives 15.
constexpr int kTwipsPerPixel = 15;

// The last successful login of the run, behind handles of a store in memory:
// the keychain keeps only what the user asked to be remembered, so nothing of a
// login without "remember" outlives the run.
struct RememberedLogin {
    // Plain text, unlike the two handles below; empty while no login is remembered.
    QString url;
    QString userName;
    QString password;
};

// A function-local static is built on first use, so no start-up order between source files
// matters. Callers get a reference to the one shared record.
RememberedLogin &lastLogin()
{
    static RememberedLogin login;
    return login;
}

MemorySecretStore &runSecrets()
{
    static MemorySecretStore store;
    return store;
}

// The handles are forgotten before the record is cleared, since afterwards nothing would know
// which entries of the memory store to release. The record is reset in place, so references
// obtained from lastLogin() stay valid and see the empty values.
void dropLastLogin()
{
    RememberedLogin &last = lastLogin();
    runSecrets().Forget(last.userName);
    runSecrets().Forget(last.password);
    last = RememberedLogin();
}

CXZDatabaseFrm::LoginHook &loginHook()
{
    static CXZDatabaseFrm::LoginHook hook;
    return hook;
}

QString authenticationSection()
{
    return QString::fromLatin1(WebLogin::AuthenticationSection);
}

// A setting that is not there reads as empty text, which the login code treats the same as nothing
// stored.
QString readText(const QString &section, const QString &value)
{
    return Win32API::ReadSetting(section, value, Variant(QString()), Win32API::SettingType::Text);
}

// Null both when the main window is not loaded and when it is loaded but hidden, so callers need
// one check.
QWidget *visibleMainWindow()
{
    QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
    return main && main->isVisible() ? main : nullptr;
}

} // namespace

CXZDatabaseFrm::CXZDatabaseFrm(std::unique_ptr<ServerDatabaseClient> client, std::shared_ptr<SecretStore> secrets,
                               QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), serverDB_(std::move(client)),
      secrets_(std::move(secrets))
{
    setObjectName(QStringLiteral("CXZDatabaseFrm"));
    setWindowTitle(QStringLiteral("..."));
    setCursor(Qt::WaitCursor);
    // The layout is written in twips and converted for this widget, which is why the sizes below
    // are far larger than pixels: at 15 twips to the pixel, a width of 3585 is 239 pixels.
    const auto px = [this](int x, int y, int w, int h) { return GlobalX::TwipsRectInPixels(this, QRect(x, y, w, h)); };
    setFixedSize(px(0, 0, 3585, 1275).size());

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    progressBar_->setGeometry(px(96, 96, 3372, 252));
    progressBar_->setTextVisible(false);
    label_ = new QLabel(QStringLiteral("..."), this);
    label_->setObjectName(QStringLiteral("Label"));
    label_->setGeometry(px(96, 432, 3420, 252));
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setDefault(true);
    cancelCmd_->setCursor(Qt::BusyCursor);
    cancelCmd_->setGeometry(px(2400, 768, 1095, 375));
    connect(cancelCmd_, &QPushButton::clicked, this, &CXZDatabaseFrm::CancelCmd_Click);

    showTimer_ = new QTimer(this);
    showTimer_->setObjectName(QStringLiteral("ShowTimer"));
    showTimer_->setInterval(2000);
    progressTimer_ = new QTimer(this);
    progressTimer_->setObjectName(QStringLiteral("ProgressTimer"));
    progressTimer_->setInterval(ServerProgress::TickMilliseconds);
    connect(progressTimer_, &QTimer::timeout, this, &CXZDatabaseFrm::ProgressTimer_Timer);

    // The form registers itself as the receiver of the client's reports. CloseDB and the
    // destructor both take this back before the client goes.
    if (serverDB_)
        serverDB_->SetListener(this);

    DebugMod::RunEntryPoint(kProcServerFormLoad, kServerFormModule, QStringLiteral("Form_Load"), [&] {
        GlobalX::PrepareDialog(this);
        progressBar_->setValue(0);
        label_->clear();
        errorcode_ = 0;
        errorMessage_.clear();
        cancelled_ = false;
    });
}

CXZDatabaseFrm::~CXZDatabaseFrm()
{
    // The client is a member and is destroyed after this body, when members declared later, such
    // as errorMessage_, are already gone. Detaching here keeps a late report from reaching a
    // half-destroyed form.
    if (serverDB_)
        serverDB_->SetListener(nullptr);
}

QString CXZDatabaseFrm::LocalPath() const
{
    return serverDB_ ? serverDB_->LocalDatabasePath() : QString();
}

QString CXZDatabaseFrm::DatabaseName() const
{
    return serverDB_ ? serverDB_->DatabaseName() : QString();
}

QString CXZDatabaseFrm::LocalShortcutPath() const
{
    return serverDB_ ? serverDB_->LocalDatabaseShortcutPath() : QString();
}

bool CXZDatabaseFrm::isBusy() const
{
    return serverDB_ && serverDB_->isBusy();
}

QString CXZDatabaseFrm::LogInfo() const
{
    WER::ReportAssert(serverDB_ != nullptr, QStringLiteral("CXZ-LogInfo"));
    return serverDB_ ? serverDB_->GetExtendedLog() : QString();
}

bool CXZDatabaseFrm::IsExtensionsOkay() const
{
    return serverDB_ != nullptr;
}

bool CXZDatabaseFrm::IsModified() const
{
    WER::ReportAssert(serverDB_ != nullptr, QStringLiteral("CXZ-IsModified"));
    return true;
}

bool CXZDatabaseFrm::RevertToServerVersion()
{
    WER::ReportAssert(serverDB_ != nullptr, QStringLiteral("CXZ-Revert"));
    if (!serverDB_)
        return false;
    serverDB_->RevertLocalDatabase();
    return true;
}

void CXZDatabaseFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// Without a store the result is an empty handle, so the text is dropped and not written anywhere
// in the clear.
QString CXZDatabaseFrm::Protect(const QString &text)
{
    return secrets_ ? secrets_->Protect(text) : QString();
}

// An empty handle, as read from an absent or blanked setting, gives empty text without asking the
// store.
QString CXZDatabaseFrm::Unprotect(const QString &handle)
{
    return secrets_ && !handle.isEmpty() ? secrets_->Unprotect(handle) : QString();
}

QString CXZDatabaseFrm::LastServerURL()
{
    return lastLogin().url;
}

void CXZDatabaseFrm::ForgetLastLogin()
{
    dropLastLogin();
}

// Hands back the hook that was set before, so a caller can put it back when done. An empty
// function switches the hook off, because answerLogin tests it before the call.
CXZDatabaseFrm::LoginHook CXZDatabaseFrm::SetLoginHook(LoginHook hook)
{
    LoginHook previous = std::move(loginHook());
    loginHook() = std::move(hook);
    return previous;
}

// ---- Operations

void CXZDatabaseFrm::OpenDb(const QString &path)
{
    // Must come before the client starts: it resets completed_, and a client may report the end
    // while OpenAsync is still running. CreateDB and Save keep the same order.
    BeginOperation(QStringLiteral("Opening..."));
    if (!serverDB_)
        return;
    serverDB_->OpenAsync(path);
    WaitForCompletion();
    EndOperation();
    progressTimer_->stop();
}

void CXZDatabaseFrm::CreateDB()
{
    BeginOperation(QStringLiteral("Creating..."));
    if (!serverDB_)
        return;
    serverDB_->CreateAsync(kServerTemplateName);
    WaitForCompletion();
    EndOperation();
    progressTimer_->stop();
}

void CXZDatabaseFrm::Save(const QString &newDbName)
{
    // A No counts as a cancelled save: cancelled_ is set and neither the client nor the window is
    // touched.
    if (DebugMod::DeveloperMode && !MainModule::InterviewMode &&
        !GlobalX::AskYesNo(QStringLiteral("DEBUG: Are you sure you want to save ") + newDbName + QLatin1Char('?'))) {
        cancelled_ = true;
        return;
    }
    BeginOperation(QStringLiteral("Saving..."));
    if (!serverDB_)
        return;
    // The name travels through the client's own state, as SaveAsync takes no argument, so it has
    // to be set first.
    serverDB_->SetDatabaseName(newDbName);
    WER::ReportAssert(!serverDB_->DatabaseName().isEmpty(), QStringLiteral("CXZ-DatabaseName"));
    serverDB_->SaveAsync();
    WaitForCompletion();
    EndOperation();
    progressTimer_->stop();
}

void CXZDatabaseFrm::CloseDB()
{
    if (serverDB_) {
        WER::ReportAssert(!serverDB_->isBusy(), QStringLiteral("CXZ-CloseBusy"));
        // Detached first, so that nothing the client reports while closing can reach the form.
        // Once the client is released the form is in the same state as one made without a client:
        // paths are empty and IsExtensionsOkay() is false.
        serverDB_->SetListener(nullptr);
        serverDB_->Close();
        serverDB_.reset();
    }
    progressTimer_->stop();
}

void CXZDatabaseFrm::BeginOperation(const QString &caption)
{
    WER::ReportAssert(serverDB_ != nullptr, QStringLiteral("CXZ-NoClient"));
    setWindowTitle(caption);
    progressBar_->setMaximum(100);
    progressBar_->setValue(0);
    progressTimer_->start();
    PlaceForm(false);
    // Nothing enables it again: the client's work is not broken off halfway.
    cancelCmd_->setEnabled(false);
    // Cleared before the client is started. Clearing it later could wipe out an end already
    // reported, and WaitForCompletion would then sit in its loop with no further report to end it.
    completed_ = false;
}

void CXZDatabaseFrm::WaitForCompletion()
{
    // A client that reported before the start returned has already ended the show.
    if (completed_)
        return;
    setWindowModality(Qt::ApplicationModal);
    // Asking for the id forces the native window into being; before that windowHandle() may be
    // null and the transient parent below could not be set.
    winId();
    if (QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin")); main && main->windowHandle())
        windowHandle()->setTransientParent(main->windowHandle());
    // Runs a nested event loop, in which the progress ticks are handled. Hiding the dialog, as
    // endShow does, ends the loop and lets the operation go on.
    exec();
}

// Paints at once what the modal window may have covered, without waiting for the event loop, and
// brings back the welcome display that answerLogin hides for its dialog.
void CXZDatabaseFrm::EndOperation()
{
    repaint();
    if (QWidget *main = visibleMainWindow())
        main->repaint();
    InstalledStartupHooks().ShowWelcome(true);
}

void CXZDatabaseFrm::PlaceForm(bool aside)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen reported, a 1024 by 768 area stands in so the arithmetic still works.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect frame = frameGeometry();
    const int top = std::max(0, area.height() - frame.height()) / 2;
    int left = 0;
    // The frame's own width is subtracted as well, so its right edge also lies beyond the screen
    // edge. For a frame 239 pixels wide: -239 - 10000 / 15 = -239 - 666 = -905. In developer mode
    // the form stays visible at the left edge.
    if (aside)
        left = DebugMod::DeveloperMode ? 0 : -frame.width() - kAsideTwips / kTwipsPerPixel;
    else
        left = std::max(0, area.width() - frame.width()) / 2;
    move(area.left() + left, area.top() + top);
    repaint();
}

void CXZDatabaseFrm::endShow()
{
    // Set as well as hiding, because a report that arrives before exec() has no loop to end;
    // WaitForCompletion sees the flag and does not start one.
    completed_ = true;
    hide();
}

void CXZDatabaseFrm::storeOutcome(bool cancelled, int32_t errorCode, const QString &errorMessage)
{
    errorcode_ = errorCode;
    errorMessage_ = errorMessage;
    cancelled_ = cancelled;
}

// Replaces QDialog's own behaviour, which would hide the form and end the modal loop while the
// client is still working. During an operation the button is disabled, so Escape has no effect.
void CXZDatabaseFrm::reject()
{
    if (cancelCmd_->isEnabled())
        cancelCmd_->click();
}

void CXZDatabaseFrm::closeEvent(QCloseEvent *event)
{
    // Only a completion (or Cancel) hides the form; the window system cannot.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---- Handlers

void CXZDatabaseFrm::CancelCmd_Click()
{
    DebugMod::RunEntryPoint(kProcServerCancelClick, kServerFormModule, QStringLiteral("CancelCmd_Click"), [&] {
        WER::ReportAssert(serverDB_ != nullptr, QStringLiteral("CXZ-CancelNoClient"));
        if (!serverDB_)
            return;
        serverDB_->Cancel();
        cancelled_ = true;
        // A client still busy after the request ends the show later through its completion report,
        // whose own cancelled value then replaces the one set here. An idle client will not
        // report, so the show is ended at once.
        if (serverDB_->isBusy())
            return;
        endShow();
    });
}

void CXZDatabaseFrm::ProgressTimer_Timer()
{
    DebugMod::RunEntryPoint(kProcProgressTimer, kServerFormModule, QStringLiteral("ProgressTimer_Timer"), [&] {
        progressBar_->setValue(ServerProgress::NextValue(progressBar_->value(), progressBar_->maximum()));
        repaint();
    });
}

void CXZDatabaseFrm::OpenCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage)
{
    DebugMod::RunEntryPoint(kProcOpenCompleted, kServerFormModule, QStringLiteral("m_ServerDB_OpenCompleted"), [&] {
        label_->clear();
        // Hiding first is harmless: exec() returns only after this handler has unwound, so the
        // outcome is stored before OpenDb continues.
        endShow();
        storeOutcome(cancelled, errorCode, errorMessage);
        WER::ReportAssert(!isBusy(), QStringLiteral("CXZ-OpenBusy"));
    });
}

void CXZDatabaseFrm::CreateCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage)
{
    DebugMod::RunEntryPoint(kProcCreateCompleted, kServerFormModule, QStringLiteral("m_ServerDB_CreateCompleted"), [&] {
        storeOutcome(cancelled, errorCode, errorMessage);
        // After a failed create the run's login is dropped, so that the next request is not
        // answered from it again. Credentials in the settings and the keychain stay.
        if (errorcode_ != 0)
            dropLastLogin();
        WER::ReportAssert(!isBusy(), QStringLiteral("CXZ-CreateBusy"));
        endShow();
    });
}

void CXZDatabaseFrm::SaveCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage)
{
    DebugMod::RunEntryPoint(kProcSaveCompleted, kServerFormModule, QStringLiteral("m_ServerDB_SaveCompleted"), [&] {
        endShow();
        storeOutcome(cancelled, errorCode, errorMessage);
    });
}

// A refresh is not one of the modal operations, so this does not call endShow. The result goes to
// the main window's status panel; with no visible main window or no such panel just the outcome is
// kept.
void CXZDatabaseFrm::RefreshCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage)
{
    DebugMod::RunEntryPoint(kProcRefreshCompleted, kServerFormModule, QStringLiteral("m_ServerDB_RefreshCompleted"), [&] {
        storeOutcome(cancelled, errorCode, errorMessage);
        QWidget *main = visibleMainWindow();
        QLabel *panel = main ? main->findChild<QLabel *>(QStringLiteral("StatusMsg")) : nullptr;
        if (!panel)
            return;
        panel->setText(errorCode != 0 ? QStringLiteral("Unable to refresh: ") + errorMessage
                                      : QStringLiteral("Refesh completed"));
    });
}

void CXZDatabaseFrm::ProgressDescription(const QString &text)
{
    DebugMod::RunEntryPoint(kProcProgressDescription, kServerFormModule, QStringLiteral("m_ServerDB_ProgressDescription"),
                            [&] { label_->setText(text); });
}

void CXZDatabaseFrm::ProgressPercent(double)
{
    // The bar shows time spent, not the client's estimate.
}

void CXZDatabaseFrm::StateChanged() {}

void CXZDatabaseFrm::AuthenticationRequired(QString &address, QString &userName, QString &password, bool &cancel,
                                            int32_t failedAttempts)
{
    DebugMod::RunEntryPoint(kProcAuthentication, kServerFormModule, QStringLiteral("m_ServerDB_AuthenticationRequired"),
                            [&] { answerLogin(address, userName, password, cancel, failedAttempts); });
}

void CXZDatabaseFrm::answerLogin(QString &address, QString &userName, QString &password, bool &cancel,
                                 int32_t failedAttempts)
{
    WER::ReportAssert(serverDB_ != nullptr, QStringLiteral("CXZ-LoginNoClient"));
    RememberedLogin &last = lastLogin();
    const QString host = WebLogin::ConfiguredHost(
        readText(authenticationSection(), QString::fromLatin1(WebLogin::ProjectServerHostValue)));
    if (host.isEmpty()) {
        // No project server is set up: no address to build, nobody to hand a login to.
        cancel = true;
        return;
    }
    // Answered without moving the form or touching the timers. The failure count is part of the
    // decision, as are the remembered and the requested address.
    if (WebLogin::IsAnsweredFromMemory(last.url, address, failedAttempts)) {
        address = last.url;
        userName = runSecrets().Unprotect(last.userName);
        password = runSecrets().Unprotect(last.password);
        cancel = false;
        return;
    }
    showTimer_->stop();
    // Moved away before the stored credentials are tried, so each path from here on has to call
    // PlaceForm(false) before it returns.
    PlaceForm(true);

    // The project name is derived from the requested address, the run's last address and the
    // address saved in the settings; it names the section to read and prefills the dialog.
    const QString project = WebLogin::ProjectNameOf(
        WebLogin::ProjectNameSource(address, last.url, readText(authenticationSection(), kLastUrl)));
    QString storedUserName;
    QString storedPassword;
    if (!project.isEmpty()) {
        const QString section = WebLogin::StoredCredentialsSection(host, project);
        storedUserName = Unprotect(readText(section, kUserName));
        // A password without a user name is of no use, so it is not even fetched from the store.
        if (!storedUserName.isEmpty())
            storedPassword = Unprotect(readText(section, kPassWord));
    }
    // The run's last login is left as it was on this path; only an accepted dialog replaces it.
    if (WebLogin::IsAnsweredFromStore(address, host, project, storedUserName, storedPassword, failedAttempts)) {
        userName = storedUserName;
        password = storedPassword;
        cancel = false;
        PlaceForm(false);
        return;
    }
    // A password goes into the dialog only for the project server's own address.
    const bool ownAddress = address.isEmpty() || WebLogin::IsProjectAddress(address, host, project);

    auto dialog = std::make_unique<LoginForm>(this);
    // When the client names an address the user may not redirect the login elsewhere; an empty one
    // leaves the field open.
    dialog->SetIsURLReadOnly(!address.isEmpty());
    dialog->SetUrl(project);
    dialog->SetUserName(storedUserName);
    dialog->SetPassword(ownAddress ? storedPassword : QString());
    InstalledStartupHooks().HideWelcome();
    if (loginHook())
        loginHook()(*dialog);
    dialog->Login(this, failedAttempts);
    // A cancelled dialog skips the whole block below, so the remembered login and the settings
    // stay unchanged.
    cancel = dialog->Cancelled();
    if (!cancel) {
        // The dialog's field holds a project name, not a full address; the address is rebuilt from
        // it and the configured host.
        const QString p = dialog->url().trimmed();
        address = WebLogin::ProjectAddress(host, p);
        userName = dialog->UserName().trimmed();
        password = dialog->Password().trimmed();
        // Has to precede the assignments, because last refers to the very record that this call
        // clears.
        dropLastLogin();
        last.url = address;
        last.userName = runSecrets().Protect(userName);
        last.password = runSecrets().Protect(password);
        // Saved whether or not the credentials are to be remembered; a later run can take the
        // project name from it.
        Win32API::WriteSetting(authenticationSection(), kLastUrl, Variant(address));

        const QString section = WebLogin::StoredCredentialsSection(host, p);
        // Read before the writes below, which overwrite the handles; after that the old store
        // entries could no longer be found.
        const QString oldUserName = readText(section, kUserName);
        const QString oldPassword = readText(section, kPassWord);
        if (secrets_) {
            // The handles the section held before are no longer anyone's.
            secrets_->Forget(oldUserName);
            secrets_->Forget(oldPassword);
        }
        if (dialog->RememberUserNameAndPassword()) {
            Win32API::WriteSetting(section, kUserName, Variant(Protect(userName)));
            Win32API::WriteSetting(section, kPassWord, Variant(Protect(password)));
        } else {
            // Blanking both values makes the next lookup find no user name, so credentials
            // remembered earlier for this project are no longer offered.
            Win32API::WriteSetting(section, kUserName, Variant(QString()));
            Win32API::WriteSetting(section, kPassWord, Variant(QString()));
        }
    }
    dialog->hide();
    dialog.reset();
    PlaceForm(false);
    // The bar starts over, so the time spent in the dialog does not count as progress.
    progressBar_->setValue(0);
    progressTimer_->start();
}
