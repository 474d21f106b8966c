// A scripted client of web databases for the progress window's tests: each
// operation reports from the event loop after the call that started it, asking
// first for the logins the script lists and keeping what it was handed.
#pragma once

#include "dbadmin/ServerDatabaseClient.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

struct ClientScript {
    // Each operation asks for a login once per entry, in turn: the address it
    // gives; the attempt count rises while the login given is not the accepted one.
    QStringList loginAddresses;
    QString acceptedUser;
    QString acceptedPassword;
    int maxAttempts = 2;
    // The outcome each operation reports.
    int32_t errorCode = 0;
    QString errorMessage;
    bool cancelled = false;
    // Reports only when the test says so (Complete), not at once.
    bool waitForTest = false;

    struct Handed {
        QString address, userName, password;
        bool cancel = false;
        int32_t failedAttempts = 0;
    };
    std::vector<Handed> handed;
    QStringList calls;
};

class FakeServerClient : public ServerDatabaseClient {
public:
    explicit FakeServerClient(std::shared_ptr<ClientScript> script) : script_(std::move(script)) {}

    void SetListener(ServerDatabaseEvents *listener) override { listener_ = listener; }
    void OpenAsync(const QString &path) override { start(QStringLiteral("open ") + path, &ServerDatabaseEvents::OpenCompleted); }
    void CreateAsync(const QString &name) override { start(QStringLiteral("create ") + name, &ServerDatabaseEvents::CreateCompleted); }
    void SaveAsync() override { start(QStringLiteral("save ") + name_, &ServerDatabaseEvents::SaveCompleted); }
    QString DatabaseName() const override { return name_; }
    void SetDatabaseName(const QString &name) override { name_ = name; }
    void RevertLocalDatabase() override { script_->calls << QStringLiteral("revert"); }
    void Close() override { script_->calls << QStringLiteral("close"); }
    void Cancel() override { script_->calls << QStringLiteral("cancel"); }
    bool isBusy() const override { return busy_; }
    QString LocalDatabasePath() const override { return QStringLiteral("/local/Web.CXB"); }
    QString LocalDatabaseShortcutPath() const override { return QStringLiteral("/local/Web.CXZ"); }
    QString GetExtendedLog() const override { return QStringLiteral("fake client log"); }

    // Ends the running operation as scripted (with waitForTest).
    void Complete() { finish(); }
    ServerDatabaseEvents *Listener() const { return listener_; }

private:
    using Completion = void (ServerDatabaseEvents::*)(bool, int32_t, const QString &);

    void start(const QString &call, Completion completion)
    {
        script_->calls << call;
        busy_ = true;
        completion_ = completion;
        QTimer::singleShot(0, [this] { run(); });
    }
    void run()
    {
        for (const QString &given : script_->loginAddresses) {
            for (int32_t attempts = 0; attempts < script_->maxAttempts; ++attempts) {
                ClientScript::Handed h;
                h.address = given;
                h.failedAttempts = attempts;
                listener_->AuthenticationRequired(h.address, h.userName, h.password, h.cancel, attempts);
                script_->handed.push_back(h);
                if (h.cancel || (h.userName == script_->acceptedUser && h.password == script_->acceptedPassword))
                    break;
            }
        }
        if (!script_->waitForTest)
            finish();
    }
    void finish()
    {
        busy_ = false;
        if (listener_)
            (listener_->*completion_)(script_->cancelled, script_->errorCode, script_->errorMessage);
    }

    std::shared_ptr<ClientScript> script_;
    ServerDatabaseEvents *listener_ = nullptr;
    Completion completion_ = nullptr;
    QString name_;
    bool busy_ = false;
};
