// A link label: its caption underlined in the link colour; a click opens the web
// address (http, https or mailto only, through the helper library).
#pragma once

#include <QLabel>
#include <QString>

class HyperLink : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Address READ Address WRITE SetAddress)

public:
    explicit HyperLink(QWidget *parent = nullptr);
    QString Caption() const;
    void SetCaption(const QString &caption);
    QString Address() const;
    void SetAddress(const QString &address);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openAddress();
    QString address_;
};
