// The real transfer control: one HTTP or HTTPS GET through Qt's network stack,
// waited for on a local event loop (user input held back) and ended by a
// single-shot timer when the request time-out runs out. The system's proxy
// settings apply by default; redirects are not followed, so a 3xx response
// stands as the answer. Each update window hosts one.
#pragma once

#include "common/InternetTransfer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

class NetworkTransfer : public InternetTransfer {
public:
    NetworkTransfer();
    ~NetworkTransfer() override;

    // A new control for a window to host: the installed maker's, else a real one.
    static std::unique_ptr<InternetTransfer> Make();

    // The most content one request keeps; the rest is not read.
    static constexpr qsizetype kMaxContentBytes = 1024 * 1024;

    AccessType Access() const override { return access_; }
    void SetAccess(AccessType access) override { access_ = access; }
    Protocol ProtocolInUse() const override { return protocol_; }
    // The address's own scheme decides how the request is made; the setting is
    // kept for the callers that read it back.
    void SetProtocol(Protocol protocol) override { protocol_ = protocol; }
    int RequestTimeout() const override { return timeoutSeconds_; }
    void SetRequestTimeout(int seconds) override { timeoutSeconds_ = seconds; }

    bool StillExecuting() const override;
    void Cancel() override;

    QString OpenUrl(const QString &address) override;
    QString GetHeader(const QString &name) override;
    int ResponseCode() const override { return responseCode_; }
    QString ResponseInfo() const override { return responseInfo_; }

private:
    QNetworkAccessManager &manager();

    // False once the control is gone, for a wait that outlives it.
    std::shared_ptr<bool> alive_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply *current_ = nullptr;
    AccessType access_ = AccessType::SystemDefault;
    Protocol protocol_ = Protocol::Default;
    int timeoutSeconds_ = 60;
    QString headerBlock_;
    QList<QPair<QByteArray, QByteArray>> headers_;
    int responseCode_ = 0;
    QString responseInfo_;
};
