// The web pane: pages the host asks for are fetched out of sight and only the
// body of each reaches the view the user sees, which follows no link and loads
// no resource by itself. Links of the program's own "cx://" scheme become
// commands for the host; other links are fetched the same way as hosts' pages.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

class QKeyEvent;
class QMouseEvent;
class QNetworkAccessManager;
class QNetworkReply;

// The view both HTML panes show their pages in: read-only, following no link
// and loading no image, style sheet or other resource from a file or the
// network. A link the user activates is announced with its address exactly as
// the page wrote it (QUrl would lower-case the scheme).
class WebBrowserView : public QTextBrowser {
    Q_OBJECT

public:
    explicit WebBrowserView(QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

signals:
    void LinkActivated(const QString &href);

protected:
    void doSetSource(const QUrl &, QTextDocument::ResourceType) override {}
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The written address of the link being activated, while Qt decides whether
    // the press or key activates it.
    QString activating_;
};

class Web : public UserControl {
    Q_OBJECT

public:
    explicit Web(QWidget *parent = nullptr);
    ~Web() override;

    // Remembers the address and has it fetched out of sight; the body of its
    // page is shown when the fetch ends. "about:blank" is the blank page, shown
    // at once. Only http, https and file addresses are fetched.
    void Navigate2(const QString &address);
    // Keeps the pane to the web: from then on only http and https addresses are
    // fetched, whether the host names them or the user follows a link, and any
    // other address shows the not-found text. For hosts whose addresses come
    // from settings or from pages off this machine.
    void SetWebOnly(bool webOnly) { webOnly_ = webOnly; }
    // Replaces the body of the page the pane shows.
    void SetInnerHTML(const QString &html);
    // The body HTML the pane was last given, by the host or by a fetched page.
    QString InnerHTML() const;
    // What the pane shows, as plain text.
    QString ShownText() const;
    // True while a page is being fetched.
    bool IsFetching() const;

signals:
    // A "cx://" link the user followed, split into its command and parameters;
    // "FILEDOWNLOAD" with empty parameters when a followed link turns out not
    // to be a page and goes to the desktop's browser as a download.
    void WebCommand(QString &command, QString &parameters);

protected:
    // The container's font and colours are not followed.
    void AmbientChanged(const QString &) override {}
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    void placed();
    void navigateBlank();
    void beforeNavigate(const QString &href);
    bool mayFetch(const QUrl &url) const;
    void fetch(const QUrl &url, const QString &address, bool followedLink);
    void abortFetch();
    void fetchEnded(QNetworkReply *reply, const QString &address, bool followedLink);
    bool handOffDownload(QNetworkReply *reply, const QString &address);
    void showPage(const QString &fetchedText, const QString &address, const QUrl &page);

    WebBrowserView *webBrowser_;
    QNetworkAccessManager *dlWebBrowser_;
    QPointer<QNetworkReply> fetching_;
    // The address last given to Navigate2; it names a page that was not found.
    QString lastAddress_;
    QString innerHtml_;
    // The page whose body is shown: relative links are read against it.
    QUrl shownPage_;
    bool webOnly_ = false;
};
