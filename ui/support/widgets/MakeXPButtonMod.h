// Themed graphical buttons: a push, option or check button whose "Style" is 1
// (graphical) paints itself as a push button of the platform's style, in the
// state of the press, check, focus and mouse, with its caption and picture. The
// pictures are the button's dynamic properties "Picture", "DownPicture" and
// "DisabledPicture" (QPixmap), with "UseMaskColor" and "MaskColor".
#pragma once

#include <QObject>
#include <cstdint>

class QAbstractButton;
class QColor;
class QPainter;
class QPixmap;
class QWidget;

namespace MakeXPButtonMod {

// Makes the button themed, unless the program runs with "-ide", the themed look
// is off, the control is not a push, option or check button, or its "Style" is
// not 1. A button already themed stays as it is.
void MakeXPButton(QWidget *control);
// Gives the button its own painting back, on the same terms.
void UnmakeXPButton(QWidget *control);
// True while the control paints itself themed.
bool IsXPButton(const QWidget *control);

// Paints the themed button on the painter, which covers the whole button.
void PaintThemedButton(QAbstractButton &button, QPainter &dc);
// Draws the source rectangle of the picture (the whole picture for a zero width
// or height) stretched into {x, y, width, height}, leaving out the pixels of the
// transparent colour.
void DrawTransparentPicture(const QPixmap &picture, QPainter &dc, int x, int y, int width, int height,
                            const QColor &transparentColour, int sourceX, int sourceY, int sourceWidth,
                            int sourceHeight);
// Draws the picture's shape at {x, y, width, height} in the painter's pen colour:
// every pixel that is neither the mask colour nor transparent.
void DrawDisabledPicture(const QPixmap &picture, QPainter &dc, int x, int y, int width, int height,
                         const QColor &maskColour);
// A colour number (red + 256 × green + 65536 × blue) as it is, or for one with the
// high bit set, the system colour of its low byte as the application's palette
// gives it (0 for an index without one).
int32_t ResolveColour(int32_t colour);

// The hook a themed button carries as a child: it paints the button and keeps
// its hot state. It goes with the button.
class ThemedButtonWndProc : public QObject {
    Q_OBJECT
public:
    explicit ThemedButtonWndProc(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace MakeXPButtonMod
