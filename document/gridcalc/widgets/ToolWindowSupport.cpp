// Key filtering, the paste kept by the same test, and disabling for the recipe dialogs.
#include "document/gridcalc/widgets/ToolWindowSupport.h"

#include "common/widgets/ControlHelpers.h"
#include "common/widgets/TextBoxCommands.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

namespace GridTools {

void DisableWindowAndControls(QWidget *window)
{
    GlobalX::DisableControlAndChildren(window);
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !mTest)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    int16_t code = 0;
    switch (key->key()) {
    case Qt::Key_Backspace: code = 8; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: code = 13; break;
    case Qt::Key_Escape: code = 27; break;
    default:
        // Keys without a character (arrows, Delete, function keys) are not typed text.
        if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QObject::eventFilter(watched, event);
        code = int16_t(key->text().at(0).unicode());
        break;
    }
    const auto *box = qobject_cast<QLineEdit *>(watched);
    if (!mTest(code, box ? box->text() : QString()))
        return true;
    return QObject::eventFilter(watched, event);
}

void TakeTypedKeys(QObject *owner, QLineEdit *box, KeyFilter::Test test)
{
    box->installEventFilter(new KeyFilter(owner, test));
    TextBoxCommands::SetTypedRule(box, std::move(test));
}

} // namespace GridTools
