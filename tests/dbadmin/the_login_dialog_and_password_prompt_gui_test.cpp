// The web database login dialog and the database password prompt as a user meets
// them: which entries enable their buttons, what comes back after OK, Login,
// Cancel and Escape, and the one setting the login dialog keeps.
#include "tests/common/CommonTestSupport.h"

#include "dbadmin/GetPasswordDlg.h"
#include "dbadmin/LoginForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {

// The character a password box shows for each typed one.
QChar maskOf(const QLineEdit *box)
{
    return QChar(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box));
}

QString rememberMeSetting()
{
    return Win32API::ReadSetting("General\\Authenication", "RememberMe", Variant(QString("unset")),
                                 Win32API::SettingType::Text);
}

// Runs the step once the dialog's modal show has begun.
void whenShown(QWidget *dialog, std::function<void()> step)
{
    QTimer::singleShot(0, dialog, std::move(step));
}

} // namespace

TEST(LoginDialog, LoginIsEnabledOnlyForANameAndAPasswordOfMoreThanBlanks)
{
    CommonTest::SettingsSandbox settings;
    struct Case {
        QString user, password;
        bool enabled;
    };
    const Case cases[] = {
        {"", "", false}, {"ann", "", false}, {"", "pw", false}, {"   ", "pw", false},
        {"ann", "  ", false}, {"ann", "pw", true}, {" ann ", " pw ", true},
    };
    for (const Case &c : cases) {
        LoginForm dialog;
        dialog.SetUrl("Study");
        QTest::keyClicks(dialog.UserNameBox(), c.user);
        QTest::keyClicks(dialog.PasswordBox(), c.password);
        EXPECT_EQ(dialog.LoginCmd()->isEnabled(), c.enabled) << c.user.toStdString() << "/" << c.password.toStdString();
        if (c.enabled)
            continue;
        // Enter then does nothing; Escape cancels.
        int32_t attempts = 0;
        bool stillShownAfterEnter = false;
        whenShown(&dialog, [&] {
            QTest::keyClick(dialog.PasswordBox(), Qt::Key_Return);
            stillShownAfterEnter = dialog.isVisible();
            QTest::keyClick(dialog.PasswordBox(), Qt::Key_Escape);
        });
        dialog.Login(nullptr, attempts);
        EXPECT_TRUE(stillShownAfterEnter);
        EXPECT_TRUE(dialog.Cancelled());
    }
}

TEST(LoginDialog, RememberMeStartsTickedAndOnlyLoginWritesIt)
{
    CommonTest::SettingsSandbox settings;
    {
        LoginForm dialog;
        EXPECT_TRUE(dialog.RememberUserNameAndPassword());
        int32_t attempts = 0;
        whenShown(&dialog, [&] {
            dialog.RememberMeCB()->setChecked(false);
            QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
        });
        dialog.Login(nullptr, attempts);
        EXPECT_TRUE(dialog.Cancelled());
        EXPECT_EQ(rememberMeSetting(), "unset");
    }
    {
        LoginForm dialog;
        dialog.SetUserName("ann");
        dialog.SetPassword("pw");
        int32_t attempts = 0;
        whenShown(&dialog, [&] {
            dialog.RememberMeCB()->setChecked(false);
            QTest::mouseClick(dialog.LoginCmd(), Qt::LeftButton);
        });
        dialog.Login(nullptr, attempts);
        EXPECT_FALSE(dialog.Cancelled());
        EXPECT_FALSE(dialog.RememberUserNameAndPassword());
        EXPECT_EQ(dialog.UserName(), "ann");
        EXPECT_EQ(dialog.Password(), "pw");
    }
    EXPECT_FALSE(Win32API::ReadSettingBool("General\\Authenication", "RememberMe", true));
    LoginForm next;
    EXPECT_FALSE(next.RememberUserNameAndPassword());
}

