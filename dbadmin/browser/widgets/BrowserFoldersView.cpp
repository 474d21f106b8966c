// The database browser's folder tree widget. The node plan, the kept selection,
// the drop decision and the folder commands' database work live in the browser
// library; this file binds them to a QTreeWidget, its menus, keys and drops.
#include "dbadmin/browser/widgets/BrowserFoldersView.h"

#include "common/ControlLookups.h"
#include "common/OLEDragDropObject.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/VirtualKeys.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/CutItemToolTips.h"
#include "data/access/MyRecordset.h"
#include "dbadmin/browser/FolderOperations.h"
#include "dbadmin/browser/FolderTreePlan.h"
#include "session/DBClass.h"
#include "ui/controls/DragPayloadMime.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include "ui/grid/widgets/GridKeys.h"

namespace {

const QString kModule = QStringLiteral("FoldersView");
const QString kFoldersSection = QStringLiteral("Folders");
const QString kShowTemplates = QStringLiteral("ShowTemplatesFolder");
const QString kShowDeleted = QStringLiteral("ShowDeletedItemssFolder");
const QString kShowHidden = QStringLiteral("ShowHiddenFolders");
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kBorder = 1;

QString keyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

QIcon iconFor(int image)
{
    QStyle *style = QApplication::style();
    switch (image) {
    case FolderTree::OpenFolder:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    case FolderTree::DeletedItems:
        return style->standardIcon(QStyle::SP_TrashIcon);
    case FolderTree::Templates:
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    default:
        return style->standardIcon(QStyle::SP_DirIcon);
    }
}

// The key codes the host's key events carry.
int16_t virtualKeyOf(const QKeyEvent *event)
{
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return VirtualKey::Back;
    case Qt::Key_Tab: return VirtualKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VirtualKey::Return;
    case Qt::Key_Shift: return VirtualKey::Shift;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return VirtualKey::Escape;
    case Qt::Key_Space: return VirtualKey::Space;
    case Qt::Key_PageUp: return VirtualKey::PageUp;
    case Qt::Key_PageDown: return VirtualKey::PageDown;
    case Qt::Key_End: return VirtualKey::End;
    case Qt::Key_Home: return VirtualKey::Home;
    case Qt::Key_Left: return VirtualKey::Left;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Right: return VirtualKey::Right;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_Insert: return VirtualKey::Insert;
    case Qt::Key_Delete: return VirtualKey::Delete;
    default: return 0;
    }
}

// Folders made by earlier versions of New Folder hold no type: they are
// standard folders, and reading them so keeps the tree whole.
int32_t folderTypeOf(const Variant &value)
{
    return value.IsNull() ? 0 : value.ToInt32();
}

// Hands the typed label to the tree instead of writing it into the node: the
// tree decides whether the rename happens and the reload shows the stored name.
class LabelEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Whether the node takes the typed text.
    std::function<bool(const QString &key, const QString &typed)> onCommit;

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (line && onCommit && onCommit(index.data(kKeyRole).toString(), line->text()))
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

