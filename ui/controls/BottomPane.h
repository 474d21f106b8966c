// The button band along the bottom edge of a dialog: plain button face with an
// etched groove (a dark line over a light one) in its top two pixel rows. The
// dialog lays its buttons over it; the band arranges nothing.
#pragma once

#include "ui/controls/UserControl.h"

class BottomPane : public UserControl {
    Q_OBJECT

public:
    explicit BottomPane(QWidget *parent = nullptr);

protected:
    // The band keeps its colours whatever the container does.
    void AmbientChanged(const QString &) override {}
    void Layout() override;

private:
    QWidget *hLine1_;
    QWidget *hLine2_;
};
