// Themed graphical buttons. A themed button carries a ThemedButtonWndProc child
// that filters its events: it paints the button itself, keeps the "Hot"
// property while the mouse is over it, and repaints on focus, enabling, keys and
// clicks. Deleting the child, or the button, gives the button its own look back.
#include "ui/support/widgets/MakeXPButtonMod.h"

#include "common/Colours.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/UxThemeMod.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace MakeXPButtonMod {

namespace {

// Paints push, option and check buttons as graphical push buttons from inside an event filter.
// MakeXPButton attaches a filter object as the button's child, and the presence of that child is
// the only record that the button is themed. Mouse, focus, key and enabling events merely schedule
// a repaint; the paint event then runs PaintThemedButton, which reads the button's state and
// dynamic properties afresh, picks one state and draws ground, bevel, focus mark, caption and
// picture in that order. The picture helpers work pixel by pixel on ARGB copies, so the stored
// pixmaps stay unchanged. ResolveColour stands apart and uses just the application palette.
const char *const kHot = "Hot";
// A graphical button's mask colour when it names none: light grey.
const QColor kDefaultMaskColour(192, 192, 192);

// The one look chosen for a paint. PaintThemedButton selects it and drawBevel turns it into style
// flags, so a new state needs a branch in both.
enum class PushState { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4, Defaulted = 5 };

// Returns the control as a button if it may be themed, else null. The null test must come first,
// since the later tests read the control. A control without a "Style" property reads as 0 and is
// refused.
QAbstractButton *themableButton(QWidget *control)
{
    if (!control || DebugMod::IdeMode)
        return nullptr;
    if (!UxThemeMod::IsThemeActive() || !MainModule::ThemesActive)
        return nullptr;
    if (!qobject_cast<QPushButton *>(control) && !qobject_cast<QRadioButton *>(control) &&
        !qobject_cast<QCheckBox *>(control))
        return nullptr;
    if (control->property("Style").toInt() != 1)
        return nullptr;
    // The class tests above have proved that this is one of three QAbstractButton subclasses, so
    // the static cast holds.
    return static_cast<QAbstractButton *>(control);
}

// Looks among direct children only, so a hook on a button nested deeper inside the control does
// not make the control itself count as themed.
ThemedButtonWndProc *hookOf(const QWidget *control)
{
    return control ? control->findChild<ThemedButtonWndProc *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Half of the value, rounded to the nearest whole number with ties going to the even one under the
// default rounding mode: 5 gives 2 (from 2.5) and 7 gives 4 (from 3.5). Centring relies on it, so
// plain integer division would shift some captions and pictures by a pixel.
int half(double value)
{
    return static_cast<int>(std::nearbyint(value / 2));
}

// An unset property, or one holding something that does not convert to a pixmap, comes back as a
// null pixmap, which callers take as "no picture".
QPixmap pictureProperty(const QAbstractButton &button, const char *name)
{
    return button.property(name).value<QPixmap>();
}

// The named picture when it is set, else "Picture".
QPixmap pictureOr(const QAbstractButton &button, const char *name)
{
    const QPixmap picture = pictureProperty(button, name);
    return picture.isNull() ? pictureProperty(button, "Picture") : picture;
}

QColor maskColourOf(const QAbstractButton &button)
{
    const QColor colour = button.property("MaskColor").value<QColor>();
    return colour.isValid() ? colour : kDefaultMaskColour;
}

// A "Value" property, once set, wins over the button's own check state; without one, isChecked()
// decides.
bool valueOf(const QAbstractButton &button)
{
    const QVariant value = button.property("Value");
    return value.isValid() ? value.toBool() : button.isChecked();
}

// The colour behind the button, painted first so that parts the bevel leaves open, such as rounded
// corners, blend with the parent. A button without a parent uses its own window colour.
QColor containerBackColour(const QAbstractButton &button)
{
    const QWidget *container = button.parentWidget();
    if (!container)
        return button.palette().color(QPalette::Window);
    return container->palette().color(container->backgroundRole());
}

// Draws only the push button's frame and face, for option and check buttons too; caption, picture
// and focus mark are drawn separately by PaintThemedButton.
void drawBevel(QAbstractButton &button, QPainter &dc, const QRect &client, PushState state)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = client;
    // initFrom copies the widget's real state, which may contradict the chosen one, such as a
    // focused button painted as Hot. These flags are cleared so that the switch below alone
    // decides them.
    option.state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver |
                      QStyle::State_Sunken | QStyle::State_On | QStyle::State_Raised);
    option.features = QStyleOptionButton::None;
    switch (state) {
    case PushState::Disabled:
        option.state |= QStyle::State_Raised;
        break;
    case PushState::Hot:
        option.state |= QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Raised;
        break;
    case PushState::Pressed:
        option.state |= QStyle::State_Enabled | QStyle::State_Sunken;
        break;
    case PushState::Defaulted:
        option.state |= QStyle::State_Enabled | QStyle::State_Raised;
        option.features |= QStyleOptionButton::DefaultButton;
        break;
    case PushState::Normal:
        option.state |= QStyle::State_Enabled | QStyle::State_Raised;
        break;
    }
    // Save and restore keep the clip, and whatever the style changes on the painter, from reaching
    // the caption and picture drawn afterwards.
    dc.save();
    dc.setClipRect(client);
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &dc, &button);
    dc.restore();
}

