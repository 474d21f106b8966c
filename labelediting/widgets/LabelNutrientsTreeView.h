// The label nutrients as a tree with a check box on every node, for an owner
// that sets and reads the checked nutrients itself; no window of the program
// hosts it yet.
#pragma once

#include "ui/controls/UserControl.h"

#include <memory>

class DBClass;
class NutList;
class Nutrients;
class QTreeWidget;
class QTreeWidgetItem;

class LabelNutrientsTreeView : public UserControl {
    Q_OBJECT

public:
    explicit LabelNutrientsTreeView(QWidget *parent = nullptr);

    // Keeps the session and its catalogue and fills the tree, every node clear.
    void SetDB(DBClass *db);
    // The checked nodes' ids in the order the nodes were added.
    std::shared_ptr<::NutList> NutList() const;
    // Checks exactly the nodes whose id is listed.
    void setNutList(const ::NutList &ids);
    Q_INVOKABLE void Refresh2() {}
    Q_INVOKABLE void DisableUI() override;

    QTreeWidget *TreeView() const { return tree_; }

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    void FillTree();
    QTreeWidgetItem *AddNutrientNode(QTreeWidgetItem *parent, int32_t id, const QString &text);
    void TreeView_NodeCheck(QTreeWidgetItem *node);

    DBClass *db_ = nullptr;
    std::shared_ptr<::Nutrients> catalogue_;
    QTreeWidget *tree_;
    QTreeWidget *treeViewX_;
};
