// Window placement on QWidgets and the on-top and find-window utilities.
#include "common/widgets/WindowPlacementUi.h"

#include "common/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Win32API {

namespace {

int twipsPerPixel(qreal dpi)
{
    return dpi > 0 ? static_cast<int>(std::lround(1440.0 / dpi)) : 15;
}

QRect screenPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Outer size of a window: the frame when it has one, else its own size.
QSize outerSize(const QWidget *w)
{
    return w->isWindow() ? w->frameGeometry().size() : w->size();
}

QSize frameExtra(const QWidget *w)
{
    return outerSize(w) - w->size();
}

} // namespace

int TwipsPerPixelX()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96);
}

int TwipsPerPixelY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchY() : 96);
}

void RestoreWindowPlacement(QWidget *form, const QString &sectionPath, bool move, int defaultLeft, int defaultTop,
                            int defaultWidth, int defaultHeight, bool size)
{
    if (!form)
        return;
    const int tx = TwipsPerPixelX();
    const int ty = TwipsPerPixelY();
    const QRect screen = screenPixels();
    PlacementInput in;
    in.currentWidth = outerSize(form).width() * tx;
    in.currentHeight = outerSize(form).height() * ty;
    in.screenWidth = screen.width() * tx;
    in.screenHeight = screen.height() * ty;
    in.twipsPerPixelX = tx;
    in.twipsPerPixelY = ty;
    const Placement p = ReadWindowPlacement(sectionPath, in, defaultLeft, defaultTop, defaultWidth, defaultHeight);

    const QPoint position(screen.x() + p.left / tx, screen.y() + p.top / ty);
    const QSize client = QSize(p.width / tx, p.height / ty) - frameExtra(form);
    if (move)
        form->move(position);
    if (size)
        form->resize(client.expandedTo(QSize(0, 0)));
}

void SaveWindowPlacement(QWidget *form, const QString &sectionPath)
{
    if (!form)
        return;
    const int tx = TwipsPerPixelX();
    const int ty = TwipsPerPixelY();
    const QRect screen = screenPixels();
    const QPoint position = form->isWindow() ? form->frameGeometry().topLeft() : form->pos();
    const QSize outer = outerSize(form);
    Placement p;
    p.width = outer.width() * tx;
    p.height = outer.height() * ty;
    p.left = (position.x() - screen.x()) * tx;
    p.top = (position.y() - screen.y()) * ty;
    WriteWindowPlacement(sectionPath, p);
}

void ShowTopmost(QWidget *form)
{
    if (!form)
        return;
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form->show();
    form->raise();
}

void MakeTopmost(QWidget *form)
{
    ShowTopmost(form);
}

QWidget *FindWindowByName(const QString &className, const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (cls.compare(className, Qt::CaseInsensitive) == 0 && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

void HideWindowByName(const QString &className, const QString &title)
{
    if (QWidget *w = FindWindowByName(className, title))
        w->hide();
}

} // namespace Win32API
