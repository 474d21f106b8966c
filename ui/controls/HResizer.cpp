// The dragged splitter bars: the grab offset taken on any button, the bar moved
// by the pointer's travel while the left button is held, the container's colour
// taken when the button is released. Nothing bounds the bar: its host brings it
// back into range when it lays its panes out after Moved.
#include "ui/controls/HResizer.h"

#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// A splitter bar moves itself inside its container: the press records where on the bar the pointer
// took hold, each move shifts the bar by the difference, and the release restores the resting look
// and emits Moved. The place is kept in twips together with the pixel it landed on, so rounding
// does not pile up during a drag, while a move made from elsewhere is still noticed. One class
// serves both directions, with dragged_ choosing the axis.
constexpr int kThicknessPixels = 5;

// Diagonal cross-hatching in the dark three-dimensional shadow colour over
// whatever lies beneath; no border.
class HatchShape : public QWidget {
public:
    explicit HatchShape(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Shape"));
        // The hatching covers the whole bar while shown, so the mouse must pass through it to
        // reach the handlers below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(QApplication::palette().color(QPalette::Shadow), Qt::DiagCrossPattern));
    }
};

int toPixels(double twips, int twipsPerPixel)
{
    // Rounds to the nearest pixel, halves away from zero: at 15 twips a pixel, 100 twips give 7
    // and -100 give -7.
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

} // namespace

DraggedResizer::DraggedResizer(Qt::Orientation dragged, const QString &errorTag, QWidget *parent)
    : UserControl(errorTag, parent), dragged_(dragged)
{
    // Keeps right-button presses coming to the bar itself instead of turning into a context menu
    // of the container.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setBackColour(QApplication::palette().color(QPalette::Button));
    shape_ = new HatchShape(this);
}

HResizer::HResizer(QWidget *parent) : DraggedResizer(Qt::Horizontal, QStringLiteral("HResizer"), parent)
{
    setCursor(Qt::SizeHorCursor);
}

int DraggedResizer::Left() const
{
    // The stored twips count only while the bar sits where they put it. SetLeft(100) at 15 twips a
    // pixel lands on pixel 7 and reads back 100, not 105; once something else moves the bar to
    // pixel 8, this gives 120.
    return placed_ && pos() == placedPixels_ ? placedTwips_.x() : x() * Win32API::TwipsPerPixelX();
}

int DraggedResizer::Top() const
{
    return placed_ && pos() == placedPixels_ ? placedTwips_.y() : y() * Win32API::TwipsPerPixelY();
}

int DraggedResizer::Width() const
{
    return width() * Win32API::TwipsPerPixelX();
}

int DraggedResizer::Height() const
{
    return height() * Win32API::TwipsPerPixelY();
}

void DraggedResizer::SetLeft(int twips)
{
    // Read before the move: afterwards pos() no longer matches placedPixels_, and Top would fall
    // back to the rounded pixel figure.
    const int top = Top();
    move(toPixels(twips, Win32API::TwipsPerPixelX()), y());
    placedTwips_ = QPoint(twips, top);
    placedPixels_ = pos();
    placed_ = true;
}

void DraggedResizer::SetTop(int twips)
{
    const int left = Left();
    move(x(), toPixels(twips, Win32API::TwipsPerPixelY()));
    placedTwips_ = QPoint(left, twips);
    placedPixels_ = pos();
    placed_ = true;
}

int DraggedResizer::Right() const
{
    return Left() + Width();
}

void DraggedResizer::SetRight(int value)
{
    // The width stays as it is. A 5-pixel bar is 75 twips wide at 15 twips a pixel, so a right
    // edge of 1000 puts the left at 925.
    SetLeft(value - Width());
}

int DraggedResizer::bottom() const
{
    return Top() + Height();
}

void DraggedResizer::Setbottom(int value)
{
    SetTop(value - Height());
}

void DraggedResizer::Layout()
{
    // Resizes only when the thickness is off, so a resize that leads back into Layout does not
    // repeat without end.
    if (dragged_ == Qt::Horizontal && width() != kThicknessPixels)
        resize(kThicknessPixels, height());
    else if (dragged_ == Qt::Vertical && height() != kThicknessPixels)
        resize(width(), kThicknessPixels);
    shape_->setGeometry(rect());
}

double DraggedResizer::pointerAlong(const QMouseEvent *event) const
{
    return dragged_ == Qt::Horizontal ? event->position().x() * Win32API::TwipsPerPixelX()
                                      : event->position().y() * Win32API::TwipsPerPixelY();
}

void DraggedResizer::setBackColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void DraggedResizer::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Guard(QStringLiteral("UserControl_MouseDown"), [&] {
        grabOffset_ = static_cast<int>(std::lround(pointerAlong(event)));
        setBackColour(QApplication::palette().color(QPalette::Dark));
        shape_->show();
    });
}

void DraggedResizer::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Guard(QStringLiteral("UserControl_MouseMove"), [&] {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        // The pointer's position is relative to the bar, which moves along, so the offset stays
        // fixed for the whole drag. Grabbed at 30 twips with the pointer now at 90, the bar
        // travels 60, and the pointer is then over 30 again.
        const int travel = static_cast<int>(std::lround(pointerAlong(event))) - grabOffset_;
        if (dragged_ == Qt::Horizontal)
            SetLeft(Left() + travel);
        else
            SetTop(Top() + travel);
    });
}

void DraggedResizer::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    Guard(QStringLiteral("UserControl_MouseUp"), [&] {
        TakeContainerBackColour();
        shape_->hide();
        // Sent last, so the host lays out its panes with the bar already back in its resting look.
        emit Moved();
    });
}
