// A tree control over one of the interview's trees: one item a node, with the
// node's text, tick, expanded state and fore colour, rebuilt or patched as the
// tree's signals say. What the user does is announced, not applied: a tick or
// a click goes to the model that owns the tree through CheckChangedByUser and
// NodeClickedByUser; only the selection moved by the keys and an item opened or
// closed by hand are written into the tree directly.
#pragma once

#include <QHash>
#include <QTreeWidget>
#include <memory>
#include <vector>

class InterviewNode;
class InterviewTree;

class InterviewTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit InterviewTreeView(QWidget *parent = nullptr);
    ~InterviewTreeView() override;

    // Follows the tree (none for nothing shown).
    void setInterviewTree(InterviewTree *tree);
    InterviewTree *interviewTree() const { return tree_; }

    // Check boxes on every item, or none.
    void setCheckBoxes(bool on);
    bool checkBoxes() const { return checkBoxes_; }

    QTreeWidgetItem *itemOf(const InterviewNode *node) const { return items_.value(node); }
    InterviewNode *nodeOf(const QTreeWidgetItem *item) const;

signals:
    // The user set the node's check box; the item shows the new state already.
    void CheckChangedByUser(InterviewNode *node, bool checked);
    // The user clicked the node's item.
    void NodeClickedByUser(InterviewNode *node);

private:
    void rebuild();
    QTreeWidgetItem *addItem(InterviewNode *node);
    void showNode(QTreeWidgetItem *item, const InterviewNode *node);
    void showSelection(InterviewNode *node);
    void userChangedItem(QTreeWidgetItem *item);

    InterviewTree *tree_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;
    QHash<const InterviewNode *, QTreeWidgetItem *> items_;
    // Items taken out by a rebuild that may still be inside their own change
    // handler (a tick that made the model rebuild its tree); deleted from the
    // event loop.
    std::vector<std::unique_ptr<QTreeWidgetItem>> retired_;
    bool checkBoxes_ = false;
    int showing_ = 0;
};
