// Disabling and container-font watching for the progress controls.
#include "ui/support/widgets/ProgressControlSupport.h"

#include "common/widgets/ControlHelpers.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace ProgressControls {

void DisableWithChildren(QWidget *control)
{
    GlobalX::DisableControlAndChildren(control);
}

QRect Pixels(const QWidget *control, const QRect &twips)
{
    return GlobalX::TwipsRectInPixels(control, twips);
}

ContainerFontWatch::ContainerFontWatch(QWidget *control, std::function<void()> fontChanged)
    : QObject(control), control_(control), fontChanged_(std::move(fontChanged))
{
    // Watching the control itself is what reveals a move to another parent.
    control_->installEventFilter(this);
    watchContainer();
}

void ContainerFontWatch::watchContainer()
{
    // The old container may already be gone; the QPointer is then null and there is no filter to
    // remove.
    if (container_)
        container_->removeEventFilter(this);
    container_ = control_->parentWidget();
    if (container_)
        container_->installEventFilter(this);
}

bool ContainerFontWatch::eventFilter(QObject *watched, QEvent *event)
{
    // ParentChange arrives once the new parent is set, so watchContainer finds the new container.
    // The move alone does not call fontChanged_; the next font change there does.
    if (watched == control_ && event->type() == QEvent::ParentChange)
        watchContainer();
    else if (watched == container_ && event->type() == QEvent::FontChange)
        fontChanged_();
    // The events are only observed, so they go on to their receivers.
    return false;
}

} // namespace ProgressControls
