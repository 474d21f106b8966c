// The check list of a recipe's characterising ingredients on the label pane's
// Ingredients tab: the names of the ingredient tree with the names stored
// before, brought in line in place at every fill, each tick written at once.
#pragma once

#include "labelediting/widgets/IngredientCheckList.h"

class CharacterisingIngredients : public IngredientCheckList {
    Q_OBJECT

public:
    explicit CharacterisingIngredients(QWidget *parent = nullptr);

    // The pane's entry: runs SetList0.
    void SetList(IList &ingredients, const std::shared_ptr<DocumentClass> &document);
    // Updates the list in place; the current entry stays.
    void SetList0(IList &ingredients, const std::shared_ptr<DocumentClass> &document);
    void UpdateDoc() override;

private:
    void fill(IList &ingredients, const std::shared_ptr<DocumentClass> &document);
};