TEST(LoginDialog, ShowsAFailedAttemptAndAFixedProject)
{
    CommonTest::SettingsSandbox settings;
    for (int32_t attempts : {0, 1, 3}) {
        LoginForm dialog;
        dialog.SetIsURLReadOnly(attempts > 0);
        QString message;
        whenShown(&dialog, [&] {
            message = dialog.Message()->text();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        dialog.Login(nullptr, attempts);
        EXPECT_EQ(message, attempts > 0 ? "Invalid username or password" : "") << attempts;
        EXPECT_EQ(dialog.IsURLReadOnly(), attempts > 0);
        EXPECT_EQ(dialog.URLBox()->isEnabled(), attempts == 0);
        EXPECT_EQ(dialog.findChild<QLabel *>("ServerLabel")->isEnabled(), attempts == 0);
    }
    LoginForm dialog;
    QTest::keyClicks(dialog.UserNameBox(), QString(30, 'u'));
    QTest::keyClicks(dialog.PasswordBox(), QString(30, 'p'));
    QTest::keyClicks(dialog.URLBox(), QString(30, 's'));
    EXPECT_EQ(dialog.UserName().size(), 20);
    EXPECT_EQ(dialog.Password().size(), 20);
    EXPECT_EQ(dialog.url().size(), 30);
    EXPECT_EQ(dialog.PasswordBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(maskOf(dialog.PasswordBox()), '*');
    EXPECT_EQ(dialog.windowTitle(), "Login");
}

TEST(PasswordPrompt, GivesTheTrimmedEntryAndNothingAfterCancel)
{
    struct Case {
        QString typed;
        const char *how; // "ok", "cancel", "escape", "enter"
        bool okEnabled;
        QString result;
    };
    const Case cases[] = {
        {"  open sesame  ", "ok", true, "open sesame"},
        {"pw", "enter", true, "pw"},
        {"pw", "cancel", true, ""},
        {"pw", "escape", true, ""},
        // Blanks keep OK disabled, and Enter does nothing.
        {"   ", "enter", false, ""},
        {"", "cancel", false, ""},
    };
    for (const Case &c : cases) {
        GetPasswordDlg prompt;
        EXPECT_EQ(prompt.windowTitle(), "Database Password");
        EXPECT_EQ(prompt.NewPassword()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(maskOf(prompt.NewPassword()), '*');
        bool okEnabled = false;
        bool shownAfterEnter = false;
        const QString how = QString::fromLatin1(c.how);
        whenShown(&prompt, [&] {
            QTest::keyClicks(prompt.NewPassword(), c.typed);
            okEnabled = prompt.OKCmd()->isEnabled();
            if (how == "ok")
                QTest::mouseClick(prompt.OKCmd(), Qt::LeftButton);
            else if (how == "cancel")
                QTest::mouseClick(prompt.CancelCmd(), Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(prompt.NewPassword(), Qt::Key_Escape);
            else {
                QTest::keyClick(prompt.NewPassword(), Qt::Key_Return);
                shownAfterEnter = prompt.isVisible();
                if (shownAfterEnter)
                    QTest::keyClick(prompt.NewPassword(), Qt::Key_Escape);
            }
        });
        EXPECT_EQ(prompt.GetPassword(), c.result) << c.typed.toStdString() << " " << c.how;
        EXPECT_EQ(okEnabled, c.okEnabled) << c.typed.toStdString();
        if (how == "enter") {
            EXPECT_EQ(shownAfterEnter, !c.okEnabled);
        }
    }
}

TEST(PasswordPrompt, ASecondAskOnTheSamePromptStartsWithTheLastEntry)
{
    GetPasswordDlg prompt;
    whenShown(&prompt, [&] {
        QTest::keyClicks(prompt.NewPassword(), "pw");
        QTest::mouseClick(prompt.OKCmd(), Qt::LeftButton);
    });
    EXPECT_EQ(prompt.GetPassword(), "pw");
    bool okEnabled = false;
    whenShown(&prompt, [&] {
        okEnabled = prompt.OKCmd()->isEnabled();
        QTest::mouseClick(prompt.OKCmd(), Qt::LeftButton);
    });
    EXPECT_EQ(prompt.GetPassword(), "pw");
    EXPECT_TRUE(okEnabled);
}
