// The tool windows' base: its window flags, its self-deletion and the unload
// signal that lets the owner drop its reference.
#include "ui/support/widgets/ToolWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

ToolWindow::ToolWindow(const QString &name, QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

ToolWindow::ToolWindow(const QString &name, const QString &notice, QWidget *owner) : ToolWindow(name, owner)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(notice, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    emit Unloaded();
    event->accept();
}
