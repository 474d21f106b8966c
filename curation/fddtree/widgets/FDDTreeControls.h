// What both hosts of the food-description tree carry: the model with the
// host's rules, the tree view "TreeView", which only draws the model and is
// drawn again after every load and operation, and the five command buttons,
// each run as an entry point under the host's module tag. The expanded state
// the user changes in the view goes back into the model.
#pragma once

#include "curation/fddtree/FDDTree.h"

#include <QHash>
#include <QObject>
#include <QString>

class DBClass;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class FDDTreeControls : public QObject {
    Q_OBJECT
public:
    // The view and buttons are made on the host, under the names the form gives them.
    FDDTreeControls(QWidget *host, const FDDTreeHostRules &rules, const QString &moduleTag);

    FDDTree &Tree() { return tree_; }
    const FDDTree &Tree() const { return tree_; }
    QTreeWidget *View() const { return view_; }

    // The session and the base keyword a load reads (empty: every name).
    void Bind(DBClass *session, const QString &baseKeyword);
    DBClass *Session() const { return session_; }
    const QString &BaseKeyword() const { return baseKeyword_; }

    // Loads the tree afresh for the keyword and draws it; no session bound
    // raises an error to the caller. The "populate" button loads for the bound keyword.
    void Load(const QString &baseKeyword);
    void Populate() { Load(baseKeyword_); }
    // Each operation on the whole tree, then the tree drawn again.
    void BubbleLeaves();
    void FixSubsets();
    void FixSingleNodes();
    void MergeNodes();

    // The view as the model holds it: one item a node with its key as data,
    // the bold and expanded states, and the node last brought into view shown.
    void Draw();
    // The tree over the host's whole width, from the rules' top to the host's
    // foot; never a negative size.
    void LayoutTree();

    // The item of the node with that key; null when the view has none.
    QTreeWidgetItem *ItemOfKey(const QString &key) const;

private:
    QPushButton *addButton(const char *name, const char *caption, int32_t leftTwips, void (FDDTreeControls::*run)());
    void followExpansion(QTreeWidgetItem *item, bool expanded);

    QWidget *host_;
    QString moduleTag_;
    FDDTree tree_;
    QTreeWidget *view_;
    DBClass *session_ = nullptr;
    QString baseKeyword_;
    QHash<QString, QTreeWidgetItem *> items_;
    bool drawing_ = false;
};
