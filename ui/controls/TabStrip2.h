// The analysis summary's unit tabs: the row of tabs over a framed client area
// that fills the control; the host places its own controls inside the frame.
#pragma once

#include "ui/controls/CXTabStripBase.h"

class TabStrip2 : public CXTabStripBase {
    Q_OBJECT

public:
    explicit TabStrip2(QWidget *parent = nullptr);

protected:
    void Layout() override;
    // A caption equal to the shown one leaves the tab alone.
    bool WritesEqualCaptions() const override { return false; }
};