BrowserFoldersView::BrowserFoldersView(QWidget *parent) : FoldersView(parent)
{
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("Tree"));
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSortingEnabled(false);
    tree_->setIndentation(16);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setAcceptDrops(true);
    tree_->viewport()->setAcceptDrops(true);
    tree_->setDragDropMode(QAbstractItemView::DropOnly);
    tree_->setContextMenuPolicy(Qt::NoContextMenu);
    GlobalX::ShowCutItemsAsToolTips(tree_);
    auto *delegate = new LabelEditDelegate(tree_);
    delegate->onCommit = [this](const QString &key, const QString &typed) { return renameTyped(key, typed); };
    tree_->setItemDelegate(delegate);
    tree_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
    tree_->hide();
    setContentsMargins(kBorder + 4, kBorder + 2, kBorder, kBorder);

    connect(tree_, &QTreeWidget::itemClicked, this, [this] { runHandler("Tree_NodeClick", [this] { emit Click(); }); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this,
            [this] { runHandler("Tree_DblClick", [this] { emit DblClick(); }); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem *current, QTreeWidgetItem *previous) {
        if (previous && previous->data(0, kImageRole).toInt() == FolderTree::Folder)
            previous->setIcon(0, iconFor(FolderTree::Folder));
        if (current && current->data(0, kImageRole).toInt() == FolderTree::Folder)
            current->setIcon(0, iconFor(FolderTree::OpenFolder));
    });

    contextMenu_ = new QMenu(QStringLiteral("AllFoldersContextMenu"), this);
    contextMenu_->setObjectName(QStringLiteral("AllFoldersContextMenu"));
    auto addEntry = [this](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    deleteCmd_ = addEntry(contextMenu_, "DeleteCmd", QStringLiteral("&Delete\tDel"));
    renameCmd_ = addEntry(contextMenu_, "RenameCmd", QStringLiteral("&Rename\tF2"));
    contextMenu_->addSeparator()->setObjectName(QStringLiteral("Sep01"));
    newCmd_ = addEntry(contextMenu_, "NewCmd", QStringLiteral("&New Folder"));
    emptyCmd_ = addEntry(contextMenu_, "EmptyDeletedItemsFolderCmd", QStringLiteral("&Empty Deleted Items Folder"));
    contextMenu_->addSeparator()->setObjectName(QStringLiteral("SpecialFoldersSep"));
    showTemplatesCmd_ = addEntry(contextMenu_, "ShowTemplatesFolderCmd", QStringLiteral("Show &Templates Folder"));
    showDeletedCmd_ = addEntry(contextMenu_, "ShowDeleteditemsFolderCmd", QStringLiteral("Show De&leted Items Folder"));
    contextMenu_->addSeparator()->setObjectName(QStringLiteral("HiddenFoldersSep"));
    showHiddenCmd_ = addEntry(contextMenu_, "ShowHiddenFoldersCmd", QStringLiteral("Show Hidden Folders"));
    for (QAction *toggle : {showTemplatesCmd_, showDeletedCmd_, showHiddenCmd_})
        toggle->setCheckable(true);
    connect(deleteCmd_, &QAction::triggered, this, [this] { DeleteCmd_Click(); });
    connect(renameCmd_, &QAction::triggered, this, [this] { RenameCmd_Click(); });
    connect(newCmd_, &QAction::triggered, this, [this] { NewCmd_Click(); });
    connect(emptyCmd_, &QAction::triggered, this, [this] { EmptyDeletedItemsFolderCmd_Click(); });
    // A triggered toggle has already flipped its check.
    connect(showTemplatesCmd_, &QAction::triggered, this, [this](bool checked) {
        runHandler("ShowTemplatesFolderCmd_Click", [this, checked] { toggleTemplatesFolder(checked); });
    });
    connect(showDeletedCmd_, &QAction::triggered, this, [this](bool checked) {
        runHandler("ShowDeleteditemsFolderCmd_Click", [this, checked] { toggleDeletedItemsFolder(checked); });
    });
    connect(showHiddenCmd_, &QAction::triggered, this, [this](bool checked) {
        runHandler("ShowHiddenFoldersCmd_Click", [this, checked] { setIsShowHiddenFolders(checked); });
    });

    dropMenu_ = new QMenu(QStringLiteral("CopyMoveMenu"), this);
    dropMenu_->setObjectName(QStringLiteral("CopyMoveMenu"));
    copyCmd_ = addEntry(dropMenu_, "CopyCmd", QStringLiteral("&Copy"));
    moveCmd_ = addEntry(dropMenu_, "MoveCmd", QStringLiteral("&Move"));
    dropMenu_->addSeparator()->setObjectName(QStringLiteral("Sep02"));
    cancelCmd_ = addEntry(dropMenu_, "CancelCmd", QStringLiteral("C&ancel"));
    connect(copyCmd_, &QAction::triggered, this, [this] { dropChoice_ = 1; });
    connect(moveCmd_, &QAction::triggered, this, [this] { dropChoice_ = 2; });
    connect(cancelCmd_, &QAction::triggered, this, [this] { dropChoice_ = 0; });

    // The user's last choices of the two special folders outlast the run.
    showDeleted_ = Win32API::ReadSettingBool(kFoldersSection, kShowDeleted, true);
    showTemplates_ = Win32API::ReadSettingBool(kFoldersSection, kShowTemplates, false);
    showTemplatesCmd_->setChecked(showTemplates_);
    showDeletedCmd_->setChecked(showDeleted_);
    subscribe();
    Refresh();
}

void BrowserFoldersView::subscribe()
{
    // The hub exists once the loader made it; the tree may be made before that.
    if (mAppEvents || !AppEventHub)
        return;
    mAppEvents = AppEventHub;
    connect(mAppEvents, &AppEvents::FolderChanged, this, [this] {
        runHandler("mAppEvents_FolderChanged", [this] {
            if (!ignoreFolderChanged_)
                Refresh();
        });
    });
}

void BrowserFoldersView::runHandler(const char *name, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, kModule, QString::fromLatin1(name), body);
}

