// The document pictures, drawn by code at each call.
#include "editor/widgets/DocumentIcons.h"

#include <QPainter>
#include <QPixmap>

// The position in the list is the icon number, so the order is fixed: the four band colours give 0
// to 3, the drum is 4 and the question mark 5. Inserting a picture anywhere but at the end would
// shift the numbers after it.
QVector<QIcon> DocumentIcons()
{
    const QColor bands[] = {QColor(150, 150, 150), QColor(60, 150, 60), QColor(50, 100, 190), QColor(200, 140, 40)};
    QVector<QIcon> icons;
    for (const QColor &band : bands) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 13);
        p.fillRect(4, 2, 9, 3, band);
        p.setPen(QColor(170, 170, 170));
        for (int y = 7; y <= 11; y += 2)
            p.drawLine(5, y, 11, y);
        icons << QIcon(pixmap);
    }
    QPixmap dataSource(16, 16);
    dataSource.fill(Qt::transparent);
    {
        QPainter p(&dataSource);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(110, 70, 30));
        p.setBrush(QColor(225, 180, 110));
        // The half-pixel coordinates put the antialiased one-pixel outline on whole pixels, which
        // keeps it sharp. The top ellipse is drawn last to cover the body's upper edge.
        p.drawRect(QRectF(2.5, 4.5, 11, 8));
        p.drawEllipse(QRectF(2.5, 10.5, 11, 4));
        p.drawEllipse(QRectF(2.5, 2.5, 11, 4));
    }
    icons << QIcon(dataSource);
    QPixmap unknown(16, 16);
    unknown.fill(Qt::transparent);
    {
        QPainter p(&unknown);
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 13);
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(3, 1, 11, 14), Qt::AlignCenter, QStringLiteral("?"));
    }
    icons << QIcon(unknown);
    return icons;
}
