// Watches key and mouse-button presses through an application-wide event filter,
// which counts them as they are delivered; a pass keeps the count it began at,
// and the probe compares the two, cheap enough for every loop pass.
#include "common/InputProbe.h"

#include "common/diagnostics/DebugMod.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <atomic>

namespace Win32API {

namespace {

// Presses delivered so far, and the count the running pass (or, outside any
// pass, the last look) was handed: a count beyond it is input still to come.
std::atomic<uint64_t> gPresses{0};
uint64_t gHanded = 0;
int gOpenWatches = 0;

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
            gPresses.fetch_add(1, std::memory_order_relaxed);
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
    const uint64_t presses = gPresses.load(std::memory_order_relaxed);
    const bool arrived = presses != gHanded;
    if (gOpenWatches == 0)
        gHanded = presses;
    return arrived && !DebugMod::DeveloperMode;
}

InputWatch::InputWatch() : outerMark_(gHanded)
{
    WatchInput();
    ownMark_ = gPresses.load(std::memory_order_relaxed);
    gHanded = ownMark_;
    ++gOpenWatches;
}

InputWatch::~InputWatch()
{
    --gOpenWatches;
    // Input the pass saw is still to come for the pass around it, and for the
    // next look outside any pass.
    gHanded = gOpenWatches > 0 ? outerMark_ : ownMark_;
}

} // namespace Win32API