DBClass *BrowserFoldersView::session() const
{
    return controlObject_ && control_ ? control_->DBClass() : nullptr;
}

void BrowserFoldersView::setDataSource(const QString &name)
{
    FoldersView::setDataSource(name);
    control_ = nullptr;
    controlObject_ = nullptr;
    Refresh();
}

void BrowserFoldersView::SetDataSource(DatabaseControl *control)
{
    FoldersView::setDataSource(QString());
    control_ = control;
    controlObject_ = control ? control->ControlObject() : nullptr;
    subscribe();
    Refresh();
}

void BrowserFoldersView::ShowFolders(bool showDeletedItems, bool showTemplates, bool showStandard)
{
    showDeleted_ = showDeletedItems;
    showTemplates_ = showTemplates;
    showStandard_ = showStandard;
    showTemplatesCmd_->setEnabled(false);
    showDeletedCmd_->setEnabled(false);
    Refresh();
}

void BrowserFoldersView::setShowAllFolders(bool on)
{
    showAllFolders_ = on;
    Refresh();
}

void BrowserFoldersView::setShow1Folder(bool on)
{
    showOneFolder_ = on;
    showTemplatesCmd_->setEnabled(!on);
    showDeletedCmd_->setEnabled(!on);
    Refresh();
}

void BrowserFoldersView::Refresh()
{
    if (!DataSource().isEmpty()) {
        control_ = dynamic_cast<DatabaseControl *>(Publics::FindDBControl(window(), DataSource()));
        controlObject_ = control_ ? control_->ControlObject() : nullptr;
    }
    QElapsedTimer stopwatch;
    stopwatch.start();
    tree_->hide();
    refreshTree();
    tree_->show();
    update();
    DebugMod::LogLine(QStringLiteral("REFRESH FOLDERVIEW (") + QString::number(stopwatch.elapsed() / 1000.0, 'f', 3) +
                      QStringLiteral("secs)"));
}

void BrowserFoldersView::refreshTree()
{
    QTreeWidgetItem *selected = tree_->currentItem();
    QString next;
    QString previous;
    if (selected) {
        QTreeWidgetItem *parent = selected->parent();
        const int index = parent ? parent->indexOfChild(selected) : tree_->indexOfTopLevelItem(selected);
        const int count = parent ? parent->childCount() : tree_->topLevelItemCount();
        auto sibling = [&](int i) { return parent ? parent->child(i) : tree_->topLevelItem(i); };
        if (index + 1 < count)
            next = keyOf(sibling(index + 1));
        if (index > 0)
            previous = keyOf(sibling(index - 1));
    }
    const FolderTree::KeptSelection kept = FolderTree::KeepSelection(keyOf(selected), next, previous);

    tree_->clear();
    DBClass *db = session();
    if (!db || !db->DB())
        return;

    QList<FolderTree::FolderRow> rows;
    auto rs = db->OpenRecordset(FolderTree::FoldersQuery(), RecordsetType::Dynaset);
    for (; !rs->EOF_(); rs->MoveNext()) {
        rows.append({rs->FValue(QStringLiteral("ID")).ToInt32(), GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))),
                     folderTypeOf(rs->FValue(QStringLiteral("FolderType")))});
    }
    rs->CloseRS();

    FolderTree::PlanOptions options;
    options.showAllFolders = showAllFolders_;
    options.showHiddenFolders = IsShowHiddenFolders();
    options.showStandard = showStandard_;
    options.showDeletedItems = showDeleted_;
    options.showTemplates = showTemplates_;
    options.deletedItemsFolderId = db->DeletedItemsFolderID();
    options.templatesFolderId = db->TemplatesFolderID();
    options.databasePath = db->DatabasePath();
    const FolderTree::TreePlan plan = FolderTree::PlanTree(rows, options);
    QTreeWidgetItem *root = nullptr;
    QStringList keys;
    for (const FolderTree::NodePlan &node : plan.nodes) {
        auto *item = node.parentKey.isEmpty() || !root ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(root);
        item->setText(0, node.text);
        item->setData(0, kKeyRole, node.key);
        item->setData(0, kImageRole, node.image);
        item->setIcon(0, iconFor(node.image));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (node.key == FolderTree::RootKey())
            root = item;
        keys.append(node.key);
    }
    if (root)
        root->setExpanded(true);
    selectKey(FolderTree::KeyToSelect(kept, keys));
}

