// A dash-dot-dot rectangle along the control's edges, see-through inside and to
// the pointer, so that what it outlines stays readable and keeps the mouse.
#pragma once

#include "ui/controls/UserControl.h"

class FocusBox : public UserControl {
    Q_OBJECT

public:
    explicit FocusBox(QWidget *parent = nullptr);

protected:
    void Layout() override;

private:
    QWidget *shape_;
};
