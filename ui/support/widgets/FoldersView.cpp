// The least folder tree: one flat level of folders read from the session, the
// selection kept across refills, Click on a mouse click or Enter.
#include "ui/support/widgets/FoldersView.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

const QString kFoldersSection = QStringLiteral("Folders");

// The tree with Enter reported; the key itself goes no further.
class FolderTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Left empty, Enter goes to QTreeWidget like any other key.
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Key_Return is the main Enter key and Key_Enter the keypad's; both count.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            event->accept();
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
};

// Reads back the folder id that fill() stored in column 0 under Qt::UserRole.
int32_t itemId(const QTreeWidgetItem *item)
{
    return item->data(0, Qt::UserRole).toInt();
}

} // namespace

// Builds an empty tree and reads the two flags once. Folders appear after SetDataSource() or
// another call that refills the tree.
LeastFoldersView::LeastFoldersView(QWidget *parent) : FoldersView(parent)
{
    auto *tree = new FolderTree(this);
    tree->setObjectName(QStringLiteral("Tree"));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Click comes from here and from itemClicked, both user actions, so selecting in code through
    // select() stays silent.
    tree->onEnter = [this] { emit Click(); };
    tree_ = tree;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { emit Click(); });

    showTemplates_ = Win32API::ReadSettingBool(kFoldersSection, QStringLiteral("ShowTemplatesFolder"), false);
    showDeleted_ = Win32API::ReadSettingBool(kFoldersSection, QStringLiteral("ShowDeletedItemssFolder"), true);
}

// control_ is a raw pointer, followed only while the QPointer beside it is still set. The session
// may have no open database, so callers test DB() as well.
DBClass *LeastFoldersView::session() const
{
    return controlObject_ && control_ ? control_->DBClass() : nullptr;
}

void LeastFoldersView::SetDataSource(DatabaseControl *control)
{
    // Both pointers change together and before Refresh(), which reaches the database through
    // session().
    control_ = control;
    controlObject_ = control ? control->ControlObject() : nullptr;
    setDataSource(QString());
    Refresh();
}

// Clears before it looks for a database, so losing the database leaves an empty tree. Clearing
// also drops the selection, which the callers restore. One-folder mode passes keepSpecialFolders
// as true, so the folder asked for is listed whatever the flags say.
void LeastFoldersView::fill(const QString &query, bool keepSpecialFolders)
{
    tree_->clear();
    DBClass *db = session();
    if (!db || !db->DB())
        return;
    auto rs = db->OpenRecordset(query, RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int32_t folderId = rs->FValue(QStringLiteral("ID")).ToInt32();
        // The settings record names the special folders.
        if (!keepSpecialFolders && ((folderId == db->TemplatesFolderID() && !showTemplates_) ||
                                    (folderId == db->DeletedItemsFolderID() && !showDeleted_)))
            continue;
        // Building the item on tree_ appends it, which keeps the query's order, and makes the tree
        // its owner until the next clear().
        auto *item = new QTreeWidgetItem(tree_, QStringList{GlobalX::NullToText(rs->FValue(QStringLiteral("Name")))});
        item->setData(0, Qt::UserRole, folderId);
    }
    rs->CloseRS();
}

void LeastFoldersView::Refresh()
{
    // Taken before fill() clears the tree, since id() reads the selection. It is -1 when nothing
    // is selected.
    const int32_t previous = id();
    if (show1Folder_) {
        fill(QStringLiteral("SELECT ID, Name FROM Folders WHERE ID=") + QString::number(previous), true);
    } else {
        fill(QStringLiteral("SELECT ID, Name, FolderType FROM Folders ORDER BY FolderType, Name"), false);
    }
    // The folder selected before stays selected where it is still listed, else the first.
    if (!select(previous) && tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
}

// Switching on narrows the list to the folder selected now; switching off lists the others again
// with that folder still selected.
void LeastFoldersView::setShow1Folder(bool on)
{
    show1Folder_ = on;
    Refresh();
}

int32_t LeastFoldersView::id() const
{
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    return selected.isEmpty() ? -1 : itemId(selected.front());
}

// The tree is flat, so a walk over the top level covers it. In single-selection mode
// setCurrentItem() also selects, which is what id() reads. A miss returns false and leaves the
// selection alone.
bool LeastFoldersView::select(int32_t folderId)
{
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree_->topLevelItem(i);
        if (itemId(item) == folderId) {
            tree_->setCurrentItem(item);
            tree_->scrollToItem(item);
            return true;
        }
    }
    return false;
}

void LeastFoldersView::setId(int32_t folderId)
{
    // One-folder mode must rebuild the tree first, as it holds just the earlier folder. Otherwise
    // the present list is searched without a reload, so a folder left out by the flags is not
    // found.
    if (show1Folder_)
        fill(QStringLiteral("SELECT ID, Name FROM Folders WHERE ID=") + QString::number(folderId), true);
    select(folderId);
}

QString LeastFoldersView::FolderName() const
{
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

// The third flag is ignored. The other two must be set before Refresh(), because fill() reads
// them.
void LeastFoldersView::ShowFolders(bool showDeletedItems, bool showTemplates, bool)
{
    showDeleted_ = showDeletedItems;
    showTemplates_ = showTemplates;
    Refresh();
}

// Goes by the database's ids and not by the tree, so a special folder that is not listed still
// counts. Without a database the answer is false.
bool LeastFoldersView::IsSpecialFolder(int32_t folderId) const
{
    DBClass *db = session();
    return db && db->DB() && (folderId == db->DeletedItemsFolderID() || folderId == db->TemplatesFolderID());
}

Variant LeastFoldersView::docid() const
{
    return tree_->selectedItems().isEmpty() ? Variant::Null() : Variant();
}

QTreeWidgetItem *LeastFoldersView::getNode(const QString &key) const
{
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree_->topLevelItem(i);
        // Folder 12 answers to "X12". The match is case-sensitive, and "ROOT" gives null because
        // this tree has no root node.
        if (key == QLatin1Char('X') + QString::number(itemId(item)))
            return item;
    }
    return nullptr;
}
