// Select-all, check boxes, row colours, printed-width padding and pop-up lists.
#include "common/widgets/ControlHelpers.h"

#include "common/diagnostics/WER.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <cmath>

namespace GlobalX {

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
    if (box->checkState() != wanted)
        box->setCheckState(wanted);
}

int32_t RowBackColour(const QAbstractItemView *grid, int row)
{
    WER::ReportAssert(grid != nullptr, QStringLiteral("GX9898349"));
    if (!grid)
        return 0;
    const QColor c = grid->palette().color(row % 2 == 0 ? QPalette::Base : QPalette::AlternateBase);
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
    while (metrics.horizontalAdvance(padded + QLatin1Char(' ')) < target)
        padded.prepend(QLatin1Char(' '));
    return padded;
}

QRect TwipsRectInPixels(const QWidget *control, const QRect &twips)
{
    const auto px = [](double length, int dpi) { return int(std::lround(length * dpi / 1440.0)); };
    const int left = px(twips.left(), control->logicalDpiX());
    const int top = px(twips.top(), control->logicalDpiY());
    return QRect(left, top, px(double(twips.left()) + twips.width(), control->logicalDpiX()) - left,
                 px(double(twips.top()) + twips.height(), control->logicalDpiY()) - top);
}

void ShowListRow(QListWidget *list, int row)
{
    list->setCurrentRow(row);
    if (QListWidgetItem *chosen = list->item(row))
        list->scrollToItem(chosen);
}

void DisableControlAndChildren(QWidget *control)
{
    if (!control)
        return;
    control->setEnabled(false);
    for (QWidget *child : control->findChildren<QWidget *>()) {
        try {
            if (child->metaObject()->indexOfMethod("DisableUI()") >= 0)
                QMetaObject::invokeMethod(child, "DisableUI", Qt::DirectConnection);
        } catch (...) {
        }
        child->setEnabled(false);
    }
}

} // namespace GlobalX
