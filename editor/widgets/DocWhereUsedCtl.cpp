// The where-used tree's control: the builder's nodes mirrored in a tree view
// inside a frame line, read from the database through its control, rebuilt
// 50 ms after the last change notice, and the user's clicks and keys turned
// into requests to open a document.
#include "editor/widgets/DocWhereUsedCtl.h"

#include "common/IdPairs.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/AppEvents.h"
#include "common/widgets/WindowPlacementUi.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "dbcontrol/DBCC.h"
#include "editor/WhereUsedNodes.h"
#include "editor/widgets/DocumentIcons.h"
#include "session/DBClass.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

namespace {

// Items refer to the builder's nodes by number, not by pointer, so a number means something only
// to the tree_ that gave it. Whenever tree_ is cleared or replaced, the items have to go too.
constexpr int kNodeRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
// The frame line's width in pixels.
constexpr int kBorder = 1;

// Uses, names and icons from the database behind the control.
class DatabaseUses : public WhereUsedSource {
public:
    explicit DatabaseUses(DBCC *control) : control_(control) {}

    // One row for each use found, with the quantity as text. A plain number is a document of the
    // open database, whose rows in DocFoods have no fooddsid. Any other key is read as a pair,
    // data source first and food second, and both must match.
    QVector<WhereUsedRow> Uses(const QString &foodKey) override
    {
        // Only numbers this code wrote from the parsed key reach the statement.
        QString sql;
        if (GlobalX::IsPlainNumber(foodKey)) {
            sql = QStringLiteral("Select ID, Qty") + QStringLiteral(" from DocFoods") + QStringLiteral(" WHERE foodID=") +
                  QString::number(GlobalX::PairSecond(foodKey)) + QStringLiteral(" AND fooddsid is NULL") +
                  QStringLiteral(";");
        } else {
            const int32_t foodId = GlobalX::PairSecond(foodKey);
            const int32_t dataSourceId = GlobalX::PairFirst(foodKey);
            // The join drops uses whose ID has no row in Documents. The grouping merges repeats: a
            // document listing the food twice with the same Qty gives one row, with two different
            // quantities it gives two.
            sql = QStringLiteral("Select d!ID as ID, df!Qty AS Qty") + QStringLiteral(" from Documents d, DocFoods df") +
                  QStringLiteral(" WHERE df!foodID=") + QString::number(foodId) + QStringLiteral(" AND df!fooddsid =") +
                  QString::number(dataSourceId) + QStringLiteral(" AND (d!ID=df!ID)") +
                  QStringLiteral(" GROUP BY d!ID, df!Qty") + QStringLiteral(";");
        }
        QVector<WhereUsedRow> rows;
        std::shared_ptr<MyRecordset> rs = control_->OpenRecordset(sql, RecordsetType::Dynaset);
        while (!rs->EOF_()) {
            const Variant quantity = rs->FValue(QStringLiteral("Qty"));
            // A quantity that is Null or Empty becomes an empty string, so the node builder never
            // sees a Null.
            rows.append({rs->FValue(QStringLiteral("ID")).ToString(),
                         quantity.IsNull() || quantity.IsEmpty() ? QString() : quantity.ToString()});
            rs->MoveNext();
        }
        rs->CloseRS();
        return rows;
    }
    QString DisplayName(const QString &foodKey) override { return session().FoodDisplayName(foodKey, false); }
    QString Icon(const QString &foodKey) override { return session().DocIcon(foodKey); }

private:
    DBClass &session() const { return *control_->DBClass(); }
    DBCC *control_;
};

} // namespace

using namespace WhereUsedNodes;

DocWhereUsedCtl::DocWhereUsedCtl(QWidget *parent) : UserControl(QStringLiteral("DocWhereUsedCtl"), parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    images_ = DocumentIcons();
    docs_ = new QTreeWidget(this);
    docs_->setObjectName(QStringLiteral("Docs"));
    docs_->setHeaderHidden(true);
    docs_->setIconSize(QSize(16, 16));
    docs_->setUniformRowHeights(true);
    docs_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both need the filter: key events arrive at the tree itself, mouse events at its viewport.
    docs_->installEventFilter(this);
    docs_->viewport()->installEventFilter(this);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setSingleShot(true);

    notifyMsg_ = new QLineEdit(QStringLiteral("No documents found."), this);
    notifyMsg_->setObjectName(QStringLiteral("NotifyMsg"));
    notifyMsg_->setFrame(false);
    notifyMsg_->setReadOnly(true);
    notifyMsg_->setEnabled(false);
    notifyMsg_->hide();

    documentsContextMenu_ = new QMenu(this);
    documentsContextMenu_->setObjectName(QStringLiteral("DocumentsContextMenu"));
    QAction *openCmd = documentsContextMenu_->addAction(QStringLiteral("&Open"));
    openCmd->setObjectName(QStringLiteral("OpenCmd"));

    connect(timer_, &QTimer::timeout, this, [this] {
        Guard(QStringLiteral("Timer_Timer"), [this] {
            timer_->stop();
            rebuild();
        });
    });
    connect(openCmd, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("OpenCmd_Click"), [this] { openSelected(); }); });
    connect(docs_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { Guard(QStringLiteral("Docs_Expand"), [this, item] { Docs_Expand(item); }); });
    connect(docs_, &QTreeWidget::itemClicked, this, [this] {
        Guard(QStringLiteral("Docs_Click"), [this] {
            if (selectedItem())
                openSelected();
        });
    });
    connect(docs_, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guard(QStringLiteral("Docs_DblClick"), [this] { openSelected(); }); });
}

