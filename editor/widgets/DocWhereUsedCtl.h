// The where-used tree: given one food key (a document of the open database, or
// a data-source food), the documents that use it, each opened in turn to the
// documents that use that one, down the chain. The user opens a document from
// the tree; it reads the database through its database control and rebuilds
// shortly after any document of the program changes.
#pragma once

#include "dbcontrol/DBCC.h"
#include "ui/controls/UserControl.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QIcon>
#include <QMetaObject>
#include <QVector>
#include <memory>
#include <cstdint>

class QMenu;
class QLineEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class AppEvents;
class WhereUsedSource;
class WhereUsedTree;

class DocWhereUsedCtl : public UserControl {
    Q_OBJECT

public:
    explicit DocWhereUsedCtl(QWidget *parent = nullptr);
    ~DocWhereUsedCtl() override;

    // The key last accepted. Writing a key that differs (ignoring case) from the
    // one built and that no node of the present tree carries stores it and
    // schedules a rebuild 50 ms later; any other write changes nothing.
    QString SearchFoodID() const { return searchFoodId_; }
    void SetSearchFoodID(const QString &foodKey);
    // Binds the database control (null: none), forgets the key built and
    // rebuilds at once, which leaves an empty tree.
    void SetDB(DBCC *control);
    DBCC *DB() const { return db_; }
    // Rebuilds at once from the key built.
    void Refresh();
    // The pane-binding call: its arguments play no part; rebuilds at once.
    Q_INVOKABLE void Update(QObject *doc = nullptr, bool save = false, bool force = false);
    // The selected node's food key as text; a null QVariant with none selected.
    QVariant docid() const;
    // The selected node's text; "" with none selected.
    QString DocName() const;
    // The nodes of the tree, placeholders included.
    int16_t count() const;

    // The widgets, for hosts that lay out around them and for tests.
    QTreeWidget *Docs() const { return docs_; }
    QLineEdit *NotifyMsg() const { return notifyMsg_; }
    QTimer *Timer() const { return timer_; }

signals:
    // The user asked to open that document.
    void OpenDocument(int32_t &docid);
    // A rebuild that drew a tree has finished.
    void UpdateComplete();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void scheduleRebuild();
    void openSelected();
    // Loads the node's uses below its item (the node had no children).
    void loadUses(QTreeWidgetItem *node, bool ignoreLimit);
    // The view's side of the nodes the builder holds.
    QTreeWidgetItem *makeItem(int node) const;
    void addChildItems(QTreeWidgetItem *item);
    void expandAsBuilt(QTreeWidgetItem *item);
    void clearNodes();
    QTreeWidgetItem *selectedItem() const;
    void selectFood(const QString &foodKey);
    void subscribe();
    void Docs_Expand(QTreeWidgetItem *item);
    void mAppEvents_DocumentChanged();

    QTreeWidget *docs_ = nullptr;
    QTimer *timer_ = nullptr;
    QLineEdit *notifyMsg_ = nullptr;
    QMenu *documentsContextMenu_ = nullptr;
    QPointer<DBCC> db_;
    QString searchFoodId_;
    QString builtKey_;
    bool isExpandingInCode_ = false;
    // The document icons by icon number.
    QVector<QIcon> images_;
    std::unique_ptr<WhereUsedSource> source_;
    std::unique_ptr<WhereUsedTree> tree_;
    // The food selected when a scheduled rebuild emptied the tree.
    QString pendingSelection_;
    QPointer<AppEvents> mAppEvents;
    QMetaObject::Connection documentChangedLink_;
};
