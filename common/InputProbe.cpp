// Watches key and mouse-button presses through an application-wide event filter;
// the probe itself is one flag exchange, cheap enough for every loop pass.
#include "common/InputProbe.h"

#include "common/diagnostics/DebugMod.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <atomic>

namespace Win32API {

namespace {

std::atomic<bool> gInputSeen{false};

class InputWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            gInputSeen.store(true, std::memory_order_relaxed);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<InputWatcher> &watcher()
{
    static QPointer<InputWatcher> w;
    return w;
}

std::function<bool()> &inputProbe()
{
    static std::function<bool()> probe;
    return probe;
}

} // namespace

void WatchInput()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || watcher())
        return;
    watcher() = new InputWatcher(app);
    app->installEventFilter(watcher());
}

void SetInputProbe(std::function<bool()> probe)
{
    inputProbe() = std::move(probe);
}

bool IsInputPending()
{
    if (inputProbe())
        return inputProbe()();
    WatchInput();
    const bool seen = gInputSeen.exchange(false, std::memory_order_relaxed);
    return seen && !DebugMod::DeveloperMode;
}

} // namespace Win32API