void BrowserFoldersView::fillOneFolder(int32_t folderId)
{
    tree_->clear();
    DBClass *db = session();
    if (!db || !db->DB())
        return;
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Name,ID,FolderType  FROM Folders  WHERE ID=") +
                                    QString::number(folderId),
                                RecordsetType::Dynaset);
    QList<FolderTree::FolderRow> rows;
    for (; !rs->EOF_(); rs->MoveNext()) {
        rows.append({rs->FValue(QStringLiteral("ID")).ToInt32(), GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))),
                     folderTypeOf(rs->FValue(QStringLiteral("FolderType")))});
    }
    rs->CloseRS();
    // The one folder shows whatever its name: the dialog narrows to it on purpose.
    FolderTree::PlanOptions options;
    options.showHiddenFolders = true;
    options.deletedItemsFolderId = db->DeletedItemsFolderID();
    options.templatesFolderId = db->TemplatesFolderID();
    const FolderTree::TreePlan plan = FolderTree::PlanTree(rows, options);
    for (const FolderTree::NodePlan &node : plan.nodes) {
        auto *item = new QTreeWidgetItem(tree_);
        item->setText(0, node.text);
        item->setData(0, kKeyRole, node.key);
        item->setData(0, kImageRole, node.image);
        item->setIcon(0, iconFor(node.image));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    tree_->show();
}

QString BrowserFoldersView::selectedKey() const
{
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    return selected.isEmpty() ? QString() : keyOf(selected.front());
}

void BrowserFoldersView::selectKey(const QString &key)
{
    QTreeWidgetItem *item = key.isEmpty() ? nullptr : getNode(key);
    if (!item)
        return;
    tree_->setCurrentItem(item);
    tree_->scrollToItem(item);
}

int32_t BrowserFoldersView::id() const
{
    const std::optional<int32_t> folderId = FolderTree::FolderIdFromKey(selectedKey());
    return folderId ? *folderId : -1;
}

void BrowserFoldersView::setId(int32_t folderId)
{
    if (showOneFolder_)
        fillOneFolder(folderId);
    selectKey(FolderTree::FolderKey(folderId));
}

QString BrowserFoldersView::FolderName() const
{
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

bool BrowserFoldersView::IsSpecialFolder(int32_t folderId) const
{
    DBClass *db = session();
    return db && db->DB() && (folderId == db->DeletedItemsFolderID() || folderId == db->TemplatesFolderID());
}

bool BrowserFoldersView::selectedIsSpecial() const
{
    const QString key = selectedKey();
    if (key.isEmpty() || key == FolderTree::RootKey())
        return true;
    const std::optional<int32_t> folderId = FolderTree::FolderIdFromKey(key);
    return !folderId || IsSpecialFolder(*folderId);
}

Variant BrowserFoldersView::docid() const
{
    return tree_->selectedItems().isEmpty() ? Variant::Null() : Variant();
}

QTreeWidgetItem *BrowserFoldersView::getNode(const QString &key) const
{
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if (keyOf(*it) == key)
            return *it;
    }
    return nullptr;
}

