// The food-description tree without a window: the names of a database (or
// those under one base keyword) as an outline of their comma-separated terms,
// condensed by the rework operations into groups of alternatives
// ("{Fresh|Tinned}"). It only reads the database, and its two hosts differ by
// their FDDTreeHostRules. Nothing here handles errors: they pass to the caller.
#pragma once

#include "curation/fddtree/FDDTreeHostRules.h"
#include "curation/fddtree/FDDTreeNodes.h"

#include <QString>
#include <cstdint>
#include <functional>

class DBClass;

class FDDTree {
public:
    using Id = FDDTreeNodes::Id;
    // A load takes no further name once this many nodes exist.
    static constexpr int32_t MaximumNodes = 3000;

    explicit FDDTree(const FDDTreeHostRules &rules);

    const FDDTreeHostRules &Rules() const { return rules_; }
    const FDDTreeNodes &Nodes() const { return nodes_; }
    FDDTreeNodes &Nodes() { return nodes_; }
    // The root ("k0", "root"); None before the first load.
    Id Root() const { return root_; }
    // Made nodes since the load began; the next node's key is "k" and this number.
    int32_t NodeCounter() const { return nodeCounter_; }

    // ---- Loading
    // Discards the tree and loads the names (all of them for an empty keyword),
    // then bubbles the leaves and, where the host's rules say so, merges nodes.
    void populatetreeview(DBClass &session, const QString &baseKeyword);
    // The names' query: documents outside the templates, deleted-items and
    // underscore folders, by name; with a keyword, only the keyword itself and
    // the names that begin with it and a comma.
    static QString NamesStatement(int32_t templatesFolderId, int32_t deletedItemsFolderId,
                                  const QString &baseKeyword);
    // The tree with the root alone and the counter at 1.
    void Reset();
    // The name's terms as a path from the root, sharing the nodes already there.
    void AddNamePath(const QString &name);
    // The first child whose text equals the text, letter case ignored; None.
    Id FindChildByText(Id parent, const QString &text) const;

    // ---- Rework
    // Groups the plain leaves of every node below level 1 that the host's
    // trigger picks, until a whole scan groups nothing.
    void BubbleLeaves();
    // The childless children of the node give way to one group node, last.
    void GroupLeaves(Id parent);
    // Widens a group at level 3 or deeper to a sibling branch's single group
    // that holds it, or widens that group to this one.
    void FixSubsets();
    // Whether every alternative of A, as a pattern, is an alternative of B.
    static bool IsSubsetGroup(const QString &a, const QString &b);
    // A group of a single alternative gains its negation ("{fried|not fried}").
    void FixSingleNodes();
    // Siblings whose only child is the same group become one node naming them
    // all; then the frying fats fold.
    void MergeNodes();
    // A butter or oil group under a "fried" ancestor leaves the tree, and the
    // ancestor reads "fried*".
    void FoldFryingFats();
    // The nearest ancestor, parent first, whose text equals the text; None.
    Id FindAncestorByText(Id node, const QString &text) const;

private:
    Id addNode(Id parent, const QString &text);
    // A node at level 2 or deeper: it has a parent, and that parent is not the root.
    bool belowLevelOne(Id node) const;
    bool bubbleTriggered(Id parent) const;
    // Scans the nodes in adding order, from the first again after each change
    // the step reports, until a whole scan changes nothing.
    void scanUntilUnchanged(const std::function<bool(Id node)> &step);

    FDDTreeHostRules rules_;
    FDDTreeNodes nodes_;
    Id root_ = FDDTreeNodes::None;
    int32_t nodeCounter_ = 0;
};
