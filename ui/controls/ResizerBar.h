// The splitter bar that does not move by itself: it only passes the mouse on to
// its host, which drags it and lays its panes out. An inner frame overhangs the
// bar above and below so that the whole bar is frame and no edge of it shows.
#pragma once

#include "ui/controls/UserControl.h"

class QFrame;

class ResizerBar : public UserControl {
    Q_OBJECT

public:
    explicit ResizerBar(QWidget *parent = nullptr);
    // The pointer's shape over the bar: sideways unless told; a bar between
    // panes one above the other takes Qt::SizeVerCursor.
    void SetDragCursor(Qt::CursorShape shape);
    // The bar's colour while its host drags it; an invalid colour gives the bar
    // its face colour again.
    void SetBackColour(const QColor &colour);

signals:
    // Button: 1 left, 2 right, 4 middle (the buttons held, for MouseMove);
    // Shift: 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips from the bar's top-left
    // corner, whichever part of the bar the pointer is over.
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFrameColour();
    // Raises the event of the mouse event's kind, in the handler of that name.
    bool passOn(const QString &surfaceName, QMouseEvent *event, const QPoint &offsetInBar);

    QFrame *frame_;
    Qt::CursorShape cursor_ = Qt::SizeHorCursor;
};
