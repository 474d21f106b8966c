// A placeholder pane for a product's cross-contact information: one label.
#pragma once

#include "ui/controls/UserControl.h"

class CrossContactUC : public UserControl {
    Q_OBJECT

public:
    explicit CrossContactUC(QWidget *parent = nullptr);
};
