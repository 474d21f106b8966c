// The tree control of the interview's trees: a QTreeWidget that shows an
// InterviewTree (texts, ticks, expanded states, fore colours and the selected
// node) and follows it through its signals, in the text-only style (no lines,
// no branch buttons). What the user does comes out as signals for the model
// that owns the tree: a tick, a click on a node (a click on the check box is
// only a tick), a right-button press (which leaves the selection alone) and the
// focus. The selection the user moves with the keys is set on the tree itself.
#pragma once

#include <QHash>
#include <QPointer>
#include <QTreeWidget>

class InterviewNode;
class InterviewTree;

class InterviewTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit InterviewTreeView(QWidget *parent = nullptr);

    // Shows the tree and follows it from now on; null shows nothing.
    void SetTree(InterviewTree *tree);
    InterviewTree *Tree() const { return tree_.data(); }

    QTreeWidgetItem *ItemOf(const InterviewNode *node) const { return items_.value(node); }
    InterviewNode *NodeOf(const QTreeWidgetItem *item) const { return nodes_.value(item); }

signals:
    void UserChangedCheck(InterviewNode *node, bool checked);
    void UserClickedNode(InterviewNode *node);
    // The right mouse button went down over the tree, at that global place.
    void RightButtonPressed(const QPoint &globalPos);
    void GotFocus1();
    void LostFocus1();

protected:
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void rebuild();
    QTreeWidgetItem *addItem(InterviewNode *node);
    void showNode(InterviewNode *node);
    void showSelection(InterviewNode *node);
    void itemCheckChanged(QTreeWidgetItem *item);
    void itemClickedByUser(QTreeWidgetItem *item);
    void itemExpansionChanged(QTreeWidgetItem *item, bool expanded);

    QPointer<InterviewTree> tree_;
    QList<QMetaObject::Connection> links_;
    QHash<const InterviewNode *, QTreeWidgetItem *> items_;
    QHash<const QTreeWidgetItem *, InterviewNode *> nodes_;
    // Set while the view copies the model, so that its own changes are not the user's.
    bool showing_ = false;
    // The mouse release under way toggled a check box: its click is no click on the node.
    bool checkToggledByMouse_ = false;
};
