// The navigation pane of the main window, bound by its DataSource to the
// database control. The document list is not built yet: every member does
// nothing.
#pragma once

#include <QString>
#include <QWidget>

class DBCC;

class DBView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)

public:
    explicit DBView(QWidget *parent = nullptr);
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name) { dataSource_ = name; }
    // Called by the database control after every open; there is no list to refresh yet.
    Q_INVOKABLE void Update(DBCC *control) { (void)control; }
    void GotoNextItem() {}
    void GotoRandomItem() {}
    void GotoFirstItem() {}
    void TestAction(const QString &actionName) { (void)actionName; }

private:
    QString dataSource_;
};
