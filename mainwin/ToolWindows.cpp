// The least forms of the main window's tool windows and of the query view: each
// says that it is not available yet.
#include "mainwin/ToolWindows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

void addNotice(QWidget *window, const QString &notice)
{
    auto *layout = new QVBoxLayout(window);
    auto *label = new QLabel(notice, window);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

ToolWindowMaker *installedMaker = nullptr;

} // namespace

XListFrm::XListFrm(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("XListFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Food/Ingredient Tree"));
    addNotice(this, QStringLiteral("The Food/Ingredient Tree is not available."));
}

void XListFrm::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    emit WindowUnloaded(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

ToolWindowMaker &InstalledToolWindows()
{
    static ToolWindowMaker leastForms;
    return installedMaker ? *installedMaker : leastForms;
}

void SetToolWindows(ToolWindowMaker *maker)
{
    installedMaker = maker;
}
