// The document editor's row of pane tabs: the tabs alone, with the line under
// them, on the window background; the control keeps itself as tall as the row.
#pragma once

#include "ui/controls/CXTabStripBase.h"

class CXTabStrip : public CXTabStripBase {
    Q_OBJECT

public:
    explicit CXTabStrip(QWidget *parent = nullptr);

protected:
    void Layout() override;
    bool WritesEqualCaptions() const override { return true; }
};
