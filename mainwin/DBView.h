// The navigation pane of the main window. The document list is not built yet:
// every member does nothing.
#pragma once

#include <QString>
#include <QWidget>

class DBView : public QWidget {
    Q_OBJECT

public:
    explicit DBView(QWidget *parent = nullptr);
    void GotoNextItem() {}
    void GotoRandomItem() {}
    void GotoFirstItem() {}
    void TestAction(const QString &actionName) { (void)actionName; }
};
