// The folder tree of the open database as the windows that embed it see it,
// and its least form: the folders as one flat list, ordered by folder type and
// name, with the templates and deleted-items folders listed as its flags allow.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "common/Variant.h"
#include "session/DatabaseControls.h"

class QTreeWidget;
class QTreeWidgetItem;

class FoldersView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)

public:
    explicit FoldersView(QWidget *parent = nullptr) : QWidget(parent) {}
    QString DataSource() const { return dataSource_; }
    // Stores the name of the host's database control the tree binds to; a full
    // tree also lets go of the control it was given and reloads.
    virtual void setDataSource(const QString &name) { dataSource_ = name; }

    // Binds the tree to the control (null or a control without a database: no
    // folders), clears DataSource and refills the tree.
    Q_INVOKABLE virtual void SetDataSource(DatabaseControl *control) = 0;
    // The bound control's notice after it opened a database: reloads.
    virtual void Update() { Refresh(); }
    // Which folders the tree lists; writing takes effect at the next Refresh.
    virtual bool ShowDeleteditemsFolder() const = 0;
    virtual void setShowDeleteditemsFolder(bool show) = 0;
    virtual bool ShowTemplatesFolder() const = 0;
    virtual void setShowTemplatesFolder(bool show) = 0;
    virtual bool ShowStandardFolders() const = 0;
    virtual void setShowStandardFolders(bool show) = 0;
    // Sets the three flags at once, locks the two menu toggles and reloads.
    virtual void ShowFolders(bool showDeletedItems, bool showTemplates, bool showStandard) = 0;
    // The "All Folders" root with the standard folders under it. Writing reloads.
    virtual bool ShowAllFolders() const = 0;
    virtual void setShowAllFolders(bool on) = 0;
    // Refills the tree from the database's folders.
    virtual void Refresh() = 0;
    // One-folder mode: the tree holds only the folder it shows. Writing refills the tree.
    virtual bool Show1Folder() const = 0;
    virtual void setShow1Folder(bool on) = 0;
    // The selected folder; -1 when none or the root. Writing selects that folder
    // (in one-folder mode after rebuilding the tree for it alone); a folder the
    // tree does not hold leaves the selection as it was. No event either way.
    virtual int32_t id() const = 0;
    virtual void setId(int32_t folderId) = 0;
    // The selected node's text ("All Folders" for the root); "" when none.
    virtual QString FolderName() const = 0;
    // Whether the id is the database's deleted-items or templates folder.
    virtual bool IsSpecialFolder(int32_t folderId) const = 0;
    // Null when nothing is selected, else Empty: the tree holds no documents.
    virtual Variant docid() const = 0;
    // The node with that key ("ROOT", or "X" and a folder id); null when none.
    virtual QTreeWidgetItem *getNode(const QString &key) const = 0;
    // The per-database choice to list folders whose names begin with "_".
    // Writing stores it, reloads and raises Click.
    virtual bool IsShowHiddenFolders() const = 0;
    virtual void setIsShowHiddenFolders(bool show) = 0;
    // Disables the tree and what it holds.
    virtual void DisableUI() { setEnabled(false); }
    // Enabled is QWidget's own.

signals:
    // A folder was clicked, Enter was pressed in the tree, or the hidden-folders
    // choice was written.
    void Click();
    void DblClick();
    // Keys in the tree, after the tree's own Delete and F2 (a key code of 0
    // when it took the key). Connect directly: the arguments may be changed.
    void KeyDown(int16_t &keyCode, int16_t &shift);
    void KeyPress(int16_t &keyAscii);
    void KeyUp(int16_t keyCode, int16_t shift);
    // A folder action was done: 1 renamed (id, new name), 4 deleted (id, ""),
    // 5 added (its key, ""), 8 documents dropped ("", ""), 9 deleted items
    // emptied ("", "").
    void UserAction(int16_t action, const QString &text1, const QString &text2);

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
    bool ShowTemplatesFolder() const override { return showTemplates_; }
    void setShowTemplatesFolder(bool show) override { showTemplates_ = show; }
    // The least tree always lists the standard folders and never the root.
    bool ShowStandardFolders() const override { return true; }
    void setShowStandardFolders(bool) override {}
    void ShowFolders(bool showDeletedItems, bool showTemplates, bool showStandard) override;
    bool ShowAllFolders() const override { return false; }
    void setShowAllFolders(bool) override {}
    void Refresh() override;
    bool Show1Folder() const override { return show1Folder_; }
    void setShow1Folder(bool on) override;
    int32_t id() const override;
    void setId(int32_t folderId) override;
    QString FolderName() const override;
    bool IsSpecialFolder(int32_t folderId) const override;
    Variant docid() const override;
    QTreeWidgetItem *getNode(const QString &key) const override;
    // The least tree lists hidden folders like any other.
    bool IsShowHiddenFolders() const override { return true; }
    void setIsShowHiddenFolders(bool) override {}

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