void drawFocusRectangle(QAbstractButton &button, QPainter &dc, const QRect &client)
{
    QStyleOptionFocusRect option;
    option.initFrom(&button);
    option.rect = client.adjusted(3, 3, -3, -3);
    // Drawn for every focus, not only after a keyboard move, as the mark says
    // which button the keys act on.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor = button.palette().color(QPalette::Button);
    button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &dc, &button);
}

// An option or check button answers clicks only over its indicator and label;
// a graphical one answers them anywhere on its face. A press, move or release
// inside the button is sent on at the indicator.
bool redirectToIndicator(QAbstractButton &button, QMouseEvent &event)
{
    QStyle::SubElement indicator;
    if (qobject_cast<QRadioButton *>(&button))
        indicator = QStyle::SE_RadioButtonIndicator;
    else if (qobject_cast<QCheckBox *>(&button))
        indicator = QStyle::SE_CheckBoxIndicator;
    else
        return false;
    QStyleOptionButton option;
    option.initFrom(&button);
    // With the indicator centred at (8, 20), a press at (70, 10) is sent again at (8, 20), where
    // the button accepts it as a click.
    const QPoint target = button.style()->subElementRect(indicator, &option, &button).center();
    const QPoint at = event.position().toPoint();
    // The resent event passes through the same event filter. It then lies exactly on the target
    // and returns false here, which ends the recursion and lets the button handle it. Positions
    // outside the button are left alone, so dragging off a pressed button still reaches it as a
    // move outside.
    if (at == target || !button.rect().contains(at))
        return false;
    QMouseEvent moved(event.type(), QPointF(target), button.mapToGlobal(QPointF(target)), event.button(),
                      event.buttons(), event.modifiers());
    QCoreApplication::sendEvent(&button, &moved);
    // The original event takes over the answer of the resent one, so Qt passes it on to the parent
    // just as it would have the resent one.
    event.setAccepted(moved.isAccepted());
    return true;
}

// Format_ARGB32 has 32-bit pixels without premultiplied alpha. Callers read the lines as QRgb and
// compare exact colours, and premultiplied values would not match for half-transparent pixels.
QImage pictureImage(const QPixmap &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares red, green and blue and ignores alpha. An invalid colour matches no pixel, so passing
// one turns masking off.
bool sameColour(QRgb pixel, const QColor &colour)
{
    return colour.isValid() && qRed(pixel) == colour.red() && qGreen(pixel) == colour.green() &&
           qBlue(pixel) == colour.blue();
}

} // namespace

// The button becomes the parent and so owns the hook. Destroying the hook also removes the event
// filter, so no separate removal is needed.
ThemedButtonWndProc::ThemedButtonWndProc(QAbstractButton *button)
    : QObject(button)
{
    button->installEventFilter(this);
}

// The filter sees each event before the button does. update() only schedules a repaint, so the
// later paint finds the state the button has after handling the event. Returning true keeps the
// event from the button; false lets its normal behaviour go on.
bool ThemedButtonWndProc::eventFilter(QObject *watched, QEvent *event)
{
    // While the button is being destroyed it is no longer a button.
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button)
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter dc(button);
        PaintThemedButton(*button, dc);
        // Swallowing the event stops the button's own paintEvent from drawing over the themed
        // look.
        return true;
    }
    case QEvent::Enter:
        button->setProperty(kHot, 1);
        button->update();
        return false;
    case QEvent::Leave:
        // An invalid QVariant removes the dynamic property, and PaintThemedButton then reads it as
        // 0.
        button->setProperty(kHot, QVariant());
        button->update();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // No update is needed on this path, because the resent event has already come through this
        // filter and scheduled one.
        if (redirectToIndicator(*button, static_cast<QMouseEvent &>(*event)))
            return true;
        button->update();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        button->update();
        return false;
    default:
        return false;
    }
}

// Calling it again is harmless, since a second hook would otherwise filter and redirect the same
// events twice.
void MakeXPButton(QWidget *control)
{
    QAbstractButton *button = themableButton(control);
    if (!button || hookOf(button))
        return;
    new ThemedButtonWndProc(button);
    button->update();
}