DocWhereUsedCtl::~DocWhereUsedCtl()
{
    // Cut first, so that no change notice can schedule a rebuild while the control is being taken
    // apart.
    disconnect(documentChangedLink_);
    // The view's items must go before the nodes they point into.
    docs_->clear();
}

void DocWhereUsedCtl::SetSearchFoodID(const QString &foodKey)
{
    // The comparison is with builtKey_, not searchFoodId_, because SetDB clears only the former.
    // After a change of database the same key can therefore be written again and is accepted.
    if (foodKey.compare(builtKey_, Qt::CaseInsensitive) == 0)
        return;
    // A document already in the tree keeps the tree as it is, so choosing one
    // of its nodes in a host's list does not redraw under the user.
    for (QTreeWidgetItemIterator it(docs_); *it; ++it) {
        if (KeyHasFood((*it)->data(0, kKeyRole).toString(), foodKey))
            return;
    }
    searchFoodId_ = foodKey;
    builtKey_ = foodKey;
    scheduleRebuild();
}

void DocWhereUsedCtl::SetDB(DBCC *control)
{
    db_ = control;
    builtKey_.clear();
    rebuild();
}

void DocWhereUsedCtl::Refresh()
{
    rebuild();
}

void DocWhereUsedCtl::Update(QObject *, bool, bool)
{
    rebuild();
}

QVariant DocWhereUsedCtl::docid() const
{
    const QTreeWidgetItem *item = selectedItem();
    if (!item)
        return {};
    return FoodKeyOf(item->data(0, kKeyRole).toString());
}

QString DocWhereUsedCtl::DocName() const
{
    const QTreeWidgetItem *item = selectedItem();
    return item ? item->text(0) : QString();
}

int16_t DocWhereUsedCtl::count() const
{
    // Clamped because the result is 16 bits wide: 40000 nodes read as 32767 instead of wrapping to
    // a negative number. Before the first build there is no tree_ and the count is 0.
    const int nodes = tree_ ? tree_->Count() : 0;
    return static_cast<int16_t>(std::min(nodes, int(std::numeric_limits<int16_t>::max())));
}

// The control stores no properties; being sited is what subscribes it.
void DocWhereUsedCtl::InitProperties()
{
    subscribe();
}

void DocWhereUsedCtl::ReadProperties(const PropertyBag &)
{
    subscribe();
}

// Runs from both InitProperties and ReadProperties, so it may run more than once. The old link is
// dropped before a new one is made; otherwise one notice would be handled several times. With no
// hub yet, the control stays unsubscribed until the next call.
void DocWhereUsedCtl::subscribe()
{
    mAppEvents = AppEventHub;
    disconnect(documentChangedLink_);
    if (mAppEvents)
        documentChangedLink_ = connect(mAppEvents, &AppEvents::DocumentChanged, this, [this] {
            Guard(QStringLiteral("mAppEvents_DocumentChanged"), [this] { mAppEvents_DocumentChanged(); });
        });
}

void DocWhereUsedCtl::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
}

void DocWhereUsedCtl::Layout()
{
    // A pane of 200 by 100 pixels gives a tree at (1, 3) of 198 by 96, which leaves the frame line
    // free on every side and two more pixels at the top. NonNegative stops a tiny pane from
    // producing negative sizes.
    const int treeWidth = GlobalX::NonNegative(width() - 2 * kBorder);
    docs_->setGeometry(kBorder, kBorder + 2, treeWidth, GlobalX::NonNegative(height() - (2 * kBorder + 2)));
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // The offsets are in twips and the division drops the remainder: at 15 twips a pixel the line
    // starts 6 pixels in and is 10 pixels narrower than the tree.
    notifyMsg_->setGeometry(100 / tx, 100 / ty, GlobalX::NonNegative(treeWidth - 150 / tx), notifyMsg_->height());
}

