// The splitter bar that reports the mouse: both the surface and the inner frame
// raise MouseDown, MouseMove and MouseUp with the arguments unchanged. Qt's mouse
// grab keeps the events coming while a button is held, also outside the bar.
#include "ui/controls/ResizerBar.h"

#include "ui/grid/widgets/GridKeys.h"

#include "common/StartupFlags.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <cmath>

namespace {

// How far the frame reaches past the bar's top and bottom edges.
constexpr int kOverhangTwips = 1000;

// The program-wide face colour of frames and bars; the button face until the
// loader has set it.
QColor frameColour()
{
    return MainModule::WindowBackColour.isValid() ? MainModule::WindowBackColour
                                                  : QApplication::palette().color(QPalette::Button);
}

// Changes one role in a copy of the widget's palette, so its other colours stay. Without the auto
// fill the Window colour would not be painted on a plain child widget.
void paintBack(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

ResizerBar::ResizerBar(QWidget *parent) : UserControl(QStringLiteral("ResizerBar"), parent)
{
    // Keeps a right click an ordinary mouse event for the handlers below, and keeps the request
    // for a menu from passing to the parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // With tracking on here and on the frame, moves are reported with no button held too.
    setMouseTracking(true);
    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame"));
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->setMouseTracking(true);
    // The frame covers the bar, so the mouse normally reaches the frame first and is picked up in
    // eventFilter.
    frame_->installEventFilter(this);
}

void ResizerBar::takeFrameColour()
{
    paintBack(this, frameColour());
    // Reads the bar's palette, which the line before has just set; the order matters.
    paintBack(frame_, palette().color(QPalette::Window));
}

void ResizerBar::SetDragCursor(Qt::CursorShape shape)
{
    // Remembered because Layout sets the cursor again, on both widgets.
    cursor_ = shape;
    setCursor(shape);
    frame_->setCursor(shape);
}

void ResizerBar::SetBackColour(const QColor &colour)
{
    if (!colour.isValid()) {
        takeFrameColour();
        return;
    }
    paintBack(this, colour);
    paintBack(frame_, colour);
}

// The bag is not read: the colour comes from the program and not from stored properties.
void ResizerBar::ReadProperties(const PropertyBag &)
{
    takeFrameColour();
}

void ResizerBar::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    // Runs after the base class, so the face colour has the last word whichever property changed.
    // It also replaces a colour given through SetBackColour.
    takeFrameColour();
}

void ResizerBar::Layout()
{
    // At 15 twips to the pixel, 1000 / 15 = 66.67 rounds to 67; an integer division would give 66.
    // A bar 20 pixels high then gets a frame from -67 with a height of 154.
    const int overhang = static_cast<int>(std::lround(double(kOverhangTwips) / Win32API::TwipsPerPixelY()));
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->setGeometry(0, -overhang, width(), height() + 2 * overhang);
    setCursor(cursor_);
    frame_->setCursor(cursor_);
}

// Returns true when the event was one of the three kinds and has been raised; any other kind is
// left untouched with false.
bool ResizerBar::passOn(const QString &surfaceName, QMouseEvent *event, const QPoint &offsetInBar)
{
    QString kind;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        kind = QStringLiteral("MouseDown");
        break;
    case QEvent::MouseMove:
        kind = QStringLiteral("MouseMove");
        break;
    case QEvent::MouseButtonRelease:
        kind = QStringLiteral("MouseUp");
        break;
    default:
        return false;
    }
    // An ignored mouse event goes on to the parent widget, which for the frame is the bar, and
    // would be raised a second time.
    event->accept();
    Guard(surfaceName + u'_' + kind, [&] {
        // A move has no button of its own, so the held ones are passed; a press or release names
        // the button that changed.
        const short button =
            short(GridInput::MouseButtonsOf(event->type() == QEvent::MouseMove ? event->buttons() : event->button()));
        const short shift = short(GridInput::ShiftStateOf(event->modifiers()));
        // The event's position is relative to the widget that received it. With the frame at -67,
        // a pointer at 77 in the frame is at 10 in the bar, or 150 twips.
        const QPointF at = event->position() + offsetInBar;
        const float x = static_cast<float>(at.x() * Win32API::TwipsPerPixelX());
        const float y = static_cast<float>(at.y() * Win32API::TwipsPerPixelY());
        if (event->type() == QEvent::MouseButtonPress)
            emit MouseDown(button, shift, x, y);
        else if (event->type() == QEvent::MouseMove)
            emit MouseMove(button, shift, x, y);
        else
            emit MouseUp(button, shift, x, y);
    });
    return true;
}

void ResizerBar::mousePressEvent(QMouseEvent *event)
{
    passOn(QStringLiteral("UserControl"), event, {});
}

void ResizerBar::mouseMoveEvent(QMouseEvent *event)
{
    passOn(QStringLiteral("UserControl"), event, {});
}

void ResizerBar::mouseReleaseEvent(QMouseEvent *event)
{
    passOn(QStringLiteral("UserControl"), event, {});
}

bool ResizerBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == frame_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // True ends the event here, before the frame handles it. The frame's other events,
            // such as painting, go on to it with false.
            return passOn(QStringLiteral("Frame"), static_cast<QMouseEvent *>(event), frame_->pos());
        default:
            return false;
        }
    }
    return UserControl::eventFilter(watched, event);
}
