// The database browser's folder tree: the folders of the open database under the
// "All Folders" root (or without it), the templates and deleted-items folders as
// the user chooses, a context menu to add, rename and delete folders and to empty
// the deleted items, and a drop target for documents dragged from the lists.
#pragma once

#include "ui/support/widgets/FoldersView.h"

#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QTreeWidget;

class BrowserFoldersView : public FoldersView {
    Q_OBJECT

public:
    // Reads the user's "Folders" choices ("ShowDeletedItemssFolder" on,
    // "ShowTemplatesFolder" off) and follows the hub's folder-changed notice.
    explicit BrowserFoldersView(QWidget *parent = nullptr);

    void setDataSource(const QString &name) override;
    void SetDataSource(DatabaseControl *control) override;
    bool ShowDeleteditemsFolder() const override { return showDeleted_; }
    void setShowDeleteditemsFolder(bool show) override { showDeleted_ = show; }
    bool ShowTemplatesFolder() const override { return showTemplates_; }
    void setShowTemplatesFolder(bool show) override { showTemplates_ = show; }
    bool ShowStandardFolders() const override { return showStandard_; }
    void setShowStandardFolders(bool show) override { showStandard_ = show; }
    void ShowFolders(bool showDeletedItems, bool showTemplates, bool showStandard) override;
    bool ShowAllFolders() const override { return showAllFolders_; }
    void setShowAllFolders(bool on) override;
    void Refresh() override;
    bool Show1Folder() const override { return showOneFolder_; }
    void setShow1Folder(bool on) override;
    int32_t id() const override;
    void setId(int32_t folderId) override;
    QString FolderName() const override;
    bool IsSpecialFolder(int32_t folderId) const override;
    Variant docid() const override;
    QTreeWidgetItem *getNode(const QString &key) const override;
    bool IsShowHiddenFolders() const override;
    void setIsShowHiddenFolders(bool show) override;
    void DisableUI() override;

    // The commands of the context menu, as the menu and the keys run them.
    void DeleteCmd_Click();
    void RenameCmd_Click();
    void NewCmd_Click();
    void EmptyDeletedItemsFolderCmd_Click();
    void ShowTemplatesFolderCmd_Click();
    void ShowDeleteditemsFolderCmd_Click();
    void ShowHiddenFoldersCmd_Click();

    QTreeWidget *Tree() const { return tree_; }
    // The context menu, brought up to date as it is about to show.
    QMenu *ContextMenu() const { return contextMenu_; }
    void PrepareContextMenu();
    // The drop menu of a right-button drag (Move and Cancel).
    QMenu *DropMenu() const { return dropMenu_; }
    // The entry chosen on the last drop menu: 0 Cancel or none, 1 Copy, 2 Move.
    int16_t DropChoice() const { return dropChoice_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class DBClass *session() const;
    void refreshTree();
    void fillOneFolder(int32_t folderId);
    QString selectedKey() const;
    void selectKey(const QString &key);
    bool selectedIsSpecial() const;
    void keyPressed(class QKeyEvent *event);
    void startEdit(QTreeWidgetItem *item);
    void dragMoved(class QDragMoveEvent *event);
    void dropped(class QDropEvent *event);
    void runHandler(const char *name, const std::function<void()> &body);
    bool renameTyped(const QString &key, const QString &typed);
    void subscribe();
    void toggleTemplatesFolder(bool show);
    void toggleDeletedItemsFolder(bool show);

    DatabaseControl *control_ = nullptr;
    QPointer<QObject> controlObject_;
    QTreeWidget *tree_ = nullptr;
    QMenu *contextMenu_ = nullptr;
    QAction *deleteCmd_ = nullptr;
    QAction *renameCmd_ = nullptr;
    QAction *newCmd_ = nullptr;
    QAction *emptyCmd_ = nullptr;
    QAction *showTemplatesCmd_ = nullptr;
    QAction *showDeletedCmd_ = nullptr;
    QAction *showHiddenCmd_ = nullptr;
    QMenu *dropMenu_ = nullptr;
    QAction *copyCmd_ = nullptr;
    QAction *moveCmd_ = nullptr;
    QAction *cancelCmd_ = nullptr;

    bool showStandard_ = true;
    bool showDeleted_ = true;
    bool showTemplates_ = false;
    bool showAllFolders_ = false;
    bool showOneFolder_ = false;
    bool ignoreFolderChanged_ = false;
    bool rightButtonDrag_ = false;
    int16_t dropChoice_ = 0;
    QPointer<class AppEvents> mAppEvents;
};