bool BrowserFoldersView::IsShowHiddenFolders() const
{
    DBClass *db = session();
    return db && db->DB() && db->GetUserSettingBoolean(kFoldersSection, kShowHidden, false);
}

void BrowserFoldersView::setIsShowHiddenFolders(bool show)
{
    DBClass *db = session();
    if (db && db->DB())
        db->SaveUserSettingBoolean(kFoldersSection, kShowHidden, show);
    Refresh();
    emit Click();
}

void BrowserFoldersView::DisableUI()
{
    setEnabled(false);
    tree_->setEnabled(false);
}

void BrowserFoldersView::PrepareContextMenu()
{
    const QString key = selectedKey();
    const bool editable = !key.isEmpty() && key != FolderTree::RootKey() && !selectedIsSpecial();
    deleteCmd_->setEnabled(editable);
    renameCmd_->setEnabled(editable);
    showHiddenCmd_->setChecked(IsShowHiddenFolders());
    emptyCmd_->setEnabled(true);
    showTemplatesCmd_->setChecked(showTemplates_);
    showDeletedCmd_->setChecked(showDeleted_);
}

void BrowserFoldersView::DeleteCmd_Click()
{
    runHandler("DeleteCmd_Click", [this] {
        DBClass *db = session();
        QTreeWidgetItem *item = tree_->currentItem();
        if (!db || !item || !FolderOperations::IsEditableFolder(db, keyOf(item)))
            return;
        const int32_t folderId = *FolderTree::FolderIdFromKey(keyOf(item));
        if (item->data(0, kImageRole).toInt() != FolderTree::Folder) {
            tree_->setFocus();
            return;
        }
        if (!FolderOperations::DeleteFolderAsked(*db, folderId, item->text(0))) {
            tree_->setFocus();
            return;
        }
        emit UserAction(4, QString::number(folderId), QString());
        tree_->setFocus();
    });
}

void BrowserFoldersView::RenameCmd_Click()
{
    runHandler("RenameCmd_Click", [this] {
        QTreeWidgetItem *item = tree_->currentItem();
        if (item && FolderOperations::IsEditableFolder(session(), keyOf(item)))
            startEdit(item);
    });
}

void BrowserFoldersView::startEdit(QTreeWidgetItem *item)
{
    // The root and the special folders keep their names.
    if (!item || keyOf(item).isEmpty() || !FolderOperations::IsEditableFolder(session(), keyOf(item)))
        return;
    tree_->setCurrentItem(item);
    tree_->editItem(item, 0);
}

bool BrowserFoldersView::renameTyped(const QString &key, const QString &typed)
{
    bool renamed = false;
    runHandler("Tree_AfterLabelEdit", [this, &key, &typed, &renamed] {
        const std::optional<QString> name = FolderOperations::RenamedName(typed);
        DBClass *db = session();
        QTreeWidgetItem *item = getNode(key);
        if (!name || !db || !item)
            return;
        const std::optional<int32_t> folderId = FolderTree::FolderIdFromKey(key);
        WER::ReportAssert(!key.isEmpty(), QStringLiteral("FV28737234"));
        WER::ReportAssert(folderId && !IsSpecialFolder(*folderId), QStringLiteral("FV28737237"));
        if (!folderId || item->data(0, kImageRole).toInt() != FolderTree::Folder)
            return;
        // The rename's folder-changed notice would clear the tree inside the
        // editor's commit, which still holds the node: reload once the edit ended.
        ignoreFolderChanged_ = true;
        try {
            db->RenameFolder(*folderId, *name);
        } catch (...) {
            ignoreFolderChanged_ = false;
            throw;
        }
        ignoreFolderChanged_ = false;
        renamed = true;
        QTimer::singleShot(0, this, [this] { runHandler("Tree_AfterLabelEdit", [this] { Refresh(); }); });
        emit UserAction(1, QString::number(*folderId), *name);
    });
    return renamed;
}

