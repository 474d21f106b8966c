// The splitter bar dragged up and down: 5 pixels high, otherwise the sideways
// bar of HResizer.h turned through a right angle.
#pragma once

#include "ui/controls/HResizer.h"

class VResizer : public DraggedResizer {
    Q_OBJECT

public:
    explicit VResizer(QWidget *parent = nullptr);
};
