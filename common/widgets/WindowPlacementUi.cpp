// Window placement on QWidgets and the on-top and find-window utilities.
#include "common/widgets/WindowPlacementUi.h"

#include "common/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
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

// The frame a window of this program was last seen to have. A window gets its
// frame only once it is shown, while its placement is restored before that: the
// frame seen on an earlier window is the best guess until the window's own is known.
QSize &frameLastSeen()
{
    static QSize seen;
    return seen;
}

// The frame round a window's client area as far as it is known now: a window
// not yet shown has none yet (the platform adds it at the showing).
QSize knownFrame(const QWidget *w)
{
    if (!w->isWindow() || !w->testAttribute(Qt::WA_WState_Created))
        return QSize(0, 0);
    const QSize frame = w->frameGeometry().size() - w->size();
    if (!frame.isNull())
        frameLastSeen() = frame;
    return frame;
}

// The frame to allow for: the window's own, else the one of an earlier window.
QSize frameExtra(const QWidget *w)
{
    const QSize frame = knownFrame(w);
    if (!frame.isNull() || !w->isWindow() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
        return frame;
    return frameLastSeen().isValid() ? frameLastSeen() : QSize(0, 0);
}

// Outer size of a window: its client area with the frame it has or will have.
QSize outerSize(const QWidget *w)
{
    return w->size() + frameExtra(w);
}

// Holds the outer size a restore asked for until the window has its frame, and
// then sizes the client area so that the frame and the area make that size.
// Without it a window restored before its first showing comes back with the
// stored outer size as its client area and grows by its frame at every opening.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *form, const QSize &outer) : QObject(form), form_(form), outer_(outer)
    {
        form->installEventFilter(this);
    }

    static void Keep(QWidget *form, const QSize &outer)
    {
        // A second restore before the showing replaces what the first asked for.
        const QObjectList children = form->children();
        for (QObject *child : children)
            if (auto *old = dynamic_cast<OuterSizeKeeper *>(child))
                delete old;
        new OuterSizeKeeper(form, outer);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != form_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            apply();
            break;
        case QEvent::Hide:
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void apply()
    {
        if (done_ || !form_->isVisible())
            return;
        const QSize frame = knownFrame(form_);
        if (frame.isNull())
            return;
        done_ = true;
        const QSize client = (outer_ - frame).expandedTo(form_->minimumSize()).expandedTo(QSize(0, 0));
        if (form_->size() != client && !(form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            form_->resize(client);
        deleteLater();
    }

    QWidget *form_;
    QSize outer_;
    bool done_ = false;
};

// A window kept on top would stand over the very box or dialog the user must
// answer, whoever owns it: while a modal window blocks it, the window stands
// among the others, and it goes back on top when the last one has gone. A
// window kept over the program's own windows only also stands among the
// others while another program is the one in use. Only the native window
// changes, so the widget keeps asking to be on top and is neither hidden nor
// made again.
class KeptOnTop : public QObject {
public:
    static constexpr const char *Name = "KeptOnTop";

    explicit KeptOnTop(QWidget *form) : QObject(form), form_(form)
    {
        setObjectName(QString::fromLatin1(Name));
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            programActive_ = state == Qt::ApplicationActive;
            if (!followsProgram_)
                return;
            update();
            // Back in the program, the window comes over the one the user came back to.
            if (programActive_ && form_->isVisible())
                form_->raise();
        });
    }

    void FollowProgram() { followsProgram_ = true; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == form_ && (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)) {
            blocked_ = event->type() == QEvent::WindowBlocked;
            update();
        }
        return false;
    }

private:
    void update()
    {
        if (QWindow *native = form_->windowHandle())
            native->setFlag(Qt::WindowStaysOnTopHint, form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                                                          !blocked_ && (!followsProgram_ || programActive_));
    }

    QWidget *form_;
    bool blocked_ = false;
    bool followsProgram_ = false;
    // Shown from one of its commands, the program is the one in use.
    bool programActive_ = true;
};

KeptOnTop *keepOnTop(QWidget *form)
{
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto *kept = form->findChild<KeptOnTop *>(QString::fromLatin1(KeptOnTop::Name), Qt::FindDirectChildrenOnly);
    if (!kept) {
        kept = new KeptOnTop(form);
        form->installEventFilter(kept);
    }
    return kept;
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
    if (move)
        form->move(position);
    if (size)
        ResizeToOuterSize(form, QSize(p.width / tx, p.height / ty));
}

void ResizeToOuterSize(QWidget *form, const QSize &outer)
{
    if (!form)
        return;
    form->resize((outer - frameExtra(form)).expandedTo(QSize(0, 0)));
    if (form->isWindow() && knownFrame(form).isNull() && !form->windowFlags().testFlag(Qt::FramelessWindowHint))
        OuterSizeKeeper::Keep(form, outer);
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
    keepOnTop(form);
    form->show();
    form->raise();
}

void ShowOverProgramWindows(QWidget *form)
{
    if (!form)
        return;
    keepOnTop(form)->FollowProgram();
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