void BrowserFoldersView::NewCmd_Click()
{
    runHandler("NewCmd_Click", [this] {
        DBClass *db = session();
        if (!db || !db->DB())
            return;
        FolderOperations::NewFolder folder;
        ignoreFolderChanged_ = true;
        try {
            folder = FolderOperations::AddNewFolder(*db);
        } catch (...) {
            ignoreFolderChanged_ = false;
            throw;
        }
        ignoreFolderChanged_ = false;
        auto *item = new QTreeWidgetItem(tree_);
        item->setText(0, folder.name);
        item->setData(0, kKeyRole, FolderTree::FolderKey(folder.id));
        item->setData(0, kImageRole, int(FolderTree::Folder));
        item->setIcon(0, iconFor(FolderTree::Folder));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        tree_->setCurrentItem(item);
        const QString key = FolderTree::FolderKey(folder.id);
        emit UserAction(5, key, QString());
        // The host may have reloaded the tree on the action: edit the node that now holds the key.
        startEdit(getNode(key));
    });
}

void BrowserFoldersView::EmptyDeletedItemsFolderCmd_Click()
{
    runHandler("EmptyDeletedItemsFolderCmd_Click", [this] {
        DBClass *db = session();
        if (!db || !db->DB())
            return;
        if (!FolderOperations::EmptyDeletedItemsAsked(*db))
            return;
        Refresh();
        emit UserAction(9, QString(), QString());
    });
}

void BrowserFoldersView::toggleTemplatesFolder(bool show)
{
    showTemplates_ = show;
    if (DBClass *db = session(); db && db->DB())
        db->SaveUserSettingBoolean(kFoldersSection, kShowTemplates, show);
    Win32API::WriteSettingBool(kFoldersSection, kShowTemplates, show);
    Refresh();
}

void BrowserFoldersView::toggleDeletedItemsFolder(bool show)
{
    showDeleted_ = show;
    if (DBClass *db = session(); db && db->DB())
        db->SaveUserSettingBoolean(kFoldersSection, kShowDeleted, show);
    Win32API::WriteSettingBool(kFoldersSection, kShowDeleted, show);
    Refresh();
}

void BrowserFoldersView::ShowTemplatesFolderCmd_Click()
{
    showTemplatesCmd_->setChecked(!showTemplatesCmd_->isChecked());
    runHandler("ShowTemplatesFolderCmd_Click", [this] { toggleTemplatesFolder(showTemplatesCmd_->isChecked()); });
}

void BrowserFoldersView::ShowDeleteditemsFolderCmd_Click()
{
    showDeletedCmd_->setChecked(!showDeletedCmd_->isChecked());
    runHandler("ShowDeleteditemsFolderCmd_Click", [this] { toggleDeletedItemsFolder(showDeletedCmd_->isChecked()); });
}

void BrowserFoldersView::ShowHiddenFoldersCmd_Click()
{
    runHandler("ShowHiddenFoldersCmd_Click", [this] { setIsShowHiddenFolders(!showHiddenCmd_->isChecked()); });
}

void BrowserFoldersView::keyPressed(QKeyEvent *event)
{
    int16_t keyCode = virtualKeyOf(event);
    int16_t shift = static_cast<int16_t>(GridInput::ShiftStateOf(event->modifiers()));
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (plain && keyCode == VirtualKey::Delete) {
        DeleteCmd_Click();
        keyCode = 0;
    } else if (plain && keyCode == VirtualKey::F2) {
        RenameCmd_Click();
        keyCode = 0;
    }
    runHandler("Tree_KeyDown", [&] { emit KeyDown(keyCode, shift); });
    if (!event->text().isEmpty()) {
        int16_t ascii = static_cast<int16_t>(event->text().at(0).unicode());
        runHandler("Tree_KeyPress", [&] { emit KeyPress(ascii); });
    }
}

