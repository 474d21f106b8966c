// What the web database window's tests share: fresh settings with a configured
// project server, secrets in memory, every box answered, no login left from an
// earlier test, and a stand-in user who answers each login dialog.
#pragma once

#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"
#include "tests/dbadmin/FakeServerClient.h"

#include "dbadmin/CXZDatabaseFrm.h"
#include "dbadmin/LoginForm.h"
#include "dbadmin/SecretStore.h"
#include "dbadmin/rules/WebLoginRules.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace WebLoginTest {

inline const QString kHost = QStringLiteral("projects.example.org");

// What a login dialog showed when it opened.
struct Shown {
    QString url, userName, password, message;
    bool urlReadOnly = false;
    bool remember = false;
};

// Answers every login dialog as a user would: types the name and password into
// emptied boxes, sets the box and presses Login (or Cancel).
struct User {
    QString userName, password;
    bool remember = true;
    bool cancel = false;
    std::vector<Shown> shown;
};

class WebDatabaseLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        CXZDatabaseFrm::ForgetLastLogin();
        Win32API::WriteSetting(QString::fromLatin1(WebLogin::AuthenticationSection),
                               QString::fromLatin1(WebLogin::ProjectServerHostValue), Variant(kHost));
        previousHook_ = CXZDatabaseFrm::SetLoginHook([this](LoginForm &dialog) { answer(dialog); });
    }
    void TearDown() override
    {
        CXZDatabaseFrm::SetLoginHook(previousHook_);
        CXZDatabaseFrm::ForgetLastLogin();
    }

    // A form over a fresh client of that script.
    std::unique_ptr<CXZDatabaseFrm> Form(std::shared_ptr<ClientScript> script, FakeServerClient **client = nullptr)
    {
        auto fake = std::make_unique<FakeServerClient>(std::move(script));
        if (client)
            *client = fake.get();
        return std::make_unique<CXZDatabaseFrm>(std::move(fake), secrets_);
    }
    static std::shared_ptr<ClientScript> Script(QStringList addresses = {}, QString user = "quetzal",
                                                QString password = "s3cret!")
    {
        auto script = std::make_shared<ClientScript>();
        script->loginAddresses = std::move(addresses);
        script->acceptedUser = std::move(user);
        script->acceptedPassword = std::move(password);
        return script;
    }
    static QString Setting(const QString &section, const QString &value)
    {
        return Win32API::ReadSetting(section, value, Variant(QString()), Win32API::SettingType::Text);
    }
    static QString ProjectSection(const QString &project)
    {
        return WebLogin::StoredCredentialsSection(kHost, project);
    }
    // Every byte the settings files hold.
    QByteArray SettingsFiles() const
    {
        QByteArray all;
        QDirIterator it(settings_.Root(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

    CommonTest::SettingsSandbox settings_;
    CommonTest::AnswerBoxes boxes_{GlobalX::Msg::ResultOK};
    std::shared_ptr<MemorySecretStore> secrets_ = std::make_shared<MemorySecretStore>();
    User user_{"quetzal", "s3cret!", true, false, {}};

private:
    void answer(LoginForm &dialog)
    {
        Shown seen;
        seen.url = dialog.url();
        seen.userName = dialog.UserName();
        seen.password = dialog.Password();
        seen.urlReadOnly = dialog.IsURLReadOnly();
        seen.remember = dialog.RememberUserNameAndPassword();
        user_.shown.push_back(seen);
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            user_.shown.back().message = dialog.Message()->text();
            if (user_.cancel) {
                QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
                return;
            }
            dialog.UserNameBox()->clear();
            QTest::keyClicks(dialog.UserNameBox(), user_.userName);
            dialog.PasswordBox()->clear();
            QTest::keyClicks(dialog.PasswordBox(), user_.password);
            dialog.RememberMeCB()->setChecked(user_.remember);
            QTest::mouseClick(dialog.LoginCmd(), Qt::LeftButton);
        });
    }
    CXZDatabaseFrm::LoginHook previousHook_;
};

} // namespace WebLoginTest
