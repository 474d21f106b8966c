// The nodes of the food-description tree, kept without a window: each has a
// key (unique in the tree), a text, a parent, its children in the order they
// were added, and the expanded and bold states a view shows. The collection
// also keeps every node in the order of adding; removed nodes drop out of it,
// and that order is the one the tree's scans walk.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

class FDDTreeNodes {
public:
    // A node's handle: its place in the order of adding, never reused until the
    // tree is cleared. A removed node's handle no longer names a node.
    using Id = int32_t;
    static constexpr Id None = -1;

    // ---- The collection
    // Adds a node as the last child of the parent (a top-level node for None).
    // A key the tree already holds, or a parent that is not in the tree, raises
    // an error and adds nothing.
    Id Add(Id parent, const QString &key, const QString &text);
    // Removes the node of that key with its whole subtree; false when no node
    // has the key.
    bool Remove(const QString &key);
    void Clear();
    // The node of that key; None when there is none.
    Id Find(const QString &key) const;
    // The nodes in the tree.
    int32_t Count() const { return count_; }
    bool Contains(Id node) const;
    // The nodes in the order of adding, removed ones left out.
    std::vector<Id> Order() const;
    // The first node of that order after the one given (the first of all for
    // None); None after the last. A scan may add and remove nodes as it goes.
    Id Next(Id after) const;

    // ---- One node
    const QString &Key(Id node) const { return at(node).key; }
    const QString &Text(Id node) const { return at(node).text; }
    void SetText(Id node, const QString &text);
    Id Parent(Id node) const { return at(node).parent; }
    const std::vector<Id> &Children(Id node) const { return at(node).children; }
    int32_t ChildCount(Id node) const { return int32_t(at(node).children.size()); }
    Id FirstChild(Id node) const;
    // The first and the next node under the same parent (top-level nodes are
    // siblings of each other).
    Id FirstSibling(Id node) const;
    Id NextSibling(Id node) const;
    // 0 for a top-level node.
    int32_t Level(Id node) const;

    bool Expanded(Id node) const { return at(node).expanded; }
    void SetExpanded(Id node, bool expanded) { at(node).expanded = expanded; }
    bool Bold(Id node) const { return at(node).bold; }
    void SetBold(Id node, bool bold) { at(node).bold = bold; }
    // Brings the node into view: its ancestors are expanded, and it becomes the
    // node a view scrolls to.
    void EnsureVisible(Id node);
    // The node brought into view last; None when there is none (or it is gone).
    Id VisibleNode() const;

    // A group node's text begins with "{" and ends with "}"; a plain leaf has no
    // children and is not a group node.
    bool IsGroup(Id node) const { return at(node).group; }
    bool IsPlainLeaf(Id node) const { return at(node).children.empty() && !at(node).group; }

private:
    struct Node {
        QString key;
        QString text;
        Id parent = None;
        std::vector<Id> children;
        bool expanded = false;
        bool bold = false;
        bool group = false;
        bool present = true;
    };
    const Node &at(Id node) const;
    Node &at(Id node);
    const std::vector<Id> &siblingsOf(Id node) const;
    void drop(Id node);

    std::vector<Node> nodes_;
    std::vector<Id> topLevel_;
    QHash<QString, Id> byKey_;
    int32_t count_ = 0;
    Id visible_ = None;
};
