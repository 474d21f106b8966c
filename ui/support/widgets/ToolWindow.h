// The base of the main window's modeless tool windows (graphs, label, dynamic
// help, keywords): a tool window of its owner that deletes itself when closed
// and reports its own unload, whoever closes it.
#pragma once

#include <QWidget>

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString &name, QWidget *owner);
    // A window that is not built yet: it only says so in the notice.
    ToolWindow(const QString &name, const QString &notice, QWidget *owner);

signals:
    void Unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
};
