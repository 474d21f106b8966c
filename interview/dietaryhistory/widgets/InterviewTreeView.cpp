// The tree control follows its model synchronously, so a tick handed to the
// model can come back as a rebuild of the very tree whose item is still being
// changed: the old items are taken out at once and deleted later.
#include "interview/dietaryhistory/widgets/InterviewTreeView.h"

#include "interview/dietaryhistory/InterviewTree.h"

#include <QHeaderView>
#include <QTimer>

namespace {

// The node's address is kept on its item under this role as a void pointer; nodeOf reads it back.
constexpr int kInterviewNodeRole = Qt::UserRole + 1;

// Red sits in the lowest byte: 0x0000FF gives red 255 with no green or blue, and 0xFF0000 gives
// pure blue.
QColor interviewNodeColour(int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// While one lives, item changes come from the view itself.
class InterviewViewShowing {
public:
    // A count and not a flag, because these nest: rebuild holds one while showSelection takes
    // another, and the view must stay silent until the outer one ends too.
    explicit InterviewViewShowing(int &depth) : depth_(depth) { ++depth_; }
    ~InterviewViewShowing() { --depth_; }
    InterviewViewShowing(const InterviewViewShowing &) = delete;
    InterviewViewShowing &operator=(const InterviewViewShowing &) = delete;

private:
    int &depth_;
};

} // namespace

InterviewTreeView::InterviewTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);

    // Qt raises itemChanged for a new text or colour as well as for a tick, so userChangedItem has
    // to sort out the real ticks.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int) { userChangedItem(item); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int) {
        if (InterviewNode *node = nodeOf(item))
            emit NodeClickedByUser(node);
    });
    // Without the showing_ test a selection that came from the tree would be sent straight back to
    // it. A current item that becomes none has no node and leaves the tree's selection alone.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
        if (showing_ || !tree_)
            return;
        if (InterviewNode *node = nodeOf(current))
            tree_->Select(node);
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (InterviewNode *node = showing_ ? nullptr : nodeOf(item))
            node->SetExpanded(true);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (InterviewNode *node = showing_ ? nullptr : nodeOf(item))
            node->SetExpanded(false);
    });
}

// The handlers use members of this class, which are gone before the QObject base would drop the
// connections itself; they are cut here while the members still live.
InterviewTreeView::~InterviewTreeView()
{
    for (const QMetaObject::Connection &c : connections_)
        disconnect(c);
}

// The old tree's connections go first, so that only one tree can drive the view. With no tree,
// rebuild just empties it.
void InterviewTreeView::setInterviewTree(InterviewTree *tree)
{
    for (const QMetaObject::Connection &c : connections_)
        disconnect(c);
    connections_.clear();
    tree_ = tree;
    if (tree_) {
        connections_.push_back(connect(tree_, &InterviewTree::NodeAdded, this, [this](InterviewNode *node) {
            InterviewViewShowing showing(showing_);
            addItem(node);
            // The parent may have been given its open state while it had no child to show, so the
            // state is applied again now.
            if (node->Parent())
                if (QTreeWidgetItem *parentItem = itemOf(node->Parent()))
                    parentItem->setExpanded(node->Parent()->Expanded());
        }));
        connections_.push_back(connect(tree_, &InterviewTree::NodeChanged, this, [this](InterviewNode *node) {
            if (QTreeWidgetItem *item = itemOf(node)) {
                InterviewViewShowing showing(showing_);
                showNode(item, node);
            }
        }));
        connections_.push_back(connect(tree_, &InterviewTree::SelectionChanged, this,
                                       [this](InterviewNode *node) { showSelection(node); }));
        connections_.push_back(connect(tree_, &InterviewTree::Reset, this, [this] { rebuild(); }));
        // When destroyed is raised only the QObject part of the tree is left. Setting tree_ to
        // null before the rebuild keeps rebuild from asking it for nodes.
        connections_.push_back(connect(tree_, &QObject::destroyed, this, [this] {
            tree_ = nullptr;
            connections_.clear();
            rebuild();
        }));
    }
    rebuild();
}

void InterviewTreeView::setCheckBoxes(bool on)
{
    if (checkBoxes_ == on)
        return;
    // The user-checkable flag is given to an item when it is made, so a switch needs new items.
    checkBoxes_ = on;
    rebuild();
}

