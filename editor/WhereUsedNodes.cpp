// The where-used tree's keys, texts and builder. Nodes live in one vector and
// are never moved, so a view may hold their indexes; a removed node is only
// detached from its parent.
#include "editor/WhereUsedNodes.h"

#include "common/IdPairs.h"
#include "common/TextConversions.h"

#include <algorithm>

namespace WhereUsedNodes {

QString PlaceholderText()
{
    return QStringLiteral("(...)");
}

// The number lets one food stand in several branches under different keys: food "12" with number
// 57 gives "D12-57".
QString NodeKey(const QString &foodKey, int32_t number)
{
    return QLatin1Char('D') + foodKey + QLatin1Char('-') + QString::number(number);
}

QString FoodKeyOf(const QString &nodeKey)
{
    // The first dash ends the food key, so "D12-57" gives "12"; this relies on food keys that hold
    // no dash themselves. Without a dash everything after the first character is returned.
    const qsizetype dash = nodeKey.indexOf(QLatin1Char('-'));
    return dash < 0 ? nodeKey.mid(1) : nodeKey.mid(1, dash - 1);
}

bool KeyHasFood(const QString &nodeKey, const QString &foodKey)
{
    // The closing dash is part of the comparison so that food "12" does not match "D123-57".
    return nodeKey.startsWith(QLatin1Char('D') + foodKey + QLatin1Char('-'), Qt::CaseInsensitive);
}

QString RootText(const QString &displayName)
{
    QString name = displayName;
    return GlobalX::SentenceCase(name) + QStringLiteral(" is used in:");
}

QString UseText(const QString &displayName, const QString &quantity)
{
    // Trimming serves only this test; a quantity that is not blank is shown just as it was passed.
    if (GlobalX::TrimBlanks(quantity).isEmpty())
        return displayName;
    return displayName + QStringLiteral("  [") + quantity + QLatin1Char(']');
}

} // namespace WhereUsedNodes

using namespace WhereUsedNodes;

void WhereUsedTree::Clear()
{
    // Every index handed out earlier is invalid after this.
    nodes_.clear();
    root_ = -1;
    count_ = 0;
}

int WhereUsedTree::Build(const QString &foodKey)
{
    Clear();
    root_ = addNode(-1, foodKey, QString());
    // addNode gives the plain name, so the root's heading is put in afterwards.
    nodes_[size_t(root_)].text = RootText(source_.DisplayName(foodKey));
    LoadUses(root_, false);
    nodes_[size_t(root_)].expanded = true;
    SortChildren(root_);
    return root_;
}

void WhereUsedTree::LoadUses(int node, bool ignoreLimit)
{
    // This bounds the depth of the recursion, whatever the source returns.
    if (Ancestors(node) > AncestorBound)
        return;
    // Nodes are reached by index throughout, because addNode may reallocate the vector here or
    // deeper in the recursion and leave a reference dangling.
    const QVector<WhereUsedRow> rows = source_.Uses(nodes_[size_t(node)].foodKey);
    for (const WhereUsedRow &row : rows) {
        const int child = addNode(node, row.docId, row.quantity);
        // A document met again further up would repeat the branch above it
        // without end (three documents using each other run to millions of
        // nodes), so the chain stops there as it does for a self-use.
        if (repeatsAnAncestor(child)) {
            nodes_[size_t(child)].text += QStringLiteral("...");
        } else if (count_ > NodeCap && !ignoreLimit) {
            // The branch ends in a placeholder that LoadPlaceholder can open later. The remaining
            // rows are still added, so count_ can pass NodeCap.
            addPlaceholder(child);
        } else if (nodes_[size_t(child)].text.compare(nodes_[size_t(node)].text, Qt::CaseInsensitive) == 0) {
            nodes_[size_t(child)].text += QStringLiteral("...");
        } else {
            LoadUses(child, ignoreLimit);
            nodes_[size_t(child)].expanded = true;
            // Sorting waits until the child's branch is loaded, when the texts below it have their
            // final "...". The children of the node passed in are left unsorted for the caller, as
            // Build and LoadPlaceholder do.
            SortChildren(child);
        }
    }
}