void DocWhereUsedCtl::paintEvent(QPaintEvent *event)
{
    UserControl::paintEvent(event);
    QPainter painter(this);
    painter.setPen(MainModule::PaneBorderColour.isValid() ? MainModule::PaneBorderColour : palette().color(QPalette::Dark));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // without the -1 those two sides would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool DocWhereUsedCtl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == docs_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return UserControl::eventFilter(watched, event);
        // Only Shift, Ctrl and Alt count, so Enter on the number pad, which carries the keypad
        // modifier, is still plain. With a modifier held nothing is opened, but the node below is
        // still expanded.
        const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (event->type() == QEvent::KeyPress) {
            Guard(QStringLiteral("Docs_KeyDown"), [this, plain] {
                if (plain)
                    openSelected();
            });
            Guard(QStringLiteral("Docs_KeyPress"), [this] {
                // The selection is read again here because openSelected may have deleted the item
                // that was selected.
                if (QTreeWidgetItem *item = selectedItem())
                    item->setExpanded(true);
            });
        }
        // Both press and release of Enter end here, so the tree view does not act on the key a
        // second time.
        return true;
    }
    if (watched == docs_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        Guard(QStringLiteral("Docs_MouseUp"), [this, at] { documentsContextMenu_->popup(at); });
        // The view still gets the release, so its own mouse handling finishes normally.
        return false;
    }
    return UserControl::eventFilter(watched, event);
}

// Empties the view and the builder, then builds and draws again from builtKey_ and restores the
// selection. Stopping the timer first lets a direct call replace a scheduled rebuild, so the work
// is not done twice.
void DocWhereUsedCtl::rebuild()
{
    timer_->stop();
    notifyMsg_->hide();
    docs_->hide();
    QString selection = pendingSelection_;
    pendingSelection_.clear();
    // A selection still in the view wins. After scheduleRebuild the view is already empty, so the
    // food saved in pendingSelection_ is used instead. This has to be read before clearNodes.
    if (const QTreeWidgetItem *item = selectedItem())
        selection = FoodKeyOf(item->data(0, kKeyRole).toString());
    clearNodes();
    // The selection stays visible without the focus, as the tree's lines, signs
    // and pictures are always drawn; ten twips is below the least indentation
    // a tree can show, which is an icon's width.
    docs_->setRootIsDecorated(true);
    docs_->setIndentation(16);

    const std::shared_ptr<MyDatabase> database = db_ ? db_->DB() : nullptr;
    // With no open database or no key, or with the key -1, the pane shows an empty tree and
    // UpdateComplete is not emitted.
    if (!database || !database->IsOpen() || builtKey_.isEmpty() || builtKey_ == QLatin1String("-1")) {
        docs_->show();
        return;
    }
    // The source is made before the tree, which is handed a reference to it. Later loads pass no
    // source, so source_ has to live as long as tree_ does.
    source_ = std::make_unique<DatabaseUses>(db_.data());
    tree_ = std::make_unique<WhereUsedTree>(*source_);
    try {
        tree_->Build(builtKey_);
    } catch (...) {
        // A failed build keeps what it drew, hidden until the next rebuild.
        if (tree_->Root() >= 0) {
            QTreeWidgetItem *rootItem = makeItem(tree_->Root());
            docs_->addTopLevelItem(rootItem);
            addChildItems(rootItem);
        }
        // Passed on to the caller, so the selection is not restored and UpdateComplete is not
        // emitted.
        throw;
    }
    QTreeWidgetItem *rootItem = makeItem(tree_->Root());
    docs_->addTopLevelItem(rootItem);
    addChildItems(rootItem);
    // Expansion comes after the items are in the view, because an item outside a tree widget
    // cannot be expanded.
    expandAsBuilt(rootItem);

    if (!selection.isEmpty())
        selectFood(selection);
    docs_->show();
    docs_->repaint();
    // A build always draws the root, so the line shows only over a tree that
    // lost every node.
    if (count() == 0) {
        notifyMsg_->show();
        notifyMsg_->raise();
    }
    emit UpdateComplete();
}

// Each call restarts the 50 ms wait, so a burst of notices costs one rebuild: notices at 0 and 30
// ms lead to a single rebuild at 80 ms. The tree is emptied at once, not when the timer fires.
void DocWhereUsedCtl::scheduleRebuild()
{
    timer_->stop();
    // Saved only when something is selected. A second notice finds the tree already empty and must
    // not overwrite the food the first one saved.
    if (const QTreeWidgetItem *item = selectedItem())
        pendingSelection_ = FoodKeyOf(item->data(0, kKeyRole).toString());
    clearNodes();
    timer_->setInterval(50);
    timer_->start();
}

