// What the progress controls share as user controls: disabling a control with
// everything on it, and hearing when the window they sit on changes its font
// (Qt does not pass a container's font to a child that chose its own).
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QRect;
class QWidget;

namespace ProgressControls {

// Disables the control, then every control on it, each after its own DisableUI
// where it has one; a control that refuses is passed over.
void DisableWithChildren(QWidget *control);

// A place in twips on the control's own screen.
QRect Pixels(const QWidget *control, const QRect &twips);

// Calls back when the watched control's container changes its font, following
// the control from container to container.
class ContainerFontWatch : public QObject {
public:
    ContainerFontWatch(QWidget *control, std::function<void()> fontChanged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchContainer();

    QWidget *control_;
    QPointer<QWidget> container_;
    std::function<void()> fontChanged_;
};

} // namespace ProgressControls
