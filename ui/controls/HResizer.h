// The splitter bars the user drags: 5 pixels thick, hatched while a button is
// held, moving themselves with the pointer while the left button is down and
// announcing Moved when a button is released. HResizer is dragged sideways;
// VResizer (VResizer.h) is the same bar turned through a right angle.
#pragma once

#include "ui/controls/UserControl.h"

class DraggedResizer : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int bottom READ bottom WRITE Setbottom)

public:
    // The bar's place and size in its container, in twips. A place set in twips
    // reads back as set while the bar stays on the pixel it was put on.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);

    // Left + Width; writing it moves the bar so that its right edge is there.
    int Right() const;
    void SetRight(int value);
    // Top + Height; writing it moves the bar so that its bottom edge is there.
    int bottom() const;
    void Setbottom(int value);

signals:
    // A mouse button was released over the bar, whether or not it moved.
    void Moved();

protected:
    DraggedResizer(Qt::Orientation dragged, const QString &errorTag, QWidget *parent);

    // The container's font and colours are not followed.
    void AmbientChanged(const QString &) override {}
    void Layout() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The pointer's distance from the bar's edge across the drag, in twips.
    double pointerAlong(const QMouseEvent *event) const;
    void setBackColour(const QColor &colour);

    Qt::Orientation dragged_;
    QWidget *shape_;
    int grabOffset_ = 0;
    // The place last set in twips and the pixel it landed on.
    QPoint placedTwips_;
    QPoint placedPixels_;
    bool placed_ = false;
};

class HResizer : public DraggedResizer {
    Q_OBJECT

public:
    explicit HResizer(QWidget *parent = nullptr);
};
