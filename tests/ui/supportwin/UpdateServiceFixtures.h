// What the tests of internet access and the update check share: an HTTP server
// of the test's own on the loopback address, which answers each request with the
// bytes it is given (or not at all), the real transfer control for a scope, and
// a scripted control that plays any answer a transfer can give.
#pragma once

#include "RefusedNetwork.h"
#include "TestSupport.h"
#include "tests/common/PrintQString.h"
#include "common/CxError.h"
#include "common/InternetTransfer.h"
#include "common/SettingsStore.h"
#include "support/NetworkTransfer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace UpdateServiceTest {

// Serves one answer to every request on 127.0.0.1 and records the request lines
// ("GET /svc/CurrentVersion.TXT HTTP/1.1") and when each arrived.
class TestUpdateServer {
public:
    enum class Mode { Answer, Silent };

    TestUpdateServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
        started_.start();
    }
    bool Listening() const { return server_.isListening(); }
    quint16 Port() const { return server_.serverPort(); }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

    // The whole response as sent, status line and headers included; without a
    // Content-Length the server closes the connection after it.
    void Answer(const QByteArray &raw)
    {
        mode_ = Mode::Answer;
        raw_ = raw;
        close_ = !raw.contains("Content-Length:");
    }
    // The response, then the connection closed whatever it says.
    void AnswerAndClose(const QByteArray &raw)
    {
        Answer(raw);
        close_ = true;
    }
    // A response of that status, reason and body, with its length.
    void Answer(int status, const QByteArray &reason, const QByteArray &body,
                const QByteArray &contentType = "text/plain")
    {
        Answer("HTTP/1.1 " + QByteArray::number(status) + (reason.isEmpty() ? QByteArray() : " " + reason) +
               "\r\nContent-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body);
    }
    // Takes every request and never answers.
    void KeepSilent() { mode_ = Mode::Silent; }

    const QStringList &Requests() const { return requests_; }
    // Milliseconds from the server's start to each request, and to now.
    const QList<qint64> &RequestTimes() const { return times_; }
    qint64 Elapsed() const { return started_.elapsed(); }

private:
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(&server_);
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                if (!buffer->contains("\r\n\r\n"))
                    return;
                requests_ << QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
                times_ << started_.elapsed();
                buffer->clear();
                if (mode_ == Mode::Silent)
                    return;
                socket->write(raw_);
                // A response of known length stays open for the client to close:
                // a close that overtakes the response makes Qt's client send the
                // request again. One read to its end has to be closed.
                if (close_)
                    socket->disconnectFromHost();
            });
        }
    }

    QTcpServer server_;
    Mode mode_ = Mode::Answer;
    QByteArray raw_;
    bool close_ = true;
    QStringList requests_;
    QList<qint64> times_;
    QElapsedTimer started_;
};

// An address on the loopback interface where nothing listens: a server was
// there a moment ago.
inline QString RefusingBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The real transfer control for the scope, then the harness's refusing one.
class RealNetwork {
public:
    RealNetwork()
    {
        Internet::SetTransferMaker([] { return std::unique_ptr<InternetTransfer>(new NetworkTransfer); });
    }
    ~RealNetwork() { TestSupport::RefuseNetwork(); }
    RealNetwork(const RealNetwork &) = delete;
    RealNetwork &operator=(const RealNetwork &) = delete;
};

// The machine-wide service address every check then asks.
inline void SetServiceUrl(const QString &address)
{
    bool written = false;
    Win32API::SetRegValue(Win32API::RegRoot::LocalMachine, Win32API::SettingsKey(QString()),
                          QStringLiteral("UpdateServiceURL"), Variant(address), written);
    EXPECT_TRUE(written);
}

// A transfer control that gives what it is told: content, a header block, a
// raised error for the fetch or the headers, a response code; and records what
// was asked of it.
struct Script {
    QString content;
    QString headers;
    int32_t fetchError = 0; // 0: the fetch raises nothing
    QString fetchErrorText = QStringLiteral("fetch failed");
    int32_t headerError = 0;
    QString headerErrorText = QStringLiteral("no headers");
    int responseCode = 0;
    QString responseInfo;
    // What the control saw.
    QStringList addresses;
    QList<InternetTransfer::Protocol> protocols;
    QList<int> timeouts;
    int cancels = 0;
};

class ScriptedTransfer : public InternetTransfer {
public:
    explicit ScriptedTransfer(std::shared_ptr<Script> script) : script_(std::move(script)) {}
    AccessType Access() const override { return access_; }
    void SetAccess(AccessType access) override { access_ = access; }
    Protocol ProtocolInUse() const override { return protocol_; }
    void SetProtocol(Protocol protocol) override { protocol_ = protocol; }
    int RequestTimeout() const override { return timeout_; }
    void SetRequestTimeout(int seconds) override { timeout_ = seconds; }
    bool StillExecuting() const override { return false; }
    void Cancel() override { ++script_->cancels; }
    QString OpenUrl(const QString &address) override
    {
        script_->addresses << address;
        script_->protocols << protocol_;
        script_->timeouts << timeout_;
        if (script_->fetchError != 0)
            throw CxError(script_->fetchError, script_->fetchErrorText);
        return script_->content;
    }
    QString GetHeader(const QString &name) override
    {
        if (script_->headerError != 0)
            throw CxError(script_->headerError, script_->headerErrorText);
        return name.isEmpty() ? script_->headers : QString();
    }
    int ResponseCode() const override { return script_->responseCode; }
    QString ResponseInfo() const override { return script_->responseInfo; }

private:
    std::shared_ptr<Script> script_;
    AccessType access_ = AccessType::Direct;
    Protocol protocol_ = Protocol::Https;
    int timeout_ = 60;
};

// Every control made in the scope plays the script.
class ScriptedNetwork {
public:
    explicit ScriptedNetwork(Script script = {}) : script_(std::make_shared<Script>(std::move(script)))
    {
        Internet::SetTransferMaker([s = script_] { return std::unique_ptr<InternetTransfer>(new ScriptedTransfer(s)); });
    }
    ~ScriptedNetwork() { TestSupport::RefuseNetwork(); }
    ScriptedNetwork(const ScriptedNetwork &) = delete;
    ScriptedNetwork &operator=(const ScriptedNetwork &) = delete;
    Script &operator*() { return *script_; }
    Script *operator->() { return script_.get(); }

private:
    std::shared_ptr<Script> script_;
};

} // namespace UpdateServiceTest