// Call it while the button still meets the conditions of themableButton: with "Style" no longer 1,
// for example, it returns early and the hook stays.
void UnmakeXPButton(QWidget *control)
{
    QAbstractButton *button = themableButton(control);
    if (!button)
        return;
    ThemedButtonWndProc *hook = hookOf(button);
    if (!hook)
        return;
    delete hook;
    // With the hook gone no Leave event would clear the mark, and a button themed again later
    // would start out hot.
    button->setProperty(kHot, QVariant());
    button->update();
}

bool IsXPButton(const QWidget *control)
{
    return hookOf(control) != nullptr;
}

// Each step paints over the one before, so the order matters: the ground would wipe out everything
// drawn earlier, and the bevel would cover the focus mark and caption.
void PaintThemedButton(QAbstractButton &button, QPainter &dc)
{
    const bool pushed = button.isDown();
    const bool focused = button.hasFocus();
    const bool value = valueOf(button);
    const bool hot = button.property(kHot).toInt() != 0;
    const QRect client = button.rect();

    dc.fillRect(client, containerBackColour(button));

    PushState state;
    QPixmap picture;
    // The first matching branch wins. Hot requires that the button is not down, because the mouse
    // is usually over a button being pressed and the press would otherwise never show. A checked
    // button under the mouse gets the hot bevel with its DownPicture; once the mouse leaves, it
    // gets the pressed bevel with the same picture.
    if (!button.isEnabled()) {
        state = PushState::Disabled;
        picture = pictureOr(button, "DisabledPicture");
    } else if (hot && !pushed) {
        state = PushState::Hot;
        picture = value ? pictureOr(button, "DownPicture") : pictureProperty(button, "Picture");
    } else if (value || pushed) {
        state = PushState::Pressed;
        picture = pictureOr(button, "DownPicture");
    } else if (focused) {
        state = PushState::Defaulted;
        picture = pictureProperty(button, "Picture");
    } else {
        state = PushState::Normal;
        picture = pictureProperty(button, "Picture");
    }

    drawBevel(button, dc, client, state);
    if (focused)
        drawFocusRectangle(button, dc, client);

    // QRect::bottom() is the last row inside, so one is added to get the edge. Without a caption
    // the picture is centred over the full height.
    int pictureBottom = client.bottom() + 1;
    const QString caption = button.text();
    if (!caption.isEmpty()) {
        constexpr int flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
        dc.setFont(button.font());
        // Measured with the same font, flags and width as the drawing below, so a wrapped caption
        // counts all its lines.
        const int measured = QFontMetrics(button.font()).boundingRect(client, flags, caption).height();
        const int clientBottom = client.bottom() + 1;
        int top = 0;
        int bottom = 0;
        // A caption alone is centred: height 40 and text 13 give half(27) = 14, so rows 14 to 26.
        // With a picture it sits 5 pixels above the lower edge: height 60 and text 13 give top 42.
        if (picture.isNull()) {
            top = half(double(clientBottom) - measured);
            bottom = top + measured;
        } else {
            top = clientBottom - measured - 5;
            bottom = clientBottom;
        }
        const QPalette::ColorGroup group = button.isEnabled() ? QPalette::Active : QPalette::Disabled;
        // This pen stays set for the picture, and DrawDisabledPicture uses the painter's pen as
        // its ink.
        dc.setPen(button.palette().color(group, QPalette::ButtonText));
        dc.setBackgroundMode(Qt::TransparentMode);
        dc.drawText(QRect(QPoint(client.left(), top), QPoint(client.right(), bottom - 1)), flags, caption);
        // The picture gets the space above the caption: with top 42, a picture 16 high starts at
        // half(26) = 13.
        pictureBottom = top;
    }

    if (picture.isNull())
        return;
    // The size is in logical pixels, so a pixmap 32 pixels wide with a device pixel ratio of 2
    // takes up 16.
    const QSizeF size = picture.deviceIndependentSize();
    const int w = static_cast<int>(std::nearbyint(size.width()));
    const int h = static_cast<int>(std::nearbyint(size.height()));
    // A picture larger than its space stays centred and overhangs both sides: 40 wide in a button
    // 30 wide starts at -5.
    const int x = half(double(client.right() + 1) - w);
    const int y = half(double(pictureBottom) - h);
    // A disabled button shows its picture as a one-colour shape, even when it has its own
    // "DisabledPicture", and the mask colour applies here whether or not "UseMaskColor" is set.
    if (!button.isEnabled())
        DrawDisabledPicture(picture, dc, x, y, w, h, maskColourOf(button));
    else if (button.property("UseMaskColor").toBool())
        DrawTransparentPicture(picture, dc, x, y, w, h, maskColourOf(button), 0, 0, 0, 0);
    else
        dc.drawPixmap(QRect(x, y, w, h), picture);
}

