// The button band along the bottom edge of a dialog: a slightly darker band with
// a rule on top; the dialog places its buttons on it.
#pragma once

#include <QWidget>

class BottomPane : public QWidget {
    Q_OBJECT

public:
    explicit BottomPane(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