bool WhereUsedTree::LoadPlaceholder(int node)
{
    const std::vector<int> &children = nodes_[size_t(node)].children;
    if (children.size() != 1 || nodes_[size_t(children.front())].text != PlaceholderText())
        return false;
    // The placeholder goes first so that it does not stay among the real uses. The limit is then
    // ignored for the whole branch, since a count still above NodeCap would only put new
    // placeholders below. The children reference must not be used after LoadUses, which can
    // reallocate the nodes.
    Remove(children.front());
    LoadUses(node, true);
    nodes_[size_t(node)].expanded = true;
    SortChildren(node);
    return true;
}

void WhereUsedTree::Remove(int node)
{
    const int parent = nodes_[size_t(node)].parent;
    // The count includes the node itself, so one with two leaves takes off 3.
    count_ -= countBelow(node);
    // No parent means the root, and removing it empties the tree. A detached node has parent -1 as
    // well, so an index must not be passed here twice.
    if (parent < 0) {
        Clear();
        return;
    }
    std::vector<int> &siblings = nodes_[size_t(parent)].children;
    // Only the link goes; the node and its branch stay in nodes_, which keeps the other indexes
    // right but makes nodes_ longer than count_.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    nodes_[size_t(node)].parent = -1;
}

void WhereUsedTree::SortChildren(int node)
{
    std::vector<int> &children = nodes_[size_t(node)].children;
    // The stable sort keeps nodes with equal texts in the order they were loaded.
    std::stable_sort(children.begin(), children.end(), [this](int a, int b) {
        return nodes_[size_t(a)].text.compare(nodes_[size_t(b)].text, Qt::CaseInsensitive) < 0;
    });
}

int WhereUsedTree::Ancestors(int node) const
{
    int count = 0;
    for (int p = nodes_[size_t(node)].parent; p >= 0; p = nodes_[size_t(p)].parent)
        ++count;
    return count;
}

int WhereUsedTree::addNode(int parent, const QString &foodKey, const QString &quantity)
{
    Node node;
    node.foodKey = foodKey;
    node.key = NodeKey(foodKey, GlobalX::RandomLong());
    node.text = UseText(source_.DisplayName(foodKey), quantity);
    node.icon = source_.Icon(foodKey);
    node.parent = parent;
    nodes_.push_back(std::move(node));
    const int index = int(nodes_.size()) - 1;
    // The parent is looked up only after push_back, which may have moved the storage.
    if (parent >= 0)
        nodes_[size_t(parent)].children.push_back(index);
    ++count_;
    return index;
}

int WhereUsedTree::addPlaceholder(int parent)
{
    Node node;
    // LoadPlaceholder recognises the node by this exact text.
    node.text = PlaceholderText();
    node.parent = parent;
    nodes_.push_back(std::move(node));
    const int index = int(nodes_.size()) - 1;
    nodes_[size_t(parent)].children.push_back(index);
    ++count_;
    return index;
}

bool WhereUsedTree::repeatsAnAncestor(int node) const
{
    const QString &foodKey = nodes_[size_t(node)].foodKey;
    const int parent = nodes_[size_t(node)].parent;
    if (parent < 0)
        return false;
    // The search starts at the grandparent; the direct parent is left to the text comparison in
    // LoadUses.
    for (int p = nodes_[size_t(parent)].parent; p >= 0; p = nodes_[size_t(p)].parent) {
        if (nodes_[size_t(p)].foodKey.compare(foodKey, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int WhereUsedTree::countBelow(int node) const
{
    int count = 1;
    for (int child : nodes_[size_t(node)].children)
        count += countBelow(child);
    return count;
}
