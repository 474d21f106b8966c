// The bottom button band: a shade darker than the dialog, with a rule along its top.
#include "ui/controls/BottomPane.h"

#include <QPainter>
#include <QPaintEvent>

BottomPane::BottomPane(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Window).darker(106));
    setPalette(p);
}

void BottomPane::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width() - 1, 0);
}
