// The web pane. Qt's network access stands in for the hidden browser: a fetched
// document never reaches the view whole, only the inner HTML of its body does,
// so its head (title, styles, scripts) stays out. A page that says it was not
// found, or an address that gives no reply at all, shows a short not-found text.
#include "ui/controls/Web.h"

#include "common/ShellServices.h"
#include "common/widgets/ControlHelpers.h"

#include <QKeyEvent>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCursor>

namespace {

const QString kBlankPage = QStringLiteral("about:blank");
const QString kCommandScheme = QStringLiteral("cx://");
const QString kNotFoundMark = QStringLiteral("404 The page cannot be found");
// A server that stops answering must not leave the pane waiting for ever.
constexpr int kFetchTimeoutMs = 30000;
// The view's border is this wide and lies just outside the pane.
constexpr int kBorderPixels = 2;

bool isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file"));
}

// A host may pass a local path where an address is expected.
QUrl addressToUrl(const QString &address)
{
    const QUrl url(address);
    if (url.scheme().isEmpty() && address.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(address);
    return url;
}

QString contentType(const QNetworkReply *reply)
{
    return reply->header(QNetworkRequest::ContentTypeHeader).toString();
}

// A reply is a page when it says so; one that names no type is taken as a
// page, except a local file, whose name tells.
bool isPage(const QNetworkReply *reply)
{
    const QString type = contentType(reply).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (!type.isEmpty())
        return type == QLatin1String("text/html") || type == QLatin1String("application/xhtml+xml");
    if (reply->url().isLocalFile()) {
        const QMimeType mime =
            QMimeDatabase().mimeTypeForFile(reply->url().toLocalFile(), QMimeDatabase::MatchExtension);
        return mime.inherits(QStringLiteral("text/html")) || mime.inherits(QStringLiteral("application/xhtml+xml"));
    }
    return true;
}

// A reply the server gave (whatever its status) against a fetch that got none.
bool gotReply(const QNetworkReply *reply)
{
    if (reply->url().isLocalFile() || reply->request().url().isLocalFile())
        return reply->error() == QNetworkReply::NoError;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// A reply that delivers what was asked for, not an error page.
bool succeeded(const QNetworkReply *reply)
{
    if (!gotReply(reply))
        return false;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
}

QString decodeDocument(const QByteArray &data, const QNetworkReply *reply)
{
    static const QRegularExpression charsetPattern(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch charset = charsetPattern.match(contentType(reply));
    if (charset.hasMatch()) {
        QStringDecoder decoder(charset.captured(1).toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(data);
    }
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(data);
}

// The inner HTML of the document's body element; empty when it has none.
QString bodyInnerHtml(const QString &document)
{
    static const QRegularExpression bodyStart(QStringLiteral("<body\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bodyEnd(QStringLiteral("</body\\s*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression htmlEnd(QStringLiteral("</html\\s*>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch start = bodyStart.match(document);
    if (!start.hasMatch())
        return QString();
    const qsizetype from = start.capturedEnd();
    qsizetype to = document.lastIndexOf(bodyEnd);
    if (to < from) {
        // An unclosed body runs to the end of the document.
        to = document.lastIndexOf(htmlEnd);
        if (to < from)
            to = document.size();
    }
    return document.mid(from, to - from);
}

} // namespace

WebBrowserView::WebBrowserView(QWidget *parent) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { emit LinkActivated(activating_.isEmpty() ? url.toString() : activating_); });
}

// An empty resource, not a null one: on a null answer the document would read a
// local file itself.
QVariant WebBrowserView::loadResource(int, const QUrl &)
{
    return QVariant(QByteArray());
}

void WebBrowserView::mouseReleaseEvent(QMouseEvent *event)
{
    activating_ = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    activating_.clear();
}

void WebBrowserView::keyPressEvent(QKeyEvent *event)
{
    // The link chosen with Tab is the selection; Qt reads its address just
    // after the selection's start.
    QTextCursor chosen = textCursor();
    if (chosen.hasSelection()) {
        chosen.setPosition(chosen.selectionStart());
        chosen.movePosition(QTextCursor::NextCharacter);
    }
    activating_ = chosen.charFormat().anchorHref();
    QTextBrowser::keyPressEvent(event);
    activating_.clear();
}

Web::Web(QWidget *parent) : UserControl(QStringLiteral("Web"), parent)
{
    webBrowser_ = new WebBrowserView(this);
    webBrowser_->setObjectName(QStringLiteral("WebBrowser"));
    webBrowser_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    webBrowser_->setLineWidth(kBorderPixels);
    dlWebBrowser_ = new QNetworkAccessManager(this);
    dlWebBrowser_->setObjectName(QStringLiteral("DLWebBrowser"));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 4800, 5115)).size());
    connect(webBrowser_, &WebBrowserView::LinkActivated, this, [this](const QString &href) {
        Guard(QStringLiteral("WebBrowser_BeforeNavigate2"), [&] { beforeNavigate(href); });
    });
}

Web::~Web()
{
    abortFetch();
}

// A host that was not placed from a saved design is placed before its first
// call, so that the blank page never comes after what the host put in.
void Web::placed()
{
    if (!PropertiesRead())
        LoadProperties(PropertyBag());
}

void Web::InitProperties()
{
    navigateBlank();
}

void Web::ReadProperties(const PropertyBag &)
{
    navigateBlank();
}

void Web::navigateBlank()
{
    abortFetch();
    webBrowser_->clear();
    innerHtml_.clear();
    shownPage_ = QUrl(kBlankPage);
    // The hidden browser's blank page has an empty body, which is shown.
    Guard(QStringLiteral("DLWebBrowser_NavigateComplete2"), [this] { showPage(QString(), kBlankPage, shownPage_); });
}

void Web::Layout()
{
    webBrowser_->setGeometry(-kBorderPixels, -kBorderPixels, width() + 2 * kBorderPixels,
                             height() + 2 * kBorderPixels);
    webBrowser_->show();
}

void Web::Navigate2(const QString &address)
{
    placed();
    lastAddress_ = address;
    abortFetch();
    if (address.compare(kBlankPage, Qt::CaseInsensitive) == 0) {
        Guard(QStringLiteral("DLWebBrowser_NavigateComplete2"),
              [this] { showPage(QString(), lastAddress_, QUrl(kBlankPage)); });
        return;
    }
    fetch(addressToUrl(address), address, false);
}

void Web::SetInnerHTML(const QString &html)
{
    placed();
    innerHtml_ = html;
    webBrowser_->setHtml(html);
}

QString Web::InnerHTML() const
{
    return innerHtml_;
}

QString Web::ShownText() const
{
    return webBrowser_->toPlainText();
}

bool Web::IsFetching() const
{
    return !fetching_.isNull();
}

void Web::beforeNavigate(const QString &href)
{
    if (href.startsWith(kCommandScheme)) {
        const QString rest = href.mid(kCommandScheme.size());
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        QString command = slash < 0 ? rest : rest.left(slash);
        QString parameters = slash < 0 ? QString() : rest.mid(slash + 1);
        emit WebCommand(command, parameters);
        return;
    }
    if (href.startsWith(QLatin1Char('#'))) {
        webBrowser_->scrollToAnchor(href.mid(1));
        return;
    }
    QUrl url(href);
    if (url.isRelative() && shownPage_.isValid() && shownPage_.scheme() != QLatin1String("about"))
        url = shownPage_.resolved(url);
    if (url.scheme() == QLatin1String("mailto")) {
        Win32API::OpenUrl(href);
        return;
    }
    // Any other scheme (the command scheme in capitals among them) leads nowhere.
    if (mayFetch(url))
        fetch(url, url.toString(), true);
}

bool Web::mayFetch(const QUrl &url) const
{
    return isFetchable(url) && !(webOnly_ && url.isLocalFile());
}

void Web::fetch(const QUrl &url, const QString &address, bool followedLink)
{
    abortFetch();
    if (!mayFetch(url)) {
        Guard(QStringLiteral("DLWebBrowser_NavigateComplete2"),
              [&] { showPage(kNotFoundMark, address, shownPage_); });
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kFetchTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = dlWebBrowser_->get(request);
    fetching_ = reply;
    if (followedLink)
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, address] {
            if (fetching_ == reply)
                handOffDownload(reply, address);
        });
    connect(reply, &QNetworkReply::finished, this, [this, reply, address, followedLink] {
        reply->deleteLater();
        if (fetching_ != reply)
            return;
        fetching_.clear();
        fetchEnded(reply, address, followedLink);
    });
}

void Web::abortFetch()
{
    if (QNetworkReply *reply = fetching_.data()) {
        fetching_.clear();
        reply->abort();
    }
}

void Web::fetchEnded(QNetworkReply *reply, const QString &address, bool followedLink)
{
    if (followedLink && handOffDownload(reply, address))
        return;
    const QString procedure = followedLink ? QStringLiteral("WebBrowser_NavigateComplete2")
                                           : QStringLiteral("DLWebBrowser_NavigateComplete2");
    Guard(procedure, [&] {
        if (!gotReply(reply)) {
            showPage(kNotFoundMark, address, reply->url());
            return;
        }
        const QString document = isPage(reply) ? decodeDocument(reply->readAll(), reply) : QString();
        showPage(bodyInnerHtml(document), address, reply->url());
    });
}

// A followed link that delivers something other than a page goes on as a
// download in the desktop's browser, after the host has heard of it. True when
// it was handed off.
bool Web::handOffDownload(QNetworkReply *reply, const QString &address)
{
    if (!succeeded(reply) || isPage(reply))
        return false;
    if (fetching_ == reply) {
        fetching_.clear();
        reply->abort();
    }
    Guard(QStringLiteral("WebBrowser_FileDownload"), [&] {
        QString command = QStringLiteral("FILEDOWNLOAD");
        QString parameters;
        emit WebCommand(command, parameters);
        const QUrl url(address);
        if (url.isLocalFile())
            Win32API::OpenForUser(url.toLocalFile(), false);
        else
            Win32API::OpenUrl(address);
    });
    return true;
}

void Web::showPage(const QString &fetchedText, const QString &address, const QUrl &page)
{
    if (fetchedText.contains(kNotFoundMark)) {
        SetInnerHTML(QStringLiteral("Page not found: ") + address.toHtmlEscaped());
    } else {
        SetInnerHTML(fetchedText);
        shownPage_ = page;
    }
}
