// The folder tree of the open database as the windows that embed it see it,
// and its least form: the folders as one flat list, ordered by folder type and
// name, with the templates and deleted-items folders listed as its flags allow.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "session/DatabaseControls.h"

class QTreeWidget;

class FoldersView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)

public:
    explicit FoldersView(QWidget *parent = nullptr) : QWidget(parent) {}
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name) { dataSource_ = name; }

    // Binds the tree to the control (null or a control without a database: no
    // folders), clears DataSource and refills the tree.
    Q_INVOKABLE virtual void SetDataSource(DatabaseControl *control) = 0;
    // Whether the deleted-items folder is listed; takes effect at the next Refresh.
    virtual bool ShowDeleteditemsFolder() const = 0;
    virtual void setShowDeleteditemsFolder(bool show) = 0;
    // Refills the tree from the database's folders.
    virtual void Refresh() = 0;
    // One-folder mode: the tree holds only the folder it shows. Writing refills the tree.
    virtual bool Show1Folder() const = 0;
    virtual void setShow1Folder(bool on) = 0;
    // The selected folder; -1 when none. Writing selects that folder (in
    // one-folder mode after rebuilding the tree for it alone); a folder the tree
    // does not hold leaves the selection as it was.
    virtual int32_t id() const = 0;
    virtual void setId(int32_t folderId) = 0;
    // The selected folder's name; "" when none.
    virtual QString FolderName() const = 0;
    // Enabled is QWidget's own.

signals:
    // A folder was clicked or Enter was pressed in the tree.
    void Click();
    // A folder was created, deleted, renamed or dropped onto, or the deleted
    // items were emptied: what was done, to which folder, and its name.
    void UserAction(int32_t action, int32_t folderId, const QString &name);

private:
    QString dataSource_;
};

// The least form, until the database browser installs its own tree.
class LeastFoldersView : public FoldersView {
public:
    // The templates and deleted-items flags start from the user's settings
    // "ShowTemplatesFolder" (off) and "ShowDeletedItemssFolder" (on) of "Folders".
    explicit LeastFoldersView(QWidget *parent = nullptr);
    void SetDataSource(DatabaseControl *control) override;
    bool ShowDeleteditemsFolder() const override { return showDeleted_; }
    void setShowDeleteditemsFolder(bool show) override { showDeleted_ = show; }
    bool ShowTemplatesFolder() const { return showTemplates_; }
    void Refresh() override;
    bool Show1Folder() const override { return show1Folder_; }
    void setShow1Folder(bool on) override;
    int32_t id() const override;
    void setId(int32_t folderId) override;
    QString FolderName() const override;

private:
    DBClass *session() const;
    // Clears the tree and lists the folders the query gives, in its order.
    void fill(const QString &query, bool keepSpecialFolders);
    bool select(int32_t folderId);

    DatabaseControl *control_ = nullptr;
    // Guards control_: the control may go before the tree does.
    QPointer<QObject> controlObject_;
    QTreeWidget *tree_ = nullptr;
    bool showDeleted_ = true;
    bool showTemplates_ = false;
    bool show1Folder_ = false;
};
