// The message pane: the information background and a transparent label at its
// design place, whose caption does not change.
#include "ui/controls/MessagePane.h"

#include "common/widgets/ControlHelpers.h"

#include <QApplication>
#include <QLabel>

MessagePane::MessagePane(QWidget *parent) : UserControl(QString(), parent)
{
    QPalette own = palette();
    own.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::ToolTipBase));
    own.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Active, QPalette::ToolTipText));
    setPalette(own);
    setAutoFillBackground(true);

    label1_ = new QLabel(QStringLiteral("INFO GOES HERE"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAutoFillBackground(false);
    label1_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(90, 90, 2895, 420)));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 4800, 3600)).size());
}
