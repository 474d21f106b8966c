// Disabling a window and everything on it.
#include "ui/support/widgets/DisableFormControls.h"

#include <QMetaObject>
#include <QWidget>

namespace UiSupport {

void DisableFormAndControls(QWidget *form)
{
    if (!form)
        return;
    form->setEnabled(false);
    for (QWidget *control : form->findChildren<QWidget *>()) {
        // A control whose own DisableUI is missing or fails is still disabled.
        if (control->metaObject()->indexOfMethod("DisableUI()") >= 0)
            QMetaObject::invokeMethod(control, "DisableUI", Qt::DirectConnection);
        control->setEnabled(false);
    }
}

} // namespace UiSupport
