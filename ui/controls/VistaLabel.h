// A themed heading label: its caption over a thin rule in the heading colour.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

class VistaLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit VistaLabel(QWidget *parent = nullptr);
    QString Caption() const;
    void SetCaption(const QString &caption);

private:
    QLabel *caption_;
};