void DocWhereUsedCtl::mAppEvents_DocumentChanged()
{
    scheduleRebuild();
}

// Acts on the selected node by its key. An empty key is a placeholder, which is replaced by its
// parent's uses without the limit; a plain number is a document to open; a data-source food does
// nothing.
void DocWhereUsedCtl::openSelected()
{
    QTreeWidgetItem *item = selectedItem();
    if (!item)
        return;
    const QString key = item->data(0, kKeyRole).toString();
    if (key.isEmpty()) {
        QTreeWidgetItem *parent = item->parent();
        if (!parent)
            return;
        // The node number is read from the item, so the builder's node goes before the item is
        // deleted. Both must be gone before loadUses, which adds an item for every child the
        // builder holds.
        tree_->Remove(item->data(0, kNodeRole).toInt());
        delete item;
        loadUses(parent, true);
        return;
    }
    const QString foodKey = FoodKeyOf(key);
    if (!GlobalX::IsPlainNumber(foodKey))
        return;
    int32_t documentId = GlobalX::PairSecond(foodKey);
    // A receiver of OpenDocument may destroy this control. The QPointer then turns null and docs_
    // is not touched.
    QPointer<DocWhereUsedCtl> alive(this);
    emit OpenDocument(documentId);
    if (alive)
        docs_->setFocus();
}

void DocWhereUsedCtl::loadUses(QTreeWidgetItem *node, bool ignoreLimit)
{
    tree_->LoadUses(node->data(0, kNodeRole).toInt(), ignoreLimit);
    addChildItems(node);
    for (int i = 0; i < node->childCount(); ++i)
        expandAsBuilt(node->child(i));
}

void DocWhereUsedCtl::Docs_Expand(QTreeWidgetItem *item)
{
    // setExpanded in expandAsBuilt emits the same signal as the user's click. The flag keeps that
    // from loading placeholders, so only nodes the user opens are loaded on demand.
    if (isExpandingInCode_ || !tree_)
        return;
    if (!tree_->LoadPlaceholder(item->data(0, kNodeRole).toInt()))
        return;
    // takeChild hands the placeholder's item over, so it is deleted here. It must go before
    // addChildItems, which appends the loaded children without looking at what is already there.
    delete item->takeChild(0);
    addChildItems(item);
    expandAsBuilt(item);
    docs_->scrollToItem(item);
}

QTreeWidgetItem *DocWhereUsedCtl::makeItem(int node) const
{
    const WhereUsedTree::Node &n = tree_->At(node);
    auto *item = new QTreeWidgetItem(QStringList{n.text});
    item->setData(0, kNodeRole, node);
    item->setData(0, kKeyRole, n.key);
    bool numeric = false;
    const int icon = n.icon.toInt(&numeric);
    // An icon number beyond the document icons draws no picture.
    if (numeric && icon >= 0 && icon < images_.size())
        item->setIcon(0, images_[icon]);
    return item;
}

void DocWhereUsedCtl::addChildItems(QTreeWidgetItem *item)
{
    // Appends items for the whole branch, level by level. The item must have no children yet, or
    // they would appear twice.
    const std::vector<int> &children = tree_->At(item->data(0, kNodeRole).toInt()).children;
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(children.size()));
    for (int child : children)
        items << makeItem(child);
    item->addChildren(items);
    for (QTreeWidgetItem *child : items)
        addChildItems(child);
}

void DocWhereUsedCtl::expandAsBuilt(QTreeWidgetItem *item)
{
    // Stops at the first node the builder left closed, so nothing beneath it is expanded either.
    if (!tree_->At(item->data(0, kNodeRole).toInt()).expanded)
        return;
    isExpandingInCode_ = true;
    item->setExpanded(true);
    isExpandingInCode_ = false;
    for (int i = 0; i < item->childCount(); ++i)
        expandAsBuilt(item->child(i));
}

void DocWhereUsedCtl::clearNodes()
{
    // The view goes first, since its items carry node numbers that mean nothing once the builder
    // is cleared. The tree_ object itself stays.
    docs_->clear();
    if (tree_)
        tree_->Clear();
}

QTreeWidgetItem *DocWhereUsedCtl::selectedItem() const
{
    const QList<QTreeWidgetItem *> selected = docs_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

// Selects the first node in tree order that carries the food, which may also occur in other
// branches. If none does, nothing stays selected.
void DocWhereUsedCtl::selectFood(const QString &foodKey)
{
    docs_->clearSelection();
    for (QTreeWidgetItemIterator it(docs_); *it; ++it) {
        if (KeyHasFood((*it)->data(0, kKeyRole).toString(), foodKey)) {
            docs_->setCurrentItem(*it);
            docs_->scrollToItem(*it);
            return;
        }
    }
}
