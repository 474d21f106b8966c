// The database browser's full document list: one folder's documents or all
// folders' at once, narrowed by words, filled in timed batches so a large
// database never freezes the window; rename in place, Delete to the deleted
// items or for good, dragging documents onto folders, and the view types.
#pragma once

#include "dbadmin/browser/DocumentListRules.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QPointer>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QTimer;
class QDrag;

class BrowserDocumentsView : public DocumentsView {
    Q_OBJECT

public:
    explicit BrowserDocumentsView(QWidget *parent = nullptr);

    void SetDataSource(DatabaseControl *control) override;
    int32_t FolderID() const override { return rules_.FolderID(); }
    void setFolderID(int32_t folderId) override;
    void SetFolder(int32_t folderId) override;
    QString Filter() const override { return filter_; }
    void setFilter(const QString &text) override;
    void Refresh() override;
    void FlushReload() override;
    void DocDelete() override;
    void DocRename() override;
    std::optional<int32_t> docid() const override;
    QString DocName() const override;
    void Find(const QString &text) override;
    int32_t count() const override;
    int32_t CurrentIndex() const override;
    void GotoNextItem() override;
    void GotoFirstItem() override;
    void TestRenameCurrentItem() override;
    void TestDeleteCurrentItem() override;

    // The view type as last applied: 0 name only, 1 name and id, 2 id and name.
    int ShowType() const { return showType_; }
    // Applies a view type and keeps it for this database.
    void SetShowType(int showType);

    // Tests: the clock of the batch budget, and runs every batch still waiting.
    void SetClockForTests(DocumentList::Clock clock) { clock_ = std::move(clock); }
    void FinishLoadingForTests();
    // Whether the list's rows are all in (its list is shown).
    bool IsLoaded() const;
    // Tests: runs each drag the list starts in place of the system's loop and
    // gives what the drop did (it gets the drag and the actions offered); empty
    // goes back to the system.
    static void SetDragRunnerForTests(std::function<Qt::DropAction(QDrag *, Qt::DropActions)> runner);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class BrowserDocumentList;

    DBClass *session() const;
    void scheduleRefresh();
    void applyPendingFolder();
    void loadBatch();
    void documentChanged(int32_t documentId);
    void prepareMenu();
    void showMenu(const QPoint &globalPos);
    // The list's own mouse and key handling.
    void mouseReleasedOver(QListWidgetItem *item, Qt::MouseButton button, const QPoint &globalPos);
    void mouseMovedOver(QListWidgetItem *item, Qt::MouseButtons buttons);
    bool keyTaken(int key, Qt::KeyboardModifiers modifiers);
    void startDrag(Qt::DropActions actions);
    void commitRename(QListWidgetItem *item, const QString &oldText);
    void layoutControls();

    DatabaseControl *control_ = nullptr;
    // Guards control_: the control may go before the list does.
    QPointer<QObject> controlObject_;
    QListWidget *docs_ = nullptr;
    QLabel *notifyMsg_ = nullptr;
    QTimer *loadTimer_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    QTimer *resizeTimer_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *deleteCmd_ = nullptr;
    QAction *renameCmd_ = nullptr;
    QAction *showSep_ = nullptr;
    QMenu *showMenu_ = nullptr;
    QAction *showTypeCmd_[3] = {};

    DocumentList::RefreshRules rules_;
    DocumentList::BatchLoader loader_;
    DocumentList::Clock clock_;
    QString filter_;
    int showType_ = DocumentList::kNameOnly;
    // Set while the list edits a name of its own accord.
    bool renaming_ = false;
    QString renameOldText_;
};
