// A pane in the system's information colour with one fixed label on it. It has
// no layout and reports nothing.
#pragma once

#include "ui/controls/UserControl.h"

class QLabel;

class MessagePane : public UserControl {
    Q_OBJECT

public:
    explicit MessagePane(QWidget *parent = nullptr);

protected:
    // The container's font and colours are not followed.
    void AmbientChanged(const QString &) override {}

private:
    QLabel *label1_;
};
