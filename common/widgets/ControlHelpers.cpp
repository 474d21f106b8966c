// Select-all, check boxes, row colours, printed-width padding and pop-up lists.
#include "common/widgets/ControlHelpers.h"

#include "common/diagnostics/WER.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QTimer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <cmath>

namespace GlobalX {

// Operates directly on the widgets passed in and keeps no state between calls. The disabling
// helpers share one walk over the child tree, which returns a flat list with each container ahead
// of its contents. Disabling stops timers and actions before it switches off the collected
// controls, and font pinning uses the same list. Whether a control is opened or asked to disable
// itself is decided from its Qt meta-object.
void SelectAllText(QWidget *control)
{
    if (auto *e = qobject_cast<QLineEdit *>(control))
        e->selectAll();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        p->selectAll();
    else if (auto *t = qobject_cast<QTextEdit *>(control))
        t->selectAll();
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(control))
        s->selectAll();
}

void SelectAllTextOf(QWidget *control)
{
    SelectAllText(control);
}

bool IsChecked(const QCheckBox *box)
{
    return box && box->checkState() == Qt::Checked;
}

void SetChecked(QCheckBox *box, bool checked)
{
    if (!box)
        return;
    const Qt::CheckState wanted = checked ? Qt::Checked : Qt::Unchecked;
    box->setCheckState(wanted);
    // setCheckState runs connected handlers before it returns, so one of them may already have
    // changed the box back. There is a single retry, not a loop, so a handler that reverts every
    // time cannot hang the call.
    if (box->checkState() != wanted)
        box->setCheckState(wanted);
}

int32_t RowBackColour(const QAbstractItemView *grid, int row)
{
    WER::ReportAssert(grid != nullptr, QStringLiteral("GX9898349"));
    if (!grid)
        return 0;
    const QColor c = grid->palette().color(row % 2 == 0 ? QPalette::Base : QPalette::AlternateBase);
    // Red goes in the lowest byte: (255, 128, 0) gives 255 + 128 * 256 = 33023.
    return c.red() + c.green() * 256 + c.blue() * 65536;
}

QString PadToPrintWidth(const QString &text, int16_t digits, const QFont &printerFont)
{
    // Measured on a 1440-dpi surface: one device unit is one twip.
    QImage surface(1, 1, QImage::Format_Mono);
    surface.setDotsPerMeterX(static_cast<int>(std::lround(1440 / 0.0254)));
    surface.setDotsPerMeterY(static_cast<int>(std::lround(1440 / 0.0254)));
    const QFontMetricsF metrics(printerFont, &surface);
    const qreal target = std::nearbyint(metrics.horizontalAdvance(QStringLiteral("0123456789")) / 10.0 * digits);
    QString padded = text;
    if (metrics.horizontalAdvance(QLatin1Char(' ')) <= 0)
        return padded;
    // With digits 100 wide, blanks 50, a text of 200 and digits = 5, the target is 500: five
    // blanks are added and the loop stops at 450, since 450 + 50 is not below 500. A blank without
    // width would never end this loop, hence the check above.
    while (metrics.horizontalAdvance(padded + QLatin1Char(' ')) < target)
        padded.prepend(QLatin1Char(' '));
    return padded;
}

QRect TwipsRectInPixels(const QWidget *control, const QRect &twips)
{
    const auto px = [](double length, int dpi) { return int(std::lround(length * dpi / 1440.0)); };
    const int left = px(twips.left(), control->logicalDpiX());
    const int top = px(twips.top(), control->logicalDpiY());
    // At 96 dpi, left 20 and width 20 give edges 1 and 3, so width 2; a neighbour starting at 40
    // begins at 3. Rounding the width alone would give 1 and leave a gap.
    return QRect(left, top, px(double(twips.left()) + twips.width(), control->logicalDpiX()) - left,
                 px(double(twips.top()) + twips.height(), control->logicalDpiY()) - top);
}

void ShowListRow(QListWidget *list, int row)
{
    list->setCurrentRow(row);
    if (QListWidgetItem *chosen = list->item(row))
        list->scrollToItem(chosen);
}

namespace {

bool hasOwnDisableUI(const QObject *control)
{
    return control->metaObject()->indexOfMethod("DisableUI()") >= 0;
}

bool isPlainContainer(const QWidget *w)
{
    // The exact class name is compared, so a subclass with its own Q_OBJECT is not plain and stays
    // unopened.
    const char *name = w->metaObject()->className();
    return qstrcmp(name, "QWidget") == 0 || qstrcmp(name, "QFrame") == 0 || qstrcmp(name, "QGroupBox") == 0;
}

void collectControls(QWidget *surface, QList<QWidget *> &out)
{
    for (QObject *child : surface->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        out.append(w);
        if (!hasOwnDisableUI(w) && isPlainContainer(w))
            collectControls(w, out);
    }
}

void switchOff(QWidget *control)
{
    // Each step has its own try block, so a DisableUI that throws still lets the control be
    // switched off below.
    try {
        if (hasOwnDisableUI(control))
            QMetaObject::invokeMethod(control, "DisableUI", Qt::DirectConnection);
    } catch (...) {
    }
    try {
        // A control with an Enabled of its own is switched off through it; when
        // that is read-only the control stays on.
        const int index = control->metaObject()->indexOfProperty("Enabled");
        if (index >= 0)
            control->setProperty("Enabled", false);
        else
            control->setEnabled(false);
    } catch (...) {
    }
}

void stopTimersAndActions(QWidget *surface)
{
    // Looks at direct children only. Menus are handled here because they are windows, which
    // collectControls skips.
    for (QObject *child : surface->children()) {
        if (auto *timer = qobject_cast<QTimer *>(child))
            timer->stop();
        else if (auto *action = qobject_cast<QAction *>(child))
            action->setEnabled(false);
        else if (auto *menu = qobject_cast<QMenu *>(child))
            menu->setEnabled(false);
    }
}

} // namespace

QList<QWidget *> ControlsOnSurface(QWidget *control)
{
    QList<QWidget *> out;
    if (control)
        collectControls(control, out);
    return out;
}

void DisableChildren(QWidget *control)
{
    if (!control)
        return;
    stopTimersAndActions(control);
    for (QWidget *child : ControlsOnSurface(control)) {
        if (isPlainContainer(child))
            stopTimersAndActions(child);
        switchOff(child);
    }
}

void DisableControlAndChildren(QWidget *control)
{
    if (!control)
        return;
    // Set directly, not through switchOff, so a control whose own DisableUI calls this function is
    // not entered again.
    control->setEnabled(false);
    DisableChildren(control);
}

void PinFonts(QWidget *control)
{
    if (!control)
        return;
    QList<QWidget *> all{control};
    all += ControlsOnSurface(control);
    for (QWidget *w : all) {
        // Every attribute, not only face and size: a container turning bold or
        // italic must not reach them either.
        QFont f = w->font();
        f.setResolveMask(QFont::AllPropertiesResolved);
        w->setFont(f);
    }
}

} // namespace GlobalX
