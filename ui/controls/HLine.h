// An etched horizontal rule across the whole width of the control: the top edge
// of a sunken frame whose other edges lie outside the control, so that the
// frame's back colour fills the control below the line.
#pragma once

#include "ui/controls/UserControl.h"

class QFrame;

class HLine : public UserControl {
    Q_OBJECT

public:
    explicit HLine(QWidget *parent = nullptr);

    // The colour below the line (button face until set); not saved.
    void SetBackColor(const QColor &colour);

protected:
    // The container's font and colours are not followed.
    void AmbientChanged(const QString &) override {}
    void Layout() override;

private:
    QFrame *frame_;
};
