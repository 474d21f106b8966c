// The tree view and command buttons of the food-description tree's hosts.
#include "curation/fddtree/widgets/FDDTreeControls.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"

#include <QFont>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The buttons' size and row, in twips.
constexpr int32_t kFddControlsButtonWidthTwips = 1404;
constexpr int32_t kFddControlsButtonHeightTwips = 492;
// An indentation below this would hide the expand marks (the common tree
// views raise a too-small indentation to such a floor, too).
constexpr int kFddControlsMinimumIndentPixels = 12;

} // namespace

// The host is the Qt parent of this object, the view and the buttons, so all of them go with the
// host and nothing is deleted by hand.
FDDTreeControls::FDDTreeControls(QWidget *host, const FDDTreeHostRules &rules, const QString &moduleTag)
    : QObject(host), host_(host), moduleTag_(moduleTag), tree_(rules), view_(new QTreeWidget(host))
{
    view_->setObjectName(QStringLiteral("TreeView"));
    view_->setHeaderHidden(true);
    view_->setColumnCount(1);
    // Lines at the root, with plus and minus marks and text.
    view_->setRootIsDecorated(true);
    view_->setItemsExpandable(true);
    // A negative indentation in the rules keeps the view's default. The square rectangle is there
    // just to convert one length from twips to pixels.
    if (rules.indentation >= 0) {
        const int pixels = GlobalX::TwipsRectInPixels(view_, QRect(0, 0, rules.indentation, rules.indentation)).width();
        view_->setIndentation(std::max(pixels, kFddControlsMinimumIndentPixels));
    }
    // Qt sends these signals for expansions made by code as well as by the user, so
    // followExpansion has to tell the two apart through drawing_.
    connect(view_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { followExpansion(item, true); });
    connect(view_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) { followExpansion(item, false); });

    // Left edges in twips must clear the 1404 wide button before: 1488 leaves a gap of 84, 4512
    // one of 132 and 6096 one of 180.
    addButton("populatecmd", "populate", 0, &FDDTreeControls::Populate);
    addButton("BubbleLeavesCmd", "bubble leaves", 1488, &FDDTreeControls::BubbleLeaves);
    addButton("fixsubsetscmd", "fix subsets", 2976, &FDDTreeControls::FixSubsets);
    addButton("fixsinglenodecmd", "fix single nodes", 4512, &FDDTreeControls::FixSingleNodes);
    addButton("mergenodescmd", "merge nodes", 6096, &FDDTreeControls::MergeNodes);
}

QPushButton *FDDTreeControls::addButton(const char *name, const char *caption, int32_t leftTwips,
                                        void (FDDTreeControls::*run)())
{
    auto *button = new QPushButton(QString::fromLatin1(caption), host_);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(GlobalX::TwipsRectInPixels(
        host_, QRect(leftTwips, 0, kFddControlsButtonWidthTwips, kFddControlsButtonHeightTwips)));
    button->setVisible(tree_.Rules().commandsVisible);
    const QString procedure = QString::fromLatin1(name) + QStringLiteral("_Click");
    // The name and the member pointer are captured by value, as the click comes long after
    // addButton has returned. The first button runs as "populatecmd_Click".
    connect(button, &QPushButton::clicked, this,
            [this, procedure, run] { DebugMod::RunEntryPoint(-1, moduleTag_, procedure, [this, run] { (this->*run)(); }); });
    return button;
}

void FDDTreeControls::Bind(DBClass *session, const QString &baseKeyword)
{
    // Just the pointer is kept, so the session must live for as long as a load can be asked for.
    // Neither the model nor the view changes here.
    session_ = session;
    baseKeyword_ = baseKeyword;
}

void FDDTreeControls::Load(const QString &baseKeyword)
{
    // Tested before the model is touched, so a load without a session leaves the tree as it was.
    if (!session_)
        throw CxError(CxErr::ObjectNotSet);
    // A failing query leaves the tree as far as it got; the view shows that too.
    try {
        // The keyword given here is not kept: a later Populate goes back to the bound one.
        tree_.populatetreeview(*session_, baseKeyword);
    } catch (...) {
        Draw();
        throw;
    }
    Draw();
}

void FDDTreeControls::BubbleLeaves()
{
    tree_.BubbleLeaves();
    Draw();
}

void FDDTreeControls::FixSubsets()
{
    tree_.FixSubsets();
    Draw();
}

void FDDTreeControls::FixSingleNodes()
{
    tree_.FixSingleNodes();
    Draw();
}

void FDDTreeControls::MergeNodes()
{
    tree_.MergeNodes();
    Draw();
}

void FDDTreeControls::Draw()
{
    const FDDTreeNodes &nodes = tree_.Nodes();
    // The flag and the blocker both keep the expansions made below from being written back to the
    // model as if the user had made them.
    drawing_ = true;
    const QSignalBlocker blocker(view_);
    view_->setUpdatesEnabled(false);
    // Clearing deletes every item, so the pointers in items_ and those handed out by ItemOfKey are
    // dead from here on.
    view_->clear();
    items_.clear();
    QHash<FDDTreeNodes::Id, QTreeWidgetItem *> byNode;
    byNode.reserve(nodes.Count());
    // A parent always comes before its children in the order of adding, and
    // children are only ever appended: the view's order follows by itself.
    for (const FDDTreeNodes::Id node : nodes.Order()) {
        const FDDTreeNodes::Id parent = nodes.Parent(node);
        auto *item = parent == FDDTreeNodes::None ? new QTreeWidgetItem(view_) : new QTreeWidgetItem(byNode.value(parent));
        item->setText(0, nodes.Text(node));
        item->setData(0, Qt::UserRole, nodes.Key(node));
        if (nodes.Bold(node)) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        byNode.insert(node, item);
        items_.insert(nodes.Key(node), item);
    }
    // Expansion waits for a second pass, when all children are attached; the hash's order does not
    // matter, as each item takes its own node's state.
    for (auto it = byNode.cbegin(); it != byNode.cend(); ++it)
        it.value()->setExpanded(nodes.Expanded(it.key()));
    view_->setUpdatesEnabled(true);
    // Scrolling to an item in a closed branch opens its parents in the view; with the guards still
    // set, that does not reach the model.
    if (const FDDTreeNodes::Id shown = nodes.VisibleNode(); shown != FDDTreeNodes::None)
        view_->scrollToItem(byNode.value(shown));
    drawing_ = false;
}

void FDDTreeControls::LayoutTree()
{
    // The width of 1 is a dummy. With a top of 40 pixels and a host 30 high, the height would be
    // -10 and becomes 0.
    const int top = GlobalX::TwipsRectInPixels(host_, QRect(0, 0, 1, tree_.Rules().treeTopTwips)).height();
    view_->setGeometry(0, top, std::max(0, host_->width()), std::max(0, host_->height() - top));
}

QTreeWidgetItem *FDDTreeControls::ItemOfKey(const QString &key) const
{
    return items_.value(key, nullptr);
}

void FDDTreeControls::followExpansion(QTreeWidgetItem *item, bool expanded)
{
    if (drawing_)
        return;
    // The key stored on the item leads back to the node. Only the model is updated, since the view
    // already shows the change; without this the next Draw would undo it.
    const FDDTreeNodes::Id node = tree_.Nodes().Find(item->data(0, Qt::UserRole).toString());
    if (node != FDDTreeNodes::None)
        tree_.Nodes().SetExpanded(node, expanded);
}
