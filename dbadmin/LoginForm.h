// The "Login" dialog of web databases: the project, the user name and the
// password, and whether to be remembered. The progress window fills it, calls
// Login and reads it back; the dialog itself keeps only the "RememberMe" setting.
// Login is enabled only while both the user name and the password hold more than
// blanks. The texts are handed out as typed; the caller trims them.
#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LoginForm : public QDialog {
    Q_OBJECT

public:
    explicit LoginForm(QWidget *parent = nullptr);

    bool IsURLReadOnly() const;
    void SetIsURLReadOnly(bool readOnly);
    QString url() const;
    void SetUrl(const QString &text);
    QString project() const { return url(); }
    void SetProject(const QString &text) { SetUrl(text); }
    QString UserName() const;
    void SetUserName(const QString &text);
    QString Password() const;
    void SetPassword(const QString &text);
    bool RememberUserNameAndPassword() const;
    bool Cancelled() const { return cancelled_; }
    // Shows the dialog modally over the owner until Login or Cancel hides it; a
    // failed attempt before shows "Invalid username or password".
    void Login(QWidget *owner, int32_t &failedAttempts);
    Q_INVOKABLE void DisableUI();

    QLineEdit *UserNameBox() const { return userName_; }
    QLineEdit *PasswordBox() const { return password_; }
    QLineEdit *URLBox() const { return urlBox_; }
    QPushButton *LoginCmd() const { return loginCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }
    QCheckBox *RememberMeCB() const { return rememberMe_; }
    QLabel *Message() const { return message_; }

public slots:
    // Escape and any close other than Login leave the dialog cancelled.
    void reject() override;

private:
    void UpdateLoginButton();
    void LoginCmd_Click();
    void CancelCmd_Click();

    bool cancelled_ = true;
    QLineEdit *userName_ = nullptr;
    QLineEdit *password_ = nullptr;
    QLineEdit *urlBox_ = nullptr;
    QLabel *serverLabel_ = nullptr;
    QPushButton *loginCmd_ = nullptr;
    QPushButton *cancelCmd_ = nullptr;
    QCheckBox *rememberMe_ = nullptr;
    QLabel *message_ = nullptr;
};
