// The link label. The caption is plain text (never read as HTML); a left click
// released over the label opens the address, which the helper library refuses
// unless it is http, https or mailto.
#include "ui/controls/HyperLink.h"

#include "common/diagnostics/DebugMod.h"
#include "common/ShellServices.h"

#include <QKeyEvent>
#include <QMouseEvent>

HyperLink::HyperLink(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    setPalette(p);
}

QString HyperLink::Caption() const
{
    return text();
}

void HyperLink::SetCaption(const QString &caption)
{
    setText(caption);
}

QString HyperLink::Address() const
{
    return address_;
}

void HyperLink::SetAddress(const QString &address)
{
    address_ = address;
    setToolTip(address);
}

void HyperLink::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openAddress();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void HyperLink::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        openAddress();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void HyperLink::openAddress()
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("HyperLink"), QStringLiteral("Click"), [this] {
        if (!address_.trimmed().isEmpty())
            Win32API::OpenUrl(address_);
    });
}
