// The one tree model of the dietary-history interview, behind the meal
// checklist, the answer summary, the refinement tree and the additions tree.
// A node has a key (unique in its tree), a text, a tick, an expanded state, a
// fore colour and, on most trees, an answer record; children keep the order in
// which they were added, and the tree keeps every node in that order too (its
// node collection, the order the checklist's searches walk). The tree knows no
// window: a view follows it through its signals and hands the user's ticks and
// clicks to the model that owns the tree, not to the tree itself; only the
// selection, which the user also moves with the keys, the view sets directly.
#pragma once

#include "interview/dietaryhistory/CheckListNode.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class InterviewTree;

class InterviewNode {
public:
    const QString &Key() const { return key_; }
    const QString &Text() const { return text_; }
    bool Checked() const { return checked_; }
    bool Expanded() const { return expanded_; }
    // 0x00BBGGRR; black until the checklist colours the node.
    int32_t ForeColour() const { return foreColour_; }
    // Each setter tells the tree's views when the value changes.
    void SetText(const QString &text);
    void SetChecked(bool checked);
    void SetExpanded(bool expanded);
    void SetForeColour(int32_t colour);

    // The answer record (the tree control's tag); null for a node that carries none.
    CheckListNode *Record() const { return record_.get(); }
    void SetRecord(const CheckListNode &record);

    InterviewNode *Parent() const { return parent_; }
    const std::vector<InterviewNode *> &Children() const { return children_; }
    bool HasChildren() const { return !children_.empty(); }
    InterviewNode *NextSibling() const;
    InterviewNode *PreviousSibling() const;
    // The node's place in the tree's node collection, from 0.
    int Index() const { return index_; }
    InterviewTree *Tree() const { return tree_; }

private:
    friend class InterviewTree;
    InterviewNode(InterviewTree *tree, InterviewNode *parent, const QString &key, const QString &text, int index);
    const std::vector<InterviewNode *> &siblings() const;

    InterviewTree *tree_;
    InterviewNode *parent_;
    QString key_;
    QString text_;
    bool checked_ = false;
    bool expanded_ = false;
    int32_t foreColour_ = 0;
    std::unique_ptr<CheckListNode> record_;
    std::vector<InterviewNode *> children_;
    int index_;
    int siblingIndex_ = 0;
};

class InterviewTree : public QObject {
    Q_OBJECT
public:
    // The tree control's own path separator, until the owner sets ", ".
    static inline const QString DefaultPathSeparator = QStringLiteral("\\");

    explicit InterviewTree(QObject *parent = nullptr);
    ~InterviewTree() override;

    // ---- Building
    // Adds a node as the last child of parent (the last top-level node for a null
    // parent). A key that the tree already has, or an empty key, adds nothing and
    // gives null.
    InterviewNode *Add(InterviewNode *parent, const QString &key, const QString &text);
    // Removes every node (the selection goes with them).
    void Clear();
    // Collapses every node.
    void CollapseAll();

    // ---- Looking up
    // The node with exactly that key; null when there is none (not an error).
    InterviewNode *FindNode(const QString &key) const;
    const std::vector<InterviewNode *> &TopLevel() const { return topLevel_; }
    // The node collection, in the order the nodes were added.
    int Count() const { return static_cast<int>(nodes_.size()); }
    InterviewNode *At(int index) const { return nodes_[static_cast<size_t>(index)].get(); }

    // ---- The selected node: the tree control's, which the models use as their cursor
    InterviewNode *Selected() const { return selected_; }
    void Select(InterviewNode *node);

    // ---- Paths
    QString PathSeparator() const { return pathSeparator_; }
    void SetPathSeparator(const QString &separator) { pathSeparator_ = separator; }
    // The texts from the top-level node down to the node, joined by the separator.
    QString FullPath(const InterviewNode *node) const;

    // ---- Walks
    // The first child, else the next sibling, else the next sibling of the
    // nearest ancestor that has one; null at the end (and for null).
    static InterviewNode *NextNodeInTreeOrder(const InterviewNode *node);
    // The same walk from the other end: the last child, else the previous
    // sibling, else the previous sibling of the nearest ancestor that has one.
    // It is not the exact reverse of NextNodeInTreeOrder: from a node with
    // children it goes into its last child first.
    static InterviewNode *PreviousNodeInMirrorOrder(const InterviewNode *node);
    // The first node after the node in the node collection that is ticked and
    // has no children; null when there is none (and for null).
    InterviewNode *NextCheckedLeaf(const InterviewNode *node) const;
    // Its full path, or "" when there is none.
    QString NextCheckedLeafPath(const InterviewNode *node) const;
    // A node is in pass 1 when no ancestor's key is in the cut-off keys.
    static bool IsPass1(const InterviewNode *node, const QSet<QString> &cutoffKeys);

    // While one lives, the tree sends no node signals; at its end the tree
    // sends Reset once, so that views rebuild in one go after a bulk load.
    class BulkChange {
    public:
        explicit BulkChange(InterviewTree &tree);
        ~BulkChange();
        BulkChange(const BulkChange &) = delete;
        BulkChange &operator=(const BulkChange &) = delete;

    private:
        InterviewTree &tree_;
    };

signals:
    // A node was added at the end of its parent's children.
    void NodeAdded(InterviewNode *node);
    // Its text, tick, expanded state or colour changed.
    void NodeChanged(InterviewNode *node);
    // The selected node changed (null for none).
    void SelectionChanged(InterviewNode *node);
    // Nodes went away or a bulk change ended: a view rebuilds from TopLevel().
    void Reset();

private:
    friend class InterviewNode;
    void changed(InterviewNode *node);

    std::vector<std::unique_ptr<InterviewNode>> nodes_;
    std::vector<InterviewNode *> topLevel_;
    QHash<QString, InterviewNode *> byKey_;
    InterviewNode *selected_ = nullptr;
    QString pathSeparator_ = DefaultPathSeparator;
    int bulkDepth_ = 0;
};
