// The outside client of web databases as the progress window uses it: it opens,
// creates and saves a database on the server asynchronously, keeps a local
// working copy and reports through its listener. A report of completion comes
// from the event loop, after the call that started the work has returned. The
// program makes no client; tests script one.
#pragma once

#include <QString>
#include <cstdint>

class ServerDatabaseEvents {
public:
    virtual ~ServerDatabaseEvents() = default;
    // The client needs a login: the handler fills in the address, user name and
    // password, or sets cancel. failedAttempts is 0 on a first request and above
    // 0 after the client has refused the credentials given.
    virtual void AuthenticationRequired(QString &address, QString &userName, QString &password, bool &cancel,
                                        int32_t failedAttempts) = 0;
    virtual void OpenCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) = 0;
    virtual void CreateCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) = 0;
    virtual void SaveCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) = 0;
    // The client's own refresh of the local copy.
    virtual void RefreshCompleted(bool cancelled, int32_t errorCode, const QString &errorMessage) = 0;
    virtual void ProgressDescription(const QString &text) = 0;
    virtual void ProgressPercent(double percent) = 0;
    virtual void StateChanged() = 0;
};

class ServerDatabaseClient {
public:
    virtual ~ServerDatabaseClient() = default;
    // Where the reports go; null stops them.
    virtual void SetListener(ServerDatabaseEvents *listener) = 0;
    virtual void OpenAsync(const QString &path) = 0;
    virtual void CreateAsync(const QString &templateFileName) = 0;
    // Saves under the current DatabaseName.
    virtual void SaveAsync() = 0;
    virtual QString DatabaseName() const = 0;
    virtual void SetDatabaseName(const QString &name) = 0;
    // Discards the local copy's changes.
    virtual void RevertLocalDatabase() = 0;
    // Ends the work on the database; only when not busy.
    virtual void Close() = 0;
    virtual void Cancel() = 0;
    // True while an operation runs, false once its completion is reported.
    virtual bool isBusy() const = 0;
    virtual QString LocalDatabasePath() const = 0;
    virtual QString LocalDatabaseShortcutPath() const = 0;
    virtual QString GetExtendedLog() const = 0;
};
