// The navigation pane of the main window, bound by its DataSource to the
// database control: the open database's folder tree above the chosen folder's
// documents, both from the database browser's maker. The pane's own commands
// and navigation are not built yet.
#pragma once

#include <QString>
#include <QWidget>

class DBCC;
class DocumentsView;
class FoldersView;

class DBView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)

public:
    explicit DBView(QWidget *parent = nullptr);
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name) { dataSource_ = name; }
    // Called by the database control after every open: the tree and the list
    // are bound to it again and the list shows the tree's folder.
    Q_INVOKABLE void Update(DBCC *control);
    void GotoNextItem() {}
    void GotoRandomItem() {}
    void GotoFirstItem() {}
    void TestAction(const QString &actionName) { (void)actionName; }

    FoldersView *Folders() const { return folders_; }
    DocumentsView *Documents() const { return documents_; }

private:
    QString dataSource_;
    FoldersView *folders_ = nullptr;
    DocumentsView *documents_ = nullptr;
};
