// The navigation pane of the main window, bound by its DataSource to the
// database control: the open database's folder tree above the chosen folder's
// documents, and below them the where-used tree of the document chosen. It tells
// the window what the user did through its events: Click for a document chosen
// in the list, RequestOpenDocument for one opened from the tree, UserAction after
// a document was renamed (1, its id as text and the new name) or deleted (3),
// folder actions plus 10.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class DBCC;
class DocWhereUsedCtl;
class DocumentsView;
class FoldersView;
class QListWidget;
class QListWidgetItem;
class QSplitter;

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
    // Reads the tree and the list again (after a save), keeping the folder shown.
    Q_INVOKABLE void Refresh();
    // The document selected in the list; -1 when none.
    int32_t docid() const;
    // The boundary between the tree and the list, in twips from the pane's top.
    int32_t SplitterBarTop() const;
    void setSplitterBarTop(int32_t twips);

    // The list's document actions: a rename or a deletion for good through
    // the database control, then UserAction. Nothing happens when the
    // database refuses.
    void RenameDocument(int32_t id, const QString &newName);
    void DeleteDocument(int32_t id);

    void GotoNextItem() {}
    void GotoRandomItem() {}
    void GotoFirstItem() {}
    // The stress test's actions: none of the pane's own is built yet.
    void TestAction(const QString &actionName) { (void)actionName; }

    FoldersView *Folders() const { return folders_; }
    DocumentsView *Documents() const { return documents_; }
    DocWhereUsedCtl *WhereUsed() const { return whereUsed_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void Click();
    void RequestOpenDocument(int32_t id);
    void UserAction(int16_t action, const QString &param1, const QString &param2);

private:
    QString dataSource_;
    DBCC *control_ = nullptr;
    // The splitter position last given in twips (-1 for none, or after the user
    // dragged the bar), kept exactly and put in place again whenever the
    // splitter is resized: a position given before the pane had its size stands
    // once the pane is shown.
    int32_t givenTop_ = -1;
    QSplitter *split_ = nullptr;
    FoldersView *folders_ = nullptr;
    DocumentsView *documents_ = nullptr;
    DocWhereUsedCtl *whereUsed_ = nullptr;
    // The list's own widget, when it lets its items be edited in place.
    QListWidget *list_ = nullptr;
    QString renaming_;

    void finishRename(QListWidgetItem *item);
    void placeGivenTop();
};
