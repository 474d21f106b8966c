// Disabling a window and its controls.
#include "startwindows/DisableControls.h"

#include "dbadmin/RecentDatabasesCommandList.h"
#include "ui/controls/CommandLinkList.h"

#include <QMetaObject>
#include <QWidget>

namespace StartWindows {

namespace {

// The control's own DisableUI: the program's controls by type, any other widget
// when it declares one as invokable.
void callOwnDisableUI(QWidget *control)
{
    if (auto *links = qobject_cast<CommandLinkList *>(control)) {
        links->DisableUI();
        return;
    }
    if (auto *recent = qobject_cast<RecentDatabasesCommandList *>(control)) {
        recent->DisableUI();
        return;
    }
    if (control->metaObject()->indexOfMethod("DisableUI()") >= 0)
        QMetaObject::invokeMethod(control, "DisableUI");
}

} // namespace

void DisableWindowAndControls(QWidget *window)
{
    if (!window)
        return;
    window->setEnabled(false);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        try {
            callOwnDisableUI(control);
        } catch (...) {
        }
        control->setEnabled(false);
    }
}

} // namespace StartWindows
