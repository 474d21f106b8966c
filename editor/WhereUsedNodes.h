// The where-used tree without a window: node keys and texts, and the builder
// that loads, below a food, the documents that use it, down the chain. It reads
// uses through a small source, so the same rules run over the database, over
// test data and in benchmarks; a view mirrors the nodes it holds.
#pragma once

#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

namespace WhereUsedNodes {

// The text of a node that stands for uses not loaded yet.
QString PlaceholderText();
// "D", the food key, "-" and the node's number, which keeps keys unique when
// one document stands at several places.
QString NodeKey(const QString &foodKey, int32_t number);
// The food key read back from a node key: from the second character up to the
// first "-"; "" for an empty key.
QString FoodKeyOf(const QString &nodeKey);
// True when the node key carries that food key (letter case aside).
bool KeyHasFood(const QString &nodeKey, const QString &foodKey);
// The root: the name in sentence case and " is used in:".
QString RootText(const QString &displayName);
// A use: the name, and the quantity as stored in brackets after two blanks
// unless it is blank.
QString UseText(const QString &displayName, const QString &quantity);

// An automatic build stops expanding once the tree passes this many nodes.
constexpr int NodeCap = 500;
// A node with more ancestors than this loads no uses.
constexpr int AncestorBound = 20;

} // namespace WhereUsedNodes

// One food item of a document that uses the food: the document's id as text
// and the item's quantity text ("" when missing).
struct WhereUsedRow {
    QString docId;
    QString quantity;
};

// Where the builder reads: a food's uses in the order the database gives them,
// the name a node shows and the icon number (as text) it draws.
class WhereUsedSource {
public:
    virtual ~WhereUsedSource() = default;
    virtual QVector<WhereUsedRow> Uses(const QString &foodKey) = 0;
    virtual QString DisplayName(const QString &foodKey) = 0;
    virtual QString Icon(const QString &foodKey) = 0;
};

class WhereUsedTree {
public:
    struct Node {
        QString key; // "" for a placeholder
        QString foodKey;
        QString text;
        QString icon;
        int parent = -1;
        std::vector<int> children;
        bool expanded = false;
        bool IsPlaceholder() const { return key.isEmpty(); }
    };

    explicit WhereUsedTree(WhereUsedSource &source) : source_(source) {}

    void Clear();
    // The automatic build: the root for the food, its uses loaded and expanded
    // until the tree passes the cap, the rest behind placeholders. Gives the root.
    int Build(const QString &foodKey);
    // Loads the documents that use the node's food as its last children; each
    // is loaded in turn (unless the cap applies) and its children sorted.
    void LoadUses(int node, bool ignoreLimit);
    // When the node's only child is a placeholder: drops it and loads the
    // node's whole subtree, cap aside. False when there was none.
    bool LoadPlaceholder(int node);
    // Detaches a node with everything below it.
    void Remove(int node);
    // Children by text, letter case aside; equal texts keep their order.
    void SortChildren(int node);

    const Node &At(int node) const { return nodes_[size_t(node)]; }
    // -1 while the tree is empty.
    int Root() const { return root_; }
    // Nodes in the tree, placeholders included.
    int Count() const { return count_; }
    int Ancestors(int node) const;

private:
    int addNode(int parent, const QString &foodKey, const QString &quantity);
    int addPlaceholder(int parent);
    // The cycle rule: the node's food already stands above its parent.
    bool repeatsAnAncestor(int node) const;
    int countBelow(int node) const;

    WhereUsedSource &source_;
    std::vector<Node> nodes_;
    int root_ = -1;
    int count_ = 0;
};
