// The check list of a recipe's ingredient groups on the label pane's
// Ingredients tab: the declaration groups of the ingredients with the groups
// stored before, rebuilt at every fill, each tick written at once.
#pragma once

#include "labelediting/widgets/IngredientCheckList.h"

class LabelGroupsCtl : public IngredientCheckList {
    Q_OBJECT

public:
    explicit LabelGroupsCtl(QWidget *parent = nullptr);

    // Rebuilds the list; no entry is current afterwards.
    void SetList(IList &ingredients, const std::shared_ptr<DocumentClass> &document);
    void UpdateDoc() override;

private:
    void fill(IList &ingredients, const std::shared_ptr<DocumentClass> &document);
};
