// The button band. Its two lines are one pixel high strips of their own colour,
// the same in every colour group, so a disabled band draws as an enabled one.
#include "ui/controls/BottomPane.h"

#include <QApplication>

namespace {

QWidget *makeLine(QWidget *band, const char *name, QPalette::ColorRole role)
{
    auto *line = new QWidget(band);
    line->setObjectName(QString::fromLatin1(name));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, role));
    line->setPalette(p);
    line->setAutoFillBackground(true);
    return line;
}

} // namespace

BottomPane::BottomPane(QWidget *parent) : UserControl(QStringLiteral("BottomPame"), parent)
{
    QPalette face = palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    hLine1_ = makeLine(this, "HLine1", QPalette::Dark);
    hLine2_ = makeLine(this, "HLine2", QPalette::Light);
}

void BottomPane::Layout()
{
    hLine1_->setGeometry(0, 0, width(), 1);
    hLine2_->setGeometry(0, 1, width(), 1);
}