// Clears matching pixels in a copy of the picture and draws that copy. Semi-transparent pixels of
// other colours keep their alpha.
void DrawTransparentPicture(const QPixmap &picture, QPainter &dc, int x, int y, int width, int height,
                            const QColor &transparentColour, int sourceX, int sourceY, int sourceWidth,
                            int sourceHeight)
{
    if (picture.isNull())
        return;
    QImage image = pictureImage(picture);
    for (int row = 0; row < image.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if (sameColour(line[col], transparentColour))
                line[col] = qRgba(0, 0, 0, 0);
    }
    // A zero source size takes the target size, so a 16 by 16 target reads 16 by 16 source pixels
    // and nothing is stretched.
    const QRect source(sourceX, sourceY, sourceWidth == 0 ? width : sourceWidth,
                       sourceHeight == 0 ? height : sourceHeight);
    dc.drawImage(QRect(x, y, width, height), image, source);
}

void DrawDisabledPicture(const QPixmap &picture, QPainter &dc, int x, int y, int width, int height,
                         const QColor &maskColour)
{
    if (picture.isNull())
        return;
    const QImage image = pictureImage(picture);
    // The caller must set the pen before the call; its colour replaces every visible pixel of the
    // picture.
    const QRgb ink = dc.pen().color().rgba();
    QImage shape(image.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    for (int row = 0; row < image.height(); ++row) {
        const auto *source = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        auto *target = reinterpret_cast<QRgb *>(shape.scanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if (qAlpha(source[col]) != 0 && !sameColour(source[col], maskColour))
                target[col] = ink;
    }
    // Width and height are the picture's own size in pixels of the painter.
    shape.setDevicePixelRatio(picture.devicePixelRatio());
    dc.drawImage(QRect(x, y, width, height), shape);
}

// The high bit tells a system colour from a plain one: 0x8000000F has low byte 15 and gives the
// palette's button colour, while 0x000000FF comes back unchanged as red.
int32_t ResolveColour(int32_t colour)
{
    if ((static_cast<uint32_t>(colour) & 0x80000000u) == 0)
        return colour;
    // Read at each call, so the result follows a changed palette; callers that store the result
    // keep the old colour.
    const QPalette palette = QGuiApplication::palette();
    QColor system;
    switch (colour & 0xFF) {
    case 0:  // scroll bar
    case 10: // active border
    case 11: // inactive border
    case 15: // button face
        system = palette.color(QPalette::Button);
        break;
    case 1:  // desktop
    case 4:  // menu
    case 30: // menu bar
        system = palette.color(QPalette::Window);
        break;
    case 2:  // active caption
    case 13: // highlight
    case 27: // active caption gradient
    case 29: // menu highlight
        system = palette.color(QPalette::Highlight);
        break;
    case 3:  // inactive caption
    case 12: // application workspace
    case 28: // inactive caption gradient
        system = palette.color(QPalette::Mid);
        break;
    case 5: // window
        system = palette.color(QPalette::Base);
        break;
    case 6:  // window frame
    case 21: // dark 3-D shadow
        system = palette.color(QPalette::Shadow);
        break;
    case 7:  // menu text
    case 19: // inactive caption text
        system = palette.color(QPalette::WindowText);
        break;
    case 8: // window text
        system = palette.color(QPalette::Text);
        break;
    case 9:  // caption text
    case 14: // highlighted text
        system = palette.color(QPalette::HighlightedText);
        break;
    case 16: // button shadow
        system = palette.color(QPalette::Dark);
        break;
    case 17: // grey text
        system = palette.color(QPalette::Disabled, QPalette::Text);
        break;
    case 18: // button text
        system = palette.color(QPalette::ButtonText);
        break;
    case 20: // button highlight
        system = palette.color(QPalette::Light);
        break;
    case 22: // 3-D light
        system = palette.color(QPalette::Midlight);
        break;
    case 23: // tooltip text
        system = palette.color(QPalette::ToolTipText);
        break;
    case 24: // tooltip background
        system = palette.color(QPalette::ToolTipBase);
        break;
    case 26: // hot-tracked item
        system = palette.color(QPalette::Link);
        break;
    // Reached by 25 and by everything above 30; the result 0 is also plain black, so callers
    // cannot tell the two apart.
    default:
        return 0;
    }
    return GlobalX::RgbClamped(system.red(), system.green(), system.blue());
}

} // namespace MakeXPButtonMod
