// Switching a dialog off as the program's forms do: the form, then each of its
// controls through its own DisableUI where it has one; a control that fails is
// still switched off.
#pragma once

#include <QMetaObject>
#include <QWidget>

inline void DisableDialog(QWidget &form)
{
    form.setEnabled(false);
    for (QWidget *control : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        try {
            if (control->metaObject()->indexOfMethod("DisableUI()") >= 0)
                QMetaObject::invokeMethod(control, "DisableUI");
        } catch (...) {
        }
        control->setEnabled(false);
    }
}
