// The progress window of a web database: it starts one operation of the outside
// client at a time (open, create, save), shows its caption, a time-driven bar and
// the client's progress text, waits modally until the client reports the end and
// keeps the outcome for the session. It answers the client's login requests from
// the last login of the run, from the credentials stored for the project on the
// configured project server, or through the login dialog. Without a client (the
// program makes none) every web database is refused before any work.
#pragma once

#include "dbadmin/ServerDatabaseClient.h"
#include "session/DatabaseDialogs.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

class LoginForm;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class SecretStore;

class CXZDatabaseFrm : public QDialog, public ServerDatabaseForm, public ServerDatabaseEvents {
    Q_OBJECT

public:
    // The client may be null; the store keeps the credentials' texts behind handles.
    explicit CXZDatabaseFrm(std::unique_ptr<ServerDatabaseClient> client, std::shared_ptr<SecretStore> secrets,
                            QWidget *parent = nullptr);
    ~CXZDatabaseFrm() override;

    QString LocalPath() const override;
    QString DatabaseName() const;
    QString LocalShortcutPath() const override;
    bool isBusy() const;
    void OpenDb(const QString &path) override;
    // Saves under the name; in developer mode outside an interview only after a Yes.
    void Save(const QString &newDbName);
    void CloseDB() override;
    void CreateDB() override;
    int errorcode() const override { return errorcode_; }
    QString ErrorMessage() const override { return errorMessage_; }
    bool Cancelled() const override { return cancelled_; }
    QString LogInfo() const override;
    // True only with a client.
    bool IsExtensionsOkay() const override;
    bool IsModified() const;
    bool RevertToServerVersion() override;
    Q_INVOKABLE void DisableUI();

    // The client's protection of remembered credentials: a handle for the text, and back.
    QString Protect(const QString &text);
    QString Unprotect(const QString &handle);

    ServerDatabaseClient *ServerDB() const { return serverDB_.get(); }
    QProgressBar *ProgressBar() const { return progressBar_; }
    QLabel *ProgressLabel() const { return label_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }
    QTimer *ProgressTimer() const { return progressTimer_; }
    QTimer *ShowTimer() const { return showTimer_; }

    // The last successful login of the run, shared by every form; tests start afresh.
    static QString LastServerURL();
    static void ForgetLastLogin();
    // Called with each login dialog before it is shown (tests answer it there).
    using LoginHook = std::function<void(LoginForm &)>;
    static LoginHook SetLoginHook(LoginHook hook);

    // The client's reports.
    void AuthenticationRequired(QString &address, QString &userName, QString &password, bool &cancel,
                                int32_t failedAttempts) override;
    void OpenCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) override;
    void CreateCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) override;
    void SaveCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) override;
    void RefreshCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) override;
    void ProgressDescription(const QString &text) override;
    void ProgressPercent(double percent) override;
    void StateChanged() override;

public slots:
    // Escape presses Cancel when it can be pressed; otherwise nothing.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void PlaceForm(bool aside);
    void BeginOperation(const QString &caption);
    void EndOperation();
    // Shows the form modally over the main window until a completion hides it.
    void WaitForCompletion();
    void storeOutcome(bool cancelled, int32_t errorCode, const QString &errorMessage);
    void endShow();
    void CancelCmd_Click();
    void ProgressTimer_Timer();
    void answerLogin(QString &address, QString &userName, QString &password, bool &cancel, int32_t failedAttempts);

    std::unique_ptr<ServerDatabaseClient> serverDB_;
    std::shared_ptr<SecretStore> secrets_;
    int32_t errorcode_ = 0;
    QString errorMessage_;
    bool cancelled_ = false;
    bool completed_ = true;
    QProgressBar *progressBar_ = nullptr;
    QLabel *label_ = nullptr;
    QPushButton *cancelCmd_ = nullptr;
    QTimer *showTimer_ = nullptr;
    QTimer *progressTimer_ = nullptr;
};
