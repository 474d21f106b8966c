// The label nutrients as a tree: the same nutrients and structure as the panel
// check list, but the ticks belong to the owner, not to a document. A node's id
// is kept in its key "K<id>".
#include "labelediting/widgets/LabelNutrientsTreeView.h"

#include "common/widgets/ControlHelpers.h"
#include "labelediting/LabelCheckLists.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
// Shows the catalogue's label nutrients as nested check nodes and converts between check marks and
// a list of ids. SetDB rebuilds the tree with every node clear, so the owner calls setNutList
// after it and reads the result with NutList. Both walk the nodes and recover each id from its
// key. Filling and marking block the tree's signals, which leaves TreeView_NodeCheck to open or
// close nodes on the user's own checks.
constexpr int NodeKeyRole = Qt::UserRole;

int32_t NutIdFromKey(const QString &key)
{
    // Drops the leading letter: "K12" gives 12. Text that is not a number after it gives 0.
    return key.mid(1).toInt();
}
} // namespace

LabelNutrientsTreeView::LabelNutrientsTreeView(QWidget *parent)
    : UserControl(QStringLiteral("LabelNutrientsTreeView"), parent)
{
    setObjectName(QStringLiteral("LabelNutrientsTreeView"));
    treeViewX_ = new QTreeWidget(this);
    treeViewX_->setObjectName(QStringLiteral("TreeViewX"));
    treeViewX_->hide();
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *node, int) {
        Guard(QStringLiteral("Treeview_NodeCheck"), [this, node] { TreeView_NodeCheck(node); });
    });
}

// Puts four top-level placeholder nodes in the tree; the next SetDB clears them, even when it is
// given null.
void LabelNutrientsTreeView::ReadProperties(const PropertyBag &)
{
    Guard(QStringLiteral("UserControl_ReadProperties"), [this] {
        const QSignalBlocker quiet(tree_);
        tree_->clear();
        const struct {
            int32_t id;
            const char *text;
        } placeholders[] = {{12, "xxiiiooo"}, {14, "x555x"}, {15, "x5x"}, {16, "55xx"}};
        for (const auto &p : placeholders)
            AddNutrientNode(nullptr, p.id, QString::fromLatin1(p.text));
    });
}

void LabelNutrientsTreeView::SetDB(DBClass *db)
{
    db_ = db;
    catalogue_ = db ? db->Nutrients() : nullptr;
    FillTree();
}

void LabelNutrientsTreeView::FillTree()
{
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    if (!catalogue_)
        return;
    std::vector<QTreeWidgetItem *> atLevel;
    for (const LabelNutrientRow &row : LabelNutrientOutline(*catalogue_)) {
        // atLevel holds the path to the last node added, one entry per level. For levels 0, 1, 1,
        // 0 the third row cuts the path back to one entry, dropping its sibling, and hangs under
        // the first row; the fourth empties the path and becomes a new root. A row that skipped a
        // level would find a null parent and land at the top.
        atLevel.resize(size_t(row.Level));
        QTreeWidgetItem *parent = row.Level == 0 ? nullptr : atLevel[size_t(row.Level - 1)];
        // Nesting already shows the depth, so the node takes the plain LabelName where the check
        // list uses row.Text.
        const QString name = catalogue_->Item2(row.NutId)->LabelName;
        atLevel.push_back(AddNutrientNode(parent, row.NutId, name));
    }
}

QTreeWidgetItem *LabelNutrientsTreeView::AddNutrientNode(QTreeWidgetItem *parent, int32_t id, const QString &text)
{
    auto *node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, NodeKeyRole, QStringLiteral("K%1").arg(id));
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Qt draws a check box only on an item that has a check state, so the unchecked state must be
    // set explicitly.
    node->setCheckState(0, Qt::Unchecked);
    // From here the parent node or the tree owns the new node and deletes it when cleared.
    if (parent)
        parent->addChild(node);
    else
        tree_->addTopLevelItem(node);
    return node;
}

// Every checked node counts, even inside a closed branch or under an unchecked parent. An id that
// appears on two checked nodes is listed once, and the caller gets a new list of its own.
std::shared_ptr<::NutList> LabelNutrientsTreeView::NutList() const
{
    auto list = std::make_shared<::NutList>();
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked) {
            const int32_t id = NutIdFromKey((*it)->data(0, NodeKeyRole).toString());
            if (!list->Exists(id))
                list->Add(id);
        }
    return list;
}

// Ids without a node are ignored: after setting 3 and 7 in a tree that lacks 7, NutList returns
// only 3.
void LabelNutrientsTreeView::setNutList(const ::NutList &ids)
{
    // The owner's marks open no node: only the user's checks do.
    const QSignalBlocker quiet(tree_);
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const bool on = ids.Exists(NutIdFromKey((*it)->data(0, NodeKeyRole).toString()));
        if (((*it)->checkState(0) == Qt::Checked) != on)
            (*it)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
}

void LabelNutrientsTreeView::TreeView_NodeCheck(QTreeWidgetItem *node)
{
    // Only the branch opens or closes; the check marks of the children stay as they are.
    node->setExpanded(node->checkState(0) == Qt::Checked);
}

void LabelNutrientsTreeView::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void LabelNutrientsTreeView::Layout()
{
    tree_->setGeometry(0, 0, width(), height());
}
