// The HTML pane: a read-only text browser whose resource loader answers nothing,
// so that neither an image, a style sheet nor a followed link reaches a file or
// the network. Clicking a link does nothing.
#include "ui/controls/Web.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

class SealedBrowser : public QTextBrowser {
public:
    explicit SealedBrowser(QWidget *parent) : QTextBrowser(parent)
    {
        setReadOnly(true);
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setUndoRedoEnabled(false);
    }

    // An empty resource, not a null one: on a null answer the document would read
    // a local file itself.
    QVariant loadResource(int, const QUrl &) override { return QVariant(QByteArray()); }

protected:
    void doSetSource(const QUrl &, QTextDocument::ResourceType) override {}
};

} // namespace

Web::Web(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new SealedBrowser(this);
    view_->setObjectName(QStringLiteral("Browser"));
    layout->addWidget(view_);
}

void Web::Navigate2(const QString &address)
{
    // Nothing is fetched: "about:blank" and every other address leave the pane empty.
    Q_UNUSED(address);
    SetInnerHTML(QString());
}

void Web::SetInnerHTML(const QString &html)
{
    html_ = html;
    view_->setHtml(html);
}

QString Web::InnerHTML() const
{
    return html_;
}

QString Web::ShownText() const
{
    return view_->toPlainText();
}
