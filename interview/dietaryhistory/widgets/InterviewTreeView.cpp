#include "interview/dietaryhistory/widgets/InterviewTreeView.h"

#include "interview/dietaryhistory/InterviewTree.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

// 0x00BBGGRR, as the models keep their colours.
QColor InterviewTreeColour(int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

InterviewTreeView::InterviewTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(false);
    setItemsExpandable(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Children stand a check box's width in from their parent.
    setIndentation(16);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int) { itemCheckChanged(item); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int) { itemClickedByUser(item); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { itemExpansionChanged(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { itemExpansionChanged(item, false); });
    // The keys move the tree's own selection.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
        if (showing_ || !tree_)
            return;
        if (InterviewNode *node = NodeOf(current); node && tree_->Selected() != node)
            tree_->Select(node);
    });
}

void InterviewTreeView::SetTree(InterviewTree *tree)
{
    for (const QMetaObject::Connection &link : links_)
        disconnect(link);
    links_.clear();
    tree_ = tree;
    if (tree) {
        links_ << connect(tree, &InterviewTree::NodeAdded, this, [this](InterviewNode *node) { addItem(node); });
        links_ << connect(tree, &InterviewTree::NodeChanged, this, [this](InterviewNode *node) { showNode(node); });
        links_ << connect(tree, &InterviewTree::SelectionChanged, this,
                          [this](InterviewNode *node) { showSelection(node); });
        links_ << connect(tree, &InterviewTree::Reset, this, [this] { rebuild(); });
        links_ << connect(tree, &QObject::destroyed, this, [this] { rebuild(); });
    }
    rebuild();
}

void InterviewTreeView::rebuild()
{
    const QScopedValueRollback<bool> showing(showing_, true);
    items_.clear();
    nodes_.clear();
    clear();
    if (!tree_)
        return;
    std::function<void(InterviewNode *)> add = [&](InterviewNode *node) {
        addItem(node);
        for (InterviewNode *child : node->Children())
            add(child);
    };
    for (InterviewNode *top : tree_->TopLevel())
        add(top);
    // Expanded states hold only once the whole branch is in place.
    for (auto it = items_.cbegin(); it != items_.cend(); ++it)
        it.value()->setExpanded(it.key()->Expanded());
    showSelection(tree_->Selected());
}

QTreeWidgetItem *InterviewTreeView::addItem(InterviewNode *node)
{
    const QScopedValueRollback<bool> showing(showing_, true);
    QTreeWidgetItem *parentItem = node->Parent() ? ItemOf(node->Parent()) : nullptr;
    auto *item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    items_.insert(node, item);
    nodes_.insert(item, node);
    if (parentItem)
        parentItem->addChild(item);
    else
        addTopLevelItem(item);
    showNode(node);
    return item;
}

void InterviewTreeView::showNode(InterviewNode *node)
{
    QTreeWidgetItem *item = ItemOf(node);
    if (!item)
        return;
    const QScopedValueRollback<bool> showing(showing_, true);
    item->setText(0, node->Text());
    item->setCheckState(0, node->Checked() ? Qt::Checked : Qt::Unchecked);
    item->setForeground(0, InterviewTreeColour(node->ForeColour()));
    item->setExpanded(node->Expanded());
}

void InterviewTreeView::showSelection(InterviewNode *node)
{
    const QScopedValueRollback<bool> showing(showing_, true);
    QTreeWidgetItem *item = node ? ItemOf(node) : nullptr;
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        setCurrentItem(nullptr);
        clearSelection();
    }
}

void InterviewTreeView::itemCheckChanged(QTreeWidgetItem *item)
{
    if (showing_)
        return;
    InterviewNode *node = NodeOf(item);
    if (!node)
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    if (checked == node->Checked())
        return;
    checkToggledByMouse_ = true;
    emit UserChangedCheck(node, checked);
    // The owner may have kept the tick as it was: the item shows what the node holds.
    if (ItemOf(node) == item)
        showNode(node);
}

void InterviewTreeView::itemClickedByUser(QTreeWidgetItem *item)
{
    if (checkToggledByMouse_) {
        checkToggledByMouse_ = false;
        return;
    }
    if (InterviewNode *node = NodeOf(item))
        emit UserClickedNode(node);
}

void InterviewTreeView::itemExpansionChanged(QTreeWidgetItem *item, bool expanded)
{
    if (showing_)
        return;
    if (InterviewNode *node = NodeOf(item))
        node->SetExpanded(expanded);
}

void InterviewTreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // As the platform's tree does: the right button does not move the selection.
        emit RightButtonPressed(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void InterviewTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    checkToggledByMouse_ = false;
    QTreeWidget::mouseReleaseEvent(event);
    checkToggledByMouse_ = false;
}

void InterviewTreeView::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    emit GotFocus1();
}

void InterviewTreeView::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    emit LostFocus1();
}
