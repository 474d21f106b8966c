// The focus box: a shape that draws the outline in the window-text colour with
// a one-pixel pen and fills nothing.
#include "ui/controls/FocusBox.h"

#include <QApplication>
#include <QPainter>

namespace {

class OutlineShape : public QWidget {
public:
    explicit OutlineShape(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Shape"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::Text);
        // Boxes two pixels or less across are all edge.
        if (width() <= 2 || height() <= 2) {
            painter.fillRect(rect(), ink);
            return;
        }
        QPen pen(ink, 1, Qt::DashDotDotLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
};

} // namespace

FocusBox::FocusBox(QWidget *parent) : UserControl(QStringLiteral("FocusBox"), parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    shape_ = new OutlineShape(this);
}

void FocusBox::Layout()
{
    shape_->setGeometry(rect());
}
