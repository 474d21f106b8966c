// A read-only HTML pane. It shows the HTML it is given and loads nothing from
// outside: no address is fetched, images and links to other resources stay empty.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

class Web : public QWidget {
    Q_OBJECT

public:
    explicit Web(QWidget *parent = nullptr);
    // Only "about:blank" is known: it empties the pane. Any other address shows nothing.
    void Navigate2(const QString &address);
    void SetInnerHTML(const QString &html);
    QString InnerHTML() const;
    // What the pane shows as plain text.
    QString ShownText() const;

private:
    QTextBrowser *view_;
    QString html_;
};