void BrowserFoldersView::dragMoved(QDragMoveEvent *event)
{
    rightButtonDrag_ = (event->buttons() & Qt::RightButton) != 0;
    QTreeWidgetItem *item = tree_->itemAt(event->position().toPoint());
    const std::optional<QString> key = item ? std::optional<QString>(keyOf(item)) : std::nullopt;
    const bool offers = DragPayloadMime::FormatRegistered() && event->mimeData() &&
                        event->mimeData()->hasFormat(DragPayloadMime::MimeType());
    DBClass *db = session();
    const int effect = db && db->DB() ? FolderTree::DragOverEffect(key, offers, db->TemplatesFolderID())
                                      : int(FolderTree::DropNone);
    if (effect == FolderTree::DropMove) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void BrowserFoldersView::dropped(QDropEvent *event)
{
    QTreeWidgetItem *item = tree_->itemAt(event->position().toPoint());
    const std::optional<QString> key = item ? std::optional<QString>(keyOf(item)) : std::nullopt;
    const QVariant data = DragPayloadMime::PayloadData(event->mimeData());
    OLEDragDropObject payload;
    if (data.isValid())
        payload.FromVarByteArray(data);
    DBClass *db = session();
    if (!db || !db->DB() || !FolderTree::DropIsForUs(key, data.isValid(), payload, db->DatabasePath())) {
        event->ignore();
        return;
    }
    int effect = FolderTree::DropMove;
    if (rightButtonDrag_) {
        dropChoice_ = 0;
        copyCmd_->setVisible(false);
        moveCmd_->setVisible(true);
        dropMenu_->setDefaultAction(moveCmd_);
        dropMenu_->exec(tree_->viewport()->mapToGlobal(event->position().toPoint()), moveCmd_);
        effect = dropChoice_;
    }
    if (effect & FolderTree::DropMove)
        FolderOperations::MoveDropped(*db, payload, *FolderTree::FolderIdFromKey(*key));
    event->setDropAction(effect & FolderTree::DropMove ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
    emit UserAction(8, QString(), QString());
}

bool BrowserFoldersView::eventFilter(QObject *watched, QEvent *event)
{
    if (DebugMod::ReportingOrClosing)
        return FoldersView::eventFilter(watched, event);
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            runHandler("UserControl_KeyDown", [this] { emit Click(); });
            return true;
        }
        keyPressed(key);
        const int code = virtualKeyOf(key);
        const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        return plain && (code == VirtualKey::Delete || code == VirtualKey::F2);
    }
    if (watched == tree_ && event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        runHandler("Tree_KeyUp", [&] { emit KeyUp(virtualKeyOf(key), static_cast<int16_t>(GridInput::ShiftStateOf(key->modifiers()))); });
        return false;
    }
    if (watched == tree_->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto *enter = static_cast<QDragEnterEvent *>(event);
            // The format alone decides whether the drag may go on over the tree.
            if (DragPayloadMime::FormatRegistered() && enter->mimeData() &&
                enter->mimeData()->hasFormat(DragPayloadMime::MimeType()))
                enter->acceptProposedAction();
            else
                enter->ignore();
            return true;
        }
        case QEvent::DragMove:
            runHandler("Tree_OLEDragOver", [&] { dragMoved(static_cast<QDragMoveEvent *>(event)); });
            return true;
        case QEvent::Drop:
            runHandler("Tree_OLEDragDrop", [&] { dropped(static_cast<QDropEvent *>(event)); });
            return true;
        case QEvent::MouseButtonPress:
            // A right click opens the menu over the selected folder, not the one under the pointer.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
                const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
                runHandler("Tree_MouseUp", [this, at] {
                    PrepareContextMenu();
                    contextMenu_->popup(at);
                });
                return true;
            }
            break;
        default:
            break;
        }
    }
    return FoldersView::eventFilter(watched, event);
}

void BrowserFoldersView::paintEvent(QPaintEvent *event)
{
    FoldersView::paintEvent(event);
    QPainter painter(this);
    const QColor border = MainModule::PaneBorderColour.isValid() ? MainModule::PaneBorderColour : palette().color(QPalette::Mid);
    painter.setPen(border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BrowserFoldersView::resizeEvent(QResizeEvent *event)
{
    FoldersView::resizeEvent(event);
    tree_->setGeometry(contentsRect());
}