InterviewNode *InterviewTreeView::nodeOf(const QTreeWidgetItem *item) const
{
    if (!item || !tree_)
        return nullptr;
    auto *node = static_cast<InterviewNode *>(item->data(0, kInterviewNodeRole).value<void *>());
    // The stored pointer is only looked up, not followed. A retired item still carries its node's
    // address, but items_ no longer maps that node to it, so the answer is null even if the node
    // has been deleted.
    return items_.value(node) == item ? node : nullptr;
}

// Safe to enter from an item's own change handler: items_ is emptied first, so the old items
// answer to no node, and they are moved to retired_ instead of being deleted.
void InterviewTreeView::rebuild()
{
    InterviewViewShowing showing(showing_);
    items_.clear();
    // Only the rebuild that finds retired_ empty starts the timer; further rebuilds before the
    // event loop runs add to the same batch, and one clear deletes them all.
    const bool firstRetired = retired_.empty();
    while (topLevelItemCount() > 0)
        retired_.emplace_back(takeTopLevelItem(topLevelItemCount() - 1));
    if (firstRetired && !retired_.empty())
        QTimer::singleShot(0, this, [this] { retired_.clear(); });
    if (!tree_)
        return;
    // Parents come before their children in the tree's node collection.
    for (int i = 0; i < tree_->Count(); ++i)
        addItem(tree_->At(i));
    // addItem opened each item before its children were attached, so the open states are set again
    // once the whole tree stands.
    for (int i = 0; i < tree_->Count(); ++i)
        if (QTreeWidgetItem *item = itemOf(tree_->At(i)))
            item->setExpanded(tree_->At(i)->Expanded());
    showSelection(tree_->Selected());
}

// The item is filled before it joins the view, so its first text and tick raise no itemChanged.
// Gives null when the parent has no item: such a node is left out, not put at the top level.
QTreeWidgetItem *InterviewTreeView::addItem(InterviewNode *node)
{
    QTreeWidgetItem *parentItem = node->Parent() ? itemOf(node->Parent()) : nullptr;
    if (node->Parent() && !parentItem)
        return nullptr;
    auto *item = new QTreeWidgetItem;
    item->setData(0, kInterviewNodeRole, QVariant::fromValue(static_cast<void *>(node)));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (checkBoxes_)
        flags |= Qt::ItemIsUserCheckable;
    item->setFlags(flags);
    items_.insert(node, item);
    showNode(item, node);
    if (parentItem)
        parentItem->addChild(item);
    else
        addTopLevelItem(item);
    // Only an item in the view can be opened.
    item->setExpanded(node->Expanded());
    return item;
}

void InterviewTreeView::showNode(QTreeWidgetItem *item, const InterviewNode *node)
{
    if (item->text(0) != node->Text())
        item->setText(0, node->Text());
    if (checkBoxes_) {
        const Qt::CheckState state = node->Checked() ? Qt::Checked : Qt::Unchecked;
        // An item without a check state reads as Unchecked, so comparing states alone would leave
        // an unticked node without its box; the isNull test sets the first state explicitly.
        if (item->data(0, Qt::CheckStateRole).isNull() || item->checkState(0) != state)
            item->setCheckState(0, state);
    }
    item->setForeground(0, interviewNodeColour(node->ForeColour()));
    if (item->isExpanded() != node->Expanded())
        item->setExpanded(node->Expanded());
}

// Takes its own guard because the SelectionChanged connection has none. A null node, or one
// without an item, leaves no current item.
void InterviewTreeView::showSelection(InterviewNode *node)
{
    InterviewViewShowing showing(showing_);
    QTreeWidgetItem *item = itemOf(node);
    setCurrentItem(item);
    if (item)
        scrollToItem(item);
}

// Lets through only a tick that differs from the node's. With the node unticked and the item now
// ticked, true differs from false and is announced; a change that leaves both equal ends here.
void InterviewTreeView::userChangedItem(QTreeWidgetItem *item)
{
    if (showing_ || !checkBoxes_)
        return;
    InterviewNode *node = nodeOf(item);
    if (!node)
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    if (checked == node->Checked())
        return;
    // Last on purpose: a receiver may rebuild the tree and retire this item, so nothing may use it
    // afterwards.
    emit CheckChangedByUser(node, checked);
}
