// Window icons. The program's icon is drawn by code once and then shared: a green
// tile with a red apple on it, the leaf and stem left out at the smallest size.
#include "ui/support/widgets/SetAppIconModule.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace SetAppIconModule {

namespace {

// Paints the program's icon in code and hands out window icons by resource name. drawAppIcon makes
// one picture, programIcon gathers ten sizes of it on first use, AppIcon turns a name into that
// icon or a null one, and SetAppIcon puts the result on a window and, if asked, on its topmost
// owner.
QPixmap drawAppIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in a 64-unit square. At 32 pixels the scale is 0.5, so the 60-unit
    // tile is 30 pixels wide.
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(76, 175, 80));
    tile.setColorAt(1, QColor(27, 94, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    QPainterPath apple;
    // The two ellipses overlap between x 28 and 36. The default odd-even rule would leave a hole
    // there.
    apple.setFillRule(Qt::WindingFill);
    apple.addEllipse(QRectF(12, 20, 24, 36));
    apple.addEllipse(QRectF(28, 20, 24, 36));
    QRadialGradient skin(QPointF(26, 30), 30);
    skin.setColorAt(0, QColor(239, 83, 80));
    skin.setColorAt(1, QColor(183, 28, 28));
    p.setBrush(skin);
    p.drawPath(apple);

    // At 16 pixels the 3-unit stem would be only 0.75 pixel wide.
    if (size >= 24) {
        p.setBrush(QColor(121, 85, 72));
        p.drawRoundedRect(QRectF(30.5, 10, 3, 13), 1.5, 1.5);
        QPainterPath leaf;
        leaf.moveTo(33, 16);
        leaf.cubicTo(38, 6, 46, 6, 50, 9);
        leaf.cubicTo(46, 16, 38, 18, 33, 16);
        p.setBrush(QColor(200, 230, 201));
        p.drawPath(leaf);
    }
    return pixmap;
}

const QIcon &programIcon()
{
    // Made on the first call, not at program start, because a QPixmap needs the application object
    // to exist.
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {16, 24, 32, 48, 64, 72, 80, 96, 128, 256})
            made.addPixmap(drawAppIcon(size));
        return made;
    }();
    return icon;
}

QWidget *topOwnerOf(QWidget *window)
{
    QWidget *top = window->window();
    while (QWidget *owner = top->parentWidget())
        top = owner->window();
    return top;
}

} // namespace

QIcon AppIcon(const QString &resourceName)
{
    if (resourceName.compare(QLatin1String("AAA"), Qt::CaseInsensitive) == 0)
        return programIcon();
    return QIcon();
}

void SetAppIcon(QWidget *window, const QString &resourceName, bool alsoOwner)
{
    if (!window)
        return;
    const QIcon icon = AppIcon(resourceName);
    if (alsoOwner)
        topOwnerOf(window)->setWindowIcon(icon);
    window->setWindowIcon(icon);
}

} // namespace SetAppIconModule
