// The transfer control over QNetworkAccessManager.
#include "support/NetworkTransfer.h"

#include "common/Cp1252.h"
#include "common/CxError.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Asks the system (its proxy variables or desktop settings) for every request.
class TransferSystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

// Qt turns an error status into an error of its own; the status itself tells
// the caller about those, so only failures of the transfer count here.
bool transferNetworkErrorFromStatus(QNetworkReply::NetworkError error)
{
    // The two tests rely on the numeric order of Qt's error values, where content errors and
    // server errors each form one run. A 404 arrives as ContentNotFoundError and gives true;
    // HostNotFoundError lies outside both runs and gives false.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

NetworkTransfer::NetworkTransfer() : alive_(std::make_shared<bool>(true)) {}

// The flag is cleared first, because aborting the reply ends the wait in OpenUrl, which then reads
// its own copy of the flag and leaves without touching this object's members.
NetworkTransfer::~NetworkTransfer()
{
    *alive_ = false;
    Cancel();
}

std::unique_ptr<InternetTransfer> NetworkTransfer::Make()
{
    if (const Internet::TransferMaker &maker = Internet::InstalledTransferMaker())
        return maker();
    return std::make_unique<NetworkTransfer>();
}

QNetworkAccessManager &NetworkTransfer::manager()
{
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    // Applied again before each request, since SetAccess may have changed the setting in between.
    // The manager takes ownership of the factory, and setting a proxy or a factory replaces
    // whichever was set before.
    if (access_ == AccessType::SystemDefault)
        manager_->setProxyFactory(new TransferSystemProxies);
    else
        manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    return *manager_;
}

bool NetworkTransfer::StillExecuting() const
{
    return current_ && current_->isRunning();
}

void NetworkTransfer::Cancel()
{
    if (current_ && current_->isRunning())
        current_->abort();
}

QString NetworkTransfer::OpenUrl(const QString &address)
{
    headerBlock_.clear();
    headers_.clear();
    responseCode_ = 0;
    responseInfo_.clear();
    if (!QCoreApplication::instance())
        throw CxError(Internet::kErrTransferUnavailable,
                      QStringLiteral("Internet access needs the running program's event loop"));

    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw CxError(Internet::kErrTransferFailed, QStringLiteral("Unable to open ") + address);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Keeps the exchange off HTTP/2, in line with the fixed "HTTP/1.1" that starts the header
    // block built below.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The manager owns the reply; if code run during the wait destroys this
    // control, the manager takes the reply with it and the wait reports that.
    const QPointer<QNetworkReply> reply(manager().get(request));
    // A copy on the stack, because alive_ itself can't be read once the control is destroyed.
    const std::shared_ptr<bool> alive = alive_;
    // Deletes the reply on every way out, the throws included. It refers to the QPointer, so a
    // reply that the manager has already deleted reads as null and is not deleted twice.
    struct ReplyEnd {
        const QPointer<QNetworkReply> &reply;
        ~ReplyEnd() { delete reply.data(); }
    } replyEnd{reply};
    // Code run by the event loop may call OpenUrl again; the inner call puts the outer reply back
    // when it finishes, so Cancel and StillExecuting refer to the outer request again.
    QNetworkReply *outer = current_;
    current_ = reply.data();

    QByteArray content;
    bool timedOut = false;
    bool tooLarge = false;
    const auto readSome = [&] {
        // Asks for one byte beyond the limit, to tell a full body from one too long: 1048576 bytes
        // pass, while 1048577 are cut back to 1048576 and set tooLarge.
        content += reply->read(kMaxContentBytes + 1 - content.size());
        if (content.size() > kMaxContentBytes) {
            content.truncate(kMaxContentBytes);
            tooLarge = true;
        }
    };
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // abort() makes the reply emit finished, and that signal ends the loop.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.data(), &QNetworkReply::readyRead, &loop, [&] {
        readSome();
        if (tooLarge)
            reply->abort();
    });
    QObject::connect(reply.data(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A time-out of zero or less starts no timer, so the wait has no limit of its own.
    if (timeoutSeconds_ > 0)
        timer.start(timeoutSeconds_ * 1000);
    // A reply that has already finished would not emit finished again, and the loop would never
    // quit.
    if (reply->isRunning())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // Only locals are tested here; the members may be used again only after this check.
    if (!*alive || !reply)
        throw CxError(Internet::kErrTransferFailed, QStringLiteral("The transfer was closed during the request"));
    current_ = outer;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no response header arrived, so there is nothing to return and the call
    // throws. A time-out after the header falls through instead and is reported in responseCode_
    // with the partial content.
    if (!status.isValid()) {
        if (timedOut)
            throw CxError(Internet::kErrRequestTimedOut, QStringLiteral("The request timed out"));
        throw CxError(Internet::kErrTransferFailed, reply->errorString());
    }
    // Takes what arrived after the last readyRead; content already cut at the limit needs no more.
    if (!tooLarge)
        readSome();

    const QString reason = QString::fromLatin1(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    headerBlock_ = QStringLiteral("HTTP/1.1 ") + QString::number(status.toInt()) + QLatin1Char(' ') + reason +
                   QStringLiteral("\r\n");
    headers_ = reply->rawHeaderPairs();
    for (const auto &[name, value] : headers_)
        headerBlock_ += QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromLatin1(value) + QStringLiteral("\r\n");

    // A response that began but did not end whole.
    if (timedOut) {
        // Tested before the reply's own error, because the abort also leaves an error on the reply
        // that would hide the real cause.
        responseCode_ = QNetworkReply::TimeoutError;
        responseInfo_ = QStringLiteral("The request timed out");
    } else if (tooLarge) {
        responseCode_ = QNetworkReply::OperationCanceledError;
        responseInfo_ = QStringLiteral("The response is larger than %1 bytes").arg(kMaxContentBytes);
    } else if (reply->error() != QNetworkReply::NoError && !transferNetworkErrorFromStatus(reply->error())) {
        // A 404 doesn't come here: responseCode_ stays 0 and the caller finds the status in the
        // header block.
        responseCode_ = reply->error();
        responseInfo_ = reply->errorString();
    }
    return Cp1252::DecodeUtf8OrAnsi(content);
}

QString NetworkTransfer::GetHeader(const QString &name)
{
    if (name.isEmpty())
        return headerBlock_;
    // With repeated headers the first match wins, and a name that is absent gives a null string.
    for (const auto &[key, value] : headers_)
        if (QString::fromLatin1(key).compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(value);
    return QString();
}
