// The refinement question on screen: the caption over a tree with check boxes
// of a food group's sub-items, copied from the meal checklist with their
// ticks. The control follows RefinementQuestion, which follows the checklist's
// clicks and ticks; a tick here is handed to the checklist, from where the
// summary records it. The tree fills the height under the caption.
#pragma once

#include "interview/dietaryhistory/RefinementQuestion.h"
#include "interview/dietaryhistory/MealChecklist.h"
#include "ui/controls/UserControl.h"

class InterviewTreeView;
class SmartLabel;

class TIVENRefineCtl : public UserControl {
    Q_OBJECT
public:
    explicit TIVENRefineCtl(QWidget *parent = nullptr);

    MealChecklist *getMealChecklist() const { return question_.Checklist(); }
    // Binds to the checklist's NodeClick and NodeCheck and switches the tree's
    // check boxes on.
    void setMealChecklist(MealChecklist *checklist);

    RefinementQuestion &Question() { return question_; }
    SmartLabel *Label() const { return label_; }
    InterviewTreeView *TreeView() const { return tree_; }

signals:
    // A refinement node the user ticked or unticked, after the checklist took it.
    void NodeCheck(InterviewNode *node);

protected:
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    void ArrangeControls();

    RefinementQuestion question_;
    SmartLabel *label_;
    InterviewTreeView *tree_;
};
