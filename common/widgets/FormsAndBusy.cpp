// Busy pointer, loaded-window lookups and posted keystrokes.
#include "common/widgets/FormsAndBusy.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/MessageBoxes.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace GlobalX {

namespace {
int16_t gBusyCount = 0;
}

int16_t BusyCount()
{
    return gBusyCount;
}

void SetBusy(QWidget *window, bool on, bool force)
{
    if (on) {
        if (gBusyCount == INT16_MAX)
            throw CxError(CxErr::Overflow);
        if (window)
            window->setCursor(Qt::WaitCursor);
        ++gBusyCount;
        return;
    }
    --gBusyCount;
    if (force || gBusyCount < 0)
        gBusyCount = 0;
    if (gBusyCount == 0 && window)
        window->unsetCursor();
}

void SetAppBusy(bool, bool) {}

QWidget *FindLoadedForm(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

bool IsFormLoaded(const QString &name)
{
    return FindLoadedForm(name) != nullptr;
}

} // namespace GlobalX

namespace Publics {

namespace {

struct KeyStroke {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

int namedKey(const QString &name)
{
    static const QHash<QString, int> kKeys = {
        {"ENTER", Qt::Key_Return}, {"TAB", Qt::Key_Tab},         {"ESC", Qt::Key_Escape},
        {"ESCAPE", Qt::Key_Escape}, {"BS", Qt::Key_Backspace},   {"BKSP", Qt::Key_Backspace},
        {"BACKSPACE", Qt::Key_Backspace}, {"DEL", Qt::Key_Delete}, {"DELETE", Qt::Key_Delete},
        {"INS", Qt::Key_Insert},   {"INSERT", Qt::Key_Insert},   {"HOME", Qt::Key_Home},
        {"END", Qt::Key_End},      {"PGUP", Qt::Key_PageUp},     {"PGDN", Qt::Key_PageDown},
        {"UP", Qt::Key_Up},        {"DOWN", Qt::Key_Down},       {"LEFT", Qt::Key_Left},
        {"RIGHT", Qt::Key_Right},  {"HELP", Qt::Key_Help},       {"BREAK", Qt::Key_Pause},
    };
    const QString upper = name.toUpper();
    if (kKeys.contains(upper))
        return kKeys.value(upper);
    if (upper.size() >= 2 && upper.startsWith(QLatin1Char('F'))) {
        bool ok = false;
        const int n = upper.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 16)
            return Qt::Key_F1 + n - 1;
    }
    return 0;
}

KeyStroke strokeOf(QChar c, Qt::KeyboardModifiers modifiers)
{
    if (c == QLatin1Char('\n') || c == QLatin1Char('~'))
        return {Qt::Key_Return, QStringLiteral("\r"), modifiers};
    const char16_t u = c.toUpper().unicode();
    const int key = u >= 0x20 && u < 0x7F ? int(u) : int(Qt::Key_unknown);
    return {key, QString(c), modifiers};
}

// The runtime's keystroke notation: "+" shift, "^" control, "%" alt for the next
// key or "(group)", "~" Enter, "{NAME}" or "{NAME n}" a named key, "{+}" a literal.
QList<KeyStroke> parseKeys(const QString &keys)
{
    QList<KeyStroke> strokes;
    Qt::KeyboardModifiers pending;
    Qt::KeyboardModifiers group;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('+')) {
            pending |= Qt::ShiftModifier;
            continue;
        }
        if (c == QLatin1Char('^')) {
            pending |= Qt::ControlModifier;
            continue;
        }
        if (c == QLatin1Char('%')) {
            pending |= Qt::AltModifier;
            continue;
        }
        if (c == QLatin1Char('(')) {
            group = pending;
            pending = {};
            continue;
        }
        if (c == QLatin1Char(')')) {
            group = {};
            continue;
        }
        const Qt::KeyboardModifiers mods = pending | group;
        pending = {};
        if (c == QLatin1Char('{')) {
            const qsizetype close = keys.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0)
                throw CxError(CxErr::InvalidProcedureCall);
            const QString inside = keys.mid(i + 1, close - i - 1);
            i = close;
            const QString name = inside.section(QLatin1Char(' '), 0, 0);
            const int count = std::max(1, inside.section(QLatin1Char(' '), 1, 1).toInt());
            const int key = name.size() == 1 ? 0 : namedKey(name);
            if (name.size() != 1 && key == 0)
                throw CxError(CxErr::InvalidProcedureCall);
            for (int k = 0; k < count; ++k)
                strokes.append(name.size() == 1 ? strokeOf(name.at(0), mods) : KeyStroke{key, QString(), mods});
            continue;
        }
        strokes.append(strokeOf(c, mods));
    }
    return strokes;
}

} // namespace

void Sendkeys2(const QString &keys, QWidget *control)
{
    if (control) {
        control->activateWindow();
        control->setFocus(Qt::OtherFocusReason);
        if (!control->isVisible() || !control->isEnabled() || QApplication::focusWidget() != control) {
            GlobalX::InformationBox(QStringLiteral("Unable to set focus to: ") + control->objectName() +
                                    QStringLiteral(" in Sendkeys2"));
            return;
        }
        DebugMod::SafeDoEvents();
    }
    auto send = [&keys] {
        const QList<KeyStroke> strokes = parseKeys(keys);
        for (const KeyStroke &s : strokes) {
            QWidget *target = QApplication::focusWidget();
            if (!target)
                break;
            QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, s.key, s.modifiers, s.text));
            QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, s.key, s.modifiers, s.text));
        }
        TestPause(0);
    };
    if (!control) {
        send();
        return;
    }
    try {
        send();
    } catch (const CxError &) {
        // Keys sent to a given control are best effort.
    }
}

} // namespace Publics
