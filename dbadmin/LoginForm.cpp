// The web database login dialog, laid out in twips as designed, with its one
// setting, "RememberMe" of the login section, read at load and written by Login.
#include "dbadmin/LoginForm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/SettingsStore.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbadmin/MaskedEntry.h"
#include "dbadmin/rules/WebLoginRules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

const QString kLoginFormModule = QStringLiteral("LoginForm");
constexpr int32_t kProcLoginFormLoad = 81301;
constexpr int32_t kProcLoginLoginClick = 81302;
constexpr int32_t kProcLoginCancelClick = 81303;
constexpr int32_t kProcLoginBoxChange = 81304;

constexpr int kFieldLength = 20;
const QString kRememberMe = QStringLiteral("RememberMe");

template <class W>
W *place(QWidget *form, W *control, const char *name, const QRect &twips)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(GlobalX::TwipsRectInPixels(form, twips));
    return control;
}

} // namespace

LoginForm::LoginForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("LoginForm"));
    setWindowTitle(QStringLiteral("Login"));
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 5250, 2520)).size());

    userName_ = place(this, new QLineEdit(this), "UserNameBox", QRect(1485, 630, 2175, 285));
    userName_->setMaxLength(kFieldLength);
    password_ = place(this, new QLineEdit(this), "PasswordBox", QRect(1485, 990, 2175, 285));
    password_->setMaxLength(kFieldLength);
    loginCmd_ = place(this, new QPushButton(QStringLiteral("Login"), this), "LoginCmd", QRect(1485, 2070, 1095, 375));
    loginCmd_->setDefault(true);
    loginCmd_->setEnabled(false);
    cancelCmd_ = place(this, new QPushButton(QStringLiteral("Cancel"), this), "CancelCmd", QRect(2700, 2070, 1095, 375));
    cancelCmd_->setAutoDefault(false);
    urlBox_ = place(this, new QLineEdit(this), "URLBox", QRect(1485, 225, 3420, 285));
    place(this, new QLabel(QStringLiteral("User Name:"), this), "Label1", QRect(132, 720, 1236, 228));
    place(this, new QLabel(QStringLiteral("Password:"), this), "Label2", QRect(135, 1035, 1230, 285));
    serverLabel_ = place(this, new QLabel(QStringLiteral("Server:"), this), "ServerLabel", QRect(132, 288, 1236, 216));
    rememberMe_ = place(this, new QCheckBox(QStringLiteral("Remember me for next time"), this), "RememberMeCB",
                        QRect(1485, 1350, 2670, 240));
    message_ = place(this, new QLabel(this), "message", QRect(1536, 1668, 3612, 240));
    QPalette red = message_->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    message_->setPalette(red);

    setTabOrder(userName_, password_);
    setTabOrder(password_, loginCmd_);
    setTabOrder(loginCmd_, cancelCmd_);
    setTabOrder(cancelCmd_, urlBox_);
    setTabOrder(urlBox_, rememberMe_);

    connect(urlBox_, &QLineEdit::textChanged, this, [this] { UpdateLoginButton(); });
    connect(userName_, &QLineEdit::textChanged, this, [this] { UpdateLoginButton(); });
    connect(password_, &QLineEdit::textChanged, this, [this] { UpdateLoginButton(); });
    connect(loginCmd_, &QPushButton::clicked, this, &LoginForm::LoginCmd_Click);
    connect(cancelCmd_, &QPushButton::clicked, this, &LoginForm::CancelCmd_Click);

    DebugMod::RunEntryPoint(kProcLoginFormLoad, kLoginFormModule, QStringLiteral("Form_Load"), [&] {
        cancelled_ = true;
        GlobalX::PrepareDialog(this);
        rememberMe_->setChecked(
            Win32API::ReadSettingBool(QString::fromLatin1(WebLogin::AuthenticationSection), kRememberMe, true));
        DbAdmin::MaskWithStars(password_);
    });
    userName_->setFocus();
}

bool LoginForm::IsURLReadOnly() const
{
    return !urlBox_->isEnabled();
}

void LoginForm::SetIsURLReadOnly(bool readOnly)
{
    urlBox_->setEnabled(!readOnly);
    serverLabel_->setEnabled(!readOnly);
}

QString LoginForm::url() const
{
    return urlBox_->text();
}

void LoginForm::SetUrl(const QString &text)
{
    urlBox_->setText(text);
}

QString LoginForm::UserName() const
{
    return userName_->text();
}

void LoginForm::SetUserName(const QString &text)
{
    userName_->setText(text);
}

QString LoginForm::Password() const
{
    return password_->text();
}

void LoginForm::SetPassword(const QString &text)
{
    password_->setText(text);
}

bool LoginForm::RememberUserNameAndPassword() const
{
    return GlobalX::IsChecked(rememberMe_);
}

void LoginForm::Login(QWidget *owner, int32_t &failedAttempts)
{
    userName_->setSelection(0, static_cast<int>(userName_->text().size()));
    message_->setText(failedAttempts > 0 ? QStringLiteral("Invalid username or password") : QString());
    // Over the owner without becoming its child: the caller owns the dialog.
    winId();
    if (owner && owner->window()->windowHandle())
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    userName_->setFocus();
    exec();
}

void LoginForm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void LoginForm::reject()
{
    CancelCmd_Click();
}

void LoginForm::UpdateLoginButton()
{
    DebugMod::RunEntryPoint(kProcLoginBoxChange, kLoginFormModule, QStringLiteral("UpdateLoginButton"), [&] {
        loginCmd_->setEnabled(!userName_->text().trimmed().isEmpty() && !password_->text().trimmed().isEmpty());
    });
}

void LoginForm::LoginCmd_Click()
{
    DebugMod::RunEntryPoint(kProcLoginLoginClick, kLoginFormModule, QStringLiteral("LoginCmd_Click"), [&] {
        Win32API::WriteSettingBool(QString::fromLatin1(WebLogin::AuthenticationSection), kRememberMe,
                                   RememberUserNameAndPassword());
        cancelled_ = false;
        hide();
    });
}

void LoginForm::CancelCmd_Click()
{
    DebugMod::RunEntryPoint(kProcLoginCancelClick, kLoginFormModule, QStringLiteral("CancelCmd_Click"), [&] {
        cancelled_ = true;
        hide();
    });
}
