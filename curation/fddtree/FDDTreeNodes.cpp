// The food-description tree's node collection: a vector in the order of adding
// (handles are places in it), each node's children in order, and a key index.
#include "curation/fddtree/FDDTreeNodes.h"

#include "common/CxError.h"
#include "data/access/JetText.h"

#include <algorithm>

namespace {

// Keeps the tree's nodes in a vector that grows at its end until Clear, with an Id as the index.
// Remove unlinks a subtree and marks its nodes absent but leaves their slots, so other Ids keep
// their meaning and a scan can go on from a removed node. The accessors for one node check the Id
// through at(), which raises an error when it is not in the tree. Add and SetText store the result
// of the pattern test here, so IsGroup is a plain read.
bool fddNodesIsGroupText(const QString &text)
{
    static const JetText::LikePattern group(u"{*}");
    return group.Matches(text);
}

} // namespace

FDDTreeNodes::Id FDDTreeNodes::Add(Id parent, const QString &key, const QString &text)
{
    if (byKey_.contains(key))
        throw CxError(CxErr::DuplicateKey, QStringLiteral("Key is not unique in collection"));
    if (parent != None && !Contains(parent))
        throw CxError(CxErr::ObjectNotSet);
    const Id id = Id(nodes_.size());
    Node node;
    node.key = key;
    node.text = text;
    node.parent = parent;
    node.group = fddNodesIsGroupText(text);
    // The vector may move its nodes when it grows, so the parent's slot is looked up after this,
    // and a reference from Text or Children must not be kept across an Add.
    nodes_.push_back(std::move(node));
    (parent == None ? topLevel_ : nodes_[size_t(parent)].children).push_back(id);
    byKey_.insert(key, id);
    ++count_;
    return id;
}

bool FDDTreeNodes::Remove(const QString &key)
{
    const Id node = Find(key);
    if (node == None)
        return false;
    std::vector<Id> &siblings = nodes_[size_t(node)].parent == None
                                    ? topLevel_
                                    : nodes_[size_t(nodes_[size_t(node)].parent)].children;
    // drop does not touch the parent's child list, so the link is cut here. A caller looping over
    // Children must not remove from that same list on the way.
    siblings.erase(std::find(siblings.begin(), siblings.end(), node));
    drop(node);
    return true;
}

void FDDTreeNodes::drop(Id node)
{
    Node &n = nodes_[size_t(node)];
    for (const Id child : n.children)
        drop(child);
    n.children.clear();
    n.present = false;
    byKey_.remove(n.key);
    --count_;
    if (visible_ == node)
        visible_ = None;
}

// Ids start again at 0 afterwards, so one kept from before can name a different node.
void FDDTreeNodes::Clear()
{
    nodes_.clear();
    topLevel_.clear();
    byKey_.clear();
    count_ = 0;
    visible_ = None;
}

FDDTreeNodes::Id FDDTreeNodes::Find(const QString &key) const
{
    return byKey_.value(key, None);
}

bool FDDTreeNodes::Contains(Id node) const
{
    return node >= 0 && size_t(node) < nodes_.size() && nodes_[size_t(node)].present;
}

std::vector<FDDTreeNodes::Id> FDDTreeNodes::Order() const
{
    std::vector<Id> order;
    order.reserve(size_t(count_));
    for (Id id = Next(None); id != None; id = Next(id))
        order.push_back(id);
    return order;
}

FDDTreeNodes::Id FDDTreeNodes::Next(Id after) const
{
    // With node 2 of 0 to 4 removed, Next(1) and Next(2) both give 3. Nodes added during a scan
    // are reached too, as they land at the end.
    for (size_t i = after == None ? 0 : size_t(after) + 1; i < nodes_.size(); ++i)
        if (nodes_[i].present)
            return Id(i);
    return None;
}

void FDDTreeNodes::SetText(Id node, const QString &text)
{
    Node &n = at(node);
    n.text = text;
    n.group = fddNodesIsGroupText(text);
}

FDDTreeNodes::Id FDDTreeNodes::FirstChild(Id node) const
{
    const Node &n = at(node);
    return n.children.empty() ? None : n.children.front();
}

const std::vector<FDDTreeNodes::Id> &FDDTreeNodes::siblingsOf(Id node) const
{
    const Id parent = at(node).parent;
    return parent == None ? topLevel_ : nodes_[size_t(parent)].children;
}

FDDTreeNodes::Id FDDTreeNodes::FirstSibling(Id node) const
{
    return siblingsOf(node).front();
}

FDDTreeNodes::Id FDDTreeNodes::NextSibling(Id node) const
{
    const std::vector<Id> &siblings = siblingsOf(node);
    const auto here = std::find(siblings.begin(), siblings.end(), node);
    return here + 1 == siblings.end() ? None : *(here + 1);
}

int32_t FDDTreeNodes::Level(Id node) const
{
    int32_t level = 0;
    // Removal takes whole subtrees, so the ancestors of a node in the tree are present and need no
    // check.
    for (Id up = at(node).parent; up != None; up = nodes_[size_t(up)].parent)
        ++level;
    return level;
}

void FDDTreeNodes::EnsureVisible(Id node)
{
    for (Id up = at(node).parent; up != None; up = nodes_[size_t(up)].parent)
        nodes_[size_t(up)].expanded = true;
    visible_ = node;
}

FDDTreeNodes::Id FDDTreeNodes::VisibleNode() const
{
    return Contains(visible_) ? visible_ : None;
}

const FDDTreeNodes::Node &FDDTreeNodes::at(Id node) const
{
    if (!Contains(node))
        throw CxError(CxErr::ObjectNotSet);
    return nodes_[size_t(node)];
}

FDDTreeNodes::Node &FDDTreeNodes::at(Id node)
{
    if (!Contains(node))
        throw CxError(CxErr::ObjectNotSet);
    return nodes_[size_t(node)];
}
